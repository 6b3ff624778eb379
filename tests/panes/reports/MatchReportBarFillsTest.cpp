// The match report bar of a main window against the brokerage test service:
// the fills of the login's trade accounts reach it from the service's own
// reports, however late it is shown and whatever accounts its settings list.
#include "frame/MainFrame.h"
#include "html/MatchReportBarHost.h"
#include "outside/MUSProxy/MUSSession.h"
#include "outside/ZKProxy2/ZKObj.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKReportWatcher.h"
#include "outside/ZKProxy2/ZKTSObject.h"
#include "outside/simmarket/SimCalendar.h"
#include "panes/reports/MatchReportBarData.h"
#include "panes/reports/MatchReportBarWnd.h"
#include "panes/reports/MatchReportListWnd.h"
#include "platform/core/Clock.h"
#include "outside/simmarket/SimMsgRecords.h"
#include "servers/MgrMsg.h"
#include "servers/MsgSymbol.h"
#include "tests/trade/editions/HoldingViewFixture.h"
#include "tests/trade/reports/TradeUserSteps.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace {

class MatchReportBarFillsTest : public CHoldingViewTest {
protected:
    std::string ServiceValues() const override { return "ReportPoll=1\n"; }
    void SetUp() override
    {
        CHoldingViewTest::SetUp();
        LONGLONG nOpen = 0;
        ASSERT_TRUE(SimParseLocalMinute("202612281000", &nOpen));
        m_session.Sim().Market().SetClock(nOpen, 0);
        {
            CMUSSession& session = CMUSSession::Get();
            std::lock_guard<std::mutex> guard(session.m_lock);
            session.StartSession("u1");
        }
        LogIn();
        // The watcher's first round takes the book as it stands and reports nothing of it.
        CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
        auto* pObject = dynamic_cast<CZKTSObject*>(object.Get());
        ASSERT_NE(pObject, nullptr);
        for (int i = 0; i < 1000 && CZKReportWatcher::RoundsOf(pObject) < 1; ++i) {
            CProcessClock::Advance(100000);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_GE(CZKReportWatcher::RoundsOf(pObject), 1);
        reporttest::AnnounceTradeUser({ kAccount });
        ASSERT_NE(OpenTradeFrame("MatchReportBarFillsTest"), nullptr);
        // The login's trade type, one of match reports.
        m_pStockMgr->UpdateTradeType();
        // The hub's window, and the quote login's hand-over of the message server's records to it.
        ASSERT_TRUE(m_pStockMgr->Create(m_pFrame, 0xE901));
        GetMgrMsg()->AddNotifyWnd(WM_ZUL_MESSAGEDATA, m_pStockMgr->GetSafeHwnd());
        // The trading service's channel tells the message manager of new records.
        if (GetMgrMsg()->GetSafeHwnd() == NULL) {
            ASSERT_TRUE(GetMgrMsg()->CreateEx(0, AfxRegisterWndClass(0), "msg", WS_POPUP, 0, 0, 0, 0, NULL, NULL));
        }
        ASSERT_TRUE(ZKMInit(GetMgrMsg()->GetSafeHwnd(), GetMgrMsg()));
    }
    void TearDown() override
    {
        GetMgrMsg()->RemoveNotifyWnd(WM_ZUL_MESSAGEDATA, m_pStockMgr->GetSafeHwnd());
        CloseTradeFrame();
        ZKFini();
        CSimMsgRecords::Get().Clear();
        reporttest::ForgetTradeServices();
        {
            CMUSSession& session = CMUSSession::Get();
            std::lock_guard<std::mutex> guard(session.m_lock);
            session.EndSession();
        }
        CHoldingViewTest::TearDown();
    }

    CMatchReportBarWnd* Bar() { return m_pFrame->GetMatchReportBar()->GetReportBarWnd(); }
    INT_PTR Lines() { return Bar()->GetList()->GetLines().GetCount(); }
    // The service's reports of the account held by the message server, as the report watcher's rounds come.
    bool WaitForReports(long nReports)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (CSimMsgRecords::Get().GetCount("RPT", kAccount) < nReports && std::chrono::steady_clock::now() < deadline) {
            CProcessClock::Advance(100000);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return CSimMsgRecords::Get().GetCount("RPT", kAccount) >= nReports;
    }
    int Subscribers()
    {
        CMsgSymbol* pSymbol = GetMgrMsg()->GetMsgSymbol("RPT", kAccount);
        return pSymbol != nullptr ? pSymbol->GetRefCount() : 0;
    }
    // The main window's settings of the bar with these accounts, applied.
    void ListAccounts(std::initializer_list<const char*> accounts)
    {
        CStringArray listed;
        for (const char* psz : accounts)
            listed.Add(psz);
        auto* pData = dynamic_cast<CMatchReportBarData*>(m_pFrame->GetMatchReportBarData());
        ASSERT_NE(pData, nullptr);
        pData->SetBID(MUS_SIM_VEX_BRANCH);
        pData->SetAccounts(&listed);
    }
};

} // namespace

// Shown after the login, the bar lists the fills the service reported of
// the accounts it may: with no account chosen those of the login's
// accounts, with the user's account chosen its own, and none of an account
// the user does not hold.
TEST_F(MatchReportBarFillsTest, ABarShownAfterTheLoginListsTheFillsOfTheLoginsAccounts)
{
    const struct {
        const char* pszName;
        std::initializer_list<const char*> accounts;
        bool bListed;
    } cases[] = {
        { "none chosen", {}, true },
        { "another's chosen", { "0099999" }, false },
        { "his chosen", { kAccount }, true },
        { "his and another's chosen", { "0099999", kAccount }, true },
    };
    BuyAtMarket();
    ASSERT_TRUE(WaitForReports(3)) << "the order's report, its fill's and the fill's text";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        ListAccounts(c.accounts);
        m_pFrame->GetMatchReportBar()->ShowReportBar();
        ASSERT_TRUE(Bar()->IsInitialized());
        PumpUntilIdle();
        EXPECT_EQ(Lines() == 1, c.bListed) << Lines();
        EXPECT_EQ(Subscribers() == 1, c.bListed) << Subscribers();
    }
}
