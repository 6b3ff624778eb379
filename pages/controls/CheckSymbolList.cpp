#include "pages/controls/CheckSymbolList.h"

#include "base/TextUtil.h"
#include "outside/muStock/StockKey.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

namespace {
const UINT kBenchmarkName = 39125;
const UINT kRelatedName = 39126;
const int kRelatedRelation = 7;
const int kBenchmarkChecked = 1;
} // namespace

CCheckSymbolList& CCheckSymbolList::operator=(CCheckSymbolList other)
{
    std::swap(m_nKind, other.m_nKind);
    m_items.swap(other.m_items);
    return *this;
}

CString CCheckSymbolList::GetSymbolAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_items[static_cast<size_t>(nIndex)].first : CString();
}

BOOL CCheckSymbolList::IsChecked(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() && m_items[static_cast<size_t>(nIndex)].second != 0;
}

void CCheckSymbolList::SetChecked(int nIndex, BOOL bChecked)
{
    if (nIndex >= 0 && nIndex < GetCount())
        m_items[static_cast<size_t>(nIndex)].second = bChecked ? 1 : 0;
}

int CCheckSymbolList::GetCheckedCount() const
{
    int nCount = 0;
    for (const Item& item : m_items)
        nCount += item.second != 0 ? 1 : 0;
    return nCount;
}

void CCheckSymbolList::Add(const CString& strSymbol, BOOL bChecked)
{
    m_items.emplace_back(strSymbol, bChecked ? 1 : 0);
}

BOOL CCheckSymbolList::HasSymbol(LPCTSTR pszSymbol) const
{
    for (const Item& item : m_items) {
        if (item.first.CompareNoCase(pszSymbol) == 0)
            return TRUE;
    }
    return FALSE;
}

BOOL CCheckSymbolList::CopyChecksTo(CCheckSymbolList* pOther) const
{
    if (pOther == NULL || pOther->m_nKind != m_nKind)
        return FALSE;
    for (Item& other : pOther->m_items) {
        for (const Item& item : m_items) {
            if (item.first == other.first) {
                other.second = item.second;
                break;
            }
        }
    }
    return TRUE;
}

CString CCheckSymbolList::StoreName(int nKind)
{
    if (nKind == CHECKSYMBOLLIST_BENCHMARK)
        return LoadResString(kBenchmarkName);
    if (nKind == CHECKSYMBOLLIST_RELATED)
        return LoadResString(kRelatedName);
    return CString();
}

void CCheckSymbolList::SaveToStockKey(CStockKey* pKey) const
{
    const CString strName = StoreName(m_nKind);
    if (pKey == NULL || strName.IsEmpty())
        return;
    pKey->fnStockDataRemoveInt(strName);
    pKey->fnStockDataRemoveStringArray(strName);
    pKey->fnStockDataRemoveIntArray(strName);
    pKey->fnStockDataSetInt(strName, m_nKind);
    for (const Item& item : m_items) {
        pKey->fnStockDataArrayAddString(strName, item.first);
        pKey->fnStockDataArrayAddInt(strName, item.second != 0 ? 1 : 0);
    }
    pKey->fnUpdateStockFile();
}

void CCheckSymbolList::LoadFromStockKey(CStockKey* pKey)
{
    const CString strName = StoreName(m_nKind);
    if (pKey == NULL || strName.IsEmpty())
        return;
    m_items.clear();
    pKey->fnStockDataGetInt(strName, m_nKind);
    const int nCount = pKey->fnStockDataGetSizeOfStringArray(strName);
    for (int i = 0; i < nCount; ++i) {
        CString strSymbol;
        int nFlag = 0;
        pKey->fnStockDataGetStringFromArray(strName, i, strSymbol);
        pKey->fnStockDataGetIntFromArray(strName, i, nFlag);
        Add(strSymbol, nFlag == 1);
    }
}

void CCheckSymbolList::BuildFromStockMgr(CStockKey* pKey)
{
    if (pKey == NULL || g_pStockMgr == NULL)
        return;
    CStockList* pList = NULL;
    if (m_nKind == CHECKSYMBOLLIST_BENCHMARK)
        g_pStockMgr->CreateBenchmarkList(pKey, &pList);
    else if (m_nKind == CHECKSYMBOLLIST_RELATED)
        g_pStockMgr->CreateRelatedList(pKey, kRelatedRelation, &pList);
    if (pList == NULL)
        return;
    m_items.clear();
    for (int i = 0; i < pList->GetCount(); ++i) {
        CString strSymbol;
        pList->GetSymbolStr(i, strSymbol, FALSE);
        Add(strSymbol, m_nKind == CHECKSYMBOLLIST_RELATED || pList->GetTag(i) == kBenchmarkChecked);
    }
    pList->Release();
}
