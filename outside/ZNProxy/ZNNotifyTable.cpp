/*
 * Keeps records under rising handles in one map and, for updates that merge, a second map from key
 * to the handle of the pending record. Add and Merge put records in; Fetch, Drop, Expire and
 * RemoveAll take them out and keep the two maps in step under one lock. Once a record has left,
 * the next update of its key starts a new one, which needs its own post.
 */
#include "outside/ZNProxy/ZNNotifyTable.h"

#include "outside/ZNProxy/ZNBriefLock.h"

#include <algorithm>
#include <cstring>
#include <iterator>

CZNNotifyTable::CKey CZNNotifyTable::MergeKey(int nKind, const ZNSymbolNotify& update)
{
    CKey key;
    key.m_bytes[0] = static_cast<char>(nKind);
    // Rebuilds of different lists must not merge, so this kind puts the list number in the key;
    // for other kinds bytes 2 and 3 stay zero.
    if (nKind == ZNS_SymbolTickListChange)
        memcpy(key.m_bytes + 2, &update.m_rebuilt.m_nList, sizeof(short));
    // Bytes after the code stay zero, which lets equality and hash run over the whole array.
    memcpy(key.m_bytes + 4, update.m_szCode, strnlen(update.m_szCode, sizeof(update.m_szCode)));
    return key;
}

void CZNNotifyTable::MergeInto(int nKind, ZNSymbolNotify& into, const ZNSymbolNotify& update)
{
    // Only fields named in the update's mask overwrite. A pending record with fields 1 and 2 that
    // meets an update of 2 and 3 keeps its 1, takes the new 2 and gains 3.
    for (int field = 0; field < ZNF_COUNT; ++field) {
        if (update.m_dwMask & ZNFieldBit(field))
            into.m_nValues[field] = update.m_nValues[field];
    }
    into.m_dwMask |= update.m_dwMask;
    if (update.m_nDate != 0)
        into.m_nDate = update.m_nDate;
    // The first new tick stays the earliest of the merged updates.
    if (into.m_nFirstTick == ZN_NOVALUE || (update.m_nFirstTick != ZN_NOVALUE && update.m_nFirstTick < into.m_nFirstTick))
        into.m_nFirstTick = update.m_nFirstTick;
    if (nKind == ZNS_SymbolChange || nKind == ZNS_SymbolTick) {
        for (int i = 0; i < update.m_lists.m_nCount && i < ZN_TICKLIST_MAX; ++i)
            ZNAddList(into, update.m_lists.m_nLists[i]);
    } else if (nKind == ZNS_SymbolTickListChange && into.m_rebuilt.m_nList == ZN_TICKLIST_SINGLEPRICE) {
        // Pages gathered: one page over both, so that neither is lost.
        const int nEnd = std::max(into.m_rebuilt.m_nFirst + into.m_rebuilt.m_nCount,
            update.m_rebuilt.m_nFirst + update.m_rebuilt.m_nCount);
        // nEnd had to be taken before the first index moves. Rows 10 to 14 joined with rows 12 to
        // 21 give nEnd 22, first 10 and count 12.
        into.m_rebuilt.m_nFirst = std::min(into.m_rebuilt.m_nFirst, update.m_rebuilt.m_nFirst);
        into.m_rebuilt.m_nCount = nEnd - into.m_rebuilt.m_nFirst;
    } else if (nKind == ZNS_SymbolTickListChange) {
        // The list is reloaded from the first index either rebuild changed.
        into.m_rebuilt.m_nFirst = std::min(into.m_rebuilt.m_nFirst, update.m_rebuilt.m_nFirst);
        into.m_rebuilt.m_nCount = update.m_rebuilt.m_nCount;
    }
}

LPARAM CZNNotifyTable::NewHandle()
{
    // Handles are never 0 and never reused, so a stale post cannot fetch a newer record.
    return ++m_nLast;
}

LPARAM CZNNotifyTable::Add(int nKind, const void* pRecord, int nLength, LONGLONG nNow)
{
    std::lock_guard<std::mutex> guard(m_lock);
    const LPARAM handle = NewHandle();
    CEntry& entry = m_entries[handle];
    entry.m_nKind = nKind;
    entry.m_nBorn = nNow;
    // A longer record is cut at ZN_NOTIFY_SIZE; a shorter one leaves the rest zero.
    if (pRecord != nullptr && nLength > 0)
        memcpy(entry.m_record, pRecord, std::min(nLength, ZN_NOTIFY_SIZE));
    return handle;
}

BOOL CZNNotifyTable::Merge(int nKind, const ZNSymbolNotify& update, LONGLONG nNow, LPARAM* phNotify)
{
    std::lock_guard<std::mutex> guard(m_lock);
    const CKey key = MergeKey(nKind, update);
    auto found = m_byKey.find(key);
    if (found != m_byKey.end()) {
        auto entry = m_entries.find(found->second);
        if (entry != m_entries.end()) {
            ZNSymbolNotify pending;
            memcpy(&pending, entry->second.m_record, sizeof(pending));
            MergeInto(nKind, pending, update);
            memcpy(entry->second.m_record, &pending, sizeof(pending));
            *phNotify = found->second;
            // The handle's earlier post serves the merged record too. m_nBorn is left alone, so
            // the record's age still counts from its first update.
            return FALSE;
        }
        // emplace does not replace an existing key, so a leftover one has to go before the new
        // handle is stored.
        m_byKey.erase(found);
    }
    const LPARAM handle = NewHandle();
    CEntry& entry = m_entries[handle];
    entry.m_nKind = nKind;
    entry.m_nBorn = nNow;
    entry.m_bKeyed = TRUE;
    entry.m_key = key;
    memcpy(entry.m_record, &update, sizeof(update));
    m_byKey.emplace(key, handle);
    *phNotify = handle;
    return TRUE;
}

void CZNNotifyTable::Forget(std::unordered_map<LPARAM, CEntry>::iterator it)
{
    // The key lives inside the entry, so it has to be used before the entry is erased.
    if (it->second.m_bKeyed)
        m_byKey.erase(it->second.m_key);
    m_entries.erase(it);
}

BOOL CZNNotifyTable::Fetch(LPARAM hNotify, void* pRecord, int* pnKind)
{
    const auto guard = ZNLockBriefly(m_lock);
    auto it = m_entries.find(hNotify);
    if (it == m_entries.end())
        return FALSE;
    // The buffer must hold ZN_NOTIFY_SIZE bytes whatever the kind. With a null buffer the record
    // is forgotten all the same.
    if (pRecord != nullptr)
        memcpy(pRecord, it->second.m_record, ZN_NOTIFY_SIZE);
    if (pnKind != nullptr)
        *pnKind = it->second.m_nKind;
    Forget(it);
    return TRUE;
}

void CZNNotifyTable::Drop(LPARAM hNotify)
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_entries.find(hNotify);
    if (it != m_entries.end())
        Forget(it);
}

void CZNNotifyTable::Expire(LONGLONG nNow)
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // Forget invalidates the iterator it gets, so the next one is taken first; erasing leaves
        // the others valid.
        auto next = std::next(it);
        if (nNow - it->second.m_nBorn >= static_cast<LONGLONG>(ZN_NOTIFY_EXPIRY_MS))
            Forget(it);
        it = next;
    }
}

void CZNNotifyTable::RemoveAll()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_entries.clear();
    m_byKey.clear();
}

int CZNNotifyTable::GetCount()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return static_cast<int>(m_entries.size());
}
