// The match report window on its page: the account it asks for, the data
// kind "MatchPage" chooses and steps through, one query at a time for a run
// of message notices, a full result that replaces the rows, a failed query
// start that does not stop the window, bands that leave the grid no room in
// a window too low for them, the orders the message server holds listed at
// the query login, and the query login ending with its trade user.
#include "trade/reports/ReportMatchWnd.h"

#include "base/AppRegConfig.h"
#include "frame/MainFrame.h"
#include "outside/MUSProxy/MUSSession.h"
#include "outside/ZKProxy2/ZKObj.h"
#include "outside/ZKProxy2/ZKReportText.h"
#include "outside/muSymbol/SymbolTableMgr.h"
#include "outside/simmarket/SimMsgRecords.h"
#include "platform/kit/XTPReportRecords.h"
#include "quotedata/StockMgr.h"
#include "servers/MgrMsg.h"
#include "servers/MsgSymbol.h"
#include "servers/ServerModules.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/quotedata/SimulatedMarket.h"
#include "tests/trade/reports/TradeUserSteps.h"
#include "trade/reports/MatchListData.h"
#include "trade/reports/ReportView.h"

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <vector>

namespace {

const char kAccount[] = "0012345";

CString Report(LPCTSTR lpszStatus, LPCTSTR lpszOrderNo, LPCTSTR lpszQuantity)
{
    CString text = ZKPReportHeader("RPT", kAccount);
    ZKPAppendReportItem(text, ZKM_RPT_STATUS, lpszStatus);
    ZKPAppendReportItem(text, ZKM_RPT_ORDERNO, lpszOrderNo);
    ZKPAppendReportItem(text, ZKM_RPT_SIDE, "B");
    ZKPAppendReportItem(text, ZKM_RPT_SYMBOL, "2330");
    ZKPAppendReportItem(text, ZKM_RPT_PRICE, "500");
    ZKPAppendReportItem(text, ZKM_RPT_QUANTITY, lpszQuantity);
    return text;
}

class ReportMatchWndTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        {
            CMUSSession& session = CMUSSession::Get();
            std::lock_guard<std::mutex> guard(session.m_lock);
            session.StartSession("u1");
        }
        g_pStockMgr = &m_hub;
        m_pFrame = new CMainFrame;
        ASSERT_TRUE(m_pFrame->CreateMain(0, "Main"));
        m_pFrame->SetQueryAccount(kAccount, "");
        m_pView = static_cast<CReportView*>(RUNTIME_CLASS(CReportView)->CreateObject());
        ASSERT_TRUE(m_pView->CreateEx(0, nullptr, "page", WS_CHILD | WS_VISIBLE, 0, 0, 800, 600, m_pFrame->m_hWnd, nullptr));
        CStringArray records;
        records.Add(Report(ZKM_RPT_ACCEPTED, "A001", "3000"));
        records.Add(Report(ZKM_RPT_FILLED, "A001", "1000"));
        ZKSimSetMsgRecords("RPT", kAccount, CSimMsgRecords::kDefaultRecordLength, records);
    }
    void TearDown() override
    {
        ZNMsgSetNotifyWnd(NULL);
        CSimMsgRecords::Get().Clear();
        m_pFrame->DestroyWindow();
        g_pStockMgr = NULL;
        {
            CMUSSession& session = CMUSSession::Get();
            std::lock_guard<std::mutex> guard(session.m_lock);
            session.EndSession();
        }
        CLanguagePackDesktop::TearDown();
    }

    CReportMatchWnd& Window() { return m_pView->GetReportWnd(); }
    // Logged in: the page shows the window, which starts; answers come to it.
    void Start()
    {
        m_pFrame->SetQueryLoggedIn(TRUE);
        m_pView->SendMessage(WM_QUERYLOGIN_SUCCEEDED, 0, 0);
        ZNMsgSetNotifyWnd(Window().GetSafeHwnd());
    }
    int Rows() { return Window().GetReport().GetRecords()->GetCount(); }
    LRESULT Notice(WPARAM nKind, LPCTSTR lpszKey = kAccount)
    {
        CMsgSymbol symbol(0, -1, "RPT", lpszKey, lpszKey, 0);
        return Window().SendMessage(0x478, nKind, reinterpret_cast<LPARAM>(&symbol));
    }

    CStockMgr m_hub;
    CMainFrame* m_pFrame = nullptr;
    CReportView* m_pView = nullptr;
};

} // namespace

