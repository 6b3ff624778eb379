/*
 * Answers which groups hold a symbol, and lists the whole group tree, from the open market's
 * universe. Both functions take the server's lock before they look at the feed and fail while it
 * is closed. The search returns flat fixed-size records through ZNHandOut, the tree goes into the
 * caller's vector with symbol indexes turned into codes.
 */
#include "outside/ZNProxy/ZNSymbolGroups.h"

#include "outside/ZNProxy/ZNBlock.h"
#include "outside/ZNProxy/ZNServer.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The zeroed record and the copy of one byte less than each field keep both texts terminated;
// longer ones are cut.
ZNSymbolGroup GroupRecord(const CString& strCode, const CString& strName, BOOL bGroup)
{
    ZNSymbolGroup record;
    memset(&record, 0, sizeof(record));
    strncpy(record.m_szCode, strCode.GetString(), sizeof(record.m_szCode) - 1);
    strncpy(record.m_szName, strName.GetString(), sizeof(record.m_szName) - 1);
    record.m_nGroup = bGroup ? 1 : 0;
    return record;
}

} // namespace

BOOL ZNFindSymbolGroup(LPCSTR pszID, LPCSTR, LPCSTR, char** ppRecords, int* pnCount)
{
    // All three pointers are checked before the lock is taken. On this and the other early returns
    // the caller's outputs are left untouched.
    if (pszID == nullptr || ppRecords == nullptr || pnCount == nullptr)
        return FALSE;
    std::vector<ZNSymbolGroup> records;
    {
        // The inner block ends the lock once the records are copied, so the buffer is handed out
        // without holding it.
        CZNServer& server = CZNServer::Get();
        auto lock = server.Lock();
        if (!server.Feed().IsOpen())
            return FALSE;
        const int nSymbol = server.Symbols().FindSymbol(pszID);
        if (nSymbol < 0)
            return FALSE;
        // An item names its group by the record before it: each comes after its group's.
        for (const CSimSymbolGroup& group : server.Feed().Market().GetUniverse().m_groups) {
            for (const CSimGroupItem& item : group.m_items) {
                if (std::find(item.m_members.begin(), item.m_members.end(), nSymbol) == item.m_members.end())
                    continue;
                // The group's record is repeated for each matching item: a symbol in two items of
                // one group yields four records, group, item, group, item.
                records.push_back(GroupRecord(group.m_strCode, group.m_strName, TRUE));
                records.push_back(GroupRecord(item.m_strCode, item.m_strName, FALSE));
            }
        }
    }
    return ZNHandOut(records, ppRecords, pnCount);
}

BOOL ZNGetSymbolGroupTree(std::vector<ZNGroupTree>& groups)
{
    // Cleared before the open check, so a failed call leaves an empty list and no stale groups.
    groups.clear();
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    if (!server.Feed().IsOpen())
        return FALSE;
    const CSimMarket& market = server.Feed().Market();
    for (const CSimSymbolGroup& group : market.GetUniverse().m_groups) {
        ZNGroupTree tree {group.m_strCode, group.m_strName, {}};
        for (const CSimGroupItem& item : group.m_items) {
            ZNGroupTreeItem entry {item.m_strCode, item.m_strName, {}};
            // Members are indexes into the market's instruments; codes stay meaningful to the
            // caller after the lock is released.
            for (int nSymbol : item.m_members)
                entry.m_members.push_back(market.GetInstrument(nSymbol).m_strCode);
            tree.m_items.push_back(entry);
        }
        groups.push_back(tree);
    }
    return TRUE;
}
