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
    CZKDates& dates = Dates();
    std::lock_guard<std::mutex> guard(dates.m_lock);
    auto service = dates.m_services.find(pszTSID);
    if (service == dates.m_services.end())
        return FALSE;
    auto it = service->second.tdates.find(nTradeType);
    if (it == service->second.tdates.end())
        return FALSE;
    *pDate = it->second;
    return TRUE;
}

BOOL ZKSimGetID2SubTT(LPCSTR pszTSID, LPCSTR pszID, int* pnTradeType, int* pnSubTT)
{
    if (!HasID(pszTSID) || !HasID(pszID) || pnTradeType == NULL || pnSubTT == NULL)
        return FALSE;
    CZKDates& dates = Dates();
    std::lock_guard<std::mutex> guard(dates.m_lock);
    auto service = dates.m_services.find(pszTSID);
    if (service == dates.m_services.end())
        return FALSE;
    auto it = service->second.idToSubTT.find(pszID);
    if (it == service->second.idToSubTT.end())
        return FALSE;
    *pnTradeType = it->second.first;
    *pnSubTT = it->second.second;
    return TRUE;
}

BOOL ZKSimGetSubTT2Session(LPCSTR pszTSID, int nSubTT, int* pnSession)
{
    if (!HasID(pszTSID) || pnSession == NULL)
        return FALSE;
    CZKDates& dates = Dates();
    std::lock_guard<std::mutex> guard(dates.m_lock);
    auto service = dates.m_services.find(pszTSID);
    if (service == dates.m_services.end())
        return FALSE;
    auto it = service->second.subTTToSession.find(nSubTT);
    if (it == service->second.subTTToSession.end())
        return FALSE;
    *pnSession = it->second;
    return TRUE;
}
