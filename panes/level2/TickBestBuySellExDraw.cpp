/*
 * Draws the ten-level price boards, stacked or side by side, hands the two smaller ladders to
 * their own routines, and prints the pane. Both boards start in PrepareBoard, which measures the
 * three shared column widths and yields the scrolled area; rows then go through DrawRow to the
 * title and value painters, which read those widths. After a side's tenth level, a marker shows
 * where that side's extra price, field 251 or 252, lies against the ten levels. Field numbers
 * carry the layout: a level's volume is its price field plus 5, while rows 259 and 260 pair their
 * own volume with prices 251 and 252.
 */
#include "panes/level2/TickBestBuySellExWnd.h"

#include "base/QuoteFieldUtil.h"
#include "base/AppContext.h"
#include "base/BrushSelectGuard.h"
#include "base/ColorSet.h"
#include "base/FontSelectGuard.h"
#include "base/PenSelectGuard.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/CellTextScope.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/QuoteCellDraw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

const int kBar = 16;
const int kMarkerWidth = 10;

// Zero counts as missing just like MU_NOVALUE, so an empty level never takes part in the marker
// logic.
BOOL IsNone(long n)
{
    return n == 0 || n == MU_NOVALUE;
}

// Fields this class paints itself on the boards: 17 to 36 are prices and volumes of levels 1 to 5,
// 231 to 250 those of levels 6 to 10, and 251, 252, 259 and 260 the extra rows. Other fields fall
// back to the base class painter.
BOOL IsBoardField(int nField)
{
    return (nField >= 17 && nField <= 36) || (nField >= 231 && nField <= 252) || nField == 259 || nField == 260;
}

// The boards' one-pixel lines.
struct CBoardLines {
    CBoardLines(CDC* pDC, COLORREF cr) : m_pDC(pDC), m_pen(PS_SOLID, 1, cr), m_guard(pDC, &m_pen) {}
    void operator()(int x0, int y0, int x1, int y1)
    {
        m_pDC->MoveTo(x0, y0);
        m_pDC->LineTo(x1, y1);
    }
    CDC* m_pDC;
    // The pen must stay declared before the guard: the guard is built from its address, and
    // members are destroyed in reverse order, so the guard goes first while the pen still exists.
    CPen m_pen;
    CPenSelectGuard m_guard;
};

} // namespace

// Returns the row height, or 0 when the board can't be drawn. Callers rely on a positive result to
// use the colour set and attribute without checking them again.
int CTickBestBuySellExWnd::PrepareBoard(CDC* pDC, CStockAttr* pAttr, CRect* pArea)
{
    CTickModeData* pData = GetModeData();
    if (pAttr == NULL || pData == NULL || pData->GetFont(0) == NULL || GetColorSetOf(this) == NULL)
        return 0;
    // The widths must be cleared first because CalcColumnWidths only ever raises them; without
    // this, a wide price from an earlier symbol would keep its column wide.
    ResetColumnWidths();
    CalcColumnWidths(pDC);
    const int h = GetRowHeight(pDC);
    *pArea = m_rcContent;
    pArea->right = GetScrollBarRect(m_rcContent).left;
    // The scroll position counts rows, so position 3 with 18-pixel rows lifts the area by 54
    // pixels. Offsets are whole rows, which lets the boards decide visibility by a row's top
    // alone.
    pArea->OffsetRect(0, -m_wndScroll.GetScrollPos() * h);
    return h;
}

// Price fields in the stacked board's order from top to bottom: ask header, asks from level 10
// down to 1, bids from level 1 to 10, bid header. CalcColumnWidths also measures from this list
// for the side by side board, since both show the same rows.
const int* CTickBestBuySellExWnd::StackedRows(int* pnCount)
{
    static const int s_rows[] = {260, 245, 244, 243, 242, 241, 31, 30, 29, 28, 27, 17, 18, 19, 20, 21, 231, 232,
        233, 234, 235, 259};
    *pnCount = static_cast<int>(std::size(s_rows));
    return s_rows;
}