TEST_F(ReportMatchWndTest, TheWindowAsksForTheQueryAccountsMatchReports)
{
    EXPECT_FALSE(Window().IsWindowVisible()) << "the login panel first";
    Start();
    EXPECT_TRUE(Window().IsWindowVisible());
    EXPECT_FALSE(m_pView->GetLoginPanel().IsWindowVisible());
    EXPECT_STREQ(Window().GetRequest().MsgID, "RPT");
    EXPECT_STREQ(Window().GetRequest().MsgKey, kAccount);
    EXPECT_EQ(Notice(3, "0099999"), 0) << "another account's notice";
    EXPECT_EQ(Notice(7), 0) << "a kind the window does not know";
    EXPECT_EQ(Notice(1), 1) << "a renewed header queries everything";
    PumpUntilIdle();
    EXPECT_EQ(Rows(), 1) << "one order with its fill";
    EXPECT_EQ(Window().GetQueryHandle(), 0u);
}

TEST_F(ReportMatchWndTest, NoticesWhileAQueryIsOutStartNoOther)
{
    Start();
    ASSERT_EQ(Notice(3), 1);
    const UINT hFirst = Window().GetQueryHandle();
    EXPECT_NE(hFirst, 0u);
    EXPECT_TRUE(Window().IsQueryPending());
    ASSERT_EQ(Notice(3), 1);
    EXPECT_EQ(Window().GetQueryHandle(), hFirst) << "only the status numbers change";
    PumpUntilIdle();
    EXPECT_FALSE(Window().IsQueryPending());
    EXPECT_EQ(Rows(), 1);
    // Every record again, as a full result: the rows are replaced, not doubled.
    Window().SendMessage(WM_REPORT_REFRESH, 0, 0);
    PumpUntilIdle();
    EXPECT_EQ(Rows(), 1);
}

TEST_F(ReportMatchWndTest, AQueryThatCannotStartLeavesTheNextNoticeFree)
{
    Start();
    ZNMsgSetNotifyWnd(NULL);
    EXPECT_EQ(Notice(3), 0);
    EXPECT_FALSE(Window().IsQueryPending());
    ZNMsgSetNotifyWnd(Window().GetSafeHwnd());
    EXPECT_EQ(Notice(3), 1);
    PumpUntilIdle();
    EXPECT_EQ(Rows(), 1);
}

TEST_F(ReportMatchWndTest, MatchPageChoosesTheKindAndStepsThroughFive)
{
    for (int nStray : { 1, 7 }) {
        m_pFrame->SetMatchPage(nStray);
        Start();
        EXPECT_NE(dynamic_cast<CMatchSortDataTime*>(Window().GetDataKind()), nullptr) << nStray;
        EXPECT_EQ(m_pFrame->GetMatchPage(), 0) << nStray;
    }
    const int steps[][2] = { { 0, 2 }, { 2, 3 }, { 3, 4 }, { 4, 5 }, { 5, 0 }, { 1, 2 } };
    for (const auto& step : steps) {
        m_pFrame->SetMatchPage(step[0]);
        Window().SwitchLayout();
        EXPECT_EQ(m_pFrame->GetMatchPage(), step[1]) << step[0];
    }
    m_pFrame->SetMatchPage(2);
    Window().SwitchLayout();
    EXPECT_NE(dynamic_cast<CMatchTradeMergerData*>(Window().GetDataKind()), nullptr);
    PumpUntilIdle();
    EXPECT_EQ(Rows(), 1) << "the new kind is queried at once";
}

