/*
 * Paints the order queues of the bid and ask sides, with an optional book of further price levels
 * under each. DrawContent prepares a buffer and DrawAll paints in a fixed order: grid, headers,
 * volume cells, books, borders. The cells come before the books because drawing them decides where
 * each book starts. The helpers measure and write with whatever font the context holds, which
 * DrawAll selects for them. The side rectangles, the cell lists and the scroll positions must be
 * set before a paint.
 */
#include "panes/level2/TickBAOrderQueueWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/BrushSelectGuard.h"
#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "base/FontSelectGuard.h"
#include "base/PenSelectGuard.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/ColorBk.h"
#include "outside/muUtil/ColorText.h"
#include "panes/tick/TickModeData.h"
#include "platform/gdi/Drawing.h"

#include <algorithm>

namespace {

// The smallest int marks a missing value.
const int kNoValue = static_cast<int>(0x80000000);
const UINT kTooNarrow = 39123;
const UINT kBubbleLabel = 62626;

// Book row I shows price level I + 2 of a side: fields 18.. then 227.. for
// the bid prices, each other column a fixed step away.
int BookField(int nRow, int nColumn)
{
    // Columns 0 and 1 are the bid's price and volume, 2 and 3 the ask's. From row 4 on the whole
    // row number is added to the second base: the bid price of row 3 is field 21, that of row 4 is
    // 231.
    static const int kFirst[2][4] = {{18, 23, 28, 33}, {227, 232, 237, 242}};
    return nRow < 4 ? kFirst[0][nColumn] + nRow : kFirst[1][nColumn] + nRow;
}

} // namespace

void CTickBAOrderQueueWnd::DrawContent(CDC* pDC)
{
    // Paints only for a paint context; a call with any other kind of context does nothing.
    if (dynamic_cast<CPaintDC*>(pDC) == NULL)
        return;
    CColorSet* pColors = GetColorSetOf(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rcClip;
    {
        // The clip box comes from a fresh client context, so it covers the visible client area
        // rather than just the invalid part. The paint context still limits the final copy to what
        // is invalid.
        CClientDC dc(this);
        ::GetClipBox(dc.GetSafeHdc(), &rcClip);
    }
    CDC* pBuffer = GetBufferDC(rcClient.Width(), rcClient.Height(), FALSE);
    CDC* pDraw = pBuffer != NULL ? pBuffer : pDC;
    if (pColors != NULL)
        pDraw->FillSolidRect(&rcClip, pColors->GetColor(20));
    DrawAll(pDraw);
    if (pBuffer != NULL)
        pDC->BitBlt(rcClip.left, rcClip.top, rcClip.Width(), rcClip.Height(), pBuffer, rcClip.left, rcClip.top,
            SRCCOPY);
}

void CTickBAOrderQueueWnd::DrawAll(CDC* pDC)
{
    CTickModeData* pData = GetModeData();
    CFont* pFont = pData != NULL ? pData->GetFont(0) : NULL;
    CColorSet* pColors = GetColorSetOf(this);
    if (pDC == NULL || pFont == NULL || pColors == NULL)
        return;
    // These guards hold the colours and the font for the whole paint and put the old ones back on
    // leaving. The steps below rely on that font.
    CColorBk back(pDC, pColors->GetColor(20));
    CColorText text(pDC, pColors->GetColor(92));
    CFontSelectGuard font(pDC, pFont);
    CFontRef* pRef = CFontRef::FromFont(pFont);
    // The cells are indented by the width of one full-width character, or not at all without a
    // font reference.
    const int nIndent = pRef != NULL ? static_cast<int>(pRef->DoCalcTextSize(pDC, "國").cx) : 0;
    // The grid goes first, so that fills and texts painted later lie on top of it.
    DrawGridLines(pDC, pColors);
    DrawBidHeader(pDC, pColors, m_rcBid);
    DrawAskHeader(pDC, pColors, m_rcAsk);
    // Only the copy is indented; the header, the grid and the border keep the full side.
    CRect rcAsk = m_rcAsk;
    rcAsk.left += nIndent;
    DrawAskCells(pDC, pColors, rcAsk);
    CRect rcBid = m_rcBid;
    rcBid.left += nIndent;
    DrawBidCells(pDC, pColors, rcBid);
    // Side by side, both books start level, below the longer queue: cells ending at 120 and 160
    // put both at 160. It has to follow both cell steps, which set these tops.
    if (!m_nStacked)
        m_rcBidBook.top = m_rcAskBook.top = std::max(m_rcBidBook.top, m_rcAskBook.top);
    if (m_nShowBook) {
        DrawAskBook(pDC, pColors, m_rcAskBook);
        DrawBidBook(pDC, pColors, m_rcBidBook);
    }
    CPen pen(PS_SOLID, 1, pColors->GetColor(405));
    CPenSelectGuard penGuard(pDC, &pen);
    CBrushSelectGuard brushGuard(pDC, CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(HOLLOW_BRUSH))));
    // The bid's frame is stretched to where the ask begins, so no gap is left between the two
    // sides.
    CRect rcBorder = m_rcBid;
    if (!m_nStacked)
        rcBorder.right = m_rcAsk.left;
    else
        rcBorder.bottom = m_rcAsk.top;
    pDC->Rectangle(&rcBorder);
    pDC->Rectangle(&m_rcAsk);
}

