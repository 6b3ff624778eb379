/*
 * Guards one counted list with a recursive mutex and answers as an empty list when the pointer is
 * null. FindSymbol reads the map that BuildSymbolIndex fills, so the index must be built first.
 * Refresh reloads the list but leaves that map alone, so rows may be stale until it is rebuilt.
 */
#include "quotedata/StockListHolder.h"

#include "quotedata/StockList.h"

// Takes over the caller's reference: nothing is added here, yet the destructor releases one.
CStockListHolder::CStockListHolder(CStockList* pList) : m_pList(pList)
{
}

CStockListHolder::~CStockListHolder()
{
    if (m_pList != NULL)
        m_pList->Release();
}

int CStockListHolder::GetCount()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_pList != NULL ? m_pList->GetCount() : 0;
}

BOOL CStockListHolder::GetSymbol(int nIndex, CString& strSymbol)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    strSymbol.Empty();
    return m_pList != NULL && m_pList->GetSymbolStr(nIndex, strSymbol, FALSE) > 0;
}

CString* CStockListHolder::JoinSymbols(CString* pOut, CStringArray* pArray)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    pOut->Empty();
    if (m_pList == NULL)
        return pOut;
    CString strSymbol;
    for (int i = 0; i < m_pList->GetCount(); ++i) {
        if (m_pList->GetSymbolStr(i, strSymbol, FALSE) <= 0)
            continue;
        // Tests the output, not i, so a skipped row leaves no stray comma: with row 0 skipped, A.X
        // and B.X give "A.X,B.X".
        if (!pOut->IsEmpty())
            *pOut += ',';
        *pOut += strSymbol;
        // The array is appended to, not emptied first as pOut is.
        if (pArray != NULL)
            pArray->Add(strSymbol);
    }
    return pOut;
}

void CStockListHolder::BuildSymbolIndex()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_mapSymbol.clear();
    if (m_pList == NULL)
        return;
    CString strSymbol;
    // A symbol without a '.' is not entered, so FindSymbol misses it although JoinSymbols lists
    // it.
    for (int i = 0; i < m_pList->GetCount(); ++i)
        if (m_pList->GetSymbolStr(i, strSymbol, FALSE) > 0 && strSymbol.Find('.') >= 0)
            m_mapSymbol.emplace(strSymbol, i);
}

void CStockListHolder::BuildCodeIndex()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (m_pList != NULL)
        m_pList->BuildTable();
}

BOOL CStockListHolder::FindSymbol(const CString& strSymbol, int* pIndex)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto it = m_mapSymbol.find(strSymbol);
    if (it == m_mapSymbol.end())
        return FALSE;
    if (pIndex != NULL)
        *pIndex = it->second;
    return TRUE;
}

BOOL CStockListHolder::Refresh()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_pList != NULL && m_pList->Reload();
}

CListID CStockListHolder::GetListID()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_pList != NULL ? m_pList->GetListID() : CListID();
}
