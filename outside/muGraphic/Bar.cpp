#include "outside/muGraphic/Bar.h"

#include "platform/mfc.h"

#include <algorithm>

void CBar::DrawBar(CDC* pDC, const CRect& rect, long long nMax, long long nValue, COLORREF crColor, int nStyle)
{
    if (pDC == nullptr || nMax <= 0 || nValue <= 0 || rect.IsRectEmpty())
        return;
    const long long nFill = std::min<long long>(rect.Width(), rect.Width() * std::min(nValue, nMax) / nMax);
    if (nFill <= 0)
        return;
    CRect rcFill = rect;
    if (nStyle == BAR_STYLE_TOWARD_RIGHT)
        rcFill.left = rect.right - static_cast<int>(nFill);
    else
        rcFill.right = rect.left + static_cast<int>(nFill);
    pDC->FillSolidRect(&rcFill, crColor);
}