// Colours a price by whether it is above, below or equal to the key's field 6. With bCompare off
// or without a key it gets the colour of an equal price.
COLORREF CTickBAOrderQueueWnd::PriceColor(CColorSet* pColors, int nPrice, BOOL bCompare)
{
    CStockKey* pKey = GetStockKey();
    if (!bCompare || pKey == NULL)
        return pColors->GetColor(21);
    const int nRef = pKey->GetField(6);
    return pColors->GetColor(nPrice > nRef ? 28 : nPrice < nRef ? 29 : 21);
}

void CTickBAOrderQueueWnd::DrawBidHeader(CDC* pDC, CColorSet* pColors, CRect side)
{
    DrawSideHeader(pDC, pColors, side, TRUE);
}

void CTickBAOrderQueueWnd::DrawAskHeader(CDC* pDC, CColorSet* pColors, CRect side)
{
    DrawSideHeader(pDC, pColors, side, FALSE);
}

// Draws the title row and below it a row of five texts: caption, price, volume, order count and
// average volume per order. A row that would pass the side's bottom is left out, and the info row
// with it when the title does not fit.
void CTickBAOrderQueueWnd::DrawSideHeader(CDC* pDC, CColorSet* pColors, CRect side, BOOL bBid)
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    if (pDC == NULL || pColors == NULL || pKey == NULL || pData == NULL || pData->GetFont(0) == NULL)
        return;
    CRect r = side;
    r.bottom = side.top + GetTitleRowHeight(0);
    if (r.bottom > side.bottom)
        return;
    pDC->FillSolidRect(&r, pColors->GetColor(399));
    CString strTitle = LoadResString(bBid ? 62620 : 62621);
    FitText(pDC, strTitle, &r, FALSE);
    DrawTextVCenter(pDC, strTitle, &r, DT_CENTER);
    pDC->SetBkColor(pColors->GetColor(20));
    // The strip at the right edge is kept free, except for the bid side by side, which uses its
    // full width.
    const int nRight = bBid && !m_nStacked ? side.right : side.right - kStripWidth;
    // Starts with no width, because the loop below begins each text at the right end of the
    // previous one.
    CRect info(side.left, r.bottom, side.left, r.bottom + GetInfoRowHeight(0));
    if (info.bottom > side.bottom)
        return;

    const int nPriceField = bBid ? 17 : 27;
    const int nVolField = bBid ? 22 : 32;
    CString strPrice;
    pKey->GetFieldString(nPriceField, strPrice);
    if (strPrice.IsEmpty())
        pKey->GetFieldString(nPriceField, strPrice);
    const int nPrice = pKey->GetField(nPriceField);
    // A price of 0 is not compared, and for the ask a missing one is not either; such a price
    // keeps the neutral colour.
    const BOOL bCompare = nPrice != 0 && (bBid || nPrice != kNoValue);
    CString strVol;
    pKey->GetFieldString(nVolField, strVol);
    const COrderQueueCells& cells = bBid ? m_bidCells : m_askCells;
    int n = static_cast<int>(cells.size());
    if (n == 0x7FFFFFFF || n == kNoValue)
        n = 0;
    const int nTotal = bBid ? m_nBidTotal : m_nAskTotal;
    // A total that is not 0 wins over the number of cells held, which may be only part of the
    // queue.
    if (nTotal != 0)
        n = nTotal;
    CString strCount;
    strCount.Format("%d", n);
    strCount += LoadResString(62624);
    // Volume over count, so 12345 in 100 orders gives 123.45; a count of 0 gives 0 instead of a
    // division by zero.
    const float fAverage = n != 0 ? static_cast<float>(pKey->GetField(nVolField) * 1.0 / n) : 0.0f;
    CString strAverage;
    strAverage.Format("%.2f", static_cast<double>(fAverage));
    strAverage += LoadResString(62625);

    const CString texts[5] = {LoadResString(bBid ? 62622 : 62623), strPrice, strVol, strCount, strAverage};
    for (int i = 0; i < 5; ++i) {
        CString strText = texts[i];
        info.left = std::min(info.right, nRight);
        // Each text gets its own width plus 10, but never past nRight. Once the row is full the
        // later texts have no width left and FitText replaces them.
        info.right = std::min<int>(info.left + pDC->GetTextExtent(strText).cx + 10, nRight);
        FitText(pDC, strText, &info, FALSE);
        if (i == 1) {
            const COLORREF crOld = pDC->SetTextColor(PriceColor(pColors, nPrice, bCompare));
            DrawTextVCenter(pDC, strText, &info, DT_LEFT);
            pDC->SetTextColor(crOld);
        } else {
            DrawTextVCenter(pDC, strText, &info, DT_LEFT);
        }
    }
}

