/*
 * Lays out and draws the bid/ask tables for stocks. Each draw method starts with MeasureTables,
 * which refills the shared column widths, then has CalcColumnGap or FitBarColumns spread them over
 * the rectangle, and passes the gap on to the row methods. The plain form uses the four widths in
 * m_anColWidth, the form with bars the six in m_anColWidth2, where columns 1 and 4 hold the bars.
 * When BarsFit refuses the bars, the method falls back to its plain counterpart, which measures
 * again. GetListRect repeats the same heights and widths for the scroll bar, so a change to the
 * layout has to be made in both places.
 */
#include "panes/tick/TickBATableWnd.h"

#include "base/ColorSet.h"
#include "outside/muGraphic/Bar.h"
#include "outside/muStock/StockKey.h"
#include "panes/ModeData.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/QuoteFieldFormat.h"

#include <algorithm>

// The stock tables: the best levels and the book in depth, plain and with
// volume bars, and the rectangles the scroll bar works over.

namespace {

const int kBarColor = 306;
const int kBackColor = 20;
// The value DrawTableText tests for right alignment.
const int kAlignRight = 2;
// Both the least width a bar column starts with and the width below which BarsFit gives up the
// bars.
const int kMinBar = 50;
// The level 1 field of each plain column from left to right. Level r is read as base + r - 1, so
// this relies on the levels of a column having consecutive field numbers.
const int kBidBase[4] = {MU_FIELD_BIDVOL1, MU_FIELD_BID1, MU_FIELD_ASK1, MU_FIELD_ASKVOL1};

} // namespace

CString CTickBATableWnd::QuantityText(CStockKey* pKey, long long nValue)
{
    CString strText;
    FormatKeyFieldValue(pKey, &strText, static_cast<double>(nValue), MU_FIELD_TICKVOL, NULL, FALSE);
    return strText;
}

// Sets the four widths afresh, so it has to run before CalcTSEStockItemX2, which only widens them.
// Captions are measured with font 0 and numbers with font 1, as DrawTableText draws them. Without
// a key, five zeros stand in for the sums.
void CTickBATableWnd::CalcBestQuoteWidths(CDC* pDC, int nLevels)
{
    CStockKey* pKey = GetStockKey();
    const int nPad = GetTextWidth(pDC, 1, "()", FALSE);
    CString strProbe0 = "00000";
    CString strProbe1 = "00000";
    if (pKey != NULL) {
        // A sum below 0 is measured as 0.
        strProbe0 = QuantityText(pKey, std::max(0, pKey->GetField(MU_FIELD_BIDSUM)));
        strProbe1 = QuantityText(pKey, std::max(0, pKey->GetField(MU_FIELD_ASKSUM)));
    }
    CString strBid;
    CString strAsk;
    strBid.LoadString(39007);
    strAsk.LoadString(39008);
    m_anColWidth[0] = GetTextWidth(pDC, 1, strProbe0, FALSE) + nPad;
    m_anColWidth[3] = GetTextWidth(pDC, 1, strProbe1, FALSE) + nPad;
    m_anColWidth[1] = GetTextWidth(pDC, 0, strBid, FALSE);
    m_anColWidth[2] = GetTextWidth(pDC, 0, strAsk, FALSE);
    if (pKey == NULL)
        return;
    for (int i = 0; i < nLevels; ++i) {
        CString strText;
        // A missing volume comes back as "--", so it still counts towards the width.
        GetFieldText(MU_FIELD_BIDVOL1 + i, strText);
        m_anColWidth[0] = std::max(m_anColWidth[0], GetTextWidth(pDC, 1, strText, FALSE) + nPad);
        GetFieldText(MU_FIELD_ASKVOL1 + i, strText);
        m_anColWidth[3] = std::max(m_anColWidth[3], GetTextWidth(pDC, 1, strText, FALSE) + nPad);
        pKey->GetFieldString(MU_FIELD_BID1 + i, strText);
        m_anColWidth[1] = std::max(m_anColWidth[1], GetTextWidth(pDC, 1, strText, FALSE));
        pKey->GetFieldString(MU_FIELD_ASK1 + i, strText);
        m_anColWidth[2] = std::max(m_anColWidth[2], GetTextWidth(pDC, 1, strText, FALSE));
    }
}

