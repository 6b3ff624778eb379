/*
 * Computes the arbitrage columns of the current group by comparing a synthetic futures price,
 * built from a call and put of one strike, with the month's futures. Quotes come from two key
 * pools, m_poolSeries for the options and m_poolUnderlying for the futures, so the futures must be
 * held before cells are computed. RecalcArbitrage fills a range of rows, while
 * UpdateVisibleSeriesKeys and UpdateArbitrageCells refresh and redraw changed cells. Results are
 * kept in m_mapArbValues and in the put's record, where the flash state also lives until
 * CountDownArbitrageFlashes ends it.
 */
#include "panes/option/OptionPaneWnd.h"

#include "outside/muStock/StockKey.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Stands for a missing result. A double holds this value exactly, so comparing with == and != is
// reliable.
const double kNoValue = -2147483648.0;
const int kNoIntValue = static_cast<int>(0x80000000u);
const int kBidField = 49;
const int kAskField = 50;

// Both ends of the range belong to it.
BOOL IsArbitrageField(UINT nField)
{
    return nField >= OPTION_ARB_FIRST_FIELD && nField <= OPTION_ARB_LAST_FIELD;
}

// A quote field as the cells show it; FALSE without a value.
BOOL ReadQuote(CStockKey* pKey, int nField, double* pValue)
{
    // The text "--" is a cell without a quote; atof would turn it into 0, which would pass for a
    // real price. pValue stays untouched on FALSE.
    CString strText;
    if (pKey == NULL || pKey->GetFieldString(nField, strText, 0) == kNoIntValue || strText == "--"
        || strText.IsEmpty())
        return FALSE;
    *pValue = atof(strText);
    return TRUE;
}

// Gives NULL for a row out of range, an empty slot or a placeholder, so callers need only one
// test.
SERIESREC* RowOf(const std::vector<SERIESREC*>& list, int nRow)
{
    SERIESREC* pRow = nRow >= 0 && nRow < static_cast<int>(list.size()) ? list[static_cast<size_t>(nRow)] : NULL;
    return pRow != NULL && !pRow->IsPlaceholder() ? pRow : NULL;
}

} // namespace

void COptionPaneWnd::AddArbitrageColumns(CUIntArray* pColumns) const
{
    if (pColumns == NULL || !IsShowingArbitrage())
        return;
    for (UINT nField = OPTION_ARB_FIRST_FIELD; nField <= OPTION_ARB_LAST_FIELD; ++nField)
        pColumns->Add(nField);
}

// Swaps the two characters before the dot for the first two of the code: "ABC05.X" with code "06"
// has its dot at 5 and gives "ABC" + "06" + ".X". Without a code, or with fewer than two
// characters before the dot, the result is empty.
CString COptionPaneWnd::DeriveMonthFuturesID(const CString& strFuturesID, const char* pszCode)
{
    const int nDot = strFuturesID.Find('.');
    if (pszCode == NULL || pszCode[0] == '\0' || nDot < 2)
        return CString();
    return strFuturesID.Left(nDot - 2) + CString(pszCode).Left(2) + strFuturesID.Mid(nDot);
}

// The first call row speaks for the whole group.
CString COptionPaneWnd::GetMonthFuturesID() const
{
    if (m_pCurGroup == NULL || m_pCurGroup->calls.empty())
        return CString();
    const SERIESREC* pFirst = m_pCurGroup->calls.front();
    return pFirst != NULL ? MonthFuturesOf(*pFirst) : CString();
}

CString COptionPaneWnd::MonthFuturesOf(const SERIESREC& series) const
{
    // The market names each series' month futures; the name is only worked
    // out from the chosen futures where it does not.
    if (series.strFutureID.IsEmpty())
        return DeriveMonthFuturesID(m_strFuturesID, series.terms.szCode);
    const CString strOwn = GetFuturesProduct(series.strFutureID);
    const CString strChosen = GetFuturesProduct(m_strFuturesID);
    // Puts the chosen product in front of the series' own month: with products "ABC" and "XYZ",
    // "ABC06.X" becomes "XYZ06.X". If either product is unknown, the series' own futures is used
    // unchanged.
    if (strOwn.IsEmpty() || strChosen.IsEmpty())
        return series.strFutureID;
    return strChosen + series.strFutureID.Mid(strOwn.GetLength());
}

