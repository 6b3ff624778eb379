/*
 * Measures and draws the odd-lot order book in a narrow layout of four columns or a wide one of
 * eight with volume bars, plus a row comparing the bid and ask sides. CalcColumnWidths fills
 * m_anNarrow and m_anWide, the Fit methods adjust them to an area and give a gap, and the DrawBook
 * methods place columns from those widths and that gap. Measuring therefore has to come before
 * fitting, and fitting before drawing. Both layouts share DrawBookHeader, which also tells them
 * where the first level row starts.
 */
#include "panes/tick/TickOddQuoteWnd.h"

#include "base/FontRef.h"
#include "base/FontSelectGuard.h"
#include "outside/muGraphic/Bar.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/CellTextScope.h"
#include "panes/tick/QuoteColumnFit.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>

namespace {

const UINT kCellFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
const UINT kBidCaption = 39120;
const UINT kAskCaption = 39121;
const int kLeastBarWidth = 30;
const int kBarGap = 10;
const int kFixedGaps = 2 * kBarGap;
const int kLeastWideBar = 20;

// The level fields: bid volumes, bid prices, ask prices, ask volumes.
const int kBookColumns[4] = {MU_FIELD_ODDBIDVOL1, MU_FIELD_ODDBID1, MU_FIELD_ODDASK1, MU_FIELD_ODDASKVOL1};

// A volume without a value counts none.
double VolumeOf(long nValue)
{
    return nValue == MU_NOVALUE ? 0.0 : static_cast<double>(nValue);
}

// The sum is tested before the division, so two empty sides both read 0.00%. Volumes of 300 and
// 100 give 300 * 100 / 400 = 75.00% and 25.00%.
CString ShareText(double dPart, double dSum)
{
    CString strText = "0.00%";
    if (dPart != 0 && dSum > 0)
        strText.Format("%.2f%%", dPart * 100.0 / dSum);
    return strText;
}

} // namespace

void CTickOddQuoteWnd::FormatRatioShares(long nBid, long nAsk, CString* pBid, CString* pAsk)
{
    // Summed as doubles: two large volumes overflow an int.
    const double A = VolumeOf(nBid);
    const double B = VolumeOf(nAsk);
    *pBid = ShareText(A, A + B);
    *pAsk = ShareText(B, A + B);
}

void CTickOddQuoteWnd::DrawRatioRow(CDC* pDC, CRect rcRow)
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    CFont* pText = pData != NULL ? pData->GetFont(0) : NULL;
    CFont* pDigit = pData != NULL ? pData->GetFont(1) : NULL;
    if (pDC == NULL || pKey == NULL || GetColorSet() == NULL || pText == NULL || pDigit == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    // The cells reach one pixel below rcRow, so a row ending exactly at the client's bottom is not
    // drawn.
    if (rcRow.bottom + 1 > rcClient.bottom)
        return;
    CCellTextScope scope(pDC, pText, GetSetColor(29), GetSetColor(20));
    CFontRef* pTextRef = CFontRef::FromFont(pText);
    CFontRef* pDigitRef = CFontRef::FromFont(pDigit);
    const long nBid = pKey->GetField(MU_FIELD_ODDBIDSIDE);
    const long nAsk = pKey->GetField(MU_FIELD_ODDASKSIDE);
    CString strA;
    CString strB;
    FormatRatioShares(nBid, nAsk, &strA, &strB);
    const int D = GetTextWidth(pDC, 1, "0", FALSE);
    // Both shares get the width of the wider one, so the two cells are equally wide whichever side
    // is larger.
    const int WP = std::max(GetTextWidth(pDC, 1, strA, FALSE), GetTextWidth(pDC, 1, strB, FALSE));
    CString strC1;
    CString strC2;
    strC1.LoadString(kBidCaption);
    strC2.LoadString(kAskCaption);
    const int WC1 = GetTextWidth(pDC, 0, strC1, FALSE);
    // The room kept free to the right of the bar. With D = 6, WC1 = 12 and WP = 36 it is 2 + 12 +
    // 36 + 9 = 59 pixels.
    const int NMIN = D / 3 + WC1 + WP + 3 * D / 2;
    int x = rcRow.left;
    // Each element follows the last, its right edge kept inside the row.
    const auto next = [&](int nWidth) {
        // Clamping both edges makes elements that no longer fit shrink to zero width at the row's
        // right edge instead of running past it.
        const int nLeft = std::min(x, static_cast<int>(rcRow.right));
        CRect rc(nLeft, rcRow.top, std::min(nLeft + nWidth, static_cast<int>(rcRow.right)), rcRow.bottom + 1);
        x = rc.right;
        return rc;
    };
    CRect rc = next(WC1 + D / 3);
    DrawCellText(pDC, strC1, &rc, kCellFormat, pTextRef);
    {
        // The block ends this guard before the bar and the second caption are drawn, as those use
        // the text font.
        CFontSelectGuard digit(pDC, pDigit);
        rc = next(WP + 3 * D / 2);
        DrawCellText(pDC, strA, &rc, kCellFormat, pDigitRef);
    }
    // Here x already stands after the first caption and share. With the widths above, a row from 0
    // to 300 has x at 14 + 45 = 59, so the bar gets 300 - 59 - 59 = 182 pixels. In a narrow row it
    // still asks for 30, and the clamp in next cuts it at the row's edge.
    CRect rcBar = next(std::max(kLeastBarWidth, static_cast<int>(rcRow.right) - x - NMIN));
    rcBar.top = rcRow.top + 2;
    rcBar.bottom = rcRow.top + GetTextHeight(pDC, 0, FALSE, FALSE);
    DrawRatioBar(pDC, GetColorSet(), CString(), CString(), VolumeOf(nBid), 0, VolumeOf(nAsk), 0, 0, 0, TRUE, pText, rcBar,
                 FALSE, 1);
    x = std::min(x + D / 3, static_cast<int>(rcRow.right));
    pDC->SetTextColor(GetSetColor(28));
    rc = next(GetTextWidth(pDC, 0, strC2, FALSE) + D / 3);
    DrawCellText(pDC, strC2, &rc, kCellFormat | DT_RIGHT, pTextRef);
    CFontSelectGuard digit(pDC, pDigit);
    rc = next(WP + 3 * D / 2);
    DrawCellText(pDC, strB, &rc, kCellFormat | DT_RIGHT, pDigitRef);
}

