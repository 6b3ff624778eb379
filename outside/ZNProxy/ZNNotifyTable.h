// The records posted and not yet fetched. Updates of one symbol and kind
// merge into its pending record, so a window that fetches late loses no
// field; a record nobody fetches goes after ZN_NOTIFY_EXPIRY_MS.
#pragma once

#include "outside/ZNProxy/ZNProxyConstants.h"

#include <mutex>
#include <string>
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

private:
    struct CEntry {
        int m_nKind = 0;
        LONGLONG m_nBorn = 0;
        std::string m_strKey;
        BYTE m_record[ZN_NOTIFY_SIZE] = {};
    };

    LPARAM NewHandle();
    void Forget(std::unordered_map<LPARAM, CEntry>::iterator it);

    std::mutex m_lock;
    LPARAM m_nLast = 0;
    std::unordered_map<LPARAM, CEntry> m_entries;
    std::unordered_map<std::string, LPARAM> m_byKey;
};
