// CStockListHolder: one pane's symbol list behind a lock, for a pane whose
// views read the list from the quote library's threads as well. Every call
// answers 0 or an empty result while the holder has no list.
#pragma once

#include "outside/muSymbol/ListID.h"
#include "platform/afx.h"

#include <map>
#include <mutex>

class CStockList;

class CStockListHolder {
public:
    // Takes over the list's reference.
    explicit CStockListHolder(CStockList* pList);
    ~CStockListHolder();
    CStockListHolder(const CStockListHolder&) = delete;
    CStockListHolder& operator=(const CStockListHolder&) = delete;

    int GetCount();
    // With the exchange suffix.
    BOOL GetSymbol(int nIndex, CString& strSymbol);
    // All symbols joined by "," without a trailing comma; each also goes to pArray.
    CString* JoinSymbols(CString* pOut, CStringArray* pArray);
    // Full symbols (those with a ".") to their index.
    void BuildSymbolIndex();
    // The list's codes to their rows, for the notifications.
    void BuildCodeIndex();
    BOOL FindSymbol(const CString& strSymbol, int* pIndex);
    // FALSE when the list must be made again (renamed or removed).
    BOOL Refresh();
    CListID GetListID();

private:
    std::recursive_mutex m_lock;
    CStockList* m_pList;
    std::map<CString, int> m_mapSymbol;
};
