// The clipboard, shared with the desktop's: CF_TEXT carries UTF-8 here,
// CF_UNICODETEXT UTF-16, each made from the other on request; registered
// formats travel between instances under their names.
#pragma once

#include "platform/core/Types.h"

#define CF_TEXT 1
#define CF_BITMAP 2
#define CF_METAFILEPICT 3
#define CF_SYLK 4
#define CF_DIF 5
#define CF_TIFF 6
#define CF_OEMTEXT 7
#define CF_DIB 8
#define CF_PALETTE 9
#define CF_PENDATA 10
#define CF_RIFF 11
#define CF_WAVE 12
#define CF_UNICODETEXT 13
#define CF_ENHMETAFILE 14
#define CF_HDROP 15
#define CF_LOCALE 16
#define CF_DIBV5 17
#define CF_OWNERDISPLAY 0x0080
#define CF_DSPTEXT 0x0081
#define CF_DSPBITMAP 0x0082
#define CF_PRIVATEFIRST 0x0200
#define CF_PRIVATELAST 0x02FF
#define CF_GDIOBJFIRST 0x0300
#define CF_GDIOBJLAST 0x03FF

#ifndef ERROR_CLIPBOARD_NOT_OPEN
#define ERROR_CLIPBOARD_NOT_OPEN 1418
#endif

// Fails while another thread has it open.
BOOL OpenClipboard(HWND hWndNewOwner);
// Hands what was set to the desktop's clipboard.
BOOL CloseClipboard();
// Needs the clipboard open; the previous owner gets WM_DESTROYCLIPBOARD.
BOOL EmptyClipboard();
// The clipboard owns HMEM from here on (a GlobalAlloc block, or an HBITMAP
// for CF_BITMAP). NULL HMEM asks the owner for the data later, by
// WM_RENDERFORMAT; the owner answers with SetClipboardData then.
HANDLE SetClipboardData(UINT uFormat, HANDLE hMem);
// Needs the clipboard open; the handle stays the clipboard's.
HANDLE GetClipboardData(UINT uFormat);
BOOL IsClipboardFormatAvailable(UINT format);
int CountClipboardFormats();
// Needs the clipboard open; 0 with ERROR_SUCCESS after the last.
UINT EnumClipboardFormats(UINT format);
// The first of the list that the clipboard holds; 0 when it is empty, -1 when it holds none of them.
int GetPriorityClipboardFormat(UINT* paFormatPriorityList, int cFormats);
// Ids from 0xC000, shared with RegisterWindowMessage as on Windows.
UINT RegisterClipboardFormat(LPCTSTR lpszFormat);
int GetClipboardFormatName(UINT format, LPTSTR lpszFormatName, int cchMaxCount);
HWND GetClipboardOwner();
HWND GetOpenClipboardWindow();
DWORD GetClipboardSequenceNumber();