// Widens the columns for the book in depth. Of the volumes only the side totals are measured, not
// the single rows. For prices the last entry is taken, which is the highest one on either side
// because both lists run upwards.
void CTickBATableWnd::CalcTSEStockItemX2(CDC* pDC)
{
    CStockKey* pKey = GetStockKey();
    const int nPad = GetTextWidth(pDC, 1, "()", FALSE);
    const CString strProbe0 = pKey != NULL ? QuantityText(pKey, m_nSide0Volume) : CString("00000");
    const CString strProbe1 = pKey != NULL ? QuantityText(pKey, m_nSide1Volume) : CString("00000");
    m_anColWidth[0] = std::max(m_anColWidth[0], GetTextWidth(pDC, 1, strProbe0, FALSE) + nPad);
    m_anColWidth[3] = std::max(m_anColWidth[3], GetTextWidth(pDC, 1, strProbe1, FALSE) + nPad);
    CString strText;
    if (pKey != NULL && m_arrSide0PV.GetLast() >= 1) {
        pKey->GetPriceString(m_arrSide0PV[m_arrSide0PV.GetLast()].GetPrice(), strText, 0);
        m_anColWidth[1] = std::max(m_anColWidth[1], GetTextWidth(pDC, 1, strText, FALSE));
    }
    if (pKey != NULL && m_arrSide1PV.GetLast() >= 1) {
        pKey->GetPriceString(m_arrSide1PV[m_arrSide1PV.GetLast()].GetPrice(), strText, 0);
        m_anColWidth[2] = std::max(m_anColWidth[2], GetTextWidth(pDC, 1, strText, FALSE));
    }
    CString strBid;
    CString strAsk;
    strBid.LoadString(39293);
    strAsk.LoadString(39294);
    m_anColWidth[1] = std::max(m_anColWidth[1], GetTextWidth(pDC, 0, strBid, FALSE));
    m_anColWidth[2] = std::max(m_anColWidth[2], GetTextWidth(pDC, 0, strAsk, FALSE));
}

// Needs the finished plain widths. A bar column is three times the wider price column: with prices
// 40 and 45 wide it gets 135, and with 10 and 12 it gets kMinBar instead of 36.
void CTickBATableWnd::CalcBarColumnWidths()
{
    const int nBar = std::max(kMinBar, static_cast<int>(3.0 * std::max(m_anColWidth[1], m_anColWidth[2])));
    const int widths[6] = {m_anColWidth[0], nBar, m_anColWidth[1], m_anColWidth[2], nBar, m_anColWidth[3]};
    std::copy(widths, widths + 6, m_anColWidth2);
}

// Returns one width for all columns, or 0 when they keep their own. Take widths 60, 40, 40, 60. In
// 300 pixels four columns of 60 fit, and the 60 left over make a gap of 60 / 3 - 1 = 19. In 220
// they don't, but the sum of 200 does, so the result is 0 with a gap of 20 / 3 - 1 = 5.
int CTickBATableWnd::CalcColumnGap(CRect rc, int& nGap)
{
    int k = 0;
    int m = 0;
    for (int w : m_anColWidth) {
        if (w > 0)
            ++k;
        m = std::max(m, w);
    }
    const int W = rc.Width();
    nGap = 0;
    if (k == 0)
        return 0;
    auto gapOf = [&](int nUsed) {
        // The test of k avoids a division by zero when one column has a width.
        const int q = k > 1 ? (W - nUsed) / (k - 1) : 0;
        return q >= 1 ? q - 1 : 0;
    };
    if (k * m <= W) {
        nGap = gapOf(k * m);
        return m;
    }
    // Drops columns from the right until the rest fit. In 150 pixels the example keeps 60 + 40 +
    // 40 = 140 with a gap of 1; the column left over is still placed, and DrawTableText cuts it at
    // the table's edge.
    for (int j = k; j >= 1; --j) {
        int s = 0;
        for (int i = 0; i < j; ++i)
            s += m_anColWidth[i];
        if (s <= W) {
            nGap = j == k ? gapOf(s) : 1;
            return 0;
        }
    }
    return 0;
}

