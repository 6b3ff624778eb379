#include "outside/ZNProxy/ZNServerClock.h"

#include "outside/ZNProxy/ZNRecord.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimMarketTime.h"

void CZNServerClock::Configure(LONGLONG nStartUtcMillis, double dSpeed)
{
    if (nStartUtcMillis == 0)
        m_pClock = std::make_unique<CSimClock>();
    else
        m_pClock = std::make_unique<CSimClock>(nStartUtcMillis, dSpeed, 0);
    SimPublishMarketClock(*m_pClock);
}

void CZNServerClock::Advance(LONGLONG nMillis)
{
    if (m_pClock) {
        m_pClock->Advance(nMillis);
        SimPublishMarketClock(*m_pClock);
    }
}

void CZNServerClock::Publish() const
{
    if (m_pClock)
        SimPublishMarketClock(*m_pClock);
}

void CZNServerClock::Withdraw()
{
    SimWithdrawMarketClock();
}

LONGLONG CZNServerClock::Now() const
{
    return m_pClock ? m_pClock->Now() : 0;
}

int CZNServerClock::GetServerDate() const
{
    return m_pClock ? SimLocalDate(ServerTime(Now())) : 0;
}

int CZNServerClock::GetServerTime() const
{
    return m_pClock ? ZNHhmmss(ServerTime(Now())) : -1;
}

void CZNServerClock::SetServerTime(int nDate, int nTime)
{
    if (!m_pClock || nDate <= 0 || nTime < 0)
        return;
    const LONGLONG local = ((nTime / 10000) * 3600LL + (nTime / 100 % 100) * 60LL + nTime % 100) * 1000;
    m_nServerOffset = SimUtcMillis(nDate, local) - Now();
}
