// The trading-server layer's copy of the trade dates and the sub trade-type
// maps of each service.
#include "outside/ZKProxy2/ZKObj.h"

#include <map>
#include <mutex>
#include <utility>

namespace {

struct CZKServiceDates {
    std::map<int, ZK_TDATE> tdates;
    std::map<CString, std::pair<int, int>> idToSubTT;
    std::map<int, int> subTTToSession;
};

struct CZKDates {
    std::mutex m_lock;
    std::map<CString, CZKServiceDates> m_services;
};

CZKDates& Dates()
{
    static CZKDates s_dates;
    return s_dates;
}

BOOL HasID(LPCSTR pszText)
{
    return pszText != NULL && *pszText != '\0';
}

// The value a service keeps under key in one of its maps; FALSE when the
// service or the key has none.
template <class Map>
BOOL FindServiceValue(LPCSTR pszTSID, Map CZKServiceDates::*pMap, const typename Map::key_type& key,
    typename Map::mapped_type* pValue)
{
    CZKDates& dates = Dates();
    std::lock_guard<std::mutex> guard(dates.m_lock);
    auto service = dates.m_services.find(pszTSID);
    if (service == dates.m_services.end())
        return FALSE;
    const Map& values = service->second.*pMap;
    auto it = values.find(key);
    if (it == values.end())
        return FALSE;
    *pValue = it->second;
    return TRUE;
}

}

BOOL ZKSetTDate(LPCSTR pszTSID, int nTradeType, const ZK_TDATE* pDate)
{
    if (!HasID(pszTSID) || pDate == NULL)
        return FALSE;
    CZKDates& dates = Dates();
    std::lock_guard<std::mutex> guard(dates.m_lock);
    dates.m_services[pszTSID].tdates[nTradeType] = *pDate;
    return TRUE;
}

BOOL ZKTDateClearSubTTMap(LPCSTR pszTSID)
{
    if (!HasID(pszTSID))
        return FALSE;
    CZKDates& dates = Dates();
    std::lock_guard<std::mutex> guard(dates.m_lock);
    auto it = dates.m_services.find(pszTSID);
    if (it != dates.m_services.end()) {
        it->second.idToSubTT.clear();
        it->second.subTTToSession.clear();
    }
    return TRUE;
}

BOOL ZKSetID2SubTT(LPCSTR pszTSID, LPCSTR pszID, int nTradeType, int nSubTT)
{
    if (!HasID(pszTSID) || !HasID(pszID))
        return FALSE;
    CZKDates& dates = Dates();
    std::lock_guard<std::mutex> guard(dates.m_lock);
    dates.m_services[pszTSID].idToSubTT[pszID] = { nTradeType, nSubTT };
    return TRUE;
}

BOOL ZKSetSubTT2Session(LPCSTR pszTSID, int nSubTT, int nSession)
{
    if (!HasID(pszTSID))
        return FALSE;
    CZKDates& dates = Dates();
    std::lock_guard<std::mutex> guard(dates.m_lock);
    dates.m_services[pszTSID].subTTToSession[nSubTT] = nSession;
    return TRUE;
}

BOOL ZKSimGetTDate(LPCSTR pszTSID, int nTradeType, ZK_TDATE* pDate)
{
    if (!HasID(pszTSID) || pDate == NULL)
        return FALSE;
    return FindServiceValue(pszTSID, &CZKServiceDates::tdates, nTradeType, pDate);
}

BOOL ZKSimGetID2SubTT(LPCSTR pszTSID, LPCSTR pszID, int* pnTradeType, int* pnSubTT)
{
    if (!HasID(pszTSID) || !HasID(pszID) || pnTradeType == NULL || pnSubTT == NULL)
        return FALSE;
    std::pair<int, int> value;
    if (!FindServiceValue(pszTSID, &CZKServiceDates::idToSubTT, pszID, &value))
        return FALSE;
    *pnTradeType = value.first;
    *pnSubTT = value.second;
    return TRUE;
}

BOOL ZKSimGetSubTT2Session(LPCSTR pszTSID, int nSubTT, int* pnSession)
{
    if (!HasID(pszTSID) || pnSession == NULL)
        return FALSE;
    return FindServiceValue(pszTSID, &CZKServiceDates::subTTToSession, nSubTT, pnSession);
}