// Makes room by narrowing the two bar columns together, one pixel at a time. The 30 is the two
// fixed gaps of 15 that ColumnLeft puts before columns 2 and 4. With a sum of 500 in 520 pixels,
// 13 steps bring the sum to 474, and the gap becomes (520 - 474 - 30) / 3 = 5. The result is 0 in
// each case, so the columns keep their own widths.
int CTickBATableWnd::FitBarColumns(CRect rc, int& nGap)
{
    nGap = 5;
    int S = 0;
    for (int w : m_anColWidth2)
        S += w;
    const int W = rc.Width();
    while (true) {
        if (S + 30 + 3 * nGap < W) {
            nGap = (W - S - 30) / 3;
            return 0;
        }
        // Bars used up without reaching a fit are both set to 0, which makes BarsFit refuse them.
        // This also ends the loop.
        if (m_anColWidth2[1] < 1 || m_anColWidth2[4] < 1) {
            m_anColWidth2[1] = m_anColWidth2[4] = 0;
            return 0;
        }
        --m_anColWidth2[1];
        --m_anColWidth2[4];
        S -= 2;
    }
}

// Adds up the columns and gaps left of nColumn. In the plain form, widths 60 and 40 with a gap of
// 5 put column 2 at rc.left + 110.
int CTickBATableWnd::ColumnLeft(int nColumn, CRect rc, int nGap, int nUniform, const int* pnWidths, int nColumns,
    BOOL bBars)
{
    int x = rc.left;
    for (int c = 1; c <= nColumn && c < nColumns; ++c) {
        x += nUniform != 0 ? nUniform : pnWidths[c - 1];
        x += bBars && (c == 2 || c == 4) ? 15 : nGap;
    }
    return x;
}

CRect CTickBATableWnd::MeasureTables(CDC* pDC, CRect rc, int nLevels, BOOL bDetail, BOOL bBars)
{
    // Clearing matters because CalcTSEStockItemX2 keeps the larger of old and new. Without it, and
    // with nLevels at 0, widths from an earlier symbol would stay.
    std::fill(std::begin(m_anColWidth), std::end(m_anColWidth), 0);
    std::fill(std::begin(m_anColWidth2), std::end(m_anColWidth2), 0);
    if (nLevels > 0)
        CalcBestQuoteWidths(pDC, nLevels);
    if (bDetail)
        CalcTSEStockItemX2(pDC);
    if (bBars)
        CalcBarColumnWidths();
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    m_wndVScroll.GetScrollInfo(&si, SIF_ALL);
    // The book in depth keeps the scroll bar's strip free.
    if (bDetail && si.nMax != 0 && m_bNeedScroll && !IsFullScreenTable())
        rc.right -= 18;
    return rc;
}

// Also records the answer in m_bDrewBars. A maximum below 1 is refused, so the bar methods get a
// positive scale from their callers here.
BOOL CTickBATableWnd::BarsFit(long long nMax)
{
    m_bDrewBars = m_anColWidth2[1] >= kMinBar && m_anColWidth2[4] >= kMinBar && nMax >= 1;
    return m_bDrewBars;
}

void CTickBATableWnd::DrawStockTables(CDC* pDC, CRect rc)
{
    rc = MeasureTables(pDC, rc, 5, TRUE, FALSE);
    int nGap = 0;
    const int nUniform = CalcColumnGap(rc, nGap);
    const int nBottom = DrawBestQuoteRows(pDC, rc, nGap, nUniform, 5);
    // The book starts 5 pixels below the last row of the best levels.
    DrawOrderDetailRows(pDC, CRect(rc.left, nBottom + 5, rc.right, rc.bottom), nGap, nUniform);
}

