// Symbols each with a check mark: a tick board's benchmark list (kind 0) or
// its related-symbol list (kind 1), kept per symbol in the symbol's stock
// data store and rebuilt from the quote hub's lists.
#pragma once

#include "platform/afx.h"

#include <utility>
#include <vector>

class CStockKey;

#define CHECKSYMBOLLIST_BENCHMARK 0
#define CHECKSYMBOLLIST_RELATED 1

class CCheckSymbolList {
public:
    using Item = std::pair<CString, BYTE>;

    explicit CCheckSymbolList(int nKind = CHECKSYMBOLLIST_BENCHMARK) : m_nKind(nKind) {}
    CCheckSymbolList(const CCheckSymbolList& other) = default;
    CCheckSymbolList& operator=(CCheckSymbolList other);

    int GetKind() const { return m_nKind; }
    const std::vector<Item>& GetItems() const { return m_items; }
    int GetCount() const { return static_cast<int>(m_items.size()); }
    CString GetSymbolAt(int nIndex) const;
    BOOL IsChecked(int nIndex) const;
    void SetChecked(int nIndex, BOOL bChecked);
    int GetCheckedCount() const;
    void Add(const CString& strSymbol, BOOL bChecked);
    void RemoveAll() { m_items.clear(); }
    // Whether the list holds the symbol, ignoring case.
    BOOL HasSymbol(LPCTSTR pszSymbol) const;

    // Each entry of pOther whose symbol this list holds takes this list's
    // mark; FALSE for a missing list or one of another kind.
    BOOL CopyChecksTo(CCheckSymbolList* pOther) const;
    void SaveToStockKey(CStockKey* pKey) const;
    void LoadFromStockKey(CStockKey* pKey);
    // Kind 0 the symbol's benchmarks, marked as the server flags them; kind
    // 1 its related symbols, all marked.
    void BuildFromStockMgr(CStockKey* pKey);

    // The store name of a kind; empty for other kinds.
    static CString StoreName(int nKind);

private:
    int m_nKind;
    std::vector<Item> m_items;
};
