// Win32's multiple-document interface: the "MDIClient" window class that
// holds and arranges the child windows of a frame, and the default
// procedures of the frame (DefFrameProc) and of its children (DefMDIChildProc).
#pragma once

#include "platform/user/Messages.h"
#include "platform/user/Window.h"

typedef struct tagCLIENTCREATESTRUCT {
    HANDLE hWindowMenu;
    UINT idFirstChild;
} CLIENTCREATESTRUCT, *LPCLIENTCREATESTRUCT;

typedef struct tagMDICREATESTRUCTA {
    LPCSTR szClass;
    LPCSTR szTitle;
    HANDLE hOwner;
    int x;
    int y;
    int cx;
    int cy;
    DWORD style;
    LPARAM lParam;
} MDICREATESTRUCTA, MDICREATESTRUCT, *LPMDICREATESTRUCT;

// Client styles.
#define MDIS_ALLCHILDSTYLES 0x0001

// WM_MDITILE and WM_MDICASCADE.
#define MDITILE_VERTICAL 0x0000
#define MDITILE_HORIZONTAL 0x0001
#define MDITILE_SKIPDISABLED 0x0002
#define MDITILE_ZORDER 0x0004

LRESULT DefFrameProc(HWND hWnd, HWND hWndMDIClient, UINT uMsg, WPARAM wParam, LPARAM lParam);
LRESULT DefMDIChildProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
// Ctrl+F6 and Ctrl+Tab (with Shift backwards) and Ctrl+F4 for the active
// child, as WM_SYSCOMMAND; TRUE when the key was taken.
BOOL TranslateMDISysAccel(HWND hWndClient, LPMSG lpMsg);
HWND CreateMDIWindow(LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, int X, int Y, int nWidth,
    int nHeight, HWND hWndParent, HINSTANCE hInstance, LPARAM lParam);

// Registers the "MDIClient" class once. DefFrameProc calls it on the frame's
// first message, so that the frame's WM_CREATE can create its client.
BOOL ZulRegisterMdiClientClass();
