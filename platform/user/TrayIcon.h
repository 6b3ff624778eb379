// The notification area: Shell_NotifyIcon's icons, one per window and id,
// kept by the window system and shown by the backend. A click on an icon
// comes back as the icon's callback message posted to its window.
#pragma once

#include "platform/core/Types.h"

#include <string>
#include <vector>

#define NIM_ADD 0x00000000
#define NIM_MODIFY 0x00000001
#define NIM_DELETE 0x00000002
#define NIM_SETFOCUS 0x00000003
#define NIM_SETVERSION 0x00000004

#define NIF_MESSAGE 0x00000001
#define NIF_ICON 0x00000002
#define NIF_TIP 0x00000004
#define NIF_STATE 0x00000008
#define NIF_INFO 0x00000010
#define NIF_REALTIME 0x00000040
#define NIF_SHOWTIP 0x00000080

#define NIS_HIDDEN 0x00000001
#define NIS_SHAREDICON 0x00000002

#define NIIF_NONE 0x00000000
#define NIIF_INFO 0x00000001
#define NIIF_WARNING 0x00000002
#define NIIF_ERROR 0x00000003
#define NIIF_USER 0x00000004
#define NIIF_ICON_MASK 0x0000000F
#define NIIF_NOSOUND 0x00000010
#define NIIF_LARGE_ICON 0x00000020

#define NOTIFYICON_VERSION 3
#define NOTIFYICON_VERSION_4 4

// What version 3 and later add to the mouse messages of the callback.
#define NIN_SELECT (WM_USER + 0)
#define NIN_KEYSELECT (WM_USER + 1)
#define NIN_BALLOONSHOW (WM_USER + 2)
#define NIN_BALLOONHIDE (WM_USER + 3)
#define NIN_BALLOONTIMEOUT (WM_USER + 4)
#define NIN_BALLOONUSERCLICK (WM_USER + 5)

// Texts are UTF-8, cut at whole characters to fit.
typedef struct _NOTIFYICONDATA {
    DWORD cbSize;
    HWND hWnd;
    UINT uID;
    UINT uFlags;
    UINT uCallbackMessage;
    HICON hIcon;
    CHAR szTip[128];
    DWORD dwState;
    DWORD dwStateMask;
    CHAR szInfo[256];
    union {
        UINT uTimeout;
        UINT uVersion;
    };
    CHAR szInfoTitle[64];
    DWORD dwInfoFlags;
    HICON hBalloonIcon;
} NOTIFYICONDATA, NOTIFYICONDATAA, *PNOTIFYICONDATA, *PNOTIFYICONDATAA;

// Adds, changes or removes the icon (hWnd, uID); FALSE when the icon is
// already there (NIM_ADD), is not there (the others) or hWnd is no window.
BOOL Shell_NotifyIcon(DWORD dwMessage, PNOTIFYICONDATA lpData);

// One icon as the window system keeps it.
struct CTrayIconRecord {
    HWND hWnd = nullptr;
    UINT uID = 0;
    UINT uCallbackMessage = 0;
    HICON hIcon = nullptr;
    std::string strTip;
    bool bHidden = false;
    UINT uVersion = 0;
    // The last balloon asked for; an empty text took a showing one away.
    std::string strInfo;
    std::string strInfoTitle;
    DWORD dwInfoFlags = 0;
};

typedef struct _NOTIFYICONIDENTIFIER {
    DWORD cbSize;
    HWND hWnd;
    UINT uID;
} NOTIFYICONIDENTIFIER, *PNOTIFYICONIDENTIFIER;

// The icon's screen rectangle: S_OK, or E_FAIL when the icon is not shown,
// is hidden or the platform does not say where it is.
HRESULT Shell_NotifyIconGetRect(const NOTIFYICONIDENTIFIER* identifier, RECT* iconLocation);

// The icons in the order they were added.
std::vector<CTrayIconRecord> ZulTrayIcons();

// The backend's input: the user did MESSAGE (WM_LBUTTONDOWN, WM_RBUTTONUP,
// WM_LBUTTONDBLCLK, NIN_BALLOONUSERCLICK...) on the icon. Posts the icon's
// callback message to its window; an icon whose window is gone is removed.
// FALSE when no such icon is shown.
BOOL ZulTrayIconEvent(HWND hWnd, UINT uID, UINT message);
