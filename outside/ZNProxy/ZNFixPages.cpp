#include "outside/ZNProxy/ZNFixPages.h"

#include "outside/ZNProxy/ZNBlock.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A node of the directory; the pages lie in the leaves.
struct PageGroup {
    int nID;
    int nParentID;
    const char* pszCode;
    int nFirstPage;
    int nLastPage;
};

// Index boards, then top movers, as the simulated market writes them.
const PageGroup kGroups[] = {
    {71, ZN_FIXPAGE_ROOT_GROUP, "HKINDEX", 0, -1},
    {711, 71, "HKINDEX.BOARD", 100, 103},
    {712, 71, "HKINDEX.SECTOR", 104, 106},
    {72, ZN_FIXPAGE_ROOT_GROUP, "HKMOVER", 0, -1},
    {721, 72, "HKMOVER.GAIN", 107, 109},
    {722, 72, "HKMOVER.VOLUME", 110, 112},
};

BOOL HasChildren(int nID)
{
    for (const PageGroup& group : kGroups)
        if (group.nParentID == nID)
            return TRUE;
    return FALSE;
}

// The root is known by its id alone; the others by id and, when given, code.
const PageGroup* FindGroup(int nID, const char* pszCode)
{
    for (const PageGroup& group : kGroups)
        if (group.nID == nID && (pszCode == nullptr || *pszCode == '\0' || strcmp(group.pszCode, pszCode) == 0))
            return &group;
    return nullptr;
}

} // namespace

BOOL ZNGetSubGroup(int nGroupID, const char* pszCode, void** ppEntries, int* pnCount)
{
    if (nGroupID != ZN_FIXPAGE_ROOT_GROUP && FindGroup(nGroupID, pszCode) == nullptr)
        return FALSE;
    std::vector<ZNGroupEntry> entries;
    for (const PageGroup& group : kGroups) {
        if (group.nParentID != nGroupID)
            continue;
        ZNGroupEntry entry = {};
        entry.m_nGroupID = static_cast<short>(group.nID);
        strncpy(entry.m_szCode, group.pszCode, sizeof(entry.m_szCode) - 1);
        entry.m_bHasSubGroups = HasChildren(group.nID);
        entries.push_back(entry);
    }
    return ZNHandOut(entries, reinterpret_cast<char**>(ppEntries), pnCount);
}

BOOL ZNGetGroupSymbol(int nGroupID, const char* pszCode, void** ppSymbols, int* pnCount, int)
{
    const PageGroup* pGroup = FindGroup(nGroupID, pszCode);
    if (pGroup == nullptr)
        return FALSE;
    std::vector<ZNGroupSymbol> symbols;
    for (int nPage = pGroup->nFirstPage; nPage <= pGroup->nLastPage; ++nPage) {
        ZNGroupSymbol symbol = {};
        snprintf(symbol.m_szSymbol, sizeof(symbol.m_szSymbol), "%04d.HK", nPage);
        symbols.push_back(symbol);
    }
    return ZNHandOut(symbols, reinterpret_cast<char**>(ppSymbols), pnCount);
}