void CTickBestBuySellExWnd::DrawBody(CDC* pDC, CRect rc, CRect rcClip)
{
    CStockKey* pKey = GetStockKey();
    int nKind = 0;
    if (pKey == NULL || !IsLadderSymbol(pKey) || !GetDrawKind(pKey, &nKind))
        return;
    switch (GetShownKind()) {
    case 1:
        DrawStockLadder(pDC, rc, pKey);
        break;
    case 2:
        DrawType16Ladder(pDC, rc, pKey);
        break;
    case BBSEX_STACKED:
        DrawStackedBoard(pDC, rc, rcClip, pKey);
        break;
    case BBSEX_SIDE_BY_SIDE:
        DrawSideBySideBoard(pDC, rc, rcClip, pKey);
        break;
    default:
        break;
    }
}

void CTickBestBuySellExWnd::ResetColumnWidths()
{
    std::fill(std::begin(m_anColumnWidth), std::end(m_anColumnWidth), 0);
}

// Raises each column to its widest text over all rows, including those scrolled out of view, so
// columns don't shift while scrolling. Titles are measured with font 0 and values with font 1,
// matching the fonts they are drawn with.
void CTickBestBuySellExWnd::CalcColumnWidths(CDC* pDC)
{
    int n = 0;
    const int* pRows = StackedRows(&n);
    for (int i = 0; i < n; ++i) {
        const int nRow = pRows[i];
        m_anColumnWidth[0] = std::max(m_anColumnWidth[0], GetTextWidth(pDC, 0, GetFieldTitle(nRow), FALSE));
        const int nPrice = nRow == 259 ? 251 : nRow == 260 ? 252 : nRow;
        const int nVolume = nRow == 259 || nRow == 260 ? nRow : nRow + 5;
        CString strText;
        FormatFieldValue(nPrice, &strText);
        m_anColumnWidth[1] = std::max(m_anColumnWidth[1], GetTextWidth(pDC, 1, strText, FALSE));
        FormatFieldValue(nVolume, &strText);
        m_anColumnWidth[2] = std::max(m_anColumnWidth[2], GetTextWidth(pDC, 1, strText, FALSE));
    }
}

// Shares the width left over by the three columns among n - 1 gaps, so n must be at least 2. A
// 200-pixel row with columns of 60, 50 and 40 leaves 50, giving gaps of 25. The floor of 10 also
// holds when the columns don't fit; the row then overruns and the painters cut it at its right
// edge.
int CTickBestBuySellExWnd::GetColumnGap(CRect rcRow, int n)
{
    const int nSpare = rcRow.Width() - m_anColumnWidth[0] - m_anColumnWidth[1] - m_anColumnWidth[2];
    return std::max(10, nSpare / (n - 1));
}

void CTickBestBuySellExWnd::DrawRow(CDC* pDC, CRect rcRow, int nField)
{
    if (GetStockKey() == NULL)
        return;
    // With widths 60, 50 and 40 and a gap of 25, the price cell spans 60 to 135 and the volume
    // cell 160 to 200. The price is right-aligned, so its gap falls on its left, and the free
    // strip from 135 to 160 is where DrawSideMarkers puts its marker.
    const int g = GetColumnGap(rcRow, 3);
    const int w0 = m_anColumnWidth[0];
    const int w1 = m_anColumnWidth[1];
    const int w2 = m_anColumnWidth[2];
    DrawFieldTitle(pDC, CRect(rcRow.left, rcRow.top, rcRow.left + w0, rcRow.bottom), rcRow, nField, 0, 0, FALSE);
    const CRect rcPrice(rcRow.left + w0, rcRow.top, rcRow.left + w0 + w1 + g, rcRow.bottom);
    DrawFieldValue(pDC, rcPrice, rcRow, nField == 259 ? 251 : nField == 260 ? 252 : nField, DT_RIGHT);
    const CRect rcVolume(rcPrice.right + g, rcRow.top, rcPrice.right + g + w2, rcRow.bottom);
    DrawFieldValue(pDC, rcVolume, rcRow, nField == 259 || nField == 260 ? nField : nField + 5, DT_RIGHT);
}