void CTickOddQuoteWnd::CalcColumnWidths(CDC* pDC)
{
    // The measuring steps only ever raise a width, so without this reset columns would never
    // shrink after a change to shorter values or a smaller font.
    std::fill(std::begin(m_anNarrow), std::end(m_anNarrow), 0);
    std::fill(std::begin(m_anWide), std::end(m_anWide), 0);
    CalcBookWidths(pDC);
    CalcBookPriceWidths(pDC);
    // This copies narrow widths into the wide set, so it has to run after the narrow prices are
    // measured and before the wide price and bar widths are set, which it would otherwise
    // overwrite.
    CalcWideWidths(pDC);
    CalcWidePriceWidths(pDC);
}

void CTickOddQuoteWnd::CalcBookWidths(CDC* pDC)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return;
    // Room for one bracket on each side. The draw methods take the same width off both sides of
    // the volume cells.
    const int Q = 2 * GetTextWidth(pDC, 1, ")", FALSE);
    const auto raise = [&](int& nWidth, int nField) {
        CString strText;
        GetFieldValue(nField, strText);
        nWidth = std::max(nWidth, GetTextWidth(pDC, 1, strText, FALSE) + Q);
    };
    for (int i = 0; i < MU_BOOK_LEVELS; ++i) {
        raise(m_anNarrow[0], MU_FIELD_ODDBIDVOL1 + i);
        raise(m_anNarrow[3], MU_FIELD_ODDASKVOL1 + i);
    }
    // The totals stand in the header above the volumes and share their columns, so they count
    // towards the same widths.
    raise(m_anNarrow[0], MU_FIELD_ODDBIDSUM);
    raise(m_anNarrow[3], MU_FIELD_ODDASKSUM);
    const int nFlag = pKey->GetField(826);
    // Room for the captions' arrows.
    const int K = nFlag == '1' || nFlag == '2' ? GetTextWidth(pDC, 1, "0", FALSE) : 0;
    m_anNarrow[1] = std::max(m_anNarrow[1], GetTextWidth(pDC, 0, GetFieldTitle(MU_FIELD_ODDBID1), FALSE) + K);
    m_anNarrow[2] = std::max(m_anNarrow[2], GetTextWidth(pDC, 0, GetFieldTitle(MU_FIELD_ODDASK1), FALSE) + K);
}

void CTickOddQuoteWnd::CalcBookPriceWidths(CDC* pDC)
{
    MeasurePriceExtents(pDC, &m_anNarrow[1], &m_anNarrow[2]);
}

