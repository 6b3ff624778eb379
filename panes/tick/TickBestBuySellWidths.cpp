/*
 * Measures the ladder's columns into two arrays: four upper widths for the plain table (bid
 * volume, bid price, ask price, ask volume) and six lower ones with a bar column beside each
 * price. The Calc methods only ever widen a column, so a reset must come before each new
 * measurement. The lower array is seeded from the upper one, then gets its prices and bars, and
 * the fit to the available width comes last.
 */
#include "panes/tick/TickBestBuySellWnd.h"

#include "outside/muStock/StockKey.h"
#include "panes/tick/QuoteColumnFit.h"

#include <algorithm>

namespace {

void Raise(int& nWidth, int nValue)
{
    nWidth = std::max(nWidth, nValue);
}

BOOL IsLevelType(int nType)
{
    return nType == 1 || nType == 6 || nType == 9 || nType == 12;
}

} // namespace

void CTickBestBuySellWnd::ResetUpperWidths()
{
    std::fill(std::begin(m_anUpperWidth), std::end(m_anUpperWidth), 0);
}

void CTickBestBuySellWnd::ResetLowerWidths()
{
    std::fill(std::begin(m_anLowerWidth), std::end(m_anLowerWidth), 0);
}

void CTickBestBuySellWnd::CalcLevelHeaderWidths(CDC* pDC)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return;
    const int nType = pKey->GetSymbolType();
    if (!IsLevelType(nType) && nType != 16)
        return;
    const int w = GetTextWidth(pDC, 1, ")", FALSE);
    // Twice the width of ")" leaves room for the brackets round a total: a text 40 wide with a
    // bracket of 4 asks for 48.
    auto raiseValue = [&](int nColumn, int nField) {
        CString strText;
        FormatFieldValue(nField, &strText);
        Raise(m_anUpperWidth[nColumn], GetTextWidth(pDC, 1, strText, FALSE) + 2 * w);
    };
    // Type 16 also measures the level volumes; for the other types the totals alone set columns 0
    // and 3.
    if (nType == 16) {
        for (int i = 0; i < 5; ++i) {
            raiseValue(0, MU_FIELD_BIDVOL1 + i);
            raiseValue(3, MU_FIELD_ASKVOL1 + i);
        }
    }
    raiseValue(0, 106);
    raiseValue(3, 107);
    const int nFlag = pKey->GetField(12);
    // With flag '1' or '2' the price columns get one digit's width more than their captions.
    const int m = nFlag == '1' || nFlag == '2' ? GetTextWidth(pDC, 1, "0", FALSE) : 0;
    Raise(m_anUpperWidth[1], GetTextWidth(pDC, 0, GetFieldTitle(MU_FIELD_BID1), FALSE) + m);
    Raise(m_anUpperWidth[2], GetTextWidth(pDC, 0, GetFieldTitle(MU_FIELD_ASK1), FALSE) + m);
}

void CTickBestBuySellWnd::CalcLevelColumnWidths(CDC* pDC)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return;
    CalcLevelHeaderWidths(pDC);
    const int nType = pKey->GetSymbolType();
    if (!IsLevelType(nType) && nType != 16)
        return;
    // Upper columns 0, 1, 2 and 3 become lower columns 0, 2, 3 and 5. The copy overwrites all six,
    // so it has to run before CalcLevelBarWidths.
    const int anWidths[6] = {m_anUpperWidth[0], 0, m_anUpperWidth[1], m_anUpperWidth[2], 0, m_anUpperWidth[3]};
    std::copy(anWidths, anWidths + 6, m_anLowerWidth);
}

void CTickBestBuySellWnd::CalcLevelPriceWidths(CDC* pDC)
{
    for (int i = 0; i < 5; ++i) {
        CString strBid;
        CString strAsk;
        FormatFieldValue(MU_FIELD_BID1 + i, &strBid);
        FormatFieldValue(MU_FIELD_ASK1 + i, &strAsk);
        Raise(m_anUpperWidth[1], GetTextWidth(pDC, 1, strBid, FALSE));
        Raise(m_anUpperWidth[2], GetTextWidth(pDC, 1, strAsk, FALSE));
    }
}

void CTickBestBuySellWnd::CalcLevelBarWidths(CDC* pDC)
{
    for (int i = 0; i < 5; ++i) {
        CString strBid;
        CString strAsk;
        FormatFieldValue(MU_FIELD_BID1 + i, &strBid);
        FormatFieldValue(MU_FIELD_ASK1 + i, &strAsk);
        Raise(m_anLowerWidth[2], GetTextWidth(pDC, 1, strBid, FALSE));
        Raise(m_anLowerWidth[3], GetTextWidth(pDC, 1, strAsk, FALSE));
    }
    // A bar is three times the wider price column but at least 50: a price width of 40 gives 120,
    // one of 12 gives 50. Both bars get the same width.
    const int nBar = std::max(50, static_cast<int>(3.0 * std::max(m_anLowerWidth[2], m_anLowerWidth[3])));
    m_anLowerWidth[1] = nBar;
    m_anLowerWidth[4] = nBar;
}

int CTickBestBuySellWnd::FitUpperColumns(CRect rc, int* pGap)
{
    return FitFourColumns(m_anUpperWidth, rc, pGap);
}

int CTickBestBuySellWnd::FitLowerColumns(CRect rc, int* pGap)
{
    return FitBarColumns(m_anLowerWidth, rc, pGap);
}

BOOL CTickBestBuySellWnd::DistributeWidths(int nTotal, int* pWidths, int nCount)
{
    return DistributeColumnWidths(nTotal, pWidths, nCount);
}