TEST_F(ReportMatchWndTest, AWindowTooLowForItsBandsGivesTheGridNoRoom)
{
    Start();
    Window().RecalcLayout(CRect(0, 0, 800, 600));
    EXPECT_GT(Window().GetReportRect().Height(), 400);
    EXPECT_LE(Window().GetReportRect().bottom, Window().GetSummaryRect().top);
    Window().RecalcLayout(CRect(0, 0, 800, 30));
    EXPECT_TRUE(Window().GetReportRect().IsRectEmpty());
}

TEST_F(ReportMatchWndTest, TheReportSitsOverTwoTickWindowsAndAClickMovesTheFocusSide)
{
    Start();
    CRect rcReport;
    Window().GetWindowRect(rcReport);
    m_pView->ScreenToClient(rcReport);
    EXPECT_EQ(rcReport, CRect(0, 0, 800, 300));
    ASSERT_TRUE(m_pView->GetLeftTickWnd().IsWindowVisible());
    ASSERT_TRUE(m_pView->GetRightTickWnd().IsWindowVisible());
    CRect rcRight;
    m_pView->GetRightTickWnd().GetWindowRect(rcRight);
    m_pView->ScreenToClient(rcRight);
    EXPECT_EQ(rcRight, CRect(401, 301, 799, 599));
    CString strLeft;
    CString strRight;
    ASSERT_TRUE(m_pView->GetLeftTickWnd().GetModeData(1)->GetSymbolID(&strLeft));
    ASSERT_TRUE(m_pView->GetRightTickWnd().GetModeData(1)->GetSymbolID(&strRight));
    EXPECT_EQ(strLeft, "TSE.TW");
    EXPECT_EQ(strRight, "1101.TW") << "the right window's own settings";
    EXPECT_EQ(m_pView->GetFocusSide(), 1);
    m_pView->GetRightTickWnd().SendMessage(WM_RBUTTONDOWN, 0, 0);
    EXPECT_EQ(m_pView->GetFocusSide(), 2);
    m_pView->GetLeftTickWnd().SendMessage(WM_LBUTTONDOWN, 0, 0);
    EXPECT_EQ(m_pView->GetFocusSide(), 1);
    m_pView->GetLeftTickWnd().SendMessage(WM_COMMAND, 6106, 0);
    EXPECT_EQ(m_pView->GetLeftTickWnd().GetModeData(1)->GetFontSize(), 12) << "the page's font commands pass it by";
}

namespace {
// With the simulated market's symbol table, which says which symbols the
// tick windows take.
class ReportMatchWndMarketTest : public ReportMatchWndTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(zultest::StartSimulatedMarket());
        ReportMatchWndTest::SetUp();
        ASSERT_TRUE(m_hub.Init());
    }
    void TearDown() override
    {
        ReportMatchWndTest::TearDown();
        ZNFini();
    }
};
} // namespace