void CTickBATableWnd::DrawStockTablesWithBars(CDC* pDC, CRect rc)
{
    // The fallback needs the rectangle as it came in: MeasureTables may already have taken the
    // scroll bar's strip off rc, and DrawStockTables would take it off a second time.
    const CRect rcWhole = rc;
    rc = MeasureTables(pDC, rc, 5, TRUE, TRUE);
    int nGap = 5;
    const int nUniform = FitBarColumns(rc, nGap);
    // One maximum for both tables, so that their bars can be compared by length.
    const long long nMax = std::max(GetMaxBestQuoteVolume(), GetMaxOrderDetailVolume());
    if (!BarsFit(nMax)) {
        DrawStockTables(pDC, rcWhole);
        return;
    }
    const int nBottom = DrawBestQuoteRowsWithBars(pDC, rc, nGap, nUniform, nMax, 5);
    DrawOrderDetailRowsWithBars(pDC, CRect(rc.left, nBottom + 5, rc.right, rc.bottom), nGap, nUniform, nMax);
}

void CTickBATableWnd::DrawOrderDetailOnly(CDC* pDC, CRect rc)
{
    // Zero levels skip CalcBestQuoteWidths, leaving the widths to the book alone.
    rc = MeasureTables(pDC, rc, 0, TRUE, FALSE);
    int nGap = 0;
    const int nUniform = CalcColumnGap(rc, nGap);
    DrawOrderDetailRows(pDC, rc, nGap, nUniform);
}

void CTickBATableWnd::DrawOrderDetailOnlyWithBars(CDC* pDC, CRect rc)
{
    const CRect rcWhole = rc;
    rc = MeasureTables(pDC, rc, 0, TRUE, TRUE);
    int nGap = 5;
    const int nUniform = FitBarColumns(rc, nGap);
    const long long nMax = GetMaxOrderDetailVolume();
    if (!BarsFit(nMax)) {
        DrawOrderDetailOnly(pDC, rcWhole);
        return;
    }
    DrawOrderDetailRowsWithBars(pDC, rc, nGap, nUniform, nMax);
}

// Returns the bottom of the last row, as DrawBestQuoteRows gives it.
int CTickBATableWnd::DrawBestQuotes(CDC* pDC, CRect rc, int nLevels)
{
    rc = MeasureTables(pDC, rc, nLevels, FALSE, FALSE);
    int nGap = 0;
    const int nUniform = CalcColumnGap(rc, nGap);
    return DrawBestQuoteRows(pDC, rc, nGap, nUniform, nLevels);
}

void CTickBATableWnd::DrawBestQuotesWithBars(CDC* pDC, CRect rc, int nLevels)
{
    rc = MeasureTables(pDC, rc, nLevels, FALSE, TRUE);
    int nGap = 5;
    const int nUniform = FitBarColumns(rc, nGap);
    const long long nMax = GetMaxBestQuoteVolume();
    if (!BarsFit(nMax)) {
        // rc can be handed on here, since without the book MeasureTables leaves it unchanged.
        DrawBestQuotes(pDC, rc, nLevels);
        return;
    }
    DrawBestQuoteRowsWithBars(pDC, rc, nGap, nUniform, nMax, nLevels);
}

// Draws the heading and then one row per level. The result is where the next table may start. If
// the heading doesn't fit, nothing is drawn.
int CTickBATableWnd::DrawBestQuoteRows(CDC* pDC, CRect rc, int nGap, int nUniform, int nLevels)
{
    const int hText = GetTextHeight(pDC, 0, FALSE, TRUE);
    const int hDigit = GetTextHeight(pDC, 1, FALSE, TRUE);
    const int hRow = std::max(hText, hDigit);
    const int nRPad = GetTextWidth(pDC, 1, ")", FALSE);
    CRect rcRow(rc.left, rc.top, rc.right, rc.top + hRow);
    if (rcRow.bottom > rc.bottom)
        return rcRow.bottom;
    // Captures rcRow by reference, so the same call gives the cell in whichever row is current.
    auto cell = [&](int c) {
        const int x = ColumnLeft(c, rc, nGap, nUniform, m_anColWidth, 4, FALSE);
        return CRect(x, rcRow.top, x + (nUniform != 0 ? nUniform : m_anColWidth[c]), rcRow.bottom);
    };
    DrawFieldValue(pDC, cell(0), rc, MU_FIELD_BIDSUM, kAlignRight, FALSE, FALSE, FALSE, 0);
    DrawFieldTitle(pDC, cell(1), rc, MU_FIELD_BID1, kAlignRight, FALSE, FALSE);
    DrawFieldTitle(pDC, cell(2), rc, MU_FIELD_ASK1, kAlignRight, FALSE, FALSE);
    DrawFieldValue(pDC, cell(3), rc, MU_FIELD_ASKSUM, kAlignRight, FALSE, FALSE, FALSE, 0);
    if (GetStockKey() == NULL)
        return rcRow.bottom;
    for (int r = 1; r <= nLevels; ++r) {
        rcRow = CRect(rc.left, rcRow.bottom, rc.right, rcRow.bottom + hDigit);
        // A row may overrun the table by one pixel. After a break the returned bottom belongs to
        // the row that did not fit, so a book placed below it finds no room and draws nothing.
        if (rcRow.bottom > rc.bottom + 1)
            break;
        for (int c = 0; c < 4; ++c) {
            CRect rcCell = cell(c);
            if (c == 0 || c == 3)
                rcCell.right -= nRPad;
            DrawFieldValue(pDC, rcCell, rc, kBidBase[c] + r - 1, kAlignRight, FALSE, FALSE, FALSE, 0);
        }
    }
    return rcRow.bottom;
}

