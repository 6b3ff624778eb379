// CZKNotifyTable: the 0x496 records posted and not yet fetched. Each post
// names its own record; one nobody fetches goes after ZK_NOTIFY_EXPIRY_MS.
#pragma once

#include "outside/ZKProxy2/ZKProxy2Constants.h"

#include <mutex>
#include <map>

class CZKNotifyTable {
public:
    // Keeps a copy of the record; its handle, to post.
    LPARAM Add(int nKind, const BYTE* pRecord, ULONGLONG nNow);
    // Copies the record out and forgets it; FALSE for an unknown, fetched or
    // expired handle.
    BOOL Fetch(LPARAM hNotify, BYTE* pRecord, int* pnKind, ULONGLONG nNow);
    void Drop(LPARAM hNotify);
    void RemoveAll();
    int GetCount();

    // The trading proxy's one table.
    static CZKNotifyTable& Get();

private:
    struct CEntry {
        int m_nKind = 0;
        ULONGLONG m_nBorn = 0;
        BYTE m_record[ZK_NOTIFY_RECORD_SIZE] = {};
    };

    void Expire(ULONGLONG nNow);

    std::mutex m_lock;
    LPARAM m_nLast = 0;
    // By handle, which is the order they were born in: the oldest go first.
    std::map<LPARAM, CEntry> m_entries;
};
