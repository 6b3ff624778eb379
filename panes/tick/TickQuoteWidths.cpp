/*
 * Measures the column widths of the quote window's grid, level board and broker table and shares
 * out the space left between them. Measuring methods raise entries of m_anUpperWidth,
 * m_anLowerWidth and m_anBrokerWidth to the widest text seen, so a reset must come first when
 * columns should be able to shrink. The upper array serves two layouts: caption and value pairs
 * for the grid, and volume, price, price, volume for the levels. The fit methods then derive gaps
 * from the collected widths.
 */
#include "panes/tick/TickQuoteWnd.h"
#include <numeric>

#include "outside/muStock/StockKey.h"
#include "panes/tick/QuoteColumnFit.h"
#include "panes/tick/TickModeData.h"

namespace {

constexpr UINT IDS_BROKER_NAME = 39141;
constexpr UINT IDS_BID = 39007;
constexpr UINT IDS_ASK = 39008;

void Raise(int& nWidth, int nValue)
{
    nWidth = std::max(nWidth, nValue);
}

BOOL IsLevelBoardType(int nType)
{
    return nType == 1 || nType == 6 || nType == 9 || nType == 12;
}

BOOL HasQuoteFlagMark(CStockKey* pKey)
{
    // The field holds a character code, so it is compared with '1' and '2' rather than 1 and 2.
    const int nFlag = pKey->GetField(12);
    return nFlag == '1' || nFlag == '2';
}

CString LoadText(UINT nID)
{
    CString strText;
    strText.LoadString(nID);
    return strText;
}

} // namespace

void CTickQuoteWnd::ResetUpperWidths(BOOL bForce)
{
    // Unless forced, widths survive until something marks them dirty, which keeps columns from
    // jumping as values change.
    if (!m_bWidthDirty && !bForce)
        return;
    m_bWidthDirty = FALSE;
    std::fill(std::begin(m_anUpperWidth), std::end(m_anUpperWidth), 0);
}

void CTickQuoteWnd::ResetLowerWidths()
{
    std::fill(std::begin(m_anLowerWidth), std::end(m_anLowerWidth), 0);
}

void CTickQuoteWnd::ResetBrokerWidths()
{
    std::fill(std::begin(m_anBrokerWidth), std::end(m_anBrokerWidth), 0);
}

void CTickQuoteWnd::SaveUpperWidths(CArray<int, int>& arrWidths)
{
    arrWidths.RemoveAll();
    arrWidths.SetSize(4);
    for (int i = 0; i < 4; ++i)
        arrWidths[i] = m_anUpperWidth[i];
    // The forced reset starts the next measurement from zero and also clears the dirty flag.
    // RestoreUpperWidths brings back the widths but not the flag.
    ResetUpperWidths(TRUE);
}

void CTickQuoteWnd::RestoreUpperWidths(const CArray<int, int>& arrWidths)
{
    if (arrWidths.GetSize() < 4)
        return;
    for (int i = 0; i < 4; ++i)
        m_anUpperWidth[i] = arrWidths[i];
}

void CTickQuoteWnd::CalcTitleWidths(CDC* pDC, int n, const int* pFields)
{
    CalcTitleWidthsFrom(pDC, 0, n, pFields);
}

// From nStart the first n / 2 fields belong to the left column and the next n / 2 to the right.
// With nStart 2 and n 6, fields 2 to 4 raise column 0 and fields 5 to 7 raise column 2; an odd
// last field is not measured.
void CTickQuoteWnd::CalcTitleWidthsFrom(CDC* pDC, int nStart, int n, const int* pFields)
{
    if (GetStockKey() == NULL || GetModeData() == NULL)
        return;
    const int nRows = n / 2;
    for (int i = 0; i < nRows; ++i) {
        Raise(m_anUpperWidth[0], GetTextWidthCached(pDC, 0, GetFieldTitle(pFields[nStart + i]), FALSE));
        Raise(m_anUpperWidth[2], GetTextWidthCached(pDC, 0, GetFieldTitle(pFields[nStart + i + nRows]), FALSE));
    }
}

void CTickQuoteWnd::CalcValueWidths(CDC* pDC, int n, const int* pFields)
{
    CalcValueWidthsFrom(pDC, 0, n, pFields);
}

void CTickQuoteWnd::CalcValueWidthsFrom(CDC* pDC, int nStart, int n, const int* pFields)
{
    if (GetStockKey() == NULL || GetModeData() == NULL)
        return;
    const CTickQuoteCells::CValueWidths values = MeasureValueWidths(pDC, nStart, n, pFields);
    Raise(m_anUpperWidth[1], values.nLeft);
    Raise(m_anUpperWidth[3], values.nRight);
}

