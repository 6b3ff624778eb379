// The trade user behind a query login, as the login server keeps him and as
// the main window hears of him: service KOR logged in with his accounts, his
// logout, and another user's login in his place.
#pragma once

#include "frame/MainFrame.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSSession.h"
#include "quotedata/StockMgr.h"
#include "trade/TradeMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <mutex>
#include <utility>

namespace reporttest {

inline const char kTradeService[] = "KOR";

// The service's login lists these accounts; the first call makes it known.
inline void AnnounceTradeUser(std::initializer_list<const char*> accounts)
{
    {
        CMUSSession& session = CMUSSession::Get();
        std::lock_guard<std::mutex> guard(session.m_lock);
        if (!session.IsKnownService(kTradeService))
            session.m_services.emplace_back(kTradeService, "Broker");
    }
    ASSERT_TRUE(MUSClearTSAccount(kTradeService));
    for (const char* pszID : accounts) {
        MUS_ACCOUNTINFO account {};
        account.nType = MUS_ACC_STOCK;
        strncpy(account.szTradeID, pszID, sizeof account.szTradeID - 1);
        ASSERT_TRUE(MUSAddTSAccount(kTradeService, &account));
    }
    ASSERT_TRUE(MUSSetTSStatus(kTradeService, 1));
}

// A person's securities and futures accounts, added to what the service
// announced under his login id.
inline void AnnounceTradePerson(const char* pszUID, const char* pszStock, const char* pszFutOpt)
{
    for (const auto& [nType, pszID] : { std::pair { MUS_ACC_STOCK, pszStock }, std::pair { MUS_ACC_FUTOPT, pszFutOpt } }) {
        MUS_ACCOUNTINFO account {};
        account.nType = nType;
        strncpy(account.szTradeID, pszID, sizeof account.szTradeID - 1);
        strncpy(account.szUID, pszUID, sizeof account.szUID - 1);
        ASSERT_TRUE(MUSAddTSAccount(kTradeService, &account));
    }
}

// The service logged out, and the login server's record of it to pFrame.
inline void LogOutTradeUser(CMainFrame* pFrame)
{
    ASSERT_TRUE(MUSClearTSAccount(kTradeService));
    ASSERT_TRUE(MUSSetTSStatus(kTradeService, 0));
    BYTE record[MUS_NOTIFY_RECORD_SIZE] = {};
    memcpy(record, kTradeService, sizeof kTradeService);
    pFrame->SendMessage(WM_ZUL_LOGINNOTIFY, MUS_NOTIFY_TSLOGIN, reinterpret_cast<LPARAM>(record));
}

// A user of these accounts logged in on the service, told to pFrame as the
// frame manager tells it after a login in place of the last user.
inline void LogInTradeUser(CMainFrame* pFrame, std::initializer_list<const char*> accounts)
{
    AnnounceTradeUser(accounts);
    pFrame->SendMessage(WM_ZUL_TRADELOGGEDIN, 0, reinterpret_cast<LPARAM>(kTradeService));
}

// The two ways a trade user leaves: his logout, and a login in his place.
struct CUserLeaving {
    const char* pszName;
    void (*pfnLeave)(CMainFrame* pFrame);
};
inline const CUserLeaving kUserLeavings[] = {
    { "logout", [](CMainFrame* pFrame) { LogOutTradeUser(pFrame); } },
    { "another user", [](CMainFrame* pFrame) { LogInTradeUser(pFrame, { "0099999" }); } },
};

// No service is known any more.
inline void ForgetTradeServices()
{
    CMUSSession& session = CMUSSession::Get();
    std::lock_guard<std::mutex> guard(session.m_lock);
    session.m_services.clear();
    session.m_tsAccounts.clear();
}

} // namespace reporttest
