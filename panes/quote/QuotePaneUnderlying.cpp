// The underlying list's side of a quote pane's notices: the list of the
// underlying symbols of the listed warrants and options takes up their
// quotes, filters the notices for them, and a changed underlying computes
// again the rows whose calculation group holds it.
#include "panes/quote/QuotePaneWnd.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "panes/option/calc/CalcFieldService.h"
#include "quotedata/StockList.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace {

// Field 1's change, the trade list of a tick record, is an underlying's price.
constexpr int kTradeField = 1;
// A kind-6 record's list that really changed.
constexpr short kListChanged = 1;
constexpr int kSubscribeQuotes = 1;

// Kinds 3 to 6 that change an underlying's price: a tick only with a trade,
// a rebuilt list only when it really changed.
BOOL IsUnderlyingChange(int nKind, const void* pRecord)
{
    if (nKind == ZNS_SymbolTick)
        return CQuotePaneWnd::IsFieldInTick(nKind, pRecord, kTradeField);
    if (nKind == ZNS_SymbolTickListChange)
        return static_cast<const ZNSymbolNotify*>(pRecord)->m_rebuilt.m_nList == kListChanged;
    return nKind == ZNS_SymbolDayStart || nKind == ZNS_SymbolChange;
}

} // namespace

BOOL CQuotePaneWnd::IsGroupCalcField(int nField)
{
    if ((nField >= 226 && nField <= 229) || (nField >= 847 && nField <= 849) || (nField >= 860 && nField <= 864))
        return TRUE;
    for (int nGroupField : {832, 842, 851, 852, 857, 873}) {
        if (nField == nGroupField)
            return TRUE;
    }
    return FALSE;
}

BOOL CQuotePaneWnd::IsFieldInTick(int nKind, const void* pRecord, int nField)
{
    if (nKind != ZNS_SymbolTick || pRecord == NULL)
        return FALSE;
    const auto* pTick = static_cast<const ZNSymbolNotify*>(pRecord);
    if (!ZNIsListCountValid(*pTick))
        return FALSE;
    for (int i = 0; i < pTick->m_lists.m_nCount; ++i) {
        if (pTick->m_lists.m_nLists[i] == nField)
            return TRUE;
    }
    return FALSE;
}

void CQuotePaneWnd::CollectTableValues(const CStockTable& table, CArray<int>& values)
{
    values.RemoveAll();
    POSITION pos = table.GetStartPosition();
    while (pos != NULL) {
        CString strSymbol;
        void* pValue = NULL;
        table.GetNextAssoc(pos, strSymbol, pValue);
        values.Add(static_cast<int>(reinterpret_cast<intptr_t>(pValue)));
    }
}

void CQuotePaneWnd::RebuildUnderlyingIndex(int, BOOL bNoRefresh)
{
    m_mapUnderlyingSymbols.RemoveAll();
    CStockList* pList = m_pUnderlyingList;
    if (pList == NULL)
        return;
    pList->AddRef();
    for (int i = 0; i < pList->GetCount(); ++i) {
        CString strSymbol;
        pList->GetSymbolStr(i, strSymbol, FALSE);
        m_mapUnderlyingSymbols.AddSymbol(strSymbol, i);
    }
    CArray<int> indices;
    CollectTableValues(m_mapUnderlyingSymbols, indices);
    if (!bNoRefresh && indices.GetSize() > 0) {
        pList->Subscribe(&indices, kSubscribeQuotes);
        pList->RefreshQuotes(&indices, TRUE);
    }
    pList->Release();
}

void CQuotePaneWnd::NotifyUnderlyingList(int nKind, void* pRecord)
{
    CStockList* pList = m_pUnderlyingList;
    if (pList == NULL || pRecord == NULL)
        return;
    // Held: a row's recomputation must not outlive the list under it.
    pList->AddRef();
    CArray<int> changed;
    if (pList->OnDataNotify(nKind, pRecord, &changed, &m_mapUnderlyingSymbols) != 0 && changed.GetSize() > 0
        && IsUnderlyingChange(nKind, pRecord)) {
        pList->RefreshQuotes(&changed, TRUE);
        for (int i = 0; i < static_cast<int>(changed.GetSize()); ++i) {
            CString strSymbol;
            if (changed[i] >= 0 && changed[i] < pList->GetCount() && pList->GetSymbolStr(changed[i], strSymbol, FALSE) > 0)
                RecalcUnderlyingRows(strSymbol);
        }
    }
    pList->Release();
}

void CQuotePaneWnd::RecalcUnderlyingRows(const CString& strSymbol)
{
    if (m_pStockList == NULL || strSymbol.IsEmpty())
        return;
    BOOL bChanged = FALSE;
    CStringArray symbols;
    for (int nGroup = 0; nGroup < m_pCalcService->GetGroupCount(); ++nGroup) {
        m_pCalcService->GetGroupSymbols(nGroup, symbols);
        const int nIndex = m_pCalcService->GetGroupListIndex(nGroup);
        BOOL bHolds = FALSE;
        for (int i = 0; !bHolds && i < static_cast<int>(symbols.GetSize()); ++i)
            bHolds = symbols[i] == strSymbol;
        if (!bHolds || nIndex < 0 || nIndex >= m_pStockList->GetCount())
            continue;
        CString strEntry;
        m_pStockList->GetSymbolStr(nIndex, strEntry, FALSE);
        CStockKey* pKey = m_keyPool.GetPoolStockKey(strEntry);
        // The row's own underlying value, so that its formula cells keep theirs.
        CStockKey* pSpotKey = GetSpotKey(strEntry);
        double dSpot = 0.0;
        CString strSpot;
        if (pKey == NULL || pKey->GetSpotID(strSpot, 0) == 0
            || !CCalcFieldService::LookupNumber(strSpot, &dSpot, &m_mapUnderlyingValues))
            dSpot = -2147483648.0;
        if (m_pCalcService->CalcSymbolFields(pKey, pSpotKey, NULL, dSpot, NULL, nIndex, &m_textCache, FALSE, 0))
            bChanged = TRUE;
        if (m_textCache.IsTextGrown())
            m_bWidthCheck = 1;
    }
    if (bChanged)
        RedrawVisibleRows();
}
