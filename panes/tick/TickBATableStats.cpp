/*
 * Turns statistics ticks into 64-bit values, texts and column widths, and draws them in blocks of
 * five rows. A read passes through StatValue, which computes derived fields by calling itself, to
 * BaseStatValue, which picks the series, and ReadStatTick, which reads it. MU_NOVALUE is carried
 * through these steps and ends as two dashes. The chosen market in m_nBAMarket decides the series,
 * the number of blocks and which of the two table forms is drawn.
 */
#include "panes/tick/TickBATableWnd.h"

#include "outside/muStock/StockKey.h"
#include "panes/ModeData.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>

// An index's bid/ask statistics: the values of one market's statistics
// series, or of one trading period, and the table that shows them. Sums and
// differences are kept in 64 bits: a day's volumes of a whole market come
// near the 32-bit range, and a wrapped figure would look like a real one.

namespace {

const int kAllList = 2;
const int kPeriodLists[2] = {36, 37};
// The series of markets 1 to 6; market 4 is read by period.
const int kMarketLists[BA_MARKET_COUNT] = {33, 35, 34, 0, 63, 63};
const int kCounterpartBase = 351;
const int kCaptionColumn[5] = {149, 40, 42, 97, 115};
const int kValueColumns[3][5] = {{150, 40, 42, 97, 115}, {151, 41, 43, 98, 116}, {152, 117, 118, 119, 120}};
const UINT kColumnStrings[4] = {40441, 40025, 39009, 40026};

// Fields that are read from a tick. StatValue computes six others and reports the rest as missing.
BOOL IsBaseStatField(int nField)
{
    return (nField >= 40 && nField <= 43) || nField == 97 || nField == 98;
}

// Tells whether a value may go through the library's int calls. INT_MIN itself is excluded.
BOOL FitsInt(long long nValue)
{
    return nValue > INT_MIN && nValue <= INT_MAX;
}

} // namespace

// With m_bNoUpDown set, fields 40 to 43 are reduced by their counterparts 351 to 354: field 42
// becomes field 42 less field 353. Fields 97 and 98 have no counterpart and come back unchanged.
// If the counterpart is missing the result is missing too, since an unreduced figure could not be
// told from a reduced one.
long long CTickBATableWnd::ReadStatTick(CStockKey* pKey, int nSeries, int nTick, int nField)
{
    const int nValue = pKey->GetTickField(nSeries, nTick, nField);
    if (nValue == MU_NOVALUE || !m_bNoUpDown || nField > 43)
        return nValue;
    const int nCounterpart = pKey->GetTickField(nSeries, nTick, kCounterpartBase + nField - 40);
    return nCounterpart == MU_NOVALUE ? MU_NOVALUE : static_cast<long long>(nValue) - nCounterpart;
}

// Period 0 reads the chosen market, 2 and 3 read the two period series, and 1 is the sum of those
// two.
long long CTickBATableWnd::BaseStatValue(CStockKey* pKey, int nField, BOOL bFirstTick, int nPeriod)
{
    if (nPeriod == 1) {
        const long long a = BaseStatValue(pKey, nField, FALSE, 2);
        const long long b = BaseStatValue(pKey, nField, FALSE, 3);
        // One period alone would pass for the sum of both, so the sum needs both values.
        return a == MU_NOVALUE || b == MU_NOVALUE ? MU_NOVALUE : a + b;
    }
    int nSeries = 0;
    if (nPeriod == 2 || nPeriod == 3)
        nSeries = kPeriodLists[nPeriod - 2];
    else if (nPeriod == 0 && m_nBAMarket >= 1 && m_nBAMarket <= BA_MARKET_COUNT)
        nSeries = kMarketLists[m_nBAMarket - 1];
    // Market 4 in period 0 ends here, as does a market or period out of range.
    if (nSeries == 0)
        return MU_NOVALUE;
    int nTicks = pKey->GetTickCurrentIndex(nSeries);
    // Market 1 falls back to series 2 while its own series is empty; the other markets have no
    // such fallback.
    if (nTicks < 1 && nPeriod == 0 && m_nBAMarket == 1) {
        nSeries = kAllList;
        nTicks = pKey->GetTickCurrentIndex(nSeries);
    }
    if (nTicks < 1)
        return MU_NOVALUE;
    // Ticks count from 0, so the latest is nTicks - 1. A period read ignores bFirstTick and takes
    // the latest.
    return ReadStatTick(pKey, nSeries, bFirstTick && nPeriod == 0 ? 0 : nTicks - 1, nField);
}