// Same rows and same result as DrawBestQuoteRows, with columns 1 and 4 added for the bars.
// nMaxVolume is the volume that the bars are scaled to.
int CTickBATableWnd::DrawBestQuoteRowsWithBars(CDC* pDC, CRect rc, int nGap, int nUniform, long long nMaxVolume,
    int nLevels)
{
    const int hText = GetTextHeight(pDC, 0, FALSE, TRUE);
    const int hDigit = GetTextHeight(pDC, 1, FALSE, TRUE);
    const int hRow = std::max(hText, hDigit);
    const int nRPad = GetTextWidth(pDC, 1, ")", FALSE);
    const int hBar = GetTextHeight(pDC, 0, FALSE, FALSE);
    CRect rcRow(rc.left, rc.top, rc.right, rc.top + hRow);
    if (rcRow.bottom > rc.bottom)
        return rcRow.bottom;
    auto cell = [&](int c) {
        const int x = ColumnLeft(c, rc, nGap, nUniform, m_anColWidth2, 6, TRUE);
        return CRect(x, rcRow.top, x + m_anColWidth2[c], rcRow.bottom);
    };
    DrawFieldValue(pDC, cell(0), rc, MU_FIELD_BIDSUM, kAlignRight, FALSE, FALSE, FALSE, 0);
    DrawFieldTitle(pDC, cell(2), rc, MU_FIELD_BID1, kAlignRight, FALSE, FALSE);
    DrawFieldTitle(pDC, cell(3), rc, MU_FIELD_ASK1, kAlignRight, FALSE, FALSE);
    DrawFieldValue(pDC, cell(5), rc, MU_FIELD_ASKSUM, kAlignRight, FALSE, FALSE, FALSE, 0);
    if (GetStockKey() == NULL)
        return rcRow.bottom;
    const COLORREF crBar = GetSetColor(kBarColor);
    // The zeros hold the places of the bar columns, which the loop over the text columns leaves
    // out.
    const int fields[6] = {MU_FIELD_BIDVOL1, 0, MU_FIELD_BID1, MU_FIELD_ASK1, 0, MU_FIELD_ASKVOL1};
    for (int r = 1; r <= nLevels; ++r) {
        rcRow = CRect(rc.left, rcRow.bottom, rc.right, rcRow.bottom + hDigit);
        if (rcRow.bottom > rc.bottom + 1)
            break;
        for (int c : {0, 2, 3, 5}) {
            CRect rcCell = cell(c);
            if (c == 0 || c == 5)
                rcCell.right -= nRPad;
            DrawFieldValue(pDC, rcCell, rc, fields[c] + r - 1, kAlignRight, FALSE, FALSE, FALSE, 0);
        }
        for (int c : {1, 4}) {
            CString strText;
            // The bar uses the raw value returned here; the converted text is thrown away.
            const long nValue = GetFieldText((c == 1 ? MU_FIELD_BIDVOL1 : MU_FIELD_ASKVOL1) + r - 1, strText);
            CRect rcBar = cell(c);
            // The bar stands at the foot of the row and ends one pixel above its bottom edge.
            rcBar.top = rcBar.bottom - hBar;
            rcBar.bottom -= 1;
            CBar::DrawBar(pDC, rcBar, nMaxVolume, nValue == MU_NOVALUE ? 0 : nValue, crBar,
                c == 1 ? BAR_STYLE_TOWARD_RIGHT : BAR_STYLE_TOWARD_LEFT);
        }
    }
    return rcRow.bottom;
}

