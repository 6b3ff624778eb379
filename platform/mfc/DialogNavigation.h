// The dialog manager's keyboard: Tab and Shift+Tab over WS_TABSTOP controls
// in creation order, arrow keys inside a WS_GROUP group, Enter for the
// default button and Escape for IDCANCEL.
#pragma once

#include "platform/user/Messages.h"
#include "platform/user/Window.h"

#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
#define DC_HASDEFID 0x534B

HWND GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious);
HWND GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious);
// TRUE when the message was meant for the dialog and has been handled.
BOOL IsDialogMessage(HWND hDlg, LPMSG lpMsg);
