// The class library's window classes: the default "AfxWnd" and the
// generated ones of AfxRegisterWndClass, all served by CWnd::AfxWndProc.
#pragma once

#include "platform/core/Types.h"

LPCTSTR AFXAPI AfxDefaultWndClass();
// A class with these values, registered once; the name stays valid.
LPCTSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr, HBRUSH hbrBackground = nullptr,
    HICON hIcon = nullptr);