CVSContainer& CTickBAOrderQueueWnd::SideContainer(BOOL bBid)
{
    // Stacked, the bid scrolls by its own container. Side by side both sides share the ask's, so
    // they move together.
    return bBid && m_nStacked ? m_containerB : m_containerA;
}

void CTickBAOrderQueueWnd::DrawBidCells(CDC* pDC, CColorSet* pColors, CRect area)
{
    DrawSideCells(pDC, pColors, area, TRUE);
}

void CTickBAOrderQueueWnd::DrawAskCells(CDC* pDC, CColorSet* pColors, CRect area)
{
    DrawSideCells(pDC, pColors, area, FALSE);
}

// Fills the side row by row with the volumes, starting at the scrolled row, and records in the
// book rectangle where the cells ended.
void CTickBAOrderQueueWnd::DrawSideCells(CDC* pDC, CColorSet* pColors, CRect area, BOOL bBid)
{
    if (pDC == NULL || pColors == NULL)
        return;
    const COrderQueueCells& cells = bBid ? m_bidCells : m_askCells;
    const CRect& side = bBid ? m_rcBid : m_rcAsk;
    CRect& book = bBid ? m_rcBidBook : m_rcAskBook;
    // All cells are as wide as the widest volume plus 10, which keeps the columns aligned.
    const int w = GetMaxVolWidth(cells) + 10;
    area.right -= kStripWidth;
    const int nCols = area.Width() / w;
    const int nRowHeight = GetCellRowHeight(0);
    int nTop = area.top + GetTitleRowHeight(0) + GetInfoRowHeight(0);
    const int nCount = static_cast<int>(cells.size());
    const int nLimit = std::min(nCount, kMaxCells);
    const int nTotal = bBid ? m_nBidTotal : m_nAskTotal;
    // There is more to show when the list holds over kMaxCells, or exactly that many while the
    // total is larger.
    const BOOL bMore = nCount > kMaxCells || (nCount == kMaxCells && nTotal > kMaxCells);
    const COLORREF crSide = pColors->GetColor(bBid ? 400 : 401);
    // The scroll position counts rows, so position 2 with 5 columns starts at cell 10.
    int nIndex = std::max(0, SideContainer(bBid).GetScrollInfo().nPos) * std::max(0, nCols);
    if (nCols > 0) {
        for (; nTop + nRowHeight <= area.bottom; nTop += nRowHeight) {
            // One slot past the last cell is still allowed when the "..." mark has to go there.
            if (nIndex > nLimit || (nIndex == nLimit && !bMore))
                break;
            for (int x = area.left; nIndex <= nLimit && x + w <= area.right; x += w, ++nIndex) {
                CRect pos(x, nTop, x + w, nTop + nRowHeight);
                if (nIndex == nLimit) {
                    if (bMore)
                        DrawMoreMark(pDC, pos, crSide);
                    // Steps past the limit so that the outer loop ends too, after moving nTop
                    // below this row.
                    nIndex = nLimit + 1;
                    break;
                }
                const COrderQueueCell& cell = cells[static_cast<size_t>(nIndex)];
                CString strText;
                FormatVolume(cell.nVol, strText);
                // The cell's kind chooses its look: 3 changes the text colour, 1 the background, 4
                // strikes it through. Volumes of 500 and more are bold.
                DrawCell(pDC, strText, cell.nKind == 3 ? pColors->GetColor(402) : crSide,
                    pColors->GetColor(cell.nKind == 1 ? 403 : 20), pColors->GetColor(383), &pos, DT_RIGHT,
                    cell.nVol > 499, cell.nKind == 4);
                if (cell.nKind == 2) {
                    // Measured to point the bubble at the middle of the right-aligned text: a
                    // right edge of 100 and a width of 30 give 85. The bubble lies above the row,
                    // so the cells drawn after it do not cover it.
                    CRect measured = pos;
                    pDC->DrawText(strText, &measured, DT_RIGHT | DT_SINGLELINE | DT_CALCRECT);
                    CString strValue;
                    FormatVolume(cell.nExtra, strValue);
                    DrawBubble(pDC, pColors, pos.right - measured.Width() / 2, pos.top, area.left, area.right,
                        LoadResString(kBubbleLabel), strValue);
                }
            }
        }
    }
    // The book takes what is left from the first free row down. With no room for even one column
    // it starts right below the header rows.
    book = CRect(side.left, nTop, area.right, area.bottom);
}

