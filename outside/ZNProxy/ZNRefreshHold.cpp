/*
 * Parks callers of Pass while the hold is set and lets them go on release or abort, all state
 * guarded by one mutex.
 */
#include "outside/ZNProxy/ZNRefreshHold.h"

CZNRefreshHold& CZNRefreshHold::Get()
{
    static CZNRefreshHold hold;
    return hold;
}

void CZNRefreshHold::SetHold(BOOL bHold)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_bHold = bHold;
    m_changed.notify_all();
}

BOOL CZNRefreshHold::Pass()
{
    std::unique_lock<std::mutex> lock(m_lock);
    // Only a change of this count aborts, so an earlier Abort does not fail a later call.
    const ULONGLONG aborts = m_nAborts;
    ++m_nWaiting;
    m_changed.notify_all();
    m_changed.wait(lock, [&] { return !m_bHold || m_nAborts != aborts; });
    --m_nWaiting;
    return m_nAborts == aborts;
}

void CZNRefreshHold::Abort()
{
    std::lock_guard<std::mutex> guard(m_lock);
    ++m_nAborts;
    m_changed.notify_all();
}

int CZNRefreshHold::GetWaiting()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_nWaiting;
}