// Rows count from 1. With GetLast() at 9, side 0 maps row 1 to index 9 and row 10 to index 0,
// while side 1 maps row 1 to index 0; row 11 gives NULL. The pointer leads into the window's own
// list, so don't keep it beyond a change to that list.
const CPriceVolumeItem* CTickBATableWnd::GetOrderDetailItem(int nRow, BOOL bSide0)
{
    const CPriceVolumeArray& list = bSide0 ? m_arrSide0PV : m_arrSide1PV;
    if (nRow < 1 || nRow > list.GetLast() + 1)
        return NULL;
    // The bids from the highest down, the asks from the lowest up.
    return &list[bSide0 ? list.GetLast() - (nRow - 1) : nRow - 1];
}

// A row past the end of the shorter side counts as 0 and so gets an empty bar.
long long CTickBATableWnd::GetOrderDetailVolume(int nRow, BOOL bSide0)
{
    const CPriceVolumeItem* pItem = GetOrderDetailItem(nRow, bSide0);
    return pItem != NULL ? pItem->GetVolume() : 0;
}

// Looks at five levels however many are drawn. Missing volumes are skipped, and with none at all
// the result is 0.
long long CTickBATableWnd::GetMaxBestQuoteVolume()
{
    long long nMax = 0;
    for (int i = 0; i < 5; ++i) {
        CString strText;
        for (int nField : {MU_FIELD_BIDVOL1 + i, MU_FIELD_ASKVOL1 + i}) {
            const long nValue = GetFieldText(nField, strText);
            if (nValue != MU_NOVALUE)
                nMax = std::max<long long>(nMax, nValue);
        }
    }
    return nMax;
}

// Goes through the whole book and not just the visible rows, so the scale of the bars holds still
// while scrolling.
long long CTickBATableWnd::GetMaxOrderDetailVolume()
{
    long long nMax = 0;
    for (const CPriceVolumeArray* pList : {&m_arrSide0PV, &m_arrSide1PV}) {
        for (int i = 0; i <= pList->GetLast(); ++i)
            nMax = std::max<long long>(nMax, (*pList)[i].GetVolume());
    }
    return nMax;
}

void CTickBATableWnd::DrawOrderDetailRows(CDC* pDC, CRect rc, int nGap, int nUniform)
{
    DrawOrderDetailRowsWithBars(pDC, rc, nGap, nUniform, -1);
}

