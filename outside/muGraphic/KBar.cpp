#include "outside/muGraphic/KBar.h"

#include "outside/muStock/muStockConstants.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/mfc/DC.h"

#include <algorithm>

namespace {

bool Missing(long lValue)
{
    return lValue == 0 || lValue == MU_NOVALUE;
}

} // namespace

void CKBar::DrawKBar(CDC* pDC, const CRect& rect, long lOpen, long lHigh, long lLow, long lLast, long lLimit1,
    long lLimit2, COLORREF crBody, COLORREF crOutline)
{
    if (pDC == nullptr || rect.IsRectEmpty() || Missing(lOpen) || Missing(lHigh) || Missing(lLow) || Missing(lLast))
        return;
    long lTop = std::max({lOpen, lHigh, lLow, lLast});
    long lBottom = std::min({lOpen, lHigh, lLow, lLast});
    if (!Missing(lLimit1) && !Missing(lLimit2) && std::max(lLimit1, lLimit2) >= lTop
        && std::min(lLimit1, lLimit2) <= lBottom) {
        lTop = std::max(lLimit1, lLimit2);
        lBottom = std::min(lLimit1, lLimit2);
    }
    int nSpan = rect.Height() - 1;
    auto yOf = [&](long lValue) {
        if (lTop == lBottom)
            return static_cast<int>(rect.top) + nSpan / 2;
        return static_cast<int>(rect.bottom - 1 - (static_cast<long long>(lValue - lBottom) * nSpan) / (lTop - lBottom));
    };
    int x = (rect.left + rect.right) / 2;
    int yHigh = yOf(std::max(lHigh, std::max(lOpen, lLast)));
    int yLow = yOf(std::min(lLow, std::min(lOpen, lLast)));
    pDC->FillSolidRect(x, yHigh, 1, yLow - yHigh + 1, crOutline);
    if (lOpen == lLast) {
        pDC->FillSolidRect(rect.left, yOf(lOpen), rect.Width(), 1, crOutline);
        return;
    }
    CRect body(rect.left, yOf(std::max(lOpen, lLast)), rect.right, yOf(std::min(lOpen, lLast)) + 1);
    pDC->FillSolidRect(&body, crBody);
    HBRUSH frame = ::CreateSolidBrush(crOutline);
    pDC->FrameRect(&body, frame);
    ::DeleteObject(frame);
}
