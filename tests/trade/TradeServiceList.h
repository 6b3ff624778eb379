// The trade services of this test's home, listed in its Config folder as
// the program's own list is, and started in the trading proxy. False when
// the proxy does not start; ZKPFini ends it.
#pragma once

#include "outside/ZKProxy2/ZKProxy2.h"
#include "platform/kernel/AppPaths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// strEntries: the "[TS0]" sections and their lines.
inline bool ListTradeServices(int nCount, const std::string& strEntries)
{
    const std::string strConfig = std::string(getenv("ZUL_HOME")) + "/Config";
    std::filesystem::create_directories(strConfig);
    ZulResetAppPaths();
    std::ofstream(strConfig + "/TradeService.ini") << "[TradeService]\nCount=" << nCount << "\n" << strEntries;
    return ZKPInit(NULL, "ZKProxy2", 1) != 0;
}

// One service with the two markets its symbols carry (".TW" and ".TF").
inline bool ListMarketService(const char* pszTSID)
{
    return ListTradeServices(1, std::string("[TS0]\nID=") + pszTSID + "\nName=Broker one\nMarkets=TW:上市;TF:期貨選擇權\n");
}
