// A list of symbols each with a check mark: the tick chart's benchmark lists.
#pragma once

#include "platform/afx.h"

#include <vector>

class CCheckSymbolList {
public:
    int GetCount() const { return static_cast<int>(m_items.size()); }
    CString GetSymbol(int nIndex) const;
    BOOL IsChecked(int nIndex) const;
    void Add(const CString& strSymbol, BOOL bChecked);
    void RemoveAll() { m_items.clear(); }
    // Whether the list holds the symbol, ignoring case.
    BOOL HasSymbol(LPCTSTR pszSymbol) const;

private:
    struct CItem {
        CString strSymbol;
        BOOL bChecked = FALSE;
    };
    std::vector<CItem> m_items;
};
