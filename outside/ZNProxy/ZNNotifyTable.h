// The records posted and not yet fetched. Updates of one symbol and kind
// merge into its pending record, so a window that fetches late loses no
// field; a record nobody fetches goes after ZN_NOTIFY_EXPIRY_MS.
#pragma once

#include "outside/ZNProxy/ZNProxyConstants.h"

#include <cstring>
#include <functional>
#include <mutex>
#include <string_view>
#include <unordered_map>

class CZNNotifyTable {
public:
    // A record that never merges. Its handle, to post.
    LPARAM Add(int nKind, const void* pRecord, int nLength, LONGLONG nNow);
    // Merges a symbol update (kinds 3 to 6); TRUE with the handle of a new
    // record that needs a post, FALSE when it joined a posted one.
    BOOL Merge(int nKind, const ZNSymbolNotify& update, LONGLONG nNow, LPARAM* phNotify);
    // Copies the record out and forgets it; FALSE for an unknown or expired one.
    BOOL Fetch(LPARAM hNotify, void* pRecord, int* pnKind);
    void Drop(LPARAM hNotify);
    void Expire(LONGLONG nNow);
    void RemoveAll();
    int GetCount();

    // What an update adds to the pending record of its symbol and kind.
    static void MergeInto(int nKind, ZNSymbolNotify& into, const ZNSymbolNotify& update);

private:
    // The kind, a kind-6 record's list and the code: what merges.
    struct CKey {
        char m_bytes[24] = {};
        bool operator==(const CKey& other) const { return memcmp(m_bytes, other.m_bytes, sizeof(m_bytes)) == 0; }
    };
    struct CKeyHash {
        size_t operator()(const CKey& key) const
        {
            return std::hash<std::string_view>()(std::string_view(key.m_bytes, sizeof(key.m_bytes)));
        }
    };
    struct CEntry {
        int m_nKind = 0;
        LONGLONG m_nBorn = 0;
        BOOL m_bKeyed = FALSE;
        CKey m_key;
        BYTE m_record[ZN_NOTIFY_SIZE] = {};
    };

    static CKey MergeKey(int nKind, const ZNSymbolNotify& update);
    LPARAM NewHandle();
    void Forget(std::unordered_map<LPARAM, CEntry>::iterator it);

    std::mutex m_lock;
    LPARAM m_nLast = 0;
    std::unordered_map<LPARAM, CEntry> m_entries;
    std::unordered_map<CKey, LPARAM, CKeyHash> m_byKey;
};
