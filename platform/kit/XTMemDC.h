// A buffer DC that starts filled with one colour.
#pragma once

#include "platform/kit/XTPBufferDC.h"

class CXTMemDC : public CXTPBufferDC {
public:
    CXTMemDC(CDC* pDC, const CRect& rect, COLORREF clrColor);
    // Filled with the 3-D face colour.
    CXTMemDC(CDC* pDC, const CRect& rect);
};