CString CTickBATableWnd::StatText(int nField, long long nValue)
{
    CString strText;
    if (FitsInt(nValue)) {
        CStockAttr().GetFieldString(nField, static_cast<int>(nValue), strText, 0);
    } else if (CStockAttr::IsAverageField(nField)) {
        // Hundredths, as the library writes those that fit.
        const long long nMagnitude = std::llabs(nValue);
        // The sign is written apart so that the digits after the point come from a positive
        // remainder: -3000000005 becomes -30000000.05.
        strText.Format("%s%lld.%02lld", nValue < 0 ? "-" : "", nMagnitude / 100, nMagnitude % 100);
    } else {
        strText.Format("%lld", nValue);
    }
    return strText;
}

// Returns the value of a field and writes its text to pText, which must not be NULL. Field 120
// recurses two levels, through the averages 117 and 118 down to fields 40 to 43; the other derived
// fields need one level.
long long CTickBATableWnd::StatValue(CStockKey* pKey, int nField, CString* pText, BOOL bFirstTick, int nPeriod)
{
    long long nValue = MU_NOVALUE;
    // The inputs of a derived field need a place for their text as well; what lands here is
    // discarded.
    CString strScratch;
    auto input = [&](int nInput) { return StatValue(pKey, nInput, &strScratch, bFirstTick, nPeriod); };
    auto difference = [&](int nFirst, int nSecond) {
        const long long a = input(nFirst);
        const long long b = input(nSecond);
        return a == MU_NOVALUE || b == MU_NOVALUE ? static_cast<long long>(MU_NOVALUE) : a - b;
    };
    auto average = [&](int nFirst, int nSecond) {
        const long long a = input(nFirst);
        const long long b = input(nSecond);
        if (a == MU_NOVALUE || b == MU_NOVALUE)
            return static_cast<long long>(MU_NOVALUE);
        // Two zeros give an average of 0, which is shown as a figure and not as missing.
        if (a == 0 && b == 0)
            return 0LL;
        if (FitsInt(a) && FitsInt(b))
            return static_cast<long long>(pKey->CalcVolumeAverage(static_cast<int>(a), static_cast<int>(b)));
        // These operands do not fit the library's int call, so the average is worked out here in
        // hundredths: 6000000000 over 4000000 gives 150000, shown as 1500.00.
        return b == 0 ? 0LL : a * 100 / b;
    };
    if (IsBaseStatField(nField)) {
        nValue = BaseStatValue(pKey, nField, bFirstTick, nPeriod);
    } else {
        switch (nField) {
        case 115: nValue = difference(40, 42); break;
        case 116: nValue = difference(41, 43); break;
        case 120: nValue = difference(117, 118); break;
        case 117: nValue = average(40, 41); break;
        case 118: nValue = average(42, 43); break;
        case 119: nValue = average(97, 98); break;
        default: break;
        }
    }
    // The missing value has to be caught first, or StatText would print it as a number.
    if (nValue == MU_NOVALUE)
        *pText = "--";
    else if (nField == 97 && m_nVariant == 2)
        *pText = FormatMarketStatValue(nField, pKey, &nValue);
    else
        *pText = StatText(nField, nValue);
    return nValue;
}

// The dashes are written before the symbol is looked up, so the caller gets a text even without
// one.
long long CTickBATableWnd::GetMarketStatValue(int nField, CString* pText, BOOL bFirstTick)
{
    *pText = "--";
    CStockKey* pKey = GetStockKey();
    return pKey == NULL ? MU_NOVALUE : StatValue(pKey, nField, pText, bFirstTick, 0);
}

