#include "outside/muGraphic/DrawFunc.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Text.h"
#include "platform/mfc/DC.h"

#include <algorithm>

void CDrawFunc::DrawTextICON(CDC* pDC, const CRect& rect, LPCTSTR lpszText, COLORREF crFirst, COLORREF crSecond)
{
    if (pDC == nullptr || rect.IsRectEmpty())
        return;
    pDC->FillSolidRect(&rect, crSecond);
    HBRUSH frame = ::CreateSolidBrush(crFirst);
    pDC->FrameRect(&rect, frame);
    ::DeleteObject(frame);
    if (lpszText == nullptr || *lpszText == '\0')
        return;
    int nOldMode = pDC->SetBkMode(TRANSPARENT);
    COLORREF crOld = pDC->SetTextColor(crFirst);
    CRect text(rect);
    pDC->DrawText(lpszText, -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
}

void CDrawFunc::DrawTriangle(CDC* pDC, const CRect& rect, COLORREF cr, BOOL bUp)
{
    if (pDC == nullptr || rect.IsRectEmpty())
        return;
    // A fill for each of its rows.
    const int nHalf = std::max(rect.Width() / 2, 1);
    const int nHeight = std::min(nHalf + 1, std::max(rect.Height(), 1));
    const int yTop = rect.top + (rect.Height() - nHeight) / 2;
    for (int i = 0; i < nHeight; ++i) {
        const int nRow = bUp ? i : nHeight - 1 - i;
        const int nSpan = nHalf * i / std::max(nHeight - 1, 1);
        const CRect rcRow(rect.left + nHalf - nSpan, yTop + nRow, rect.left + nHalf + nSpan + 1, yTop + nRow + 1);
        pDC->FillSolidRect(&rcRow, cr);
    }
}
