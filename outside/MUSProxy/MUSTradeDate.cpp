// Trade dates of the trade services: what the trade side set, else the
// simulated market's calendar.
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSSession.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/core/Clock.h"

#include <cstring>

namespace {

CString DateKey(LPCSTR pszTSID, int nDateKind)
{
    CString key;
    key.Format("%s\x01%d", pszTSID, nDateKind);
    return key;
}

int32_t LocalMidnight(LONG date)
{
    return static_cast<int32_t>(SimUtcMillis(date, 0) / 1000);
}

}

BOOL MUSGetTDate(LPCSTR pszTSID, int nDateKind, MUS_TDATE* pDate, LPCSTR)
{
    if (pDate == NULL)
        return FALSE;
    memset(pDate, 0, sizeof *pDate);
    if (pszTSID == NULL || *pszTSID == '\0')
        return FALSE;
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    if (!session.IsKnownService(pszTSID))
        return FALSE;
    auto it = session.m_tradeDates.find(DateKey(pszTSID, nDateKind));
    if (it != session.m_tradeDates.end()) {
        *pDate = it->second;
        return TRUE;
    }
    LONG today = SimLocalDate(CProcessClock::WallMicros() / 1000);
    LONG tradeDate = SimIsTradingDay(today) ? today : SimPrevTradingDay(today);
    pDate->nTDate = LocalMidnight(tradeDate);
    pDate->nPrevTDate = LocalMidnight(SimPrevTradingDay(tradeDate));
    return TRUE;
}

BOOL MUSSetTDate(LPCSTR pszTSID, int nDateKind, const MUS_TDATE* pDate)
{
    if (pszTSID == NULL || *pszTSID == '\0' || pDate == NULL)
        return FALSE;
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    if (!session.IsKnownService(pszTSID))
        return FALSE;
    session.m_tradeDates[DateKey(pszTSID, nDateKind)] = *pDate;
    return TRUE;
}