// Positions come from m_rcContent through PrepareBoard; the two rectangles passed in are ignored.
// One row rectangle walks down the board, and rows above the content top are stepped over without
// being drawn.
void CTickBestBuySellExWnd::DrawStackedBoard(CDC* pDC, CRect, CRect, CStockAttr* pAttr)
{
    CRect area;
    const int h = PrepareBoard(pDC, pAttr, &area);
    if (h <= 0)
        return;
    CColorSet* pColors = GetColorSetOf(this);
    CBoardLines line(pDC, pColors->GetColor(70));
    const CRect& c = m_rcContent;
    CRect row(area.left + 2, area.top, area.right - 2, area.top + h);
    auto visible = [&]() { return row.top >= c.top; };
    auto down = [&]() { row.OffsetRect(0, h); };
    const BOOL bExch9 = pAttr->GetExchID() == 9;
    auto header = [&](int nField, BOOL bBottomLine) {
        if (bExch9) {
            line(area.left, row.top, row.right, row.top);
            // Exchange 9 has no header rows. Stepping back one row cancels the next down(), so the
            // first level lands where the header would have been.
            row.OffsetRect(0, -h);
            return;
        }
        if (!visible())
            return;
        line(area.left, row.top, row.right, row.top);
        pDC->FillSolidRect(row.left - 2, row.top + 1, row.Width() + 2, row.Height() - 1, pColors->GetColor(399));
        DrawRow(pDC, row, nField);
        if (bBottomLine)
            line(area.left, row.bottom, row.right, row.bottom);
    };
    header(260, TRUE);
    for (int nField : {245, 244, 243, 242, 241, 31, 30, 29, 28, 27}) {
        down();
        if (visible())
            DrawRow(pDC, row, nField);
        CString strText;
        // Row 245 is the tenth ask, the row DrawSideMarkers expects as its anchor, so the call has
        // to happen before the loop moves on.
        if (nField == 245 && !IsNone(FormatFieldValue(27, &strText)))
            DrawSideMarkers(pDC, row, 27);
    }
    if (row.bottom >= c.top)
        line(area.left, row.bottom, row.right, row.bottom);
    for (int nField : {17, 18, 19, 20, 21, 231, 232, 233, 234, 235}) {
        down();
        if (visible())
            DrawRow(pDC, row, nField);
    }
    CString strText;
    // The row still stands on bid level 10 here, the anchor for the bid marker; it must be used
    // before the footer step below moves it.
    if (!IsNone(FormatFieldValue(17, &strText)))
        DrawSideMarkers(pDC, row, 17);
    // The footer is skipped for exchange 9 because header() would move the row up and the closing
    // lines below would cut through the last level.
    if (!bExch9) {
        down();
        header(259, FALSE);
    }
    line(c.left, row.bottom - 1, row.right, row.bottom - 1);
    line(row.right, c.top, row.right, row.bottom);
    line(c.left, c.top, c.left, row.bottom);
}

