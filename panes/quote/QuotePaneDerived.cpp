#include "panes/quote/QuotePaneWnd.h"

#include "panes/quote/QuoteModeData.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <algorithm>

namespace {

constexpr int kUnderlyingField = 159;
constexpr int kUnderlyingGroupField = 160;

// Whole entries only: "2330.TW" is not in "12330.TW,".
BOOL HoldsEntry(const CString& strJoined, const CString& strSymbol)
{
    return (',' + strJoined).Find(',' + strSymbol + ',') >= 0;
}

} // namespace

BOOL CQuotePaneWnd::HasTitleField(int nField, BOOL bResetSort)
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL)
        return FALSE;
    if (m_pTitle->HasField(nField))
        return TRUE;
    if (bResetSort) {
        m_nSortField = -1;
        m_nSortOrder = 0;
        pData->m_nSortColumn = -1;
        pData->m_nAscending = 0;
    }
    return FALSE;
}

BOOL CQuotePaneWnd::CollectUnderlyingSymbols(CString& strSymbols)
{
    if (m_pStockList == NULL || GetModeData() == NULL
        || (!HasTitleField(kUnderlyingField, FALSE) && !HasTitleField(kUnderlyingGroupField, FALSE)))
        return FALSE;
    CStringArray texts;
    if (!m_pStockList->GetExtendAttrs(kUnderlyingField, &texts) || texts.GetSize() != m_pStockList->GetCount())
        return FALSE;
    for (int i = 0; i < static_cast<int>(texts.GetSize()); ++i) {
        const CString& strText = texts[i];
        if (strText.IsEmpty() || strText == "--" || HoldsEntry(strSymbols, strText))
            continue;
        strSymbols += strText + ",";
    }
    return !strSymbols.IsEmpty();
}

void CQuotePaneWnd::RebuildUnderlyingList()
{
    if (m_pUnderlyingList != NULL) {
        m_pUnderlyingList->Release();
        m_pUnderlyingList = NULL;
    }
    CString strSymbols;
    if (CollectUnderlyingSymbols(strSymbols) && g_pStockMgr != NULL) {
        CListID id;
        id.SetData(5, strSymbols, 0);
        CStockList* pList = NULL;
        if (g_pStockMgr->CreateStockList(&id, &pList, 1))
            m_pUnderlyingList = pList;
    }
    // The service must not keep the list just given back.
    m_pCalcService->SetUnderlyingList(m_pUnderlyingList, &m_mapUnderlyingSymbols);
    RebuildUnderlyingIndex(0, FALSE);
}
