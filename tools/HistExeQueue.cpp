/*
 * Runs queued schedule groups one after another. Add puts a group at the front of the list and Exe
 * starts the one at the back, so the order is first in, first out. A group leaves through Del,
 * which at once starts the next. The list and each group's m_pQueue change together under
 * HistJobLock.
 */
#include "tools/HistExeQueue.h"

#include "outside/MULog/MULog.h"
#include "tools/HistSchGroup.h"

#include <algorithm>

namespace {
const CMULog s_log;
}

// The lock must be recursive: a group's Tick holds it while calling Add, which takes it again
// here, in Exe and in StartUpdate.
std::recursive_mutex& HistJobLock()
{
    static std::recursive_mutex s_lock;
    return s_lock;
}

BOOL CHistExeQueue::Add(CHistSchGroup* pGroup)
{
    if (pGroup == NULL)
        return FALSE;
    {
        std::lock_guard<std::recursive_mutex> guard(HistJobLock());
        // A group can be in one queue at a time, so a second Add is refused.
        if (pGroup->m_pQueue != NULL)
            return FALSE;
        m_groups.push_front(pGroup);
        pGroup->m_pQueue = this;
    }
    s_log(MULOG_LEVEL_SUMMARY).Write("Schedule ExeQueue Add: %s", pGroup->m_strName);
    return Exe();
}

BOOL CHistExeQueue::Del(CHistSchGroup* pGroup)
{
    if (pGroup == NULL)
        return FALSE;
    {
        std::lock_guard<std::recursive_mutex> guard(HistJobLock());
        if (pGroup->m_pQueue != this)
            return FALSE;
        m_groups.remove(pGroup);
        pGroup->m_pQueue = NULL;
    }
    s_log(MULOG_LEVEL_SUMMARY).Write("Schedule ExeQueue Del: %s", pGroup->m_strName);
    return Exe();
}

BOOL CHistExeQueue::Exe()
{
    std::lock_guard<std::recursive_mutex> guard(HistJobLock());
    if (m_groups.empty())
        return TRUE;
    CHistSchGroup* pOldest = m_groups.back();
    // A job counts until it is removed, even when its download has finished, so the next group
    // waits for that.
    if (pOldest->HasJob())
        return TRUE;
    if (pOldest->StartUpdate(m_pOwner, FALSE))
        s_log(MULOG_LEVEL_SUMMARY).Write("Schedule ExeQueue Exe: %s", pOldest->m_strName);
    return TRUE;
}

void CHistExeQueue::Clear()
{
    std::lock_guard<std::recursive_mutex> guard(HistJobLock());
    for (CHistSchGroup* pGroup : m_groups)
        pGroup->m_pQueue = NULL;
    m_groups.clear();
}

int CHistExeQueue::GetCount() const
{
    std::lock_guard<std::recursive_mutex> guard(HistJobLock());
    return static_cast<int>(m_groups.size());
}

CHistSchGroup* CHistExeQueue::GetOldest() const
{
    std::lock_guard<std::recursive_mutex> guard(HistJobLock());
    return m_groups.empty() ? NULL : m_groups.back();
}
