/*
 * Answers two questions from the running quote server: which sector rows its market has, and what
 * part of a base volume one symbol traded. Both calls take the server's lock and return FALSE
 * while the feed is not open. Today's share comes from the quote book under that lock. The
 * previous trading day's comes from daily bars read after the lock is released, through a
 * process-wide cache with its own mutex.
 */
#include "outside/ZNProxy/ZNSectors.h"

#include "outside/ZNProxy/ZNServer.h"
#include "outside/simmarket/SimCalendar.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace {

// The base symbols of an exchange; none for one without.
std::vector<int> BaseSymbolsOf(const CZNSymbols& symbols, const CString& strExchange)
{
    std::vector<const char*> codes;
    if (strExchange == "TWSE")
        codes = {"TSE.TW"};
    else if (strExchange == "TPEx")
        codes = {"OTC.TW"};
    else if (strExchange == "HKEX")
        codes = {"HSI.HK"};
    else if (strExchange == "SSE" || strExchange == "SZSE")
        codes = {"000001.SH", "399106.SZ"};
    std::vector<int> bases;
    for (const char* pszCode : codes) {
        const int nSymbol = symbols.FindSymbol(pszCode);
        // One missing base gives no bases at all, since a share against only part of the sum would
        // come out too large.
        if (nSymbol < 0)
            return {};
        bases.push_back(nSymbol);
    }
    return bases;
}

// A day's volume does not change once the day is over: the day before's
// shares are kept per market, symbol and date.
struct CPreviousShares {
    std::mutex m_lock;
    std::map<std::pair<std::pair<const CSimMarket*, int>, LONG>, double> m_shares;
};

CPreviousShares& PreviousShares()
{
    static CPreviousShares shares;
    return shares;
}

double PreviousShare(CSimMarket& market, int nSymbol, const std::vector<int>& bases, LONG nDate)
{
    CPreviousShares& cache = PreviousShares();
    const auto key = std::make_pair(std::make_pair(&market, nSymbol), nDate);
    {
        std::lock_guard<std::mutex> guard(cache.m_lock);
        const auto found = cache.m_shares.find(key);
        if (found != cache.m_shares.end())
            return found->second;
    }
    // -1 stands for no share: no bar for the symbol, or base volumes that sum to 0. It is cached
    // like a real result, and the caller turns it into FALSE.
    double dShare = -1;
    CSimBar bar;
    if (market.GetDailyBar(nSymbol, nDate, bar)) {
        const double dVolume = static_cast<double>(bar.m_nVolume);
        double dBase = 0;
        for (int nBase : bases) {
            CSimBar baseBar;
            if (market.GetDailyBar(nBase, nDate, baseBar))
                dBase += static_cast<double>(baseBar.m_nVolume);
        }
        if (dBase > 0)
            dShare = dVolume / dBase;
    }
    // The bars were read without this lock, so two threads may work out the same share; emplace
    // then keeps the first entry.
    std::lock_guard<std::mutex> guard(cache.m_lock);
    // Past 4096 entries the cache starts again empty, which costs only recomputing.
    if (cache.m_shares.size() > 4096)
        cache.m_shares.clear();
    cache.m_shares.emplace(key, dShare);
    return dShare;
}

} // namespace

BOOL ZNGetMoneyFlow(std::vector<CSimSectorRow>& rows)
{
    rows.clear();
    CZNServer& server = CZNServer::Get();
    auto lock = server.Lock();
    if (!server.Feed().IsOpen())
        return FALSE;
    rows = server.Feed().Market().GetUniverse().m_sectors;
    return !rows.empty();
}

BOOL ZNGetVolumeShare(LPCSTR pszCode, BOOL bToday, double* pdShare)
{
    if (pszCode == nullptr || pdShare == nullptr)
        return FALSE;
    *pdShare = -1;
    CZNServer& server = CZNServer::Get();
    std::shared_ptr<CSimMarket> pMarket;
    std::vector<int> bases;
    int nSymbol = -1;
    LONG nToday = 0;
    {
        auto lock = server.Lock();
        if (!server.Feed().IsOpen())
            return FALSE;
        nSymbol = server.Symbols().FindSymbol(pszCode);
        if (nSymbol < 0 || !server.Book().IsListed(nSymbol))
            return FALSE;
        bases = BaseSymbolsOf(server.Symbols(), server.Feed().Market().GetInstrument(nSymbol).m_strExchange);
        if (bases.empty())
            return FALSE;
        if (bToday) {
            int values[ZNF_COUNT];
            int nDate = 0;
            if (!server.Book().GetQuoteValues(nSymbol, values, &nDate) || values[ZNF_TOTALVOLUME] == ZN_NOVALUE)
                return FALSE;
            // Copied out because the loop reads each base's quote into the same array. A volume of
            // 50 against bases of 3000 and 2000 gives 1.0 here, where the previous day's path
            // would give 0.01.
            const int nVolume = values[ZNF_TOTALVOLUME];
            double dBase = 0;
            for (int nBase : bases) {
                if (server.Book().GetQuoteValues(nBase, values, &nDate) && values[ZNF_TOTALVOLUME] != ZN_NOVALUE)
                    dBase += values[ZNF_TOTALVOLUME];
            }
            if (dBase <= 0)
                return FALSE;
            *pdShare = 100.0 * nVolume / dBase;
            return TRUE;
        }
        // The shared pointer keeps the market alive once the lock is gone, so the bars can be read
        // without holding up the server.
        pMarket = server.Feed().SharedMarket();
        nToday = SimLocalDate(server.Clock().Now());
    }
    *pdShare = PreviousShare(*pMarket, nSymbol, bases, SimPrevTradingDay(nToday));
    return *pdShare >= 0;
}