// Raises the two widths to the widest bid and ask price in the digit font. It never lowers them,
// so values already there, such as caption widths, act as minimums; without a font they stay as
// they are.
void CTickOddQuoteWnd::MeasurePriceExtents(CDC* pDC, int* pBid, int* pAsk)
{
    CTickModeData* pData = GetModeData();
    CFont* pFont = pData != NULL ? pData->GetFont(1) : NULL;
    CFontRef* pRef = CFontRef::FromFont(pFont);
    if (pRef == NULL)
        return;
    CFontSelectGuard digit(pDC, pFont);
    for (int i = 0; i < MU_BOOK_LEVELS; ++i) {
        CString strBid;
        CString strAsk;
        GetFieldValue(MU_FIELD_ODDBID1 + i, strBid);
        GetFieldValue(MU_FIELD_ODDASK1 + i, strAsk);
        *pBid = std::max(*pBid, static_cast<int>(pRef->DoCalcTextSize(pDC, strBid).cx));
        *pAsk = std::max(*pAsk, static_cast<int>(pRef->DoCalcTextSize(pDC, strAsk).cx));
    }
}

void CTickOddQuoteWnd::CalcWideWidths(CDC* pDC)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return;
    CalcBookWidths(pDC);
    if (pKey->GetSymbolType() != MU_TYPE_STOCK)
        return;
    const int D = GetTextWidth(pDC, 1, "0", FALSE);
    // From the left: bid volume, bid bar, bid price, two blank columns one digit wide, ask price,
    // ask bar, ask volume. The bars start at 0 and are sized by CalcWidePriceWidths.
    const int anWide[8] = {m_anNarrow[0], 0, m_anNarrow[1], D, D, m_anNarrow[2], 0, m_anNarrow[3]};
    std::copy(std::begin(anWide), std::end(anWide), m_anWide);
}

void CTickOddQuoteWnd::CalcWidePriceWidths(CDC* pDC)
{
    MeasurePriceExtents(pDC, &m_anWide[2], &m_anWide[5]);
    // Both bars get one width, so equal volumes can be compared across the sides. Prices 42 and 45
    // pixels wide give bars of 90; without any price width the minimum of 20 applies.
    const int nBar = std::max(kLeastWideBar, 2 * std::max(m_anWide[2], m_anWide[5]));
    m_anWide[1] = nBar;
    m_anWide[6] = nBar;
}

void CTickOddQuoteWnd::FitNarrowColumns(CRect rcArea, int* pnGap)
{
    FitFourColumns(m_anNarrow, rcArea, pnGap);
}

void CTickOddQuoteWnd::FitWideColumns(CRect rcArea, int* pnGap)
{
    // Columns 1 and 6 are the bars. The fixed gaps are the two of 10 pixels that DrawBookWide puts
    // before columns 2 and 6, which do not vary with the gap found here.
    FitBarColumnsOf(m_anWide, 8, 1, 6, kFixedGaps, rcArea, pnGap);
}

BOOL CTickOddQuoteWnd::SpreadColumnWidths(int nWidth, int* pWidths, int nCount)
{
    return DistributeColumnWidths(nWidth, pWidths, nCount);
}

// The largest volume of both sides together, the common full scale of the bars. It starts at 0, so
// the result is never negative.
long CTickOddQuoteWnd::GetMaxBookVolume()
{
    long nMax = 0;
    for (int i = 0; i < MU_BOOK_LEVELS; ++i) {
        CString strText;
        nMax = std::max(nMax, GetFieldValue(MU_FIELD_ODDBIDVOL1 + i, strText));
        nMax = std::max(nMax, GetFieldValue(MU_FIELD_ODDASKVOL1 + i, strText));
    }
    return nMax;
}

BOOL CTickOddQuoteWnd::DrawBookHeader(CDC* pDC, const CRect* pColumns, const int* pnColumns, CRect rcArea, int nRows,
                                      int* pnTop)
{
    // The header is as high as the taller of the two fonts, because it mixes totals and captions.
    // When it does not fit, FALSE is returned and *pnTop is left untouched, so the callers stop
    // there.
    const int nTop = rcArea.top;
    const int nBottom = nTop + std::max(GetFontHeight(pDC, 1), GetFontHeight(pDC, 0));
    if (nRows < 1 || nBottom > rcArea.bottom)
        return FALSE;
    // Only the left and right of a column are read; the callers leave top and bottom at 0.
    const auto cell = [&](int c) { return CRect(pColumns[c].left, nTop, pColumns[c].right, nBottom); };
    DrawFieldValue(pDC, cell(pnColumns[0]), rcArea, MU_FIELD_ODDBIDSUM);
    DrawFieldCaption(pDC, cell(pnColumns[1]), rcArea, MU_FIELD_ODDBID1, DT_RIGHT);
    DrawFieldCaption(pDC, cell(pnColumns[2]), rcArea, MU_FIELD_ODDASK1, 0);
    DrawFieldValue(pDC, cell(pnColumns[3]), rcArea, MU_FIELD_ODDASKSUM);
    *pnTop = nBottom;
    return TRUE;
}

