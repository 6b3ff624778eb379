// What the common dialogs built in code share: their frame classes, their
// controls in the dialog's font, and the modal run around the frame.
#pragma once

#include "platform/core/String.h"
#include "platform/user/Window.h"

class CModalLoop;

// Registers the frame class once per process.
void ZulRegisterCommonDialogClass(LPCTSTR lpszClass, WNDPROC lpfnWndProc, UINT nStyle = 0, int cbWndExtra = 0);

// The frame, its client CX by CY, centred on OWNER (else the work area), its
// GWLP_USERDATA pointing at STATE for its procedure. NULL when it cannot be made.
HWND ZulCreateCommonDialogFrame(LPCTSTR lpszClass, LPCTSTR lpszCaption, HWND hOwner, int cx, int cy, void* pState);

HWND ZulAddCommonDialogControl(HWND hFrame, HFONT hFont, LPCTSTR lpszClass, LPCTSTR lpszText, int nID, DWORD dwStyle,
    int x, int y, int cx, int cy);

// Runs FRAME modally over OWNER (may be NULL), the focus starting on FOCUS;
// rpLoop points at the loop meanwhile, for the dialog's own ending. Then the
// owner is enabled again, the frame hidden and destroyed (its GWLP_USERDATA
// cleared first, so its procedure no longer reaches the caller's state) and
// the owner made active. A frame already gone runs nothing.
void ZulRunCommonDialog(HWND hFrame, HWND hOwner, const CString& strCaption, HWND hFocus, CModalLoop*& rpLoop);