// Returns the widths without raising the shared array, so the caller decides whether they are
// kept.
CTickQuoteCells::CValueWidths CTickQuoteWnd::MeasureValueWidths(CDC* pDC, int nStart, int n, const int* pFields)
{
    CTickQuoteCells::CValueWidths values;
    if (GetStockKey() == NULL || GetModeData() == NULL)
        return values;
    const int nRows = n / 2;
    for (int i = 0; i < nRows; ++i) {
        for (int side = 0; side < 2; ++side) {
            const int nField = pFields[nStart + i + side * nRows];
            CString strText;
            const int nValue = FormatFieldValue(nField, strText);
            // The mark drawn beside a value depends on the field and its raw value, so its width
            // is added to the text before comparing.
            Raise(side == 0 ? values.nLeft : values.nRight,
                  GetTextWidth(pDC, 1, strText, FALSE) + GetMarkWidth(pDC, nField, nValue));
        }
    }
    return values;
}

void CTickQuoteWnd::CalcLevelHeaderWidths(CDC* pDC)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || GetModeData() == NULL)
        return;
    const int nType = pKey->GetSymbolType();
    if (!IsLevelBoardType(nType) && nType != 16)
        return;
    // The width of one parenthesis serves as the unit of padding; volume columns get two of them.
    const int w = GetTextWidthCached(pDC, 1, ")", FALSE);
    auto raiseValue = [&](int nColumn, int nField) {
        CString strText;
        FormatFieldValue(nField, strText);
        Raise(m_anUpperWidth[nColumn], GetTextWidth(pDC, 1, strText, FALSE) + 2 * w);
    };
    int m = 0;
    if (nType == 16) {
        for (int i = 0; i < 5; ++i) {
            raiseValue(0, MU_FIELD_BIDVOL1 + i);
            raiseValue(3, MU_FIELD_ASKVOL1 + i);
        }
        // With a flag mark, type 16 reserves the width of a "0" beside the captions, the other
        // types that of a parenthesis.
        m = HasQuoteFlagMark(pKey) ? GetTextWidthCached(pDC, 1, "0", FALSE) : 0;
    } else {
        m = HasQuoteFlagMark(pKey) ? w : 0;
    }
    raiseValue(0, 106);
    raiseValue(3, 107);
    Raise(m_anUpperWidth[1], GetTextWidthCached(pDC, 0, GetFieldTitle(MU_FIELD_BID1), FALSE) + m);
    Raise(m_anUpperWidth[2], GetTextWidthCached(pDC, 0, GetFieldTitle(MU_FIELD_ASK1), FALSE) + m);
}

void CTickQuoteWnd::CalcLevelColumnWidths(CDC* pDC)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return;
    CalcLevelHeaderWidths(pDC);
    const int nType = pKey->GetSymbolType();
    if (!IsLevelBoardType(nType) && nType != 16)
        return;
    // Spreads the four upper widths over six columns. Columns 1 and 4 are the bars, which
    // CalcLevelBarWidths sizes from the prices.
    const int anWidths[6] = {m_anUpperWidth[0], 0, m_anUpperWidth[1], m_anUpperWidth[2], 0, m_anUpperWidth[3]};
    SetLowerWidths(anWidths);
}

void CTickQuoteWnd::CalcLevelPriceWidths(CDC* pDC)
{
    for (int i = 0; i < 5; ++i) {
        CString strBid;
        CString strAsk;
        FormatFieldValue(MU_FIELD_BID1 + i, strBid);
        FormatFieldValue(MU_FIELD_ASK1 + i, strAsk);
        Raise(m_anUpperWidth[1], GetTextWidth(pDC, 1, strBid, FALSE));
        Raise(m_anUpperWidth[2], GetTextWidth(pDC, 1, strAsk, FALSE));
    }
}

void CTickQuoteWnd::CalcLevelBarWidths(CDC* pDC)
{
    for (int i = 0; i < 5; ++i) {
        CString strBid;
        CString strAsk;
        FormatFieldValue(MU_FIELD_BID1 + i, strBid);
        FormatFieldValue(MU_FIELD_ASK1 + i, strAsk);
        Raise(m_anLowerWidth[2], GetTextWidth(pDC, 1, strBid, FALSE));
        Raise(m_anLowerWidth[3], GetTextWidth(pDC, 1, strAsk, FALSE));
    }
    // A bar is three times the wider price column but at least 50: prices of 40 and 36 give 120,
    // prices of 10 give 50. Both bars get the same width.
    const int nBar = std::max(50, static_cast<int>(3.0 * std::max(m_anLowerWidth[2], m_anLowerWidth[3])));
    m_anLowerWidth[1] = nBar;
    m_anLowerWidth[4] = nBar;
}

