#include "outside/ZNProxy/ZNDataSeries.h"

#include "outside/ZNProxy/ZNServer.h"
#include "outside/simmarket/SimCalendar.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <mutex>

namespace {

// The series of the market the feed runs, made again when the market is.
struct CSeriesHolder {
    std::mutex m_lock;
    std::shared_ptr<CSimMarket> m_pMarket;
    std::shared_ptr<CSimDataSeries> m_pSeries;
};

CSeriesHolder& Holder()
{
    static CSeriesHolder holder;
    return holder;
}

struct CRequest {
    std::shared_ptr<CSimMarket> m_pMarket;
    std::shared_ptr<CSimDataSeries> m_pSeries;
    int m_nSymbol = -1;
    LONGLONG m_nNow = 0;
    LONG m_nToday = 0;
};

BOOL Open(LPCSTR pszCode, CRequest& request)
{
    if (pszCode == nullptr)
        return FALSE;
    CZNServer& server = CZNServer::Get();
    {
        auto lock = server.Lock();
        if (!server.Feed().IsOpen())
            return FALSE;
        request.m_nSymbol = server.Symbols().FindSymbol(pszCode);
        request.m_pMarket = server.Feed().SharedMarket();
        request.m_nNow = server.Clock().Now();
    }
    if (request.m_nSymbol < 0 || !request.m_pMarket)
        return FALSE;
    request.m_nToday = SimLocalDate(request.m_nNow);
    CSeriesHolder& holder = Holder();
    std::lock_guard<std::mutex> guard(holder.m_lock);
    if (holder.m_pMarket != request.m_pMarket) {
        holder.m_pSeries = std::make_shared<CSimDataSeries>(*request.m_pMarket);
        holder.m_pMarket = request.m_pMarket;
    }
    request.m_pSeries = holder.m_pSeries;
    return TRUE;
}

BOOL Today(const CRequest& request, int nSeries, LPCSTR pszName, CSimSeriesRecord& record)
{
    const CSimInstrument& instrument = request.m_pMarket->GetInstrument(request.m_nSymbol);
    if (!CSimDataSeries::IsAfterClose(nSeries))
        return request.m_pSeries->GetDaySoFar(nSeries, request.m_nSymbol, pszName, request.m_nToday, request.m_nNow,
            record);
    if (request.m_nNow < CSimDataSeries::CloseOf(instrument, request.m_nToday))
        return FALSE;
    std::vector<CSimSeriesRecord> day;
    if (!request.m_pSeries->GetDays(nSeries, request.m_nSymbol, pszName, request.m_nToday, request.m_nToday, day) ||
        day.empty())
        return FALSE;
    record = day.back();
    return TRUE;
}

} // namespace

BOOL ZNGetDataSeries(LPCSTR pszCode, int nSeries, LPCSTR pszName, int nDate, int nCount,
    std::vector<CSimSeriesRecord>& records)
{
    records.clear();
    CRequest request;
    if (nCount <= 0 || !Open(pszCode, request))
        return FALSE;
    const LONG last = nDate > 0 ? std::min<LONG>(nDate, request.m_nToday) : request.m_nToday;
    const LONG historyEnd = last >= request.m_nToday ? SimAddDays(request.m_nToday, -1) : last;
    // Trading days are about five in seven; holidays take a few more.
    const LONG from = std::max(request.m_pMarket->GetAnchor(), SimAddDays(historyEnd, -(nCount / 5 * 7 + 15)));
    if (!request.m_pSeries->GetDays(nSeries, request.m_nSymbol, pszName, from, historyEnd, records))
        return FALSE;
    CSimSeriesRecord today;
    if (last >= request.m_nToday && Today(request, nSeries, pszName, today))
        records.push_back(today);
    if (records.size() > static_cast<size_t>(nCount))
        records.erase(records.begin(), records.end() - nCount);
    return TRUE;
}

BOOL ZNGetDataSeriesNow(LPCSTR pszCode, int nSeries, LPCSTR pszName, CSimSeriesRecord& record)
{
    CRequest request;
    return Open(pszCode, request) && request.m_pSeries->Covers(nSeries, request.m_nSymbol) &&
           Today(request, nSeries, pszName, record);
}

BOOL ZNGetDataSeriesMinutes(LPCSTR pszCode, int nSeries, std::vector<CSimSeriesRecord>& records)
{
    records.clear();
    CRequest request;
    return Open(pszCode, request) &&
           request.m_pSeries->GetMinutes(nSeries, request.m_nSymbol, request.m_nToday, request.m_nNow, records);
}

BOOL ZNGetOpenInterest(LPCSTR pszCode, int* pnContracts)
{
    const int kOpenInterestSeries = 22;
    CSimSeriesRecord record;
    std::vector<CSimSeriesRecord> days;
    if (!ZNGetDataSeriesNow(pszCode, kOpenInterestSeries, nullptr, record)) {
        if (!ZNGetDataSeries(pszCode, kOpenInterestSeries, nullptr, 0, 1, days) || days.empty())
            return FALSE;
        record = days.back();
    }
    *pnContracts = static_cast<int>(std::lround(std::min(record.m_dValue[0], static_cast<double>(INT_MAX))));
    return TRUE;
}

BOOL ZNGetPrevDayVolume(LPCSTR pszCode, LONG nDate, int* pnVolume)
{
    CRequest request;
    CSimBar bar;
    if (nDate <= 0 || !Open(pszCode, request)
        || !request.m_pMarket->GetDailyBar(request.m_nSymbol, SimPrevTradingDay(nDate), bar))
        return FALSE;
    *pnVolume = static_cast<int>(std::min<LONGLONG>(bar.m_nVolume, INT_MAX));
    return TRUE;
}

BOOL ZNGetInfoList(int nList, std::vector<CSimInfoEntry>& entries)
{
    entries.clear();
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    if (!server.Feed().IsOpen())
        return FALSE;
    for (const CSimInfoEntry& entry : server.Feed().Market().GetUniverse().m_infoEntries) {
        if (entry.m_nList == nList)
            entries.push_back(entry);
    }
    return !entries.empty();
}