TEST_F(ReportMatchWndMarketTest, TabSlashAndTypedSymbolsServeTheFocusSideAndAreKept)
{
    {
        CAppRegConfig reg;
        ASSERT_TRUE(reg.Init(m_pFrame->GetIndex(), 0));
        reg.Save("ReportViewProperty", "FocusWnd", 1);
        reg.Save("ReportViewProperty", "RFocusSymbol", "");
    }
    Start();
    MSG tab { m_pView->GetReportWnd().GetReport().GetSafeHwnd(), WM_KEYDOWN, VK_TAB, 0, 0, {} };
    EXPECT_TRUE(m_pView->PreTranslateMessage(&tab));
    EXPECT_EQ(m_pView->GetFocusSide(), 2);

    EXPECT_FALSE(m_pView->TakesTypedSymbol("NOSUCH.TW"));
    ASSERT_TRUE(m_pView->TakesTypedSymbol("2330.TW"));
    m_pView->SendMessage(0x601, reinterpret_cast<WPARAM>("2330.TW"), 0);
    CString strRight;
    ASSERT_TRUE(m_pView->GetRightTickWnd().GetModeData(1)->GetSymbolID(&strRight));
    EXPECT_EQ(strRight, "2330.TW");
    CString strLeft;
    ASSERT_TRUE(m_pView->GetLeftTickWnd().GetModeData(1)->GetSymbolID(&strLeft));
    EXPECT_EQ(strLeft, "TSE.TW") << "only the focus side takes it";

    MSG slash { m_pView->GetReportWnd().GetReport().GetSafeHwnd(), WM_CHAR, '/', 0, 0, {} };
    EXPECT_TRUE(m_pView->PreTranslateMessage(&slash));
    EXPECT_FALSE(m_pFrame->IsTickPaneShown());
    EXPECT_FALSE(m_pView->GetRightTickWnd().IsWindowVisible());
    CRect rcReport;
    Window().GetWindowRect(rcReport);
    m_pView->ScreenToClient(rcReport);
    EXPECT_EQ(rcReport, CRect(0, 0, 800, 600)) << "the report takes the whole page";
    EXPECT_TRUE(m_pView->PreTranslateMessage(&slash));
    EXPECT_TRUE(m_pView->GetRightTickWnd().IsWindowVisible());

    // A page opened anew starts on the kept side with the kept symbol.
    auto* pAgain = static_cast<CReportView*>(RUNTIME_CLASS(CReportView)->CreateObject());
    ASSERT_TRUE(pAgain->CreateEx(0, nullptr, "page", WS_CHILD | WS_VISIBLE, 0, 0, 800, 600, m_pFrame->m_hWnd, nullptr));
    EXPECT_EQ(pAgain->GetFocusSide(), 2);
    CString strKept;
    ASSERT_TRUE(pAgain->GetRightTickWnd().GetModeData(1)->GetSymbolID(&strKept));
    EXPECT_EQ(strKept, "2330.TW");
    pAgain->DestroyWindow();
}

TEST_F(ReportMatchWndMarketTest, OnlySymbolsOfTypesOneToTwelveReachTheTickWindows)
{
    // Every kind the symbol table holds, judged by its own type: types 0 and
    // 13 on, and warrants of sub-types 1 and 2, are refused.
    std::vector<SymbolInfo> all;
    m_hub.GetSymbolTableMgr()->GetAllSymbols(all);
    int nAccepted = 0;
    int nRefused = 0;
    for (const SymbolInfo& info : all) {
        const CString strSymbol(info.m_szCode);
        long lType = 0;
        long lSubType = 0;
        ASSERT_TRUE(m_hub.LookUpSymbolValue(110, strSymbol, "", lType));
        ASSERT_TRUE(m_hub.LookUpSymbolValue(111, strSymbol, "", lSubType));
        const bool bWanted = lType >= 1 && lType <= 12 && !(lType == 4 && (lSubType == 1 || lSubType == 2));
        EXPECT_EQ(CReportViewBase::IsReportSymbol(strSymbol) != FALSE, bWanted) << strSymbol << " " << lType << "/" << lSubType;
        (bWanted ? nAccepted : nRefused)++;
    }
    EXPECT_GT(nAccepted, 0);
    EXPECT_GT(nRefused, 0) << "the table holds symbols the pages refuse";
}

