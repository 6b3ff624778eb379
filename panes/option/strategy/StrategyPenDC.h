// CStrategyPenDC: the kit's pen selector, able to swap its pen for one of
// another colour, width or style while it stays selected.
#pragma once

#include "platform/kit/XTPPenDC.h"

class CStrategyPenDC : public CXTPPenDC {
public:
    CStrategyPenDC(CDC* pDC, COLORREF crColor) : CXTPPenDC(pDC, crColor) {}

    void SetPen(COLORREF crColor, int nWidth, int nStyle);
    void SetSolidPen(COLORREF crColor, int nWidth) { SetPen(crColor, nWidth, PS_SOLID); }
};
