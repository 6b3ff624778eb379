// A trade service listed in this test's home with the two markets its
// symbols carry (".TW" and ".TF"), started in the trading proxy. FALSE
// when the proxy does not start; ZKPFini ends it.
#pragma once

#include "outside/ZKProxy2/ZKProxy2.h"
#include "platform/kernel/AppPaths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

inline bool ListMarketService(const char* pszTSID)
{
    const std::string strConfig = std::string(getenv("ZUL_HOME")) + "/Config";
    std::filesystem::create_directories(strConfig);
    ZulResetAppPaths();
    std::ofstream(strConfig + "/TradeService.ini") << "[TradeService]\nCount=1\n[TS0]\nID=" << pszTSID
                                                   << "\nName=Broker one\nMarkets=TW:上市;TF:期貨選擇權\n";
    return ZKPInit(NULL, "ZKProxy2", 1) != 0;
}
