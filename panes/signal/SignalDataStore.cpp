/*
 * Maps alert identifiers to their pairs of data sets and routes messages, resets and reads to
 * them. m_lock covers the map and stays held during the store's calls into the sets, so the sets'
 * own locks are taken after it. A message for an unknown identifier creates its sets on the way,
 * and Drop removes them again.
 */
#include "panes/signal/SignalDataStore.h"

#include <new>

// Needs m_lock held. bKeepAll counts only on creation; existing sets keep their flag. The entry is
// stored once both sets exist, so a failed allocation leaves no half-made pair.
BOOL CSignalDataStore::EnsureLocked(const CString& strAlertID, BOOL bKeepAll)
{
    if (m_sets.count(strAlertID))
        return TRUE;
    CKindSets sets;
    for (int16_t nKind : {SIGNAL_KIND_PRICE, SIGNAL_KIND_VOLUME}) {
        CSignalDataSetPtr set(new (std::nothrow) CSignalDataSet);
        if (!set)
            return FALSE;
        set->SetKeepAll(bKeepAll);
        set->Init(strAlertID);
        sets[nKind] = set;
    }
    m_sets[strAlertID] = std::move(sets);
    return TRUE;
}

BOOL CSignalDataStore::Ensure(const CString& strAlertID, BOOL bKeepAll)
{
    std::lock_guard<std::mutex> lock(m_lock);
    return EnsureLocked(strAlertID, bKeepAll);
}

BOOL CSignalDataStore::Process(const SignalCallBackData& msg, SignalItemVector& newItems)
{
    std::lock_guard<std::mutex> lock(m_lock);
    const CString id = MakeSignalAlertID(msg);
    if (!EnsureLocked(id, FALSE))
        return FALSE;
    const int16_t nKind = msg.nKind;
    // Only the kinds made by EnsureLocked are found; a message of another kind is refused.
    auto found = m_sets[id].find(nKind);
    if (found == m_sets[id].end() || !found->second)
        return FALSE;
    return found->second->Process(msg, newItems);
}

// fn runs under m_lock, which is not recursive, so it must not call the store again.
void CSignalDataStore::ForEachSet(const CString& strAlertID, const std::function<void(CSignalDataSet&)>& fn)
{
    std::lock_guard<std::mutex> lock(m_lock);
    auto found = m_sets.find(strAlertID);
    if (found == m_sets.end())
        return;
    for (auto& [nKind, set] : found->second)
        if (set)
            fn(*set);
}

void CSignalDataStore::ResetID(const CString& strAlertID)
{
    ForEachSet(strAlertID, [](CSignalDataSet& set) { set.Reset(); });
}

void CSignalDataStore::ResetAll()
{
    std::lock_guard<std::mutex> lock(m_lock);
    for (auto& [id, sets] : m_sets)
        for (auto& [nKind, set] : sets)
            if (set)
                set->Reset();
}

void CSignalDataStore::Drop(const std::vector<CString>& ids)
{
    std::lock_guard<std::mutex> lock(m_lock);
    for (const CString& id : ids) {
        auto found = m_sets.find(id);
        if (found == m_sets.end())
            continue;
        // Emptied before removal, since a pointer handed out by Find can outlive the entry.
        for (auto& [nKind, set] : found->second)
            if (set)
                set->Reset();
        m_sets.erase(found);
    }
}

void CSignalDataStore::SetKeepAll(const CString& strAlertID, BOOL bKeepAll)
{
    ForEachSet(strAlertID, [bKeepAll](CSignalDataSet& set) { set.SetKeepAll(bKeepAll); });
}

CSignalDataSetPtr CSignalDataStore::Find(const CString& strAlertID, int16_t nKind) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    auto found = m_sets.find(strAlertID);
    if (found == m_sets.end())
        return nullptr;
    auto set = found->second.find(nKind);
    return set == found->second.end() ? nullptr : set->second;
}

// Copies the list while m_lock is held, so Drop cannot remove the set in between.
BOOL CSignalDataStore::GetItems(const CString& strAlertID, int16_t nKind, SignalItemVector& out) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    auto found = m_sets.find(strAlertID);
    if (found == m_sets.end())
        return FALSE;
    auto set = found->second.find(nKind);
    if (set == found->second.end() || !set->second)
        return FALSE;
    return set->second->GetItems(out);
}