void CTickOddQuoteWnd::DrawBookNarrow(CDC* pDC, CRect rcArea, int nGap, int nRows)
{
    CRect aColumn[4];
    int x = rcArea.left;
    for (int c = 0; c < 4; ++c) {
        aColumn[c].SetRect(x, 0, x + m_anNarrow[c], 0);
        x = aColumn[c].right + nGap;
    }
    const int anHeader[4] = {0, 1, 2, 3};
    int nTop = 0;
    if (!DrawBookHeader(pDC, aColumn, anHeader, rcArea, nRows, &nTop))
        return;
    const int P = GetTextWidth(pDC, 1, ")", FALSE);
    const int H1 = GetFontHeight(pDC, 1);
    // nRows includes the header, so 6 rows draw five levels, and nRows must not exceed
    // MU_BOOK_LEVELS + 1 for the field ids to stay within the levels. A row may pass the area's
    // bottom by one pixel.
    for (int n = 1; n < nRows && nTop + H1 <= rcArea.bottom + 1 && GetStockKey() != NULL; ++n, nTop += H1) {
        for (int c = 0; c < 4; ++c) {
            CRect rc(aColumn[c].left, nTop, aColumn[c].right, nTop + H1);
            // The volumes' digits stand under the digits of the totals' brackets.
            if (c == 0 || c == 3)
                rc.DeflateRect(P, 0);
            DrawFieldValue(pDC, rc, rcArea, kBookColumns[c] + n - 1);
        }
    }
}

void CTickOddQuoteWnd::DrawBookWide(CDC* pDC, CRect rcArea, int nGap, int nRows)
{
    if (GetColorSet() == NULL)
        return;
    // Gaps before each column: the gap, the bars' fixed 10 pixels, or none.
    const int anBefore[8] = {0, nGap, kBarGap, 0, nGap, 0, kBarGap, nGap};
    CRect aColumn[8];
    int x = rcArea.left;
    for (int c = 0; c < 8; ++c) {
        x += anBefore[c];
        aColumn[c].SetRect(x, 0, x + m_anWide[c], 0);
        x = aColumn[c].right;
    }
    // The header cells go over the volume and price columns, skipping the bars and the blank
    // columns.
    const int anHeader[4] = {0, 2, 5, 7};
    int nTop = 0;
    if (!DrawBookHeader(pDC, aColumn, anHeader, rcArea, nRows, &nTop))
        return;
    const int P = GetTextWidth(pDC, 1, ")", FALSE);
    const int H1 = GetFontHeight(pDC, 1);
    const long nMax = GetMaxBookVolume();
    CTickModeData* pData = GetModeData();
    CFontRef* pText = CFontRef::FromFont(pData != NULL ? pData->GetFont(0) : NULL);
    const int B = pText != NULL ? pText->CalcTextSizeCached(pDC, "8").cy : 0;
    const auto bar = [&](CRect rc, int nField, BOOL bBid) {
        // A wide gap is partly given to the bar, on the side facing the volume, so that 10 pixels
        // remain between them. With a gap of 24 the bar grows by 14; gaps up to 15 leave it as it
        // is.
        if (nGap > 15) {
            if (bBid)
                rc.left -= nGap - kBarGap;
            else
                rc.right += nGap - kBarGap;
        }
        // The bar stands at the foot of the row, as high as a digit of the text font less the one
        // pixel kept free below it.
        rc.top += rc.Height() - B;
        rc.bottom -= 1;
        CString strText;
        const long V = GetFieldValue(nField, strText);
        CBar::DrawBar(pDC, rc, nMax, V, GetSetColor(bBid ? 307 : 308), bBid ? BAR_STYLE_TOWARD_RIGHT : BAR_STYLE_TOWARD_LEFT);
    };
    for (int n = 1; n < nRows && nTop + H1 <= rcArea.bottom + 1 && GetStockKey() != NULL; ++n, nTop += H1) {
        const auto cell = [&](int c) { return CRect(aColumn[c].left, nTop, aColumn[c].right, nTop + H1); };
        CRect rcBidVolume = cell(0);
        rcBidVolume.DeflateRect(P, 0);
        CRect rcAskVolume = cell(7);
        rcAskVolume.DeflateRect(P, 0);
        DrawFieldValue(pDC, rcBidVolume, rcArea, MU_FIELD_ODDBIDVOL1 + n - 1);
        bar(cell(1), MU_FIELD_ODDBIDVOL1 + n - 1, TRUE);
        DrawFieldValue(pDC, cell(2), rcArea, MU_FIELD_ODDBID1 + n - 1);
        DrawFieldValue(pDC, cell(5), rcArea, MU_FIELD_ODDASK1 + n - 1);
        bar(cell(6), MU_FIELD_ODDASKVOL1 + n - 1, FALSE);
        DrawFieldValue(pDC, rcAskVolume, rcArea, MU_FIELD_ODDASKVOL1 + n - 1);
    }
}