void CTickBAOrderQueueWnd::DrawCell(CDC* pDC, LPCTSTR pszText, COLORREF crText, COLORREF crHighlight,
    COLORREF crStrike, CRect* pRect, UINT nFormat, BOOL bBold, BOOL bStrike)
{
    CFont* pCurrent = pDC != NULL ? pDC->GetCurrentFont() : NULL;
    if (pCurrent == NULL || pRect == NULL)
        return;
    LOGFONT lf = {};
    // Copies the current font so that only the weight changes; without a selected font nothing is
    // drawn.
    pCurrent->GetLogFont(&lf);
    if (bBold)
        lf.lfWeight = 700;
    CFont font;
    font.CreateFontIndirect(&lf);
    // Declared after the font, so it is undone first and the font is no longer selected when it is
    // destroyed.
    CFontSelectGuard guard(pDC, &font);
    CColorText text(pDC, crText);
    CColorBk back(pDC, crHighlight);
    CRect measured = *pRect;
    pDC->DrawText(pszText, -1, &measured, nFormat | DT_SINGLELINE | DT_CALCRECT);
    const int W = measured.Width();
    CRect f = *pRect;
    if (nFormat & DT_RIGHT) {
        // The highlight hugs the text with 2 pixels to spare and stays inside the cell: in a cell
        // from 0 to 60, right-aligned text 30 wide is backed from 28.
        f.left = std::max<int>(pRect->left, pRect->right - W - 2);
    } else if (nFormat & DT_CENTER) {
        f.left = std::max<int>(pRect->left, pRect->left + (pRect->Width() - W) / 2);
        f.right = std::min<int>(pRect->right, f.left + W + 2);
    } else {
        f.right = std::min<int>(pRect->right, f.left + W + 2);
    }
    // Leaves the grid line on the row's top edge visible.
    f.top += 1;
    pDC->FillSolidRect(&f, crHighlight);
    DrawTextVCenter(pDC, pszText, pRect, nFormat);
    if (bStrike) {
        CPen pen(PS_SOLID, 2, crStrike);
        CPenSelectGuard penGuard(pDC, &pen);
        // The strike runs over the highlight's width, not the whole cell.
        pDC->MoveTo(f.left, f.top + f.Height() / 2);
        pDC->LineTo(f.right, f.top + f.Height() / 2);
    }
}