void CTickBestBuySellExWnd::DrawSideBySideBoard(CDC* pDC, CRect, CRect, CStockAttr* pAttr)
{
    CRect area;
    const int h = PrepareBoard(pDC, pAttr, &area);
    if (h <= 0)
        return;
    CColorSet* pColors = GetColorSetOf(this);
    CBoardLines line(pDC, pColors->GetColor(70));
    const CRect& c = m_rcContent;
    // The left column ends at m - 2 and the right one starts at m + 4. The right side's inset of 2
    // pulls its horizontal lines back to m + 2, where the dividing line stands.
    const int m = area.right / 2;
    const BOOL bExch9 = pAttr->GetExchID() == 9;
    // One side's column: its header, then its ten levels, best first.
    auto side = [&](CRect row, int nHeader, std::initializer_list<int> levels, int nSide, int nInset) {
        if (bExch9) {
            line(row.left - nInset, row.top, row.right, row.top);
            row.OffsetRect(0, -h);
        } else if (row.top >= c.top) {
            line(row.left - nInset, row.top, row.right, row.top);
            pDC->FillSolidRect(row.left - (nInset == 0 ? 2 : 1), row.top + 1, row.Width() + (nInset == 0 ? 2 : 1),
                row.Height() - 1, pColors->GetColor(399));
            DrawRow(pDC, row, nHeader);
            line(row.left - nInset, row.bottom, row.right, row.bottom);
        }
        for (int nField : levels) {
            row.OffsetRect(0, h);
            if (row.top >= c.top)
                DrawRow(pDC, row, nField);
        }
        CString strText;
        if (!IsNone(FormatFieldValue(nSide, &strText)))
            DrawSideMarkers(pDC, row, nSide);
        line(row.left - nInset, row.bottom - 1, row.right, row.bottom - 1);
        line(row.right, c.top, row.right, row.bottom);
        // The row was passed by value, so the final bottom has to be returned for the caller to
        // draw the vertical lines to the right length.
        return row.bottom;
    };
    const CRect rcLeft(area.left, area.top, m - 2, area.top + h);
    const int nBottom = side(rcLeft, 259, {17, 18, 19, 20, 21, 231, 232, 233, 234, 235}, 17, 0);
    line(rcLeft.left, c.top, rcLeft.left, nBottom);
    line(m + 2, area.top, m + 2, nBottom);
    side(CRect(m + 4, area.top, area.right - 2, area.top + h), 260, {27, 28, 29, 30, 31, 241, 242, 243, 244, 245},
        27, 2);
}

// Places the side's extra price against its levels. 5 means it equals a listed level, whose index
// from 0 goes to pnLevel; 1 (ask) and 3 (bid) mean it lies beyond level 10 by at most ten price
// steps, 2 and 4 that it lies further out. 0 means no marker, which includes a price between
// levels that matches none.
int CTickBestBuySellExWnd::GetMarkerKind(int nSide, int* pnLevel)
{
    *pnLevel = -1;
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return 0;
    const BOOL bBid = nSide == 17;
    CString strExtra;
    if (IsNone(FormatFieldValue(bBid ? 251 : 252, &strExtra)))
        return 0;
    const int nFirst = bBid ? 17 : 27;
    const int nDeep = bBid ? 231 : 241;
    for (int i = 0; i < 10; ++i) {
        CString strLevel;
        // Levels 6 to 10 sit in a separate field range: for the bid, index 7 gives 231 + 7 - 5 =
        // 233.
        FormatFieldValue(i < 5 ? nFirst + i : nDeep + i - 5, &strLevel);
        if (strLevel == strExtra) {
            *pnLevel = i;
            return 5;
        }
    }
    CString strLast;
    long p = FormatFieldValue(nDeep + 4, &strLast);
    // Without a tenth level there is nothing to measure distance from, so a short book can only
    // yield the match above.
    if (IsNone(p))
        return 0;
    const double x = std::atof(strExtra);
    const double y = std::atof(strLast);
    // Walks ten price steps away from level 10. If a lookup returns the price it was given, the
    // step is taken from the spread just beyond that price, so the walk keeps moving.
    for (int i = 0; i < 10; ++i) {
        long q = bBid ? pKey->FindLowerPrice(static_cast<int>(p)) : pKey->FindUpperPrice(static_cast<int>(p));
        if (q == p)
            q = bBid ? p - pKey->FindSpread(static_cast<int>(p - 1)) : p + pKey->FindSpread(static_cast<int>(p + 1));
        p = q;
    }
    // The stepped price is a scaled integer, while x and y come from formatted text, hence the
    // division. With two decimals, a tenth bid of 10000 and steps of 5, t is 99.50: an extra price
    // of 99.70 gives 3, 99.40 gives 4, and exactly 99.50 still gives 3.
    const double t = p / std::pow(10.0, pKey->GetDecimalPt());
    if (bBid && x < y)
        return x >= t ? 3 : 4;
    if (!bBid && x > y)
        return x > t ? 2 : 1;
    return 0;
}

