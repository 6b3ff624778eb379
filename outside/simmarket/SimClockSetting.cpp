#include "outside/simmarket/SimClockSetting.h"

#include "outside/simmarket/SimCalendar.h"
#include "platform/kernel/PrivateProfile.h"

#include <cstdlib>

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

void CSimClockSetting::Choose(LONGLONG nNow, const std::vector<CSimSession>& sessions, LONGLONG* pStart,
                              double* pSpeed) const
{
    *pSpeed = m_dSpeed;
    if (m_nStart != 0) {
        *pStart = m_nStart;
        return;
    }
    const LONG nToday = SimLocalDate(nNow);
    const LONGLONG nMinute = SimLocalMillisOfDay(nNow) / 60000;
    BOOL bInSession = FALSE;
    for (const CSimSession& session : sessions)
        bInSession = bInSession || (nMinute >= session.m_nStart && nMinute < session.m_nEnd);
    bInSession = bInSession && SimIsTradingDay(nToday);
    if (m_bWall || sessions.empty() || (bInSession && m_dSpeed == 1)) {
        *pStart = 0;
        *pSpeed = 1;
        return;
    }
    if (bInSession) {
        *pStart = nNow;
        return;
    }
    // The latest open that is not still to come.
    const int nOpen = sessions.front().m_nStart;
    const LONG nDay = SimIsTradingDay(nToday) && nMinute >= nOpen ? nToday : SimPrevTradingDay(nToday);
    *pStart = SimUtcMillis(nDay, nOpen * 60000LL);
}
