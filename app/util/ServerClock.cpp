/*
 * Asks the proxy for the server's time at intervals and adds the elapsed local time in between.
 */
#include "app/util/ServerClock.h"

#include "outside/ZNProxy/ZNProxy.h"

namespace {
const time_t kResyncSeconds = 300;
}

void CServerClock::Refresh(BOOL bForce)
{
    time_t tNow = CTime::GetCurrentTime().GetTime();
    // A local clock set back makes the last synchronisation lie ahead: resynchronise.
    BOOL bFresh = m_tLastSync == 0 || (tNow >= m_tLastSync && tNow - m_tLastSync < kResyncSeconds);
    if (!bForce && m_tServer != 0 && bFresh) {
        m_tServer += tNow - m_tLocal;
        m_tLocal = tNow;
        return;
    }
    int nDate = ZNGetServerDate();
    int nTime = ZNGetServerTime();
    m_tLocal = tNow;
    m_tLastSync = tNow;
    if (nDate <= 0 || nTime < 0) {
        // Zero marks the time as unknown: GetTime falls back to the local clock and the next
        // Refresh asks the proxy again.
        m_tServer = 0;
        return;
    }
    // For example, 20240315 and 93015 split into 2024, 3, 15 and 9, 30, 15.
    m_tServer = CTime(nDate / 10000, nDate / 100 % 100, nDate % 100, nTime / 10000, nTime / 100 % 100, nTime % 100)
                    .GetTime();
}

time_t CServerClock::GetTime(BOOL bRefresh)
{
    Refresh(bRefresh);
    return m_tServer != 0 ? m_tServer : CTime::GetCurrentTime().GetTime();
}
