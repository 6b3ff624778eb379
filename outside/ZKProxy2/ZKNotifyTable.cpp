/*
 * Keeps notification records under rising handles between the post and the fetch, each given out
 * once. Add clears the old entries from the front of the map, while Fetch checks the age of its
 * own entry.
 */
#include "outside/ZKProxy2/ZKNotifyTable.h"

#include <cstring>

namespace {

BOOL IsExpired(ULONGLONG nBorn, ULONGLONG nNow)
{
    return nNow - nBorn >= ZK_NOTIFY_EXPIRY_MS;
}

}

CZKNotifyTable& CZKNotifyTable::Get()
{
    static CZKNotifyTable s_table;
    return s_table;
}

LPARAM CZKNotifyTable::Add(int nKind, const BYTE* pRecord, ULONGLONG nNow)
{
    std::lock_guard<std::mutex> guard(m_lock);
    Expire(nNow);
    // Never 0 and never reused, so a stale post cannot fetch a newer record.
    const LPARAM handle = ++m_nLast;
    CEntry& entry = m_entries[handle];
    entry.m_nKind = nKind;
    entry.m_nBorn = nNow;
    // Without a record the entry keeps its zeros.
    if (pRecord != NULL)
        memcpy(entry.m_record, pRecord, ZK_NOTIFY_RECORD_SIZE);
    return handle;
}

BOOL CZKNotifyTable::Fetch(LPARAM hNotify, BYTE* pRecord, int* pnKind, ULONGLONG nNow)
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_entries.find(hNotify);
    if (it == m_entries.end())
        return FALSE;
    if (IsExpired(it->second.m_nBorn, nNow)) {
        m_entries.erase(it);
        return FALSE;
    }
    // Both outputs may be NULL; the entry is forgotten all the same.
    if (pRecord != NULL)
        memcpy(pRecord, it->second.m_record, ZK_NOTIFY_RECORD_SIZE);
    if (pnKind != NULL)
        *pnKind = it->second.m_nKind;
    m_entries.erase(it);
    return TRUE;
}

void CZKNotifyTable::Drop(LPARAM hNotify)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_entries.erase(hNotify);
}

void CZKNotifyTable::RemoveAll()
{
    // m_nLast is not set back, so a handle posted before this finds nothing later.
    std::lock_guard<std::mutex> guard(m_lock);
    m_entries.clear();
}

int CZKNotifyTable::GetCount()
{
    // Expired records count until the next Add clears them.
    std::lock_guard<std::mutex> guard(m_lock);
    return static_cast<int>(m_entries.size());
}

void CZKNotifyTable::Expire(ULONGLONG nNow)
{
    // The first entry still young enough ends the pass, since those behind it have higher handles.
    while (!m_entries.empty() && IsExpired(m_entries.begin()->second.m_nBorn, nNow))
        m_entries.erase(m_entries.begin());
}
