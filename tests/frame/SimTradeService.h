// One trade service "SIM1" of the test brokerage, listed in the user's
// configuration, known to the trade connection manager and made active.
#pragma once

#include "app/GlobalServices.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/muTrade/DealMgr.h"
#include "servers/MgrZK2.h"
#include "trade/TradeSvcMuc2.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

inline void UseSimTradeService()
{
    const std::string strConfig = std::string(getenv("ZUL_HOME")) + "/Config";
    std::filesystem::create_directories(strConfig);
    std::ofstream(strConfig + "/TradeService.ini") << "[TradeService]\nCount=1\n[TS0]\nID=SIM1\nName=Broker one\n";
    ASSERT_TRUE(ZKPInit(NULL, "ZKProxy2", 1));
    GetMgrZK()->AddService(new CTradeSvcMuc2("SIM1", "Broker one"));
    ASSERT_TRUE(DealMgr()->SetActService(0));
}