// Buying the synthetic pays the call's ask and receives the put's bid; selling it uses the
// opposite quotes. A call ask of 120, a put bid of 80 and strike 18000 give 18040. While the
// at-the-money series is in a held state, no price is given for any strike.
double COptionPaneWnd::GetSyntheticPrice(int nColumnID, CStockKey* pCall, CStockKey* pPut, double dStrike)
{
    const BOOL bConversion = nColumnID == OPTION_ARB_FIRST_FIELD;
    double dCall = 0;
    double dPut = 0;
    if (pCall == NULL || pPut == NULL || IsAtTheMoneyStateSet()
        || !ReadQuote(pCall, bConversion ? kAskField : kBidField, &dCall)
        || !ReadQuote(pPut, bConversion ? kBidField : kAskField, &dPut))
        return kNoValue;
    return dCall - dPut + dStrike;
}

// TRUE means that the value kept in the put's record changed, so the cell needs redrawing. A
// missing futures key marks the map entry as without value, but a missing call or put key returns
// before the map is touched.
BOOL COptionPaneWnd::CalcArbitrageCell(int nSide, int nRow, int nColumnID, int nColumnPos, BOOL bFlash)
{
    if (m_pCurGroup == NULL || nRow < 0 || nRow >= static_cast<int>(m_pCurGroup->calls.size())
        || nRow >= static_cast<int>(m_pCurGroup->puts.size()))
        return FALSE;
    CStockKey* pFutures = m_poolUnderlying.GetPoolStockKey(m_strMonthFuturesID);
    if (pFutures == NULL) {
        m_mapArbValues[{nRow, nColumnID}] = kNoValue;
        return FALSE;
    }
    SERIESREC* pCall = RowOf(m_pCurGroup->calls, nRow);
    SERIESREC* pPut = RowOf(m_pCurGroup->puts, nRow);
    CStockKey* pCallKey = pCall != NULL ? m_poolSeries.GetPoolStockKey(pCall->szSymbol) : NULL;
    CStockKey* pPutKey = pPut != NULL ? m_poolSeries.GetPoolStockKey(pPut->szSymbol) : NULL;
    if (pCallKey == NULL || pPutKey == NULL)
        return FALSE;
    const double dStrike = atof(pCall->terms.szStrike);
    double dValue = kNoValue;
    double dFutures = 0;
    switch (nColumnID) {
    case 1000:
    case 1002:
        dValue = GetSyntheticPrice(nColumnID, pCallKey, pPutKey, dStrike);
        break;
    // Futures bid less the cost of buying the synthetic: a bid of 18050 against 18040 gives 10.
    case 1001: {
        const double dSynthetic = GetSyntheticPrice(1000, pCallKey, pPutKey, dStrike);
        if (dSynthetic != kNoValue && ReadQuote(pFutures, kBidField, &dFutures))
            dValue = dFutures - dSynthetic;
        break;
    }
    // The reverse trade, the proceeds of selling the synthetic less the futures ask: 18036 against
    // 18030 gives 6.
    case 1003: {
        const double dSynthetic = GetSyntheticPrice(1002, pCallKey, pPutKey, dStrike);
        if (dSynthetic != kNoValue && ReadQuote(pFutures, kAskField, &dFutures))
            dValue = dSynthetic - dFutures;
        break;
    }
    default:
        break;
    }
    if (nSide != 0)
        return FALSE;
    m_mapArbValues[{nRow, nColumnID}] = dValue;
    // The record is indexed by column position, not by field, so moving a column makes its old
    // value there count as a change. The map above is keyed by field and is written even when the
    // position lies outside the record.
    if (nColumnPos < 0 || nColumnPos >= SERIESREC::kArbColumns || pPut->dArbValues[nColumnPos] == dValue)
        return FALSE;
    pPut->dArbValues[nColumnPos] = dValue;
    if (bFlash) {
        pPut->nArbFlash[nColumnPos] = 1;
        pPut->nArbCountdown[nColumnPos] = 1;
    }
    return TRUE;
}