// Takes the row of the side's tenth level, wherever the board put it. Kinds 1 to 4 are drawn in
// that row; kind 5 moves to the matching level, so index 3 lies 6 rows away.
void CTickBestBuySellExWnd::DrawSideMarkers(CDC* pDC, CRect rcLevel10, int nSide)
{
    if (GetStockKey() == NULL || pDC == NULL)
        return;
    const int x = rcLevel10.left + m_anColumnWidth[0] + m_anColumnWidth[1] + GetColumnGap(rcLevel10, 3);
    if (rcLevel10.right < x)
        return;
    CRect rcCell(x, rcLevel10.top, std::min(x + kMarkerWidth, static_cast<int>(rcLevel10.right)), rcLevel10.bottom);
    int nLevel = -1;
    const int nKind = GetMarkerKind(nSide, &nLevel);
    if (nKind == 0)
        return;
    if (nKind == 5) {
        // Level 1 is nine rows from level 10: above it, or below on the stacked asks.
        const int nRows = 9 - nLevel;
        const BOOL bBelow = nSide == 27 && GetShownKind() == BBSEX_STACKED;
        rcCell.OffsetRect(0, (bBelow ? 1 : -1) * nRows * rcLevel10.Height());
    }
    DrawMarker(pDC, rcCell, nKind, nSide);
}

void CTickBestBuySellExWnd::FillTriangle(CDC* pDC, CPoint a, CPoint b, CPoint c, COLORREF cr)
{
    CBrush brush(cr);
    CBrushSelectGuard brushGuard(pDC, &brush);
    // Polygon outlines with the current pen, so a null pen keeps the shape to its fill. The old
    // pen is put back by hand, as the guard covers only the brush.
    CGdiObject* pOldPen = pDC->SelectStockObject(NULL_PEN);
    const POINT points[3] = {a, b, c};
    ::Polygon(pDC->GetSafeHdc(), points, 3);
    pDC->SelectObject(pOldPen);
}

void CTickBestBuySellExWnd::DrawMarker(CDC* pDC, CRect rcCell, int nKind, int nSide)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || pKey->GetExchID() == 9)
        return;
    // About a quarter of the height is taken off at top and bottom: a 20-pixel row loses 5 on each
    // side and leaves a 10-pixel marker.
    const int nInset = (rcCell.Height() + 1) / 4;
    rcCell.DeflateRect(0, nInset);
    const COLORREF crGreen = RGB(0, 255, 0);
    const COLORREF crRed = RGB(255, 0, 0);
    const int W = rcCell.Width();
    const int H = rcCell.Height();
    const int l = rcCell.left;
    const int r = rcCell.right;
    int t = rcCell.top;
    const int b = rcCell.bottom;
    switch (nKind) {
    // Green triangles point up for asks above the book and red ones down for bids below it; a
    // doubled triangle means more than ten steps away. Kind 5 is a diamond in its side's colour.
    case 1:
        FillTriangle(pDC, CPoint(l + W / 2, t), CPoint(l, b), CPoint(r, b), crGreen);
        break;
    case 2:
        t -= 3;
        FillTriangle(pDC, CPoint(l + W / 2, t), CPoint(l, t + H / 2), CPoint(r, t + H / 2), crGreen);
        FillTriangle(pDC, CPoint(l + W / 2, t + H / 2), CPoint(l, t + H), CPoint(r, t + H), crGreen);
        break;
    case 3:
        FillTriangle(pDC, CPoint(l, t), CPoint(r, t), CPoint(l + W / 2, b), crRed);
        break;
    case 4:
        FillTriangle(pDC, CPoint(l, t + H / 2), CPoint(r, t + H / 2), CPoint(l + W / 2, b), crRed);
        FillTriangle(pDC, CPoint(l, t), CPoint(r, t), CPoint(l + W / 2, b - W / 2), crRed);
        break;
    case 5: {
        CBrush brush(nSide == 17 ? crRed : crGreen);
        CBrushSelectGuard brushGuard(pDC, &brush);
        CGdiObject* pOldPen = pDC->SelectStockObject(NULL_PEN);
        const POINT points[4] = {{l + W / 2, t}, {r, t + H / 2}, {l + W / 2, b}, {l, t + H / 2}};
        ::Polygon(pDC->GetSafeHdc(), points, 4);
        pDC->SelectObject(pOldPen);
        break;
    }
    default:
        break;
    }
}

