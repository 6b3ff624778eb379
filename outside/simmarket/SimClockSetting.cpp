#include "outside/simmarket/SimClockSetting.h"

#include "outside/simmarket/SimCalendar.h"
#include "platform/kernel/PrivateProfile.h"

#include <cstdlib>
#include <string>

namespace {

const char kSection[] = "SimMarket";

CString ReadValue(LPCTSTR pszIni, LPCTSTR pszKey)
{
    char szValue[64] = {};
    ::GetPrivateProfileString(kSection, pszKey, "", szValue, sizeof(szValue), pszIni);
    CString strValue(szValue);
    strValue.Trim();
    return strValue;
}

} // namespace

BOOL CSimClockSetting::Read(LPCTSTR pszIni)
{
    if (pszIni == nullptr || *pszIni == '\0')
        return TRUE;
    return Parse(ReadValue(pszIni, "Clock"), ReadValue(pszIni, "Start"), ReadValue(pszIni, "Speed"));
}

void CSimClockSetting::ReadReached(LPCTSTR pszFile)
{
    m_nReached = 0;
    if (pszFile == nullptr || *pszFile == '\0')
        return;
    const CString strReached = ReadValue(pszFile, "Reached");
    char* pEnd = nullptr;
    const long long nReached = std::strtoll(strReached, &pEnd, 10);
    if (!strReached.IsEmpty() && *pEnd == '\0' && nReached > 0)
        m_nReached = nReached;
}

BOOL CSimClockSetting::WriteReached(LPCTSTR pszFile, LONGLONG nUtcMillis)
{
    return ::WritePrivateProfileString(kSection, "Reached", std::to_string(nUtcMillis).c_str(), pszFile);
}

BOOL CSimClockSetting::Parse(const CString& strClock, const CString& strStart, const CString& strSpeed)
{
    BOOL bParsed = TRUE;
    if (strClock.CompareNoCase("wall") == 0)
        m_bWall = TRUE;
    else if (strClock.CompareNoCase("session") == 0)
        m_bWall = FALSE;
    else
        bParsed = strClock.IsEmpty();
    LONGLONG nStart = 0;
    if (SimParseLocalMinute(strStart, &nStart))
        m_nStart = nStart;
    else
        bParsed = bParsed && strStart.IsEmpty();
    char* pEnd = nullptr;
    const double dSpeed = std::strtod(strSpeed, &pEnd);
    if (!strSpeed.IsEmpty() && *pEnd == '\0' && dSpeed >= 0)
        m_dSpeed = dSpeed;
    else
        bParsed = bParsed && strSpeed.IsEmpty();
    return bParsed;
}

BOOL CSimClockSetting::InSession(LONGLONG nNow, const std::vector<CSimSession>& sessions)
{
    const LONGLONG nMinute = SimLocalMillisOfDay(nNow) / 60000;
    BOOL bInSession = FALSE;
    for (const CSimSession& session : sessions)
        bInSession = bInSession || (nMinute >= session.m_nStart && nMinute < session.m_nEnd);
    return bInSession && SimIsTradingDay(SimLocalDate(nNow));
}

BOOL CSimClockSetting::Replays(LONGLONG nNow, const std::vector<CSimSession>& sessions) const
{
    return !m_bWall && m_nStart == 0 && !sessions.empty() && !InSession(nNow, sessions);
}

void CSimClockSetting::Choose(LONGLONG nNow, const std::vector<CSimSession>& sessions, LONGLONG* pStart,
                              double* pSpeed, int nReplayOpen) const
{
    *pSpeed = m_dSpeed;
    if (m_nStart != 0) {
        *pStart = m_nStart;
        return;
    }
    const BOOL bInSession = InSession(nNow, sessions);
    // Where the market had got to later that day, it goes on from there.
    const BOOL bResume = !m_bWall && m_nReached > nNow && SimLocalDate(m_nReached) == SimLocalDate(nNow);
    if (m_bWall || sessions.empty() || (bInSession && m_dSpeed == 1 && !bResume)) {
        *pStart = 0;
        *pSpeed = 1;
        return;
    }
    if (bInSession) {
        *pStart = nNow;
    } else {
        // The latest open that is not still to come.
        const LONG nToday = SimLocalDate(nNow);
        const LONGLONG nMinute = SimLocalMillisOfDay(nNow) / 60000;
        const int nOpen = nReplayOpen >= 0 ? nReplayOpen : sessions.front().m_nStart;
        const LONG nDay = SimIsTradingDay(nToday) && nMinute >= nOpen ? nToday : SimPrevTradingDay(nToday);
        *pStart = SimUtcMillis(nDay, nOpen * 60000LL);
    }
    if (m_nReached > *pStart && SimLocalDate(m_nReached) == SimLocalDate(*pStart))
        *pStart = m_nReached;
}
