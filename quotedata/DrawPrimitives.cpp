#include "quotedata/DrawPrimitives.h"

#include <algorithm>

namespace {

DWORD PixelOf(COLORREF cr)
{
    return 0xFF000000u | (static_cast<DWORD>(GetRValue(cr)) << 16) | (static_cast<DWORD>(GetGValue(cr)) << 8) |
           GetBValue(cr);
}

} // namespace

void DrawPatternLine(CDC* pDC, int x1, int y1, int x2, int y2, BYTE nPattern, COLORREF crFore, COLORREF crBack)
{
    if (pDC == NULL)
        return;
    // The colours go into the pattern itself, so the DC's text and background
    // colours stay as the caller set them.
    DWORD arBits[8 * 8];
    for (int y = 0; y < 8; ++y) {
        const unsigned nRow = ((nPattern << y) | (nPattern >> (8 - y))) & 0xFFu;
        for (int x = 0; x < 8; ++x)
            arBits[y * 8 + x] = PixelOf((nRow & (0x80u >> x)) ? crFore : crBack);
    }
    CBitmap bitmap;
    if (!bitmap.CreateBitmap(8, 8, 1, 32, arBits))
        return;
    CBrush brush;
    if (!brush.CreatePatternBrush(&bitmap))
        return;
    CRect rc(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    if (rc.Width() == 0)
        rc.right = rc.left + 1;
    if (rc.Height() == 0)
        rc.bottom = rc.top + 1;
    pDC->FillRect(&rc, static_cast<HBRUSH>(brush.GetSafeHandle()));
}

void DrawEmbossedText(CDC* pDC, const CString& strText, CRect rc, COLORREF crShade, UINT nFormat)
{
    if (pDC == NULL)
        return;
    const COLORREF crOld = pDC->SetTextColor(crShade);
    CRect rcShade = rc;
    rcShade.OffsetRect(1, 1);
    pDC->DrawText(strText, &rcShade, nFormat);
    rcShade = rc;
    rcShade.OffsetRect(-1, -1);
    pDC->DrawText(strText, &rcShade, nFormat);
    pDC->SetTextColor(crOld);
}

void DrawUpDownArrow(CDC* pDC, BOOL bUp, COLORREF cr, int x, int y, int cx, int cy, int nMaxHeight)
{
    if (pDC == NULL || cx <= 0 || cy <= 0)
        return;
    // A triangle of half the cell's width at most, so it reads as an arrow
    // beside the digits.
    const int w = std::max(1, std::min(cx, cy) / 2 * 2 - 1);
    const int h = (w + 1) / 2;
    const int left = x + (cx - w) / 2;
    const int top = y + (std::max(nMaxHeight, cy) - h) / 2;
    const COLORREF crOldBack = pDC->GetBkColor();
    for (int row = 0; row < h; ++row) {
        const int nHalf = bUp ? row : h - 1 - row;
        pDC->FillSolidRect(left + w / 2 - nHalf, top + row, 2 * nHalf + 1, 1, cr);
    }
    pDC->SetBkColor(crOldBack);
}