long long CTickBATableWnd::GetPeriodStatValue(int nField, CString* pText, int nPeriod)
{
    *pText = "--";
    CStockKey* pKey = GetStockKey();
    // Period 0 is turned away here because StatValue would read it as the chosen market.
    if (pKey == NULL || nPeriod < 1 || nPeriod > 3)
        return MU_NOVALUE;
    return StatValue(pKey, nField, pText, FALSE, nPeriod);
}

CString CTickBATableWnd::FormatMarketStatValue(int, CStockKey* pKey, const long long* pValue)
{
    if (pKey == NULL || pValue == NULL || *pValue == MU_NOVALUE)
        return "--";
    const double x = static_cast<double>(*pValue) / 10000;
    CString strText;
    strText.Format(*pValue >= 100000 ? "%.0f" : *pValue < 1000 ? "%.4f" : "%.2f", x);
    return strText;
}

// Measures four fields, the last of them a difference that is shown with a plus sign when
// positive. Market 4 shows three periods in one column, so the column must fit the widest of them.
int CTickBATableWnd::CalcStatColumnWidth(CDC* pDC, const int* pFields, BOOL bFirstTick)
{
    if (GetStockKey() == NULL)
        return 0;
    int nWidest = 0;
    for (int i = 0; i < 4; ++i) {
        const int nPeriods = m_nBAMarket == 4 ? 3 : 1;
        for (int p = 1; p <= nPeriods; ++p) {
            CString strText;
            const long long nValue = m_nBAMarket == 4 ? GetPeriodStatValue(pFields[i], &strText, p)
                                                      : GetMarketStatValue(pFields[i], &strText, bFirstTick);
            if (i == 3 && nValue != MU_NOVALUE && nValue > 0)
                strText = "+" + strText;
            nWidest = std::max(nWidest, GetTextWidth(pDC, 1, strText, FALSE));
        }
    }
    return nWidest;
}

void CTickBATableWnd::CalcStatLayout(CDC* pDC, const CRect&)
{
    for (int c = 0; c < 4; ++c) {
        CString strCaption;
        strCaption.LoadString(kColumnStrings[c]);
        m_anColWidth[c] = GetTextWidth(pDC, 0, strCaption, FALSE);
    }
    // Markets 3 and 4 have no block for the first tick, and measuring it would widen the columns
    // for text that is not drawn.
    const BOOL bFirstBlock = m_nBAMarket != 3 && m_nBAMarket != 4;
    for (int c = 1; c <= 3; ++c) {
        const int* pFields = &kValueColumns[c - 1][1];
        m_anColWidth[c] = std::max(m_anColWidth[c], CalcStatColumnWidth(pDC, pFields, FALSE));
        if (bFirstBlock)
            m_anColWidth[c] = std::max(m_anColWidth[c], CalcStatColumnWidth(pDC, pFields, TRUE));
    }
    m_anColWidth[4] = 0;
}

// Returns an empty rectangle for a cell that would cross the bottom edge or begin beyond the right
// one, so a row is shown at full height or left out. A cell that runs over the right edge is cut
// there.
CRect CTickBATableWnd::StatCell(CRect rc, int nColumn, int nRow, int h, int nGap, int nUniform)
{
    const int x = ColumnLeft(nColumn, rc, nGap, nUniform, m_anColWidth, 5, FALSE);
    const int nWidth = nUniform != 0 ? nUniform : m_anColWidth[nColumn];
    const CRect rcCell(x, rc.top + nRow * h, std::min<int>(x + nWidth, rc.right), rc.top + (nRow + 1) * h);
    if (rcCell.bottom > rc.bottom || x >= rc.right)
        return CRect();
    return rcCell;
}

