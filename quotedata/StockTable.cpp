#include "quotedata/StockTable.h"

#include <cstdint>
#include <new>

CStockTable::CStockTable() = default;

CStockTable::~CStockTable() = default;

BOOL CStockTable::AddSymbol(LPCSTR pszCode, int nIndex)
{
    if (pszCode == NULL || *pszCode == '\0')
        return FALSE;
    try {
        CStockTable* pTable = this;
        for (;;) {
            void* pValue = NULL;
            if (!pTable->CMapStringToPtr::Lookup(pszCode, pValue)) {
                pTable->SetAt(pszCode, reinterpret_cast<void*>(static_cast<intptr_t>(nIndex)));
                return TRUE;
            }
            if (static_cast<int>(reinterpret_cast<intptr_t>(pValue)) == nIndex)
                return TRUE;
            if (pTable->m_pNext == NULL)
                pTable->m_pNext = std::make_unique<CStockTable>();
            pTable = pTable->m_pNext.get();
        }
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
}

BOOL CStockTable::Lookup(LPCSTR pszCode, int& nIndex) const
{
    void* pValue = NULL;
    if (pszCode == NULL || !CMapStringToPtr::Lookup(pszCode, pValue))
        return FALSE;
    nIndex = static_cast<int>(reinterpret_cast<intptr_t>(pValue));
    return TRUE;
}

BOOL CStockTable::CollectIndices(LPCSTR pszCode, CArray<int>* pIndices) const
{
    if (pIndices == NULL || pszCode == NULL)
        return FALSE;
    BOOL bFound = FALSE;
    for (const CStockTable* pTable = this; pTable != NULL; pTable = pTable->m_pNext.get()) {
        int nIndex = 0;
        if (!pTable->Lookup(pszCode, nIndex))
            break;
        pIndices->Add(nIndex);
        bFound = TRUE;
    }
    return bFound;
}

void CStockTable::RemoveAll()
{
    CMapStringToPtr::RemoveAll();
    m_pNext.reset();
}
