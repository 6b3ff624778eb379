#include "outside/ZNProxy/ZNServerClock.h"

#include "outside/ZNProxy/ZNRecord.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimClockSetting.h"
#include "outside/simmarket/SimMarketTime.h"
#include "platform/kernel/AppPaths.h"

void CZNServerClock::Configure(LONGLONG nStartUtcMillis, double dSpeed, BOOL bReplay)
{
    if (nStartUtcMillis == 0)
        m_pClock = std::make_unique<CSimClock>();
    else
        m_pClock = std::make_unique<CSimClock>(nStartUtcMillis, dSpeed, 0);
    m_bReplay = bReplay;
    Publish();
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
    if (m_pClock) {
        SimPublishMarketClock(*m_pClock);
        SimPublishMarketReplay(m_bReplay);
    }
}

void CZNServerClock::Withdraw()
{
    SimWithdrawMarketClock();
}

LONGLONG CZNServerClock::Now() const
{
    return m_pClock ? m_pClock->Now() : 0;
}

CString CZNServerClock::DayFile()
{
    CString strFile = ZulWritableRootWindows() + "\\" + CString(CSimClockSetting::kStateFile);
    strFile.Replace('/', '\\');
    return strFile;
}

BOOL CZNServerClock::Plan(const std::vector<CSimSession>& sessions, LONGLONG* pStart, double* pSpeed, BOOL* pReplay,
                          int nReplayOpen)
{
    CSimClockSetting setting;
    const BOOL bRead = setting.Read(ZulFindInstallFileWindows("mu.ini"));
    setting.ReadReached(DayFile());
    const LONGLONG nNow = CSimClock().Now();
    setting.Choose(nNow, sessions, pStart, pSpeed, nReplayOpen);
    // The brokerage reads the same setting by the same rule: the two agree on a replay.
    if (pReplay != NULL)
        *pReplay = setting.Replays(nNow, sessions);
    return bRead;
}

LONG CZNServerClock::PlannedDate(const std::vector<CSimSession>& sessions)
{
    LONGLONG nStart = 0;
    double dSpeed = 1;
    Plan(sessions, &nStart, &dSpeed);
    return SimLocalDate(nStart != 0 ? nStart : CSimClock().Now());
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
