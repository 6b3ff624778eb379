// Trade dates of the trade services: what the trade side set, else the
// simulated market's calendar.
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSSession.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/core/Clock.h"

#include <cstring>
#include <mutex>
#include <utility>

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

// The value a service's sub trade-type maps keep under key; FALSE when the
// service or the key has none.
template <class Map>
BOOL FindSubTTValue(LPCSTR pszTSID, Map CMUSSession::CSubTTMaps::*pMap, const typename Map::key_type& key,
    typename Map::mapped_type* pValue)
{
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    auto maps = session.m_subTTMaps.find(pszTSID);
    if (maps == session.m_subTTMaps.end())
        return FALSE;
    const Map& values = maps->second.*pMap;
    auto it = values.find(key);
    if (it == values.end())
        return FALSE;
    *pValue = it->second;
    return TRUE;
}

// Keeps a known service's date of one kind in the session's map.
template <class Map>
BOOL StoreDate(LPCSTR pszTSID, int nKind, Map CMUSSession::*pMap, const typename Map::mapped_type* pDate)
{
    if (pszTSID == NULL || *pszTSID == '\0' || pDate == NULL)
        return FALSE;
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    if (!session.IsKnownService(pszTSID))
        return FALSE;
    (session.*pMap)[DateKey(pszTSID, nKind)] = *pDate;
    return TRUE;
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
    return StoreDate(pszTSID, nDateKind, &CMUSSession::m_tradeDates, pDate);
}

BOOL MUSSetAccTDate(LPCSTR pszTSID, int nAccType, const MUS_ACCTDATE* pDate)
{
    return StoreDate(pszTSID, nAccType, &CMUSSession::m_accTDates, pDate);
}

BOOL MUSGetAccTDate(LPCSTR pszTSID, int nAccType, MUS_ACCTDATE* pDate)
{
    if (pszTSID == NULL || pDate == NULL)
        return FALSE;
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    auto it = session.m_accTDates.find(DateKey(pszTSID, nAccType));
    if (it == session.m_accTDates.end())
        return FALSE;
    *pDate = it->second;
    return TRUE;
}

BOOL MUSClearTDateSubTTMap(LPCSTR pszTSID)
{
    if (pszTSID == NULL || *pszTSID == '\0')
        return FALSE;
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    if (!session.IsKnownService(pszTSID))
        return FALSE;
    session.m_subTTMaps.erase(pszTSID);
    return TRUE;
}

BOOL MUSSetID2SubTT(LPCSTR pszTSID, LPCSTR pszID, int nTradeType, int nSubTT)
{
    if (pszTSID == NULL || *pszTSID == '\0' || pszID == NULL || *pszID == '\0')
        return FALSE;
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    if (!session.IsKnownService(pszTSID))
        return FALSE;
    session.m_subTTMaps[pszTSID].idToSubTT[pszID] = { nTradeType, nSubTT };
    return TRUE;
}

BOOL MUSGetID2SubTT(LPCSTR pszTSID, LPCSTR pszID, int* pnTradeType, int* pnSubTT)
{
    if (pszTSID == NULL || pszID == NULL || pnTradeType == NULL || pnSubTT == NULL)
        return FALSE;
    std::pair<int, int> value;
    if (!FindSubTTValue(pszTSID, &CMUSSession::CSubTTMaps::idToSubTT, pszID, &value))
        return FALSE;
    *pnTradeType = value.first;
    *pnSubTT = value.second;
    return TRUE;
}

BOOL MUSSetSubTT2Session(LPCSTR pszTSID, int nSubTT, int nSession)
{
    if (pszTSID == NULL || *pszTSID == '\0')
        return FALSE;
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    if (!session.IsKnownService(pszTSID))
        return FALSE;
    session.m_subTTMaps[pszTSID].subTTToSession[nSubTT] = nSession;
    return TRUE;
}

BOOL MUSGetSubTT2Session(LPCSTR pszTSID, int nSubTT, int* pnSession)
{
    if (pszTSID == NULL || pnSession == NULL)
        return FALSE;
    return FindSubTTValue(pszTSID, &CMUSSession::CSubTTMaps::subTTToSession, nSubTT, pnSession);
}
