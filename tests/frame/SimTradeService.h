// One trade service "SIM1" of the test brokerage, listed in the user's
// configuration, known to the trade connection manager and made active.
#pragma once

#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/muTrade/DealMgr.h"
#include "platform/kernel/AppPaths.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "servers/MgrZK2.h"
#include "servers/ServerModules.h"
#include "trade/RUVUidList.h"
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

// The manager, the identities and the proxy StartSimTradeManager started
// ended again.
inline void StopSimTradeManager()
{
    GetMgrZK()->TermPre();
    GetMgrZK()->DestroyWindow();
    GetRUVUidList()->RemoveAll();
    ZKPFini();
}

// The trading server's answer to a login of pszID over pObject; empty when
// a step fails.
inline CTSPtr<ITSResultLogin> SimServerLogin(ITSObject* pObject, const char* pszID, const char* pszPassword)
{
    ZKP_LOGIN_INFO info {};
    info.nTradeOnly = 1;
    ZKPPutText(info.szAccount, sizeof info.szAccount, pszID);
    ZKPPutText(info.szPassword, sizeof info.szPassword, pszPassword);
    CTSPtr<ITSRequest> request;
    CTSPtr<ITSResult> result;
    CTSPtr<ITSResultLogin> login;
    if (ZKPRequest_Login(pObject, &request, &info) == 1 && request->CallSync() >= 0 && request->GetResult(&result)
        && result)
        ZKPResult_Login(result.Get(), &login);
    return login;
}
