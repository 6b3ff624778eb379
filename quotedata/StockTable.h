// Symbol code to entry index of a stock list. A code at several indices is
// kept once per table: the first index here, the next in m_pNext, and so on.
#pragma once

#include "platform/afx.h"

#include <memory>

class CStockTable : public CMapStringToPtr {
public:
    CStockTable();
    ~CStockTable();
    CStockTable(const CStockTable&) = delete;
    CStockTable& operator=(const CStockTable&) = delete;

    BOOL AddSymbol(LPCSTR pszCode, int nIndex);
    // This table only: the first index of the code.
    BOOL Lookup(LPCSTR pszCode, int& nIndex) const;
    // Every index of the code, down the chain, appended to pIndices.
    BOOL CollectIndices(LPCSTR pszCode, CArray<int>* pIndices) const;
    void RemoveAll();
    CStockTable* GetNext() const { return m_pNext.get(); }

private:
    std::unique_ptr<CStockTable> m_pNext;
};
