/*
 * Measures and shortens cell text, and draws marks, patterned lines, shaded text and copied
 * bitmaps on the caller's DC. Widths come from CFontRef where one is given. FitTextLeftEllipsis
 * supplies the measures that FitLeftEllipsis cuts by, and PaintFromMemDC can send its picture in
 * tiles through StretchDIBCopy. A text colour or pen changed here is put back before the return.
 */
#include "quotedata/DrawPrimitives.h"

#include "base/FontRef.h"
#include "outside/muGraphic/DrawFunc.h"
#include "quotedata/QuoteCellDraw.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

// COLORREF keeps red in the low byte, a 32-bit pixel in the third: RGB(255, 0, 0) is 0x000000FF
// and becomes 0xFFFF0000.
DWORD PixelOf(COLORREF cr)
{
    return 0xFF000000u | (static_cast<DWORD>(GetRValue(cr)) << 16) | (static_cast<DWORD>(GetGValue(cr)) << 8) |
           GetBValue(cr);
}

using Measure = std::function<int(const CString&)>;

// Whole UTF-8 characters only: a cut never splits one.
std::vector<int> CharacterStarts(const CString& str)
{
    std::vector<int> starts;
    for (int i = 0; i < str.GetLength(); ++i) {
        if ((static_cast<unsigned char>(str[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    }
    return starts;
}

// Drops characters from the front and puts three dots before the rest. Take ABCDEF with 10 for
// each character, a room of 35 and dots of 15: the shortest tail that fills the room is CDEF, so
// the cut starts at C; C alone is narrower than the dots, CD is not, and the result is "...EF".
// Text that fits is left as it is.
void FitLeftEllipsis(CString* pText, CRect rc, const Measure& whole, const Measure& piece)
{
    const int nRoom = rc.Width();
    if (whole(*pText) <= nRoom)
        return;
    const int nDots = piece("...");
    const std::vector<int> starts = CharacterStarts(*pText);
    const int nChars = static_cast<int>(starts.size());
    auto from = [&](int i) { return pText->Mid(starts[static_cast<size_t>(i)]); };
    int s = 0;
    for (int i = nChars - 1; i >= 1; --i) {
        if (piece(from(i)) >= nRoom) {
            s = i;
            break;
        }
    }
    int nEnd = nChars;
    for (int i = s + 1; i <= nChars; ++i) {
        const int nStart = starts[static_cast<size_t>(s)];
        const int nStop = i < nChars ? starts[static_cast<size_t>(i)] : pText->GetLength();
        if (piece(pText->Mid(nStart, nStop - nStart)) >= nDots) {
            nEnd = i;
            break;
        }
    }
    *pText = "..." + (nEnd < nChars ? from(nEnd) : CString());
}

} // namespace

CSize CalcCellTextSize(CDC* pDC, CFontRef* pFont, const CString& strText)
{
    if (pFont != NULL)
        return pFont->CalcTextSizeCached(pDC, strText);
    if (pDC == NULL || strText.IsEmpty())
        return CSize(0, 0);
    return pDC->GetTextExtent(strText);
}

void FitTextLeftEllipsis(CDC* pDC, CFontRef* pFont, CString* pText, CRect rc)
{
    if (pDC == NULL || pFont == NULL || pText == NULL || pText->IsEmpty() || rc.Width() <= 0)
        return;
    FitLeftEllipsis(pText, rc, [&](const CString& s) { return pFont->CalcTextSize(pDC, s).cx; },
        [&](const CString& s) { return pFont->CalcTextSizeCached(pDC, s).cx; });
}

// Never shortens the text: it is kept whole or emptied. Numbers go right while the room is wider
// than "1..."; below that, one too wide for the cell goes left, which keeps its first digits in
// view. With "1" 6 wide and "1..." 15, a room of 20 gives right, a room of 12 with a text of 18
// gives left, and a room of 5 empties the text. The early returns leave the alignment unset.
void FitCellTextAndAlign(CDC* pDC, CFontRef* pFont, CString* pText, int* pAlign, CRect rc, int nFieldID)
{
    if (pText == NULL)
        return;
    if (pDC == NULL || pFont == NULL || rc.IsRectEmpty() || pText->IsEmpty()) {
        pText->Empty();
        return;
    }
    // Every measure selects the font itself.
    const int nRoom = rc.Width();
    if (IsTextField2(nFieldID)) {
        if (nRoom < pFont->CalcTextSizeCached(pDC, "...").cx)
            pText->Empty();
        if (pAlign != NULL)
            *pAlign = DT_LEFT;
    } else if (nRoom > pFont->CalcTextSizeCached(pDC, "1...").cx) {
        if (pAlign != NULL)
            *pAlign = DT_RIGHT;
    } else {
        if (pAlign != NULL)
            *pAlign = pFont->CalcTextSize(pDC, *pText).cx < nRoom ? DT_RIGHT : DT_LEFT;
        if (nRoom < pFont->CalcTextSizeCached(pDC, "1").cx)
            pText->Empty();
    }
}

void DrawUpDownArrow(CDC* pDC, BOOL bUp, COLORREF cr, int x, int y, int cx, int cy, int nBoxHeight)
{
    CDrawFunc::DrawArrow(pDC, bUp, cr, x, y, cx, cy, nBoxHeight);
}

void DrawEqualMark(CDC* pDC, COLORREF cr, int x, int y, int cx, int cy)
{
    CDrawFunc::DrawEven(pDC, cr, x, y, cx, cy);
}

void DrawUpDownTriangle(CDC* pDC, CRect rc, COLORREF cr, BOOL bUp)
{
    rc.InflateRect(1, 1);
    if (pDC == NULL || rc.IsRectEmpty())
        return;
    POINT points[3];
    if (bUp) {
        points[0] = {rc.left + rc.Width() / 2, rc.top};
        points[1] = {rc.right, rc.bottom};
        points[2] = {rc.left, rc.bottom};
    } else {
        rc.top += 1;
        points[0] = {rc.left + rc.Width() / 2, rc.bottom};
        points[1] = {rc.left + 1, rc.top};
        points[2] = {rc.right, rc.top};
    }
    HRGN hRgn = ::CreatePolygonRgn(points, 3, ALTERNATE);
    if (hRgn == NULL)
        return;
    HBRUSH hBrush = ::CreateSolidBrush(cr);
    if (hBrush != NULL) {
        ::FillRgn(pDC->GetSafeHdc(), hRgn, hBrush);
        ::DeleteObject(hBrush);
    }
    ::DeleteObject(hRgn);
}

// Order 1 draws the triangle pointing up and 0 pointing down, both in the lower two thirds of the
// rectangle; other orders draw nothing.
void DrawSortMark(CDC* pDC, int nOrder, CRect rc)
{
    if (pDC == NULL || rc.IsRectEmpty() || (nOrder != 0 && nOrder != 1))
        return;
    CPen penBlack(PS_SOLID, 1, RGB(0, 0, 0));
    CPen penWhite(PS_SOLID, 1, RGB(255, 255, 255));
    const int nMid = rc.left + rc.Width() / 2;
    const int yThird = rc.top + rc.Height() / 3;
    CPen* pOld = NULL;
    if (nOrder == 1) {
        pOld = pDC->SelectObject(&penBlack);
        pDC->MoveTo(rc.left, rc.bottom);
        pDC->LineTo(nMid, yThird);
        pDC->SelectObject(&penWhite);
        pDC->LineTo(rc.right, rc.bottom);
        pDC->LineTo(rc.left, rc.bottom);
    } else {
        pOld = pDC->SelectObject(&penWhite);
        pDC->MoveTo(rc.right, yThird);
        pDC->LineTo(nMid, rc.bottom);
        pDC->SelectObject(&penBlack);
        pDC->LineTo(rc.left - 1, yThird);
        pDC->LineTo(rc.right - 1, yThird);
    }
    pDC->SelectObject(pOld);
}

void DrawPatternLine(CDC* pDC, int x1, int y1, int x2, int y2, BYTE nPattern, COLORREF crFore, COLORREF crBack)
{
    if (pDC == NULL)
        return;
    // The colours go into the pattern itself, so the DC's text and background
    // colours stay as the caller set them.
    DWORD arBits[8 * 8];
    for (int y = 0; y < 8; ++y) {
        // Each row turns the pattern one more bit to the left, so it reads the same down as
        // across: 0xF0 is followed by 0xE1, and the first column is four pixels on, four off.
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
    // FillRect leaves out the right and bottom edges, so a line from (10, 5) to (60, 5) needs the
    // extra pixel of height and fills 50 x 1. A slanting line fills its whole bounding rectangle.
    CRect rc(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    if (rc.Width() == 0)
        rc.right = rc.left + 1;
    if (rc.Height() == 0)
        rc.bottom = rc.top + 1;
    pDC->FillRect(&rc, static_cast<HBRUSH>(brush.GetSafeHandle()));
}

// Draws only the shade, one pixel down-right and one up-left; the text at the rectangle itself is
// left to the caller. With an opaque background mode the second drawing would cover part of the
// first.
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

int ValueToX(int nValue, int nMin, int nMax, CRect rc)
{
    // Volumes times a width pass 32 bits.
    const long long nProduct = (static_cast<long long>(nValue) - nMin) * (rc.Width() - 2);
    // The 5 keeps the divisor above 0 when both ends are equal, and the largest value short of the
    // right edge. For 0 to 95 on a rectangle from 0 to 102, 0 lands on 1 and 95 on 96.
    const double dSpan = static_cast<double>(nMax) - nMin + 5;
    const int x = static_cast<int>(static_cast<double>(nProduct) / dSpan) + rc.left + 1;
    if (x < rc.left)
        return rc.left;
    if (x >= rc.right)
        return rc.right - 1;
    return x;
}

// Copies through a DIB of the bitmap selected in the source DC. The DIB has its rows bottom-up, so
// the top of the source rectangle is counted from the bitmap's lower edge.
void StretchDIBCopy(CDC* pDstDC, CDC* pSrcDC, CRect rcDst, CRect rcSrc)
{
    if (pDstDC == NULL || pSrcDC == NULL)
        return;
    HBITMAP hBitmap = static_cast<HBITMAP>(::GetCurrentObject(pSrcDC->GetSafeHdc(), OBJ_BITMAP));
    BITMAP bm = {};
    if (hBitmap == NULL || ::GetObject(hBitmap, sizeof(bm), &bm) == 0)
        return;
    const int nDepth = bm.bmPlanes * bm.bmBitsPixel;
    // Up to 8 bits the DIB needs room for a colour table after its header; deeper bitmaps are read
    // as 24 bits without one.
    const WORD nBits = nDepth <= 1 ? 1 : nDepth <= 4 ? 4 : nDepth <= 8 ? 8 : 24;
    const size_t nColors = nBits <= 8 ? (size_t {1} << nBits) : 0;
    std::vector<unsigned char> info(sizeof(BITMAPINFOHEADER) + nColors * sizeof(RGBQUAD));
    auto* pInfo = reinterpret_cast<BITMAPINFO*>(info.data());
    pInfo->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    pInfo->bmiHeader.biWidth = bm.bmWidth;
    pInfo->bmiHeader.biHeight = bm.bmHeight;
    pInfo->bmiHeader.biPlanes = 1;
    pInfo->bmiHeader.biBitCount = nBits;
    pInfo->bmiHeader.biCompression = BI_RGB;
    ::GetDIBits(pSrcDC->GetSafeHdc(), hBitmap, 0, static_cast<UINT>(bm.bmHeight), NULL, pInfo, DIB_RGB_COLORS);
    // The call without a buffer only fills in the header. If that leaves no size, rows are rounded
    // up to 4 bytes: 50 pixels of 24 bits are 1200 bits, which take 152 bytes.
    size_t nSize = pInfo->bmiHeader.biSizeImage;
    if (nSize == 0)
        nSize = static_cast<size_t>((nBits * bm.bmWidth + 31) / 32) * 4 * static_cast<size_t>(bm.bmHeight);
    std::unique_ptr<unsigned char[]> bits(new (std::nothrow) unsigned char[nSize]);
    if (!bits)
        return;
    if (::GetDIBits(pSrcDC->GetSafeHdc(), hBitmap, 0, static_cast<UINT>(bm.bmHeight), bits.get(), pInfo, DIB_RGB_COLORS) == 0)
        return;
    ::StretchDIBits(pDstDC->GetSafeHdc(), rcDst.left, rcDst.top, rcDst.Width(), rcDst.Height(), rcSrc.left, rcSrc.top,
        rcSrc.Width(), rcSrc.Height(), bits.get(), pInfo, DIB_RGB_COLORS, SRCCOPY);
}

int PaintFromMemDC(CDC* pDstDC, CDC* pSrcDC, CRect rc, BOOL bDirect)
{
    if (pDstDC == NULL || pSrcDC == NULL || rc.IsRectEmpty())
        return 0;
    if (bDirect) {
        pDstDC->BitBlt(rc.left, rc.top, rc.Width(), rc.Height(), pSrcDC, rc.left, rc.top, SRCCOPY);
        return 0;
    }
    const int nTile = 50;
    CDC screen;
    // The screen's DC is borrowed: it is detached at the end so that CDC's destructor does not
    // delete what ReleaseDC gives back.
    screen.Attach(::GetDC(NULL));
    CDC memDC;
    CBitmap bitmap;
    if (memDC.CreateCompatibleDC(&screen) && bitmap.CreateCompatibleBitmap(&screen, nTile, nTile)) {
        memDC.SetMapMode(screen.GetMapMode());
        CBitmap* pOld = memDC.SelectObject(&bitmap);
        for (int nY = rc.top; nY < rc.bottom; nY += nTile) {
            // A height of 120 gives tiles of 50, 50 and 20; the last takes 30 to 50 of the DIB.
            const int nHeight = std::min(nTile, static_cast<int>(rc.bottom - nY));
            for (int nX = rc.left; nX < rc.right; nX += nTile) {
                const int nWidth = std::min(nTile, static_cast<int>(rc.right - nX));
                memDC.BitBlt(0, 0, nWidth, nHeight, pSrcDC, nX, nY, SRCCOPY);
                // Bottom-up rows: a short tile's rows end the DIB.
                StretchDIBCopy(pDstDC, &memDC, CRect(nX, nY, nX + nWidth, nY + nHeight),
                    CRect(0, nTile - nHeight, nWidth, nTile));
            }
        }
        memDC.SelectObject(pOld);
    }
    ::ReleaseDC(NULL, screen.Detach());
    return 0;
}
