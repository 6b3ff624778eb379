// The quote server's symbol groups (industries, concepts and the like) of a
// symbol.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <vector>

// 72 bytes: a group, or an item of the group of the record before it
// (m_nGroup 0).
struct ZNSymbolGroup {
    char m_reserved[2];
    char m_szCode[17];
    char m_szName[49];
    int m_nGroup;
};
static_assert(sizeof(ZNSymbolGroup) == 72);

// For each of a group's items that holds the symbol, the group's record,
// then the item's; freed with ZNFreeBuffer. The two texts narrow the search
// on servers that know them; the simulated market answers them all. FALSE
// for a code the market does not list or before it opens.
BOOL ZNFindSymbolGroup(LPCSTR pszID, LPCSTR pszArg1, LPCSTR pszArg2, char** ppRecords, int* pnCount);

// The market's groups with their items' member codes, for the symbol-list
// store's group lists; FALSE before the market opens.
struct ZNGroupTreeItem {
    CString m_strCode;
    CString m_strName;
    std::vector<CString> m_members;
};
struct ZNGroupTree {
    CString m_strCode;
    CString m_strName;
    std::vector<ZNGroupTreeItem> m_items;
};
BOOL ZNGetSymbolGroupTree(std::vector<ZNGroupTree>& groups);