// A maximum below 0 draws the plain form.
void CTickBATableWnd::DrawOrderDetailRowsWithBars(CDC* pDC, CRect rc, int nGap, int nUniform, long long nMaxVolume)
{
    const BOOL bBars = nMaxVolume >= 0;
    const int hText = GetTextHeight(pDC, 0, FALSE, TRUE);
    // At least 1, because the height is divided by it below.
    const int hDigit = std::max(1, GetTextHeight(pDC, 1, FALSE, TRUE));
    const int hRow = std::max(hText, hDigit);
    const int nRPad = GetTextWidth(pDC, 1, ")", FALSE);
    const int hBar = GetTextHeight(pDC, 0, FALSE, FALSE);
    CRect rcRow(rc.left, rc.top, rc.right, rc.top + hRow);
    if (rcRow.bottom > rc.bottom)
        return;
    // The longer side decides the number of rows; the other side's cells stay blank past its end.
    const int nTotal = std::max(m_arrSide0PV.GetLast(), m_arrSide1PV.GetLast()) + 1;
    const int nFit = (rc.Height() - hRow) / hDigit;
    int nFirst = 0;
    int nLast = nTotal;
    if (nFit < nTotal) {
        SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
        m_wndVScroll.GetScrollInfo(&si, SIF_ALL);
        // A scroll bar without a range leaves the table undrawn, heading included.
        if (si.nMax == 0)
            return;
        // Holds the start back so that the last page stays full. With nMax 29, nFit 10 and nPos 25
        // the start is 20 instead of 25, and with a page of 10 the end is 30, so rows 21 to 30 are
        // drawn.
        nFirst = std::max(0, std::min(si.nPos, si.nMax - nFit + 1));
        nLast = std::min(si.nMax + 1, si.nPos + static_cast<int>(si.nPage));
    }
    const int nColumns = bBars ? 6 : 4;
    const int* pnWidths = bBars ? m_anColWidth2 : m_anColWidth;
    auto cell = [&](int c) {
        const int x = ColumnLeft(c, rc, nGap, nUniform, pnWidths, nColumns, bBars);
        return CRect(x, rcRow.top, x + (nUniform != 0 ? nUniform : pnWidths[c]), rcRow.bottom);
    };
    const int cPrice0 = bBars ? 2 : 1;
    const int cPrice1 = bBars ? 3 : 2;
    const int cVolume1 = bBars ? 5 : 3;
    // The TRUE asks for the window's own totals in place of the quote's sums.
    DrawFieldValue(pDC, cell(0), rc, MU_FIELD_BIDSUM, kAlignRight, FALSE, FALSE, TRUE, 0);
    DrawFieldTitle(pDC, cell(cPrice0), rc, MU_FIELD_BID, kAlignRight, FALSE, FALSE);
    DrawFieldTitle(pDC, cell(cPrice1), rc, MU_FIELD_ASK, kAlignRight, FALSE, FALSE);
    DrawFieldValue(pDC, cell(cVolume1), rc, MU_FIELD_ASKSUM, kAlignRight, FALSE, FALSE, TRUE, 0);
    const COLORREF crBar = GetSetColor(kBarColor);
    for (int r = nFirst + 1; r <= nLast; ++r) {
        rcRow = CRect(rc.left, rcRow.bottom, rc.right, rcRow.bottom + hDigit);
        if (rcRow.bottom > rc.bottom + 1)
            break;
        CRect rcVolume0 = cell(0);
        rcVolume0.right -= nRPad;
        CRect rcVolume1 = cell(cVolume1);
        rcVolume1.right -= nRPad;
        // The field tells DrawOrderDetailCell what to show: MU_FIELD_LAST the price, another one
        // the volume.
        DrawOrderDetailCell(pDC, rcVolume0, rc, MU_FIELD_TICKVOL, r, TRUE);
        DrawOrderDetailCell(pDC, cell(cPrice0), rc, MU_FIELD_LAST, r, TRUE);
        DrawOrderDetailCell(pDC, cell(cPrice1), rc, MU_FIELD_LAST, r, FALSE);
        DrawOrderDetailCell(pDC, rcVolume1, rc, MU_FIELD_TICKVOL, r, FALSE);
        if (!bBars)
            continue;
        for (int c : {1, 4}) {
            CRect rcBar = cell(c);
            rcBar.top = rcBar.bottom - hBar;
            rcBar.bottom -= 1;
            CBar::DrawBar(pDC, rcBar, nMaxVolume, GetOrderDetailVolume(r, c == 1), crBar,
                c == 1 ? BAR_STYLE_TOWARD_RIGHT : BAR_STYLE_TOWARD_LEFT);
        }
    }
}

