/*
 * Estimates the quote server's time as the local clock plus the offset measured at the last good
 * reading. GetTime calls Update, which carries the estimate on or has Sync ask the proxy again. A
 * zero in m_tServer marks the server time as unknown.
 */
#include "base/ServerClock.h"

#include "outside/ZNProxy/ZNProxy.h"

namespace {
const time_t kResyncSeconds = 300;

time_t Now()
{
    return CTime::GetCurrentTime().GetTime();
}
}

void CServerClock::Reset()
{
    m_tLocal = 0;
    m_tOffset = 0;
    m_tServer = 0;
    m_tLastSync = 0;
}

void CServerClock::Sync()
{
    m_tLocal = Now();
    int nDate = ZNGetServerDate();
    int nTime = ZNGetServerTime();
    if (nTime < 0 || nDate <= 0) {
        m_tServer = 0;
    } else {
        // Date and time come as packed decimals: 20240315 and 93005 split into 2024, 3, 15 and 9,
        // 30, 5.
        m_tServer = CTime(nDate / 10000, nDate / 100 % 100, nDate % 100, nTime / 10000, nTime / 100 % 100,
            nTime % 100)
                        .GetTime();
        m_tOffset = m_tServer - m_tLocal;
    }
    m_tLastSync = m_tLocal;
}

void CServerClock::Update(BOOL bForce)
{
    if (bForce || m_tLocal == 0) {
        Sync();
        return;
    }
    m_tLocal = Now();
    // A local clock set back puts the last sync ahead of now: read again.
    if (m_tLastSync <= 0 || (m_tLocal >= m_tLastSync && m_tLocal - m_tLastSync < kResyncSeconds)) {
        if (m_tServer != 0)
            m_tServer = m_tLocal + m_tOffset;
        return;
    }
    Sync();
}

time_t CServerClock::GetTime(BOOL bForce)
{
    Update(bForce);
    return m_tServer != 0 ? m_tServer : Now();
}
