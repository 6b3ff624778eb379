#include "outside/ZNProxy/ZNNotifyTable.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

std::string MergeKey(int nKind, const ZNSymbolNotify& update)
{
    std::string key(1, static_cast<char>('0' + nKind));
    key.append(update.m_szCode, strnlen(update.m_szCode, sizeof(update.m_szCode)));
    return key;
}

void MergeInto(ZNSymbolNotify& into, const ZNSymbolNotify& update)
{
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
}

} // namespace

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
    if (pRecord != nullptr && nLength > 0)
        memcpy(entry.m_record, pRecord, std::min(nLength, ZN_NOTIFY_SIZE));
    return handle;
}

BOOL CZNNotifyTable::Merge(int nKind, const ZNSymbolNotify& update, LONGLONG nNow, LPARAM* phNotify)
{
    std::lock_guard<std::mutex> guard(m_lock);
    std::string key = MergeKey(nKind, update);
    auto found = m_byKey.find(key);
    if (found != m_byKey.end()) {
        auto entry = m_entries.find(found->second);
        if (entry != m_entries.end()) {
            ZNSymbolNotify pending;
            memcpy(&pending, entry->second.m_record, sizeof(pending));
            MergeInto(pending, update);
            memcpy(entry->second.m_record, &pending, sizeof(pending));
            *phNotify = found->second;
            return FALSE;
        }
        m_byKey.erase(found);
    }
    const LPARAM handle = NewHandle();
    CEntry& entry = m_entries[handle];
    entry.m_nKind = nKind;
    entry.m_nBorn = nNow;
    entry.m_strKey = key;
    memcpy(entry.m_record, &update, sizeof(update));
    m_byKey.emplace(std::move(key), handle);
    *phNotify = handle;
    return TRUE;
}

void CZNNotifyTable::Forget(std::unordered_map<LPARAM, CEntry>::iterator it)
{
    if (!it->second.m_strKey.empty())
        m_byKey.erase(it->second.m_strKey);
    m_entries.erase(it);
}

BOOL CZNNotifyTable::Fetch(LPARAM hNotify, void* pRecord, int* pnKind)
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_entries.find(hNotify);
    if (it == m_entries.end())
        return FALSE;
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