// Draws a speech bubble whose tip is at (x, y) and whose box stands above it. The box normally
// extends to the left of the tip.
void CTickBAOrderQueueWnd::DrawBubble(CDC* pDC, CColorSet* pColors, int x, int y, int nLeftLimit, int,
    CString strLabel, CString strValue)
{
    if (pDC == NULL || pColors == NULL)
        return;
    CBrush brush(pColors->GetColor(404));
    CBrushSelectGuard brushGuard(pDC, &brush);
    CPen pen(PS_SOLID, 1, pColors->GetColor(408));
    CPenSelectGuard penGuard(pDC, &pen);
    const CSize size = pDC->GetTextExtent(strLabel + strValue);
    const int tw = size.cx;
    const int th = size.cy;
    const int d = y - 4;
    // The box is 7 higher and 9 wider than the text. The deflation below takes off exactly these
    // margins, which leaves room for the label and the value in one line.
    const int e = d - th - 7;
    POINT points[6];
    CRect box;
    if (x - tw + 1 < nLeftLimit) {
        // Too near the side's left edge: the bubble opens to the right.
        const int c = x - 4;
        const int b = c + tw + 9;
        const POINT shape[6] = {{x, y}, {c, d}, {c, e}, {b, e}, {b, d}, {x + 1, d}};
        std::copy(shape, shape + 6, points);
        box = CRect(c, e, b, d);
    } else {
        // With x at 200 and a text 60 wide the box runs from 135 to 204.
        const int c = x + 4;
        const int b = c - tw - 9;
        const POINT shape[6] = {{x, y}, {c, d}, {c, e}, {b, e}, {b, d}, {x - 1, d}};
        std::copy(shape, shape + 6, points);
        box = CRect(b, e, c, d);
    }
    ::Polygon(pDC->GetSafeHdc(), points, 6);
    box.DeflateRect(5, 4, 4, 3);
    CColorBk back(pDC, pColors->GetColor(404));
    CRect measured = box;
    pDC->DrawText(strLabel, &measured, DT_CALCRECT | DT_VCENTER | DT_SINGLELINE);
    CColorText text(pDC, pColors->GetColor(409));
    pDC->DrawText(strLabel, &box, DT_VCENTER | DT_SINGLELINE);
    // The value follows right after the measured label.
    box.left = measured.right;
    pDC->DrawText(strValue, &box, DT_VCENTER | DT_SINGLELINE);
}