// Calls draw for each cell that has room. m_anColWidth must be set before, since StatCell reads
// it. The row height is the larger of the two fonts' heights, because captions and values share
// the rows.
void CTickBATableWnd::DrawStatTable(CDC* pDC, CRect rc, int nRows, int nColumns,
    const std::function<void(CRect, int, int)>& draw)
{
    int nGap = 0;
    const int nUniform = CalcColumnGap(rc, nGap);
    const int h = std::max(GetTextHeight(pDC, 0, FALSE, TRUE), GetTextHeight(pDC, 1, FALSE, TRUE));
    for (int r = 0; r < nRows; ++r) {
        for (int c = 0; c < nColumns; ++c) {
            const CRect rcCell = StatCell(rc, c, r, h, nGap, nUniform);
            if (!rcCell.IsRectEmpty())
                draw(rcCell, r, c);
        }
    }
}

void CTickBATableWnd::DrawMarketStats(CDC* pDC, CRect rc)
{
    if (GetStockKey() == NULL || GetModeData() == NULL)
        return;
    // The latest tick of the market's series above, its first tick below.
    CalcStatLayout(pDC, rc);
    DrawStatTable(pDC, rc, m_nBAMarket == 3 ? 5 : 10, 4, [&](CRect rcCell, int r, int c) {
        const int nEntry = r % 5;
        if (c == 0)
            DrawFieldTitle(pDC, rcCell, rc, kCaptionColumn[nEntry], 0, FALSE, r >= 5);
        else if (nEntry == 0)
            DrawFieldTitle(pDC, rcCell, rc, kValueColumns[c - 1][0], 2, TRUE, FALSE);
        else
            DrawFieldValue(pDC, rcCell, rc, kValueColumns[c - 1][nEntry], 2, TRUE, r >= 5, FALSE, 0);
    });
}

void CTickBATableWnd::DrawMarketStatsByPeriod(CDC* pDC, CRect rc)
{
    CTickModeData* pData = GetModeData();
    if (GetStockKey() == NULL || pData == NULL)
        return;
    const int nIndent = GetTextWidth(pDC, 0, "國", FALSE);
    const int kBlockCaptions[3] = {149, 158, 159};
    CalcStatLayout(pDC, rc);
    DrawStatTable(pDC, rc, 15, 4, [&](CRect rcCell, int r, int c) {
        // Row 12 is entry 2 of block 2, so its values come from period 3. Block 0 shows period 1,
        // the sum of the two blocks below it.
        const int nEntry = r % 5;
        const int nBlock = r / 5;
        if (c == 0) {
            if (nEntry == 0) {
                DrawFieldTitle(pDC, rcCell, rc, kBlockCaptions[nBlock], 0, FALSE, FALSE);
                return;
            }
            // The lower blocks are indented by one full-width character, but not beyond the cell's
            // right edge.
            if (nBlock > 0)
                rcCell.left = std::min(rcCell.left + nIndent, rcCell.right);
            DrawFieldTitle(pDC, rcCell, rc, kCaptionColumn[nEntry], 0, FALSE, FALSE);
        } else if (r == 0) {
            DrawFieldTitle(pDC, rcCell, rc, kValueColumns[c - 1][0], 2, TRUE, FALSE);
        } else if (nEntry != 0) {
            DrawFieldValue(pDC, rcCell, rc, kValueColumns[c - 1][nEntry], 2, TRUE, FALSE, FALSE, nBlock + 1);
        }
    });
}

void CTickBATableWnd::DrawIndexStats(CDC* pDC, CRect rc)
{
    FillMarketBar(pDC);
    DrawMarketText(pDC);
    // The table starts one pixel below the market bar, or at the top of rc when the bar is empty.
    if (!m_rcMarketBar.IsRectEmpty())
        rc.top = std::max(rc.top, m_rcMarketBar.bottom + 1);
    if (m_nBAMarket == 4)
        DrawMarketStatsByPeriod(pDC, rc);
    else
        DrawMarketStats(pDC, rc);
}

// Tests the same series that GetTickKinds requests for type 2. A series added there must be added
// here too, or its arrival would not repaint the table.
BOOL CTickBATableWnd::IsMarketDataPart(int nKind, const void* pData, CStockKey* pKey)
{
    if (pKey == NULL)
        return FALSE;
    for (int nSeries : {2, 33, 34, 35, 36, 37, 63}) {
        if (IsDataForSymbol(nKind, pData, nSeries))
            return TRUE;
    }
    return FALSE;
}