void CTickBestBuySellExWnd::DrawFieldTitle(CDC* pDC, CRect rcCell, CRect rcArea, int nField, int nAlign,
    UINT nFormat, BOOL bMark)
{
    if (GetShownKind() < BBSEX_STACKED) {
        CTickBestBuySellWnd::DrawFieldTitle(pDC, rcCell, rcArea, nField, nAlign, nFormat, bMark);
        return;
    }
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors == NULL || pKey == NULL || pData == NULL || pData->GetFont(0) == NULL || pData->GetFont(1) == NULL)
        return;
    const CString strTitle = GetFieldTitle(nField);
    if (strTitle.IsEmpty())
        return;
    const int nState = pKey->GetField(12);
    if (nFormat == DT_RIGHT && bMark && (nState == '1' || nState == '2') && (nField == 17 || nField == 27)
        && rcCell.left <= rcArea.right)
        rcCell.left += rcCell.Width();
    rcCell.right = std::min(rcCell.right, rcArea.right);
    // Header titles reuse the device context's background colour, which FillSolidRect has just set
    // to the header band. The band must therefore be filled right before DrawRow, or the text
    // background won't match it.
    const BOOL bHeader = nField == 259 || nField == 260;
    // Slot 91 is in no shipped colour set; captions take the label colour, as on the five-level ladder.
    CCellTextScope scope(pDC, pData->GetFont(0), pColors->GetColor(21),
        bHeader ? pDC->GetBkColor() : pColors->GetColor(20));
    pDC->DrawText(strTitle, &rcCell, nFormat | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

void CTickBestBuySellExWnd::DrawFieldValue(CDC* pDC, CRect rcCell, CRect rcArea, int nField, int nAlign)
{
    if (GetShownKind() < BBSEX_STACKED || !IsBoardField(nField)) {
        CTickBestBuySellWnd::DrawFieldValue(pDC, rcCell, rcArea, nField, nAlign);
        return;
    }
    // Recorded before the checks and the clipping below, so the entry holds the full cell even if
    // nothing gets drawn.
    m_arrFieldArea.emplace_back(rcCell, nField);
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    CColorSet* pColors = GetColorSetOf(this);
    CFont* pFont = pData != NULL ? pData->GetFont(1) : NULL;
    if (pColors == NULL || pKey == NULL || pFont == NULL)
        return;
    CFontSelectGuard font(pDC, pFont);
    rcCell.bottom += 1;
    CString strText;
    const long v = FormatFieldValue(nField, &strText);
    const BOOL bExtra = nField == 251 || nField == 252 || nField == 259 || nField == 260;
    int nBack = bExtra ? 399 : 20;
    int nColor = 27;
    BOOL bHighlight = FALSE;
    const long nRef = pKey->GetField(MU_FIELD_REF);
    const BOOL bLevelPrice = (nField >= 17 && nField <= 21) || (nField >= 27 && nField <= 31)
        || (nField >= 231 && nField <= 235) || (nField >= 241 && nField <= 245);
    if (bLevelPrice) {
        // Zero is tested before the limits, so an empty level shows dashes and can't be
        // highlighted by matching a limit field that is also zero.
        if (v == 0) {
            strText = "--";
        } else if (v == pKey->GetField(MU_FIELD_LIMITUP) || v == pKey->GetField(MU_FIELD_LIMITDOWN)) {
            const BOOL bUpper = v == pKey->GetField(MU_FIELD_LIMITUP);
            nBack = bUpper ? 31 : 33;
            nColor = bUpper ? 347 : 348;
            bHighlight = TRUE;
            // Shrinks the cell to the text so the highlight covers the digits and not the whole
            // column; the max keeps an overlong text from reaching into the title.
            if (nAlign == DT_RIGHT)
                rcCell.left = std::max(rcCell.left, rcCell.right - GetTextWidth(pDC, 1, strText, FALSE));
        } else if (v != MU_NOVALUE) {
            nColor = v > nRef ? 28 : v < nRef ? 29 : 27;
        }
    } else if ((nField == 251 || nField == 252) && !IsNone(v) && nRef > 0) {
        nColor = v > nRef ? 28 : v < nRef ? 29 : 27;
    }
    rcCell.right = std::min(rcCell.right, rcArea.right);
    if (rcCell.IsRectEmpty())
        return;
    // A highlighted price already has a tight box, so it is drawn with the format
    // FitCellTextToRect leaves in nFit; other values keep the caller's alignment.
    int nFit = bHighlight ? 0 : DT_RIGHT;
    FitCellTextToRect(pDC, static_cast<HFONT>(pFont->GetSafeHandle()), strText, &nFit, rcCell, nField);
    if (bHighlight)
        pDC->FillSolidRect(&rcCell, pColors->GetColor(nBack));
    CCellTextScope scope(pDC, pFont, pColors->GetColor(nColor), pColors->GetColor(nBack));
    pDC->DrawText(strText, &rcCell, (bHighlight ? nFit : nAlign) | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

void CTickBestBuySellExWnd::Print(CDC* pDC, int nScale)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pDC == NULL || pColors == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    pDC->FillSolidRect(&rcClient, pColors->GetColor(20));
    int nKind = 0;
    if (!IsPaneReady() || GetStockKey() == NULL || !GetDrawKind(GetStockKey(), &nKind))
        return;
    const int nShown = GetShownKind();
    if (nShown != BBSEX_STACKED && nShown != BBSEX_SIDE_BY_SIDE) {
        DrawBody(pDC, rcClient, rcClient);
        return;
    }
    // The button and scroll bar print themselves from their own origin, so the viewport is moved
    // to their place and then restored. Viewport offsets are in device units, hence the
    // multiplication by nScale: x 30 at scale 4 moves by 120.
    auto printAt = [&](int x, int y, auto&& print) {
        POINT ptOld = {};
        ::OffsetViewportOrgEx(pDC->GetSafeHdc(), x * nScale, y * nScale, &ptOld);
        print();
        ::SetViewportOrgEx(pDC->GetSafeHdc(), ptOld.x, ptOld.y, NULL);
    };
    CRect rcButton;
    m_btnLayout.GetWindowRect(&rcButton);
    ScreenToClient(&rcButton);
    printAt(rcButton.left, rcButton.top, [&] { m_btnLayout.Printing(pDC); });
    DrawBody(pDC, CRect(rcClient.left, rcClient.top, rcClient.right - kBar, rcClient.bottom), rcClient);
    printAt(rcClient.right - kBar, rcClient.top, [&] { m_wndScroll.Printing(pDC); });
}
