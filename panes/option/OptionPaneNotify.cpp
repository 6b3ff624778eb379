#include "panes/option/OptionPaneWnd.h"

#include "app/muApp.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyStore.h"
#include "panes/option/OptionModeData.h"
#include "panes/option/calc/CalcFieldService.h"
#include "panes/option/calc/QuoteCellFormat.h"

#include <algorithm>
#include <numeric>
#include <string_view>

namespace {

const int kKindQuote = 3;
const int kKindListChange = 6;
const double kNoValue = -2147483648.0;

} // namespace

LRESULT COptionPaneWnd::OnZNDataNotify(WPARAM wParam, LPARAM lParam)
{
    if (!IsReady())
        return 0;
    const int nKind = static_cast<int>(wParam);
    const void* pRecord = reinterpret_cast<const void*>(lParam);
    if (nKind == ZNS_ExchChange || nKind == ZNS_ExchSymbolChage) {
        if (IsWindowVisible())
            ReloadChain(TRUE, TRUE, TRUE, TRUE, TRUE);
        else
            m_bReloadPending = TRUE;
        return 0;
    }
    if (nKind < kKindQuote || nKind > kKindListChange)
        return 0;
    std::string_view code;
    if (!CStockkeyStore::RecordCode(nKind, pRecord, code))
        return 0;
    const CString strCode(code.data(), static_cast<int>(code.size()));
    if (m_poolUnderlying.DoZNSDataNotify(nKind, pRecord) != 0) {
        if (strCode.CompareNoCase(m_strRefSymbolID) == 0)
            InvalidateRect(&m_rcSpotLine, FALSE);
        if (IsFuturesSymbol(strCode))
            InvalidateRect(&m_rcFuturesLine, FALSE);
        // The formula fields move with their underlying.
        for (int nRow = 0; nRow < m_nVisibleRows; ++nRow) {
            UpdateOptionRow(TRUE, nRow);
            UpdateOptionRow(FALSE, nRow);
        }
    }
    m_poolSeries.DoZNSDataNotify(nKind, pRecord);
    BOOL bCall = TRUE;
    const int nRow = FindVisibleRow(strCode, &bCall);
    if (nRow >= 0)
        UpdateOptionRow(bCall, nRow);
    return 0;
}

int COptionPaneWnd::FindVisibleRow(const CString& strSymbol, BOOL* pCall) const
{
    if (m_pCurGroup == NULL)
        return -1;
    const int nTop = std::max(m_pCurGroup->nTopRow, 0);
    for (BOOL bCall : {TRUE, FALSE}) {
        const std::vector<SERIESREC*>& list = bCall ? m_pCurGroup->calls : m_pCurGroup->puts;
        const int nEnd = std::min(nTop + m_nVisibleRows, static_cast<int>(list.size()));
        for (int i = nTop; i < nEnd; ++i) {
            const SERIESREC* pSeries = list[static_cast<size_t>(i)];
            if (!pSeries->IsPlaceholder() && strSymbol.CompareNoCase(pSeries->szSymbol) == 0) {
                *pCall = bCall;
                return i - nTop;
            }
        }
    }
    return -1;
}

void COptionPaneWnd::UpdateOptionRow(BOOL bCall, int nRow)
{
    UpdateArbitrageCells(nRow);
    CCalcFieldService* pService = GetFieldService(bCall);
    if (pService == NULL || m_pCurGroup == NULL)
        return;
    const std::vector<SERIESREC*>& list = bCall ? m_pCurGroup->calls : m_pCurGroup->puts;
    const int nRowKey = std::max(m_pCurGroup->nTopRow, 0) + nRow;
    const SERIESREC* pSeries = nRowKey < static_cast<int>(list.size()) ? list[static_cast<size_t>(nRowKey)] : NULL;
    CStockKey* pKey = pSeries != NULL && !pSeries->IsPlaceholder() ? m_poolSeries.GetPoolStockKey(pSeries->szSymbol) : NULL;
    if (pKey == NULL || pService->FindRow(nRowKey) == NULL)
        return;
    CInnerTimeValues values;
    const double dUnderlying = GetValueTexts(pSeries, &values);
    CString strSpot;
    pKey->GetSpotID(strSpot, 0);
    pService->UpdateOptionRow(pKey, strSpot.IsEmpty() ? NULL : m_poolUnderlying.GetPoolStockKey(strSpot), nRowKey, NULL,
        values.nNum114, values.nNum151, values.strText114, values.strText151, pKey->IsDefaultTickUpdated(), 0,
        dUnderlying);
    GetTable(bCall)->RedrawChangedCells(pService, nRow);
}