void CTickQuoteWnd::EqualiseOuterColumns()
{
    // m_nOuterWidth remembers the widest result so far, so 30 and 42 after an earlier 50 both
    // become 50 and the outer columns do not shrink between calls.
    const int c = std::max({m_anUpperWidth[0], m_anUpperWidth[3], m_nOuterWidth});
    m_anUpperWidth[0] = c;
    m_anUpperWidth[3] = c;
    m_nOuterWidth = c;
}

void CTickQuoteWnd::CalcBrokerWidths(CDC* pDC)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || GetModeData() == NULL)
        return;
    const int nType = pKey->GetSymbolType();
    if (nType != 12 && nType != 27)
        return;
    // Each side owns three adjacent entries, name, price and volume, starting at nFirst: 0 to 2
    // for buying and 3 to 5 for selling.
    const struct {
        const CTickInfoItem* pItems;
        int nCount;
        int nFirst;
    } sides[] = {{m_aBuyBroker, m_nBuyBroker, 0}, {m_aSellBroker, m_nSellBroker, 3}};
    for (const auto& side : sides) {
        for (int i = 0; i < side.nCount; ++i) {
            CString astrTexts[4];
            side.pItems[i].GetTexts(astrTexts, FALSE, NULL);
            Raise(m_anBrokerWidth[side.nFirst], GetTextWidth(pDC, 0, astrTexts[0], FALSE));
            Raise(m_anBrokerWidth[side.nFirst + 1], GetTextWidth(pDC, 1, side.pItems[i].GetPriceText(pKey), FALSE));
            CString strVolume;
            strVolume.Format("%.0f", side.pItems[i].GetValue());
            Raise(m_anBrokerWidth[side.nFirst + 2], GetTextWidth(pDC, 1, strVolume, FALSE));
        }
    }
    // The headings and the summed volumes share these columns, so they are measured too; a sum can
    // be wider than any single volume.
    const int nName = GetTextWidthCached(pDC, 0, LoadText(IDS_BROKER_NAME), FALSE);
    Raise(m_anBrokerWidth[0], nName);
    Raise(m_anBrokerWidth[3], nName);
    Raise(m_anBrokerWidth[1], GetTextWidthCached(pDC, 0, LoadText(IDS_BID), FALSE));
    Raise(m_anBrokerWidth[4], GetTextWidthCached(pDC, 0, LoadText(IDS_ASK), FALSE));
    double dBuy = 0;
    double dSell = 0;
    SumBrokerVolumes(&dBuy, &dSell);
    CString strBuy;
    CString strSell;
    strBuy.Format("%.0f", dBuy);
    strSell.Format("%.0f", dSell);
    Raise(m_anBrokerWidth[2], GetTextWidth(pDC, 1, strBuy, FALSE));
    Raise(m_anBrokerWidth[5], GetTextWidth(pDC, 1, strSell, FALSE));
}

int CTickQuoteWnd::FitUpperColumns(CRect rc, int* pGap)
{
    return FitFourColumnsToFigures(m_anUpperWidth, rc, pGap, kCaptionColumns);
}

// Shares the fitting routine with FitUpperColumns, but passes 0 instead of kCaptionColumns because
// these four columns hold no separate caption columns.
int CTickQuoteWnd::FitLevelColumns(CRect rc, int* pGap)
{
    return FitFourColumnsToFigures(m_anUpperWidth, rc, pGap, 0);
}

int CTickQuoteWnd::FitLowerColumns(CRect rc, int* pGap)
{
    return FitBarColumns(m_anLowerWidth, rc, pGap);
}

int CTickQuoteWnd::FitBrokerColumns(CRect rc, int* pGap)
{
    // Six columns leave five gaps. With widths adding up to 240, a width of 300 gives a gap of 12;
    // at 250 or less the gap stays at 2, even if the columns then exceed the rectangle.
    const int S = std::accumulate(std::begin(m_anBrokerWidth), std::end(m_anBrokerWidth), 0);
    *pGap = rc.Width() <= S + 10 ? 2 : (rc.Width() - S) / 5;
    return 0;
}

BOOL CTickQuoteWnd::DistributeWidths(int nTotal, int* pWidths, int nCount)
{
    return DistributeColumnWidths(nTotal, pWidths, nCount);
}
