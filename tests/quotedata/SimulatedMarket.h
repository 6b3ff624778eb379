// The simulated market behind the quote library, at a fixed trading hour
// with its clock stopped, for tests of what reads quotes and symbols.
#pragma once

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimMarket.h"
#include "outside/simmarket/SimUniverse.h"

#include <string>
#include <vector>

namespace zultest {

inline BOOL StartSimulatedMarket()
{
    ZNSimConfigure(7, SimUtcMillis(20240614, 10 * 3600000LL), 0);
    ZNConnectionInfo info {"sim:", "sim:", 0, 0, 0, 30, "ZUL", 0, ""};
    return ZNInit(nullptr, "", "ZN", "1") && ZNRTConnect(&info);
}

// The day's first headline of the market of that seed and its symbol's code;
// FALSE for a day without news.
inline BOOL FindFirstNews(ULONGLONG nSeed, LONG nDay, CSimNews* pNews, std::string* pCode)
{
    CSimUniverse universe;
    std::string strError;
    if (!universe.LoadDefault(&strError))
        return FALSE;
    CSimMarket market(universe, nSeed, nDay);
    std::vector<CSimNews> news;
    market.GetNews(nDay, news);
    if (news.empty())
        return FALSE;
    *pNews = news.front();
    *pCode = market.GetInstrument(pNews->m_nSymbol).m_strCode.GetString();
    return TRUE;
}

} // namespace zultest