void COptionPaneWnd::SortByColumn(BOOL bCallTable, int nCol)
{
    const int nField = GetColumnField(nCol);
    if (nField < 0 || m_pCurGroup == NULL)
        return;
    // Descending, ascending, natural; another column starts descending.
    if (m_nSortColumn != nField || m_nSortTable != (bCallTable ? 1 : 0) || m_nSortOrder == 0)
        m_nSortOrder = 2;
    else
        m_nSortOrder = m_nSortOrder == 2 ? 1 : 0;
    m_nSortColumn = m_nSortOrder != 0 ? nField : -1;
    m_nSortTable = bCallTable ? 1 : 0;
    if (COptionModeData* pData = GetOptionModeData()) {
        pData->SetSort(m_nSortTable, m_nSortColumn, m_nSortOrder);
        SetPageModified(2);
    }
    m_tblCall.SetSortMark(bCallTable && m_nSortOrder != 0 ? nCol : -1, m_nSortOrder);
    m_tblPut.SetSortMark(!bCallTable && m_nSortOrder != 0 ? nCol : -1, m_nSortOrder);
    SortRows();
    RefreshSeriesQuoteList();
    RegisterComputedFields();
    RecalcLayout();
    RedrawAll();
}

double COptionPaneWnd::SortValueOf(const SERIESREC* pSeries, int nField)
{
    CStockKey* pKey = pSeries->IsPlaceholder() ? NULL : m_poolSeries.GetPoolStockKey(pSeries->szSymbol);
    if (pKey == NULL)
        return kNoValue;
    CString strText;
    double d = 0;
    if (IsOptionFormulaField(nField)) {
        const CString strUnderlying = UnderlyingSymbolOf(pSeries);
        d = OptionFormulaText(pKey, UnderlyingPrice(m_poolUnderlying.GetPoolStockKey(strUnderlying)), nField, strText);
    } else {
        d = pKey->GetDoubleFieldString(nField, strText);
    }
    return strText == "--" || strText.IsEmpty() ? kNoValue : d;
}

void COptionPaneWnd::SortRows()
{
    if (m_pCurGroup == NULL)
        return;
    int nIndex = -1;
    const std::vector<SERIESREC*>* pCalls = NULL;
    const std::vector<SERIESREC*>* pPuts = NULL;
    if (MONTHREC* pMonth = FindSelectedMonth(&nIndex)) {
        pCalls = &pMonth->calls;
        pPuts = &pMonth->puts;
    } else if (STRIKEREC* pStrike = FindSelectedStrike(&nIndex)) {
        pCalls = &pStrike->calls;
        pPuts = &pStrike->puts;
    }
    if (pCalls == NULL || pCalls->size() != pPuts->size())
        return;
    m_pCurGroup->calls = *pCalls;
    m_pCurGroup->puts = *pPuts;
    if (m_nSortOrder == 0 || m_nSortColumn < 0)
        return;
    const std::vector<SERIESREC*>& keyList = m_nSortTable ? *pCalls : *pPuts;
    std::vector<double> values;
    for (const SERIESREC* pSeries : keyList)
        values.push_back(SortValueOf(pSeries, m_nSortColumn));
    std::vector<size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    const BOOL bAscending = m_nSortOrder == 1;
    // Rows without a value come last in both orders.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const BOOL bNoA = values[a] == kNoValue;
        const BOOL bNoB = values[b] == kNoValue;
        if (bNoA != bNoB)
            return !bNoA;
        return bAscending ? values[a] < values[b] : values[a] > values[b];
    });
    for (size_t i = 0; i < order.size(); ++i) {
        m_pCurGroup->calls[i] = (*pCalls)[order[i]];
        m_pCurGroup->puts[i] = (*pPuts)[order[i]];
    }
}
