// One trade service "SIM1" of the test brokerage, listed in the user's
// configuration, known to the trade connection manager and made active.
#pragma once

#include "app/GlobalServices.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/muTrade/DealMgr.h"
#include "platform/kernel/AppPaths.h"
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

// The manager started as at a login over SIM1, listed with strValues more
// "Key=value" lines: its window, the proxy, its services and SIM1's object,
// active. Empty when a step fails.
inline CTSPtr<ITSObject> StartSimTradeManager(CWnd* pParent, const std::string& strValues)
{
    // The proxy reads its list from this test's home, not an earlier one's.
    ZulResetAppPaths();
    const std::string strConfig = std::string(getenv("ZUL_HOME")) + "/Config";
    std::filesystem::create_directories(strConfig);
    std::ofstream(strConfig + "/TradeService.ini")
        << "[TradeService]\nCount=1\n[TS0]\nID=SIM1\nName=Broker one\n" << strValues;
    CTSPtr<ITSObject> pObject;
    if (GetMgrZK()->GetSafeHwnd() != nullptr || !GetMgrZK()->InitPos(pParent)
        || GetMgrZK()->FindServiceIndex("SIM1") != 0 || !ZKPGetTSObject("SIM1", &pObject, NULL))
        return CTSPtr<ITSObject>();
    GetMgrZK()->GetService(0)->SetTSObject(pObject.Get());
    return DealMgr()->SetActService(0) ? pObject : CTSPtr<ITSObject>();
}
