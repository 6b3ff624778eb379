// A window's rectangle in screen coordinates, empty for no window.
#pragma once

#include "platform/core/Rect.h"

class CWnd;

class CXTPWindowRect : public CRect {
public:
    explicit CXTPWindowRect(HWND hWnd);
    explicit CXTPWindowRect(const CWnd* pWnd);
};