// Draws one price or volume of the book. A missing item or a volume of 0 leaves the text empty,
// and DrawTableText then draws nothing.
void CTickBATableWnd::DrawOrderDetailCell(CDC* pDC, CRect rcCell, CRect rcClip, int nField, int nRow, BOOL bSide0)
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    if (pKey == NULL || pData == NULL || GetColorSet() == NULL)
        return;
    const CPriceVolumeItem* pItem = GetOrderDetailItem(nRow, bSide0);
    CString strText;
    int nText = 21;
    int nBack = kBackColor;
    if (pItem != NULL && nField == MU_FIELD_LAST) {
        const int nPrice = pItem->GetPrice();
        pKey->GetPriceString(nPrice, strText, 0);
        const int nRef = pKey->GetField(MU_FIELD_REF);
        // The limits are tested before the reference price, as in ValueCellColors, so both tables
        // colour a price at its limit alike. A price of 0 must not match a limit field that is 0.
        if (nPrice != 0 && nPrice == pKey->GetField(MU_FIELD_LIMITUP)) {
            nText = 347;
            nBack = 31;
        } else if (nPrice != 0 && nPrice == pKey->GetField(MU_FIELD_LIMITDOWN)) {
            nText = 348;
            nBack = 33;
        } else {
            // A price of 0, one equal to the reference, or a reference below 1 gets the neutral
            // 27.
            nText = nPrice == 0 || nPrice == nRef || nRef < 1 ? 27 : nPrice > nRef ? 28 : 29;
        }
    } else if (pItem != NULL && pItem->GetVolume() != 0) {
        strText.Format("%d", pItem->GetVolume());
    }
    DrawTableText(pDC, rcCell, rcClip, strText, nText, nBack, TRUE, kAlignRight);
}

// Gives the area the scrolled rows take up, or an empty rectangle when there is no table to
// scroll. For symbol type 1 it overwrites m_anColWidth; the draw methods don't suffer from this
// because MeasureTables fills it again.
CRect CTickBATableWnd::GetListRect(CDC* pDC)
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    if (pKey == NULL || pData == NULL || !IsTableType(pKey))
        return CRect();
    CRect rc;
    GetClientRect(&rc);
    rc.DeflateRect(1, 1);
    const int hText = GetTextHeight(pDC, 0, FALSE, TRUE);
    const int hDigit = GetTextHeight(pDC, 1, FALSE, TRUE);
    const int hRow = std::max(hText, hDigit);
    const int nType = pKey->GetSymbolType();
    if (nType == 1) {
        std::fill(std::begin(m_anColWidth), std::end(m_anColWidth), 0);
        const int nLayout = pData->GetCurrentLayout();
        if (nLayout >= 1 && nLayout <= 3) {
            CalcBestQuoteWidths(pDC, 5);
            CalcTSEStockItemX2(pDC);
            // Two headings, five levels and 10 pixels of spacing lie above the book. With hRow 18
            // and hDigit 16 that is 36 + 10 + 80 = 126.
            rc.top += 2 * hRow + 10 + 5 * hDigit;
        } else if (nLayout == 4 || nLayout == 5) {
            CalcTSEStockItemX2(pDC);
            rc.top += hRow;
        }
        const int S = m_anColWidth[0] + m_anColWidth[1] + m_anColWidth[2] + m_anColWidth[3];
        // Shares the spare width among the three gaps, with 140 as the most and 5 as the least. A
        // width of 1000 with columns of 300 gives 233, cut to 140; the 280 pixels still left are
        // halved below, moving the left edge in by 140.
        int g = std::min((rc.Width() - S) / 3, 140);
        if (g < 6)
            g = 5;
        if (S + 3 * g < rc.Width())
            rc.left += (rc.Width() - S - 3 * g) / 2;
    } else if (nType == 12) {
        rc.top += hText + hDigit;
        const int nLayout = pData->GetCurrentLayout();
        if (nLayout >= 1 && nLayout <= 3)
            rc.top += hRow;
    } else if (nType == 16) {
        rc.top += hText + hDigit;
    } else {
        rc.top += hRow;
    }
    return rc;
}

// Takes the rightmost 16 pixels of rc. A full screen table has the strip moved 19 pixels to the
// right, clear of rc, which is why MeasureTables reserves no room in that case.
CRect CTickBATableWnd::GetScrollBarRect(CRect rc)
{
    rc.left = rc.right - 16;
    if (IsFullScreenTable())
        rc.OffsetRect(19, 0);
    CStockKey* pKey = GetStockKey();
    // For symbol type 12 the bar starts at the top of the window, not at the first scrolled row.
    if (pKey != NULL && pKey->GetSymbolType() == 12) {
        CRect rcClient;
        GetClientRect(&rcClient);
        rc.top = rcClient.top + 1;
    }
    return rc;
}