namespace {
// The query account held by a logged-in trade user, and the message
// manager handing the pair's records to the quote hub, as a login sets them.
class ReportMatchWndOwnerTest : public ReportMatchWndMarketTest {
protected:
    void SetUp() override
    {
        ReportMatchWndMarketTest::SetUp();
        reporttest::AnnounceTradeUser({ kAccount });
        ASSERT_TRUE(m_hub.Create(m_pFrame, 0xE901));
        GetMgrMsg()->AddNotifyWnd(ZKM_WM_NOTIFY, m_hub.GetSafeHwnd());
    }
    void TearDown() override
    {
        GetMgrMsg()->RemoveNotifyWnd(ZKM_WM_NOTIFY, m_hub.GetSafeHwnd());
        reporttest::ForgetTradeServices();
        ReportMatchWndMarketTest::TearDown();
    }
    // The page's login as the panel leaves it: the account typed and kept.
    void LogInQuery()
    {
        m_pView->GetLoginPanel().GetDlgItem(IDC_QUERYLOGIN_ACCOUNT)->SetWindowText(kAccount);
        m_pFrame->SetQueryAccount(kAccount, "pw1234");
        ZNMsgSetNotifyWnd(Window().GetSafeHwnd());
        m_pFrame->SetQueryLoggedIn(TRUE);
        m_pView->SendMessage(WM_QUERYLOGIN_SUCCEEDED, 0, 0);
        PumpUntilIdle();
    }
    int Subscribers()
    {
        CMsgSymbol* pSymbol = GetMgrMsg()->GetMsgSymbol("RPT", kAccount);
        return pSymbol != nullptr ? pSymbol->GetRefCount() : 0;
    }
};
} // namespace

// What the message server holds of the account is listed as soon as the
// report shows, without waiting for a new fill: on the page that logged in
// and on a page opened afterwards.
TEST_F(ReportMatchWndOwnerTest, TheAccountsHeldOrdersAreListedAtOnce)
{
    LogInQuery();
    EXPECT_EQ(Rows(), 1);
    auto* pAgain = static_cast<CReportView*>(RUNTIME_CLASS(CReportView)->CreateObject());
    ASSERT_TRUE(pAgain->CreateEx(0, nullptr, "page", WS_CHILD | WS_VISIBLE, 0, 0, 800, 600, m_pFrame->m_hWnd, nullptr));
    ZNMsgSetNotifyWnd(pAgain->GetReportWnd().GetSafeHwnd());
    PumpUntilIdle();
    EXPECT_EQ(pAgain->GetReportWnd().GetReport().GetRecords()->GetCount(), 1);
    EXPECT_EQ(Subscribers(), 2);
    pAgain->DestroyWindow();
    EXPECT_EQ(Subscribers(), 1);
}

// The query login belongs to the trade user who made it: his logout, or a
// login in his place that lists no longer his account, ends it; the page
// lets go of his report and asks for a login again, with empty fields.
TEST_F(ReportMatchWndOwnerTest, TheQueryLoginEndsWithItsTradeUser)
{
    for (const reporttest::CUserLeaving& leaving : reporttest::kUserLeavings) {
        SCOPED_TRACE(leaving.pszName);
        reporttest::AnnounceTradeUser({ kAccount });
        LogInQuery();
        ASSERT_EQ(Rows(), 1);
        ASSERT_EQ(Subscribers(), 1);
        reporttest::LogInTradeUser(m_pFrame, { "0099999", kAccount });
        EXPECT_TRUE(m_pFrame->IsQueryLoggedIn()) << "a login that still lists the account";

        leaving.pfnLeave(m_pFrame);
        EXPECT_FALSE(m_pFrame->IsQueryLoggedIn());
        CString strAccount;
        CString strKey;
        m_pFrame->GetQueryAccount(strAccount, strKey);
        EXPECT_EQ(strAccount + strKey, "");
        EXPECT_TRUE(m_pView->GetLoginPanel().IsWindowVisible());
        EXPECT_FALSE(Window().IsWindowVisible());
        CString strField;
        m_pView->GetLoginPanel().GetDlgItem(IDC_QUERYLOGIN_ACCOUNT)->GetWindowText(strField);
        EXPECT_EQ(strField, "");
        EXPECT_EQ(Rows(), 0);
        EXPECT_EQ(Subscribers(), 0) << "the pair is released";
        // Another subscriber of the pair is handed its records: they no
        // longer reach the page.
        ASSERT_TRUE(GetMgrMsg()->AddRef("RPT", kAccount, 0));
        PumpUntilIdle();
        EXPECT_EQ(Rows(), 0);
        EXPECT_FALSE(Window().IsQueryPending());
        GetMgrMsg()->RemoveRef("RPT", kAccount);
    }
}
