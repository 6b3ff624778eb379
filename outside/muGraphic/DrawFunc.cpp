#include "outside/muGraphic/DrawFunc.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Text.h"
#include "platform/mfc/DC.h"

#include <algorithm>
#include <cstdlib>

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

namespace {

// Win32's MulDiv for the positive sizes drawn here: rounded to nearest.
int ScaleRounded(int nValue, int nNumerator, int nDenominator)
{
    const long long nProduct = static_cast<long long>(nValue) * nNumerator;
    return static_cast<int>((nProduct + nDenominator / 2) / nDenominator);
}

} // namespace

void CDrawFunc::DrawArrow(CDC* pDC, BOOL bUp, COLORREF cr, int x, int y, int cx, int cy, int nHeight)
{
    if (pDC == nullptr || cx <= 0)
        return;
    if (nHeight > cy)
        y += (nHeight - cy) / 2;
    else if (cy > nHeight && nHeight != 0)
        cy = nHeight;
    cy -= 2;
    if (cy <= 0)
        return;
    int w = ScaleRounded(cx, 6, 7);
    int t = 1;
    if (w < 3) {
        w = cx;
    } else {
        t = w / 3;
        if (w % 3 == 1)
            w = t * 3;
    }
    const int h = (w + 1) / 2;
    int nLength = ScaleRounded(cy, 5, 7);
    if (nLength < 5 || nLength > cy)
        nLength = cy;
    const int top = y + (cy - nLength + 1) / 2;
    const int yTip = bUp ? top : top + nLength;
    const int yBase = bUp ? top + h : yTip - h;
    const int yTail = bUp ? top + nLength : top;
    const int c = x + (cx - 1) / 2;
    const int l = c - (w - 1) / 2;
    const int r = l + w - 1;
    const int sl = l + (w - t) / 2;
    const int sr = r - (w - t) / 2;
    // The head's rows narrow to its one or two tip pixels, then the shaft's
    // rows: the filled outline as rows, without a pen or a brush to make.
    const int nHalfLeft = c - l;
    const int cRight = w % 2 == 0 ? c + 1 : c;
    const int nHalfRight = r - cRight;
    const int nStep = bUp ? 1 : -1;
    const COLORREF crOld = pDC->GetBkColor();
    for (int d = 0; d <= h; ++d) {
        const int xl = c - ScaleRounded(d, nHalfLeft, std::max(h, 1));
        const int xr = cRight + ScaleRounded(d, nHalfRight, std::max(h, 1));
        pDC->FillSolidRect(xl, yTip + nStep * d, xr - xl + 1, 1, cr);
    }
    const int yShaftTop = std::min(yBase, yTail);
    pDC->FillSolidRect(sl, yShaftTop, sr - sl + 1, std::abs(yTail - yBase) + 1, cr);
    pDC->SetBkColor(crOld);
}

void CDrawFunc::DrawEven(CDC* pDC, COLORREF cr, int x, int y, int cx, int cy)
{
    if (pDC == nullptr || cx <= 1)
        return;
    // LineTo leaves its end out, so each line runs from x + 1 to x + cx - 2.
    const COLORREF crOld = pDC->GetBkColor();
    pDC->FillSolidRect(x + 1, y + cy / 3 + 1, cx - 2, 1, cr);
    pDC->FillSolidRect(x + 1, y + (cy / 3) * 2, cx - 2, 1, cr);
    pDC->SetBkColor(crOld);
}

void CDrawFunc::DrawChartBorder(CDC* pDC, const CRect& rect, COLORREF cr, int nWidth)
{
    if (pDC == nullptr || rect.IsRectEmpty() || nWidth <= 0)
        return;
    const int n = std::min({nWidth, rect.Width(), rect.Height()});
    const COLORREF crOld = pDC->GetBkColor();
    pDC->FillSolidRect(rect.left, rect.top, rect.Width(), n, cr);
    pDC->FillSolidRect(rect.left, rect.bottom - n, rect.Width(), n, cr);
    pDC->FillSolidRect(rect.left, rect.top, n, rect.Height(), cr);
    pDC->FillSolidRect(rect.right - n, rect.top, n, rect.Height(), cr);
    pDC->SetBkColor(crOld);
}