void CTickBAOrderQueueWnd::DrawMoreMark(CDC* pDC, CRect rc, COLORREF crText)
{
    if (pDC == NULL)
        return;
    CColorText text(pDC, crText);
    rc.InflateRect(0, 1, 0, 1);
    pDC->DrawText("...", &rc, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
}

void CTickBAOrderQueueWnd::FormatVolume(int v, CString& strOut)
{
    if (v >= 0) {
        strOut.Format("%ld", static_cast<long>(v));
        return;
    }
    // A negative volume is a fraction of a lot: -37 is 0.37.
    float f = -static_cast<float>(v);
    // Each division by ten adds one decimal until the number is below 1: 37 becomes 3.7, then
    // 0.37, printed with two decimals.
    int n = 0;
    while (f >= 1.0f) {
        f /= 10.0f;
        ++n;
    }
    strOut.Format("%0.*f", n, static_cast<double>(f));
}

// Shortens the text with "..." until it fits. TRUE means the text, whole or shortened, can be
// drawn; FALSE means it was empty or an argument was null, or the space was too narrow and the
// text was replaced by the kTooNarrow string.
BOOL CTickBAOrderQueueWnd::FitText(CDC* pDC, CString& strText, CRect* pRect, BOOL bDigits)
{
    if (pDC == NULL || pRect == NULL || strText.IsEmpty())
        return FALSE;
    const int w = pDC->GetTextExtent(strText).cx;
    if (w <= pRect->Width())
        return TRUE;
    const CString strFull = strText;
    int nLen = strFull.GetLength();
    int nWidth = w;
    CString strCandidate = strFull;
    // Each round tries the full text's first nLen bytes with the dots added, so dots never pile up
    // from earlier rounds.
    while (nWidth > pRect->Width() && nLen > 0) {
        strCandidate = strFull.Left(nLen) + "...";
        nWidth = pDC->GetTextExtent(strCandidate).cx;
        // One whole character less: the texts are UTF-8, whose characters
        // run to four bytes.
        nLen = Utf8LeftBytes(strFull, nLen - 1).GetLength();
    }
    strText = strCandidate;
    // The least useful width is one character and the dots, a digit for numbers or a full-width
    // character otherwise. It is never more than the whole text needs.
    const int m = std::min<int>(pDC->GetTextExtent(bDigits ? "9..." : "國...").cx, w);
    if (pRect->Width() < m) {
        strText = LoadResString(kTooNarrow);
        return FALSE;
    }
    return TRUE;
}

void CTickBAOrderQueueWnd::DrawTextVCenter(CDC* pDC, LPCTSTR pszText, CRect* pRect, UINT nFormat)
{
    if (pDC == NULL || pRect == NULL)
        return;
    const CSize size = pDC->GetTextExtent(pszText, static_cast<int>(strlen(pszText)));
    CRect rc = *pRect;
    // Centres by the measured height: 14 high in a row of 20 starts 3 down. Text taller than the
    // row overhangs equally above and below.
    rc.top = pRect->top + (pRect->Height() - size.cy) / 2;
    rc.bottom = rc.top + size.cy;
    pDC->DrawText(pszText, -1, &rc, nFormat | DT_SINGLELINE);
}

void CTickBAOrderQueueWnd::DrawGridLines(CDC* pDC, CColorSet* pColors)
{
    // If either side has no height, neither gets lines.
    if (pDC == NULL || pColors == NULL || m_rcAsk.top >= m_rcAsk.bottom || m_rcBid.top >= m_rcBid.bottom)
        return;
    const int steps[2] = {GetTitleRowHeight(0), GetInfoRowHeight(0)};
    const int nCell = GetCellRowHeight(0);
    for (const CRect* pSide : {&m_rcAsk, &m_rcBid}) {
        int nPrev = pSide->top;
        for (int i = 0;; ++i) {
            // The first two lines close the title and info rows and the rest follow the cell rows:
            // heights of 24, 20 and 18 give lines at 24, 44, 62 and 80 below the top.
            const int y = nPrev + (i < 2 ? steps[i] : nCell);
            // A step that does not move down ends the loop, which would otherwise never finish
            // with a row height of 0.
            if (y <= nPrev || y > pSide->bottom)
                break;
            CPoint from(pSide->left, y);
            CPoint to(pSide->right, y);
            DrawHLine(pDC, pColors, &from, &to);
            nPrev = y;
        }
    }
}

void CTickBAOrderQueueWnd::DrawHLine(CDC* pDC, CColorSet* pColors, CPoint* pFrom, CPoint* pTo)
{
    if (pDC == NULL || pColors == NULL || pFrom == NULL || pTo == NULL)
        return;
    CPen pen(PS_SOLID, 1, pColors->GetColor(407));
    CPenSelectGuard guard(pDC, &pen);
    pDC->MoveTo(*pFrom);
    pDC->LineTo(*pTo);
}

// Measures the ask's captions, prices and volumes over all book rows. DrawSideBook uses the result
// for both sides, and FitText shortens whatever is wider.
int CTickBAOrderQueueWnd::GetBookColumnWidth(CDC* pDC)
{
    CStockKey* pKey = GetStockKey();
    if (pDC == NULL || pKey == NULL)
        return 0;
    int nWidth = 0;
    for (int i = 0; i < kBookRows; ++i) {
        CString strPrice;
        CString strVol;
        pKey->GetFieldString(BookField(i, 2), strPrice);
        pKey->GetFieldString(BookField(i, 3), strVol);
        for (const CString& str : {LoadResString(62524 + i), strPrice, strVol})
            nWidth = std::max<int>(nWidth, pDC->GetTextExtent(str).cx);
    }
    return nWidth < 1 ? 0 : nWidth;
}

void CTickBAOrderQueueWnd::DrawBidBook(CDC* pDC, CColorSet* pColors, CRect area)
{
    DrawSideBook(pDC, pColors, area, TRUE);
}

void CTickBAOrderQueueWnd::DrawAskBook(CDC* pDC, CColorSet* pColors, CRect area)
{
    DrawSideBook(pDC, pColors, area, FALSE);
}

void CTickBAOrderQueueWnd::DrawSideBook(CDC* pDC, CColorSet* pColors, CRect area, BOOL bBid)
{
    CStockKey* pKey = GetStockKey();
    if (pDC == NULL || pColors == NULL || pKey == NULL)
        return;
    const int nRowHeight = GetCellRowHeight(0);
    // Caption, price and volume get equal columns, none over a third of the area: a measured 40
    // asks for 70, but an area of 180 allows only 60.
    const int cw = std::min(GetBookColumnWidth(pDC) + 30, area.Width() / 3);
    const SCROLLINFO info = SideContainer(bBid).GetScrollInfo();
    // With a maximum of 20, position 13 skips 13 - 20 + 9 = 2 rows, and positions up to 11 skip
    // none.
    int nFirst = 0;
    // The books scroll with the last nine rows of the range.
    if (info.nMax - kBookRows >= 0)
        nFirst = std::max(0, info.nPos - info.nMax + kBookRows);
    int nTop = area.top;
    for (int i = nFirst; i < kBookRows; ++i, nTop += nRowHeight) {
        // A row that does not fit whole is not drawn, and neither are the ones after it.
        if (nTop + nRowHeight > area.bottom)
            break;
        CRect cell(area.left, nTop, area.left + cw, nTop + nRowHeight);
        // The caption's id and the field numbers follow the row index, so a scrolled book still
        // shows matching captions.
        CString strCaption = LoadResString((bBid ? 62513 : 62524) + i);
        FitText(pDC, strCaption, &cell, FALSE);
        DrawTextVCenter(pDC, strCaption, &cell, DT_LEFT);
        const int nPriceField = BookField(i, bBid ? 0 : 2);
        CString strPrice;
        pKey->GetFieldString(nPriceField, strPrice);
        const int nPrice = pKey->GetField(nPriceField);
        cell.OffsetRect(cw, 0);
        FitText(pDC, strPrice, &cell, FALSE);
        {
            // The inner block ends the price's colour before the volume sets its own. A price of 0
            // is not compared and stays neutral.
            CColorText text(pDC, PriceColor(pColors, nPrice, nPrice != 0));
            DrawTextVCenter(pDC, strPrice, &cell, DT_RIGHT);
        }
        CString strVol;
        pKey->GetFieldString(BookField(i, bBid ? 1 : 3), strVol);
        cell.OffsetRect(cw, 0);
        FitText(pDC, strVol, &cell, FALSE);
        CColorText text(pDC, pColors->GetColor(408));
        DrawTextVCenter(pDC, strVol, &cell, DT_RIGHT);
    }
}