void COptionPaneWnd::RecalcArbitrage(BOOL bVisibleOnly, BOOL)
{
    // Emptied before the early return, so hiding the columns also drops their old values.
    m_mapArbValues.clear();
    if (!IsShowingArbitrage() || m_pCurGroup == NULL)
        return;
    // Comes before the loop because CalcArbitrageCell looks up m_strMonthFuturesID in the
    // underlying pool.
    SubscribeFutures();
    // Without a chosen futures the series' own month futures still serve.
    if (m_strFuturesID.IsEmpty()) {
        m_strMonthFuturesID = GetMonthFuturesID();
        if (!m_strMonthFuturesID.IsEmpty())
            HoldUnderlying(m_strMonthFuturesID);
    }
    int nFirst = 0;
    int nEnd = static_cast<int>(m_pCurGroup->calls.size());
    if (bVisibleOnly)
        GetShownSeries(&nFirst, &nEnd);
    for (int nRow = nFirst; nRow < nEnd; ++nRow) {
        for (INT_PTR j = 0; j < m_arrColumnFields.GetSize(); ++j) {
            // The result is dropped, so unlike UpdateArbitrageCells this loop redraws no cells
            // itself.
            if (m_arrColumnFields[j] >= OPTION_ARB_FIRST_FIELD)
                CalcArbitrageCell(0, nRow, static_cast<int>(m_arrColumnFields[j]), static_cast<int>(j), TRUE);
        }
    }
}

BOOL COptionPaneWnd::UpdateArbitrageCells(int nSeries)
{
    if (!IsShowingArbitrage() || m_pCurGroup == NULL)
        return FALSE;
    BOOL bChanged = FALSE;
    for (INT_PTR j = 0; j < m_arrColumnFields.GetSize(); ++j) {
        if (IsArbitrageField(m_arrColumnFields[j])
            && CalcArbitrageCell(0, nSeries, static_cast<int>(m_arrColumnFields[j]), static_cast<int>(j), TRUE)) {
            RedrawSeriesCell(FALSE, nSeries, static_cast<int>(j));
            bChanged = TRUE;
        }
    }
    return bChanged;
}

BOOL COptionPaneWnd::UpdateVisibleSeriesKeys()
{
    if (m_pCurGroup == NULL)
        return FALSE;
    int nBegin = 0;
    int nEnd = 0;
    GetShownSeries(&nBegin, &nEnd);
    BOOL bChanged = FALSE;
    for (int i = nBegin; i < nEnd; ++i) {
        const SERIESREC* pCall = RowOf(m_pCurGroup->calls, i);
        const SERIESREC* pPut = RowOf(m_pCurGroup->puts, i);
        // One keyed side is enough to try the row; CalcArbitrageCell itself asks for both.
        const BOOL bKeyed = (pCall != NULL && !pCall->IsPlaceholder() && m_poolSeries.GetPoolStockKey(pCall->szSymbol) != NULL)
            || (pPut != NULL && !pPut->IsPlaceholder() && m_poolSeries.GetPoolStockKey(pPut->szSymbol) != NULL);
        if (bKeyed && UpdateArbitrageCells(i))
            bChanged = TRUE;
    }
    return bChanged;
}

void COptionPaneWnd::CountDownArbitrageFlashes()
{
    if (!IsShowingArbitrage() || m_pCurGroup == NULL)
        return;
    int nBegin = 0;
    int nEnd = 0;
    GetShownSeries(&nBegin, &nEnd);
    // The column count may exceed the slots in the record, so the smaller of the two limits the
    // loop.
    const int nPositions = std::min(static_cast<int>(m_arrColumnFields.GetSize()), SERIESREC::kArbColumns);
    for (int nSeries = nBegin; nSeries < nEnd; ++nSeries) {
        SERIESREC* pPut = RowOf(m_pCurGroup->puts, nSeries);
        for (int j = 0; pPut != NULL && j < nPositions; ++j) {
            // A negative countdown is at rest. A new flash starts at 1: the first call brings it
            // to 0 with the flash still on, the second to -1, which clears the flag and redraws
            // the cell.
            if (pPut->nArbCountdown[j] < 0)
                continue;
            --pPut->nArbCountdown[j];
            if (pPut->nArbFlash[j] != 0 && pPut->nArbCountdown[j] < 0) {
                pPut->nArbFlash[j] = 0;
                RedrawSeriesCell(FALSE, nSeries, j);
            }
        }
    }
}
