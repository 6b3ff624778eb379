#include "frame/MainFrame.h"
#include "base/AppContext.h"

#include "base/AppRegConfig.h"
#include "tests/app/TestApp.h"
#include "base/SysParam.h"
#include "frame/MUToolBar.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/ZKProxy2/ZKObj.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/StrategyPack.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "outside/muTrade/TradeBarCtxBase.h"
#include "outside/muTrade/TradeUtility.h"
#include "panes/option/strategy/ViewStrategyDeal.h"
#include "panes/reports/TradeReportPane.h"
#include "platform/kit/XTPReportRecord.h"
#include "platform/kit/XTPReportRows.h"
#include "quotedata/StockMgr.h"
#include "pages/layout/PageSet.h"
#include "pages/views/muView.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneWnd.h"
#include "platform/kernel/AppPaths.h"
#include "outside/muStock/StockKey.h"
#include "servers/MgrAlert.h"
#include "servers/MgrZK2.h"
#include "servers/MgrZn.h"
#include "servers/ServerModules.h"
#include "trade/workspace/MutView.h"
#include "trade/workspace/TradeLayout.h"
#include "trade/TradeMessages.h"
#include "trade/RUVUidList.h"
#include "trade/TradeSvcMuc2.h"
#include "trade/views/ViewTrade.h"
#include "trade/views/ViewTradeM.h"
#include "trade/viewbase/ViewTitleBase.h"
#include "trade/workspace/TradePane.h"
#include "trade/workspace/TradePaneManager.h"
#include "tests/frame/IdentityPopup.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/trade/workspace/PaneLayout.h"
#include "tests/panes/KeptModeClasses.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

// The pages here carry made-up settings of every mode.
const CKeptModeClasses kKeptModes;

namespace {

// Group documents 500, 501, 504, 509, 511 and 512, each with its query,
// order, match and pre-order views at tabs 1 to 4; no 505. Tab 1 is a
// query view, tab 2 an order entry, tab 3 the multi-order view, tab 4 the
// strategy deal view.
std::string TradeLayoutXml()
{
    std::string xml = "<GroupDocs ColorBase=\"2\" BmpBar=\"0\" InitDoc=\"500\" IconSize=\"24,24\" ButtonSize=\"30,28\">";
    for (int nID : {500, 501, 504, 509, 511, 512}) {
        const std::string id = std::to_string(nID);
        xml += "<GroupDoc ID=\"" + id + "\" Description=\"G" + id + "\" QueryView=\"" + id + ",1\" OrderView=\"" + id
            + ",2\" MatchView=\"" + id + ",3\" PreOrderView=\"" + id + ",4\">"
            + "<View-1 Class=\"CViewTitleBase\"/><View-2 Class=\"CViewTrade\"/><View-3 Class=\"CViewTradeM\"/>"
            + "<View-4 Class=\"CViewStrategyDeal\"/><View-5 Class=\"CNoSuchView\"/></GroupDoc>";
    }
    return xml + "</GroupDocs>";
}

// Two services of the brokerage test service in Config\TradeService.ini.
class MainFrameTradeTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        zultest::InstallAppWindowCalls();
        m_app->SetRegistryKey("ZulMainFrameTradeTest");
        GetSysParam()->SetUseLastPage(FALSE);
        const std::string strConfig = std::string(getenv("ZUL_HOME")) + "/Config";
        std::filesystem::create_directories(strConfig);
        ZulResetAppPaths();
        std::ofstream(strConfig + "/TradeService.ini")
            << "[TradeService]\nCount=2\n"
               "[TS0]\nID=SIM1\nName=Broker one\nServer=127.0.0.1\nPath=/brokersim\n"
               "WebTrade=https://trade.example/sim1\nMarkets=TW:上市;TF:期貨選擇權\n"
               "[TS1]\nID=SIM2\nName=Broker two\nServer=127.0.0.1\nPath=/brokersim\n"
               "WebTrade=file:///etc/passwd\n";
        ASSERT_TRUE(ZKPInit(NULL, "ZKProxy2", 1));
        ASSERT_EQ(ZKPGetTSCount(), 2);
        GetMgrZK()->AddService(new CTradeSvcMuc2("SIM1", "Broker one"));
        GetMgrZK()->AddService(new CTradeSvcMuc2("SIM2", "Broker two"));
    }
    void TearDown() override
    {
        for (HWND hWnd : m_windows)
            if (::IsWindow(hWnd))
                ::DestroyWindow(hWnd);
        PumpUntilIdle();
        MUSSetConnState(0);
        // A trade login a test brought about ends with it: the deal manager
        // keeps each service's state for the process.
        for (const char* pszTSID : {"SIM1", "SIM2"})
            DealMgr()->SetConnState(0, pszTSID);
        GetMgrZK()->TermPre();
        ZKPFini();
        CLanguagePackDesktop::TearDown();
    }
    CMainFrame* Open()
    {
        auto* pFrame = new CMainFrame;
        EXPECT_TRUE(pFrame->CreateMain(0, NULL));
        m_windows.push_back(pFrame->GetSafeHwnd());
        for (const char* pszTSID : {"SIM1", "SIM2"})
            EXPECT_TRUE(UsePaneLayout(pFrame, TradeLayoutXml().c_str(), pszTSID));
        EXPECT_TRUE(pFrame->BuildGroupViewBar());
        PumpUntilIdle();
        return pFrame;
    }
    static void Close(CMainFrame* pFrame) { pFrame->DestroyWindow(); }
    // Order pane nIndex of the window's trade panes; NULL without one.
    static CTradePane* OrderPane(CMainFrame* pFrame, int nIndex)
    {
        CTradePaneManager* pManager = pFrame->GetTradePaneManager();
        return pManager != nullptr ? DYNAMIC_DOWNCAST(CTradePane, pManager->FindPaneByID(TRADEPANE_FIRST_ID + nIndex))
                                   : nullptr;
    }

    std::unique_ptr<CWinApp> m_app = zultest::MakeApp();
    std::vector<HWND> m_windows;
};

TEST_F(MainFrameTradeTest, EachServiceHasAnOrderPaneWhoseLayoutSurvivesARestart)
{
    CMainFrame* pFrame = Open();
    CTradePaneManager* pManager = pFrame->GetTradePaneManager();
    CTradePane* pFirst = OrderPane(pFrame, 0);
    CTradePane* pSecond = OrderPane(pFrame, 1);
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pFirst->GetTSID(), "SIM1");
    EXPECT_EQ(pSecond->GetTSID(), "SIM2");
    EXPECT_EQ(pFirst->GetTitle(), "Broker one") << "an order pane is titled by its service's name, not its id";
    EXPECT_EQ(pSecond->GetTitle(), "Broker two");
    EXPECT_EQ(pManager->FindPaneByID(TRADEPANE_FIRST_ID + 2), nullptr);
    ASSERT_NE(pManager->FindPaneByID(TRADEPANE_REPORT_ID), nullptr);
    EXPECT_EQ(pManager->GetActiveTSID(), "SIM1");
    EXPECT_EQ(DealMgr()->GetActServiceTSID(), "SIM1");
    // The first start shows the order pane and not the report pane.
    EXPECT_TRUE(pManager->IsPaneVisible(pFirst));
    EXPECT_FALSE(pManager->IsPaneVisible(pSecond));
    EXPECT_FALSE(pManager->IsPaneVisible(pManager->FindPaneByID(TRADEPANE_REPORT_ID)));
    // Its dialog is made when the pane first shows.
    EXPECT_EQ(DYNAMIC_DOWNCAST(CTradePane, pManager->FindPaneByID(TRADEPANE_REPORT_ID))->GetDialog(), nullptr);
    // The status bar's toggles act on these panes.
    ASSERT_NE(pFrame->GetStatusBar(), nullptr);
    EXPECT_EQ(pFrame->GetStatusBar()->GetTradePaneToggle().GetManager(), pManager);
    EXPECT_TRUE(pFrame->GetStatusBar()->IsTradePaneToggleShown());
    pFrame->GetStatusBar()->ToggleTradeReportPane();
    EXPECT_TRUE(pManager->IsPaneVisible(pManager->FindPaneByID(TRADEPANE_REPORT_ID)));
    // The report pane holds its dialog, told the active service.
    auto* pReportPane = DYNAMIC_DOWNCAST(CTradePane, pManager->FindPaneByID(TRADEPANE_REPORT_ID));
    auto* pReport = dynamic_cast<CTradeReportPane*>(pReportPane->GetDialog());
    ASSERT_NE(pReport, nullptr);
    EXPECT_TRUE(pReportPane->IsValid());
    EXPECT_EQ(pReport->GetServiceID(), "SIM1");
    EXPECT_FALSE(pReport->IsServiceConnected());
    EXPECT_TRUE(pReport->IsAcross());
    // Its two grids lie side by side across the frame and show their
    // records again when the pane is shown.
    PumpUntilIdle();
    auto gridRect = [pReport](int nIndex) {
        CRect rect;
        pReport->GetGrid(nIndex).GetWindowRect(&rect);
        return rect;
    };
    EXPECT_GT(gridRect(0).Width(), 0);
    EXPECT_LE(gridRect(0).right, gridRect(1).left);
    pReport->GetGrid(1).AddRecord(new CXTPReportRecord);
    EXPECT_EQ(pReport->GetGrid(1).GetRows()->GetCount(), 0);
    pFrame->SendMessage(XTPWM_DOCKINGPANE_NOTIFY, XTP_DPN_SHOWWINDOW,
        reinterpret_cast<LPARAM>(static_cast<CXTPDockingPane*>(pReportPane)));
    EXPECT_EQ(pReport->GetGrid(1).GetRows()->GetCount(), 1);

    // The direction commands run only while the login server is connected.
    MUSSetConnState(1);
    pFrame->SendMessage(WM_COMMAND, 5085);
    pFrame->SendMessage(WM_COMMAND, 5088);
    PumpUntilIdle();
    EXPECT_EQ(pManager->GetOrderBarDirection(), xtpPaneDockTop);
    EXPECT_EQ(pManager->GetReportBarDirection(), xtpPaneDockRight);
    EXPECT_FALSE(pReport->IsAcross()) << "a report pane at the side lays its report out down the frame";
    EXPECT_LE(gridRect(0).bottom, gridRect(1).top);
    // A manager made anew keeps the one report dialog.
    ASSERT_TRUE(pFrame->CreateTradePaneManager());
    pManager = pFrame->GetTradePaneManager();
    pReportPane = DYNAMIC_DOWNCAST(CTradePane, pManager->FindPaneByID(TRADEPANE_REPORT_ID));
    ASSERT_NE(pReportPane, nullptr);
    EXPECT_EQ(pReportPane->GetDialog(), pReport);
    EXPECT_TRUE(pReportPane->IsValid());
    Close(pFrame);

    pFrame = Open();
    pManager = pFrame->GetTradePaneManager();
    ASSERT_NE(pManager, nullptr);
    EXPECT_EQ(pManager->GetOrderBarDirection(), xtpPaneDockTop);
    EXPECT_EQ(pManager->GetReportBarDirection(), xtpPaneDockRight);
    EXPECT_TRUE(pManager->IsPaneVisible(pManager->FindPaneByID(TRADEPANE_FIRST_ID)));
    EXPECT_TRUE(pManager->IsPaneVisible(pManager->FindPaneByID(TRADEPANE_REPORT_ID)));
    pReportPane = DYNAMIC_DOWNCAST(CTradePane, pManager->FindPaneByID(TRADEPANE_REPORT_ID));
    EXPECT_NE(pReportPane->GetDialog(), nullptr) << "shown from the start";
    EXPECT_TRUE(pReportPane->IsValid());
    Close(pFrame);

    // Order panes dock only at the top or bottom: a stored side comes back
    // as the bottom; a stored hidden pane stays hidden.
    for (int nStored : {xtpPaneDockLeft, xtpPaneDockRight}) {
        SCOPED_TRACE(nStored);
        CAppRegConfig config;
        ASSERT_TRUE(config.Init(0, 0));
        config.SaveInt("OrderBarProp", "Direction", nStored);
        config.SaveInt("OrderBarProp", "Visible", 0);
        pFrame = Open();
        pManager = pFrame->GetTradePaneManager();
        ASSERT_NE(pManager, nullptr);
        EXPECT_EQ(pManager->GetOrderBarDirection(), xtpPaneDockBottom);
        EXPECT_FALSE(pManager->IsPaneVisible(pManager->FindPaneByID(TRADEPANE_FIRST_ID)));
        Close(pFrame);
    }
}

// An order pane gets its window when it first shows; its bar's order page
// follows the active service's logins and takes the orders handed over.
TEST_F(MainFrameTradeTest, AnOrderPaneMakesItsContentAndItsPageFollowsTheService)
{
    CMainFrame* pFrame = Open();
    CTradePane* pFirst = OrderPane(pFrame, 0);
    CTradePane* pSecond = OrderPane(pFrame, 1);
    ASSERT_TRUE(pFirst != nullptr && pSecond != nullptr);
    // Each pane made its order bar when it first showed, as it was made.
    for (CTradePane* pPane : {pFirst, pSecond}) {
        ASSERT_TRUE(pPane->IsValid());
        EXPECT_EQ(pPane->GetChild()->GetSafeHwnd(), pPane->GetTradeBar()->GetSafeHwnd());
    }
    CTradeBarCtxBase* pPage = pFirst->GetTradeBar()->GetActiveTradeDlg();
    EXPECT_EQ(pPage->GetTSID(), "SIM1");

    // Activating an order pane has its page take the accounts again.
    XTP_DOCKINGPANE_ACTION action {};
    action.action = xtpPaneActionActivated;
    action.pPane = pFirst;
    pFrame->SendMessage(XTPWM_DOCKINGPANE_NOTIFY, XTP_DPN_ACTION, reinterpret_cast<LPARAM>(&action));
    EXPECT_EQ(pPage->GetSyncCount(), 1);
    EXPECT_FALSE(action.bCancel);

    // Logins of the active service only reach the pages.
    CMutView view;
    pFrame->SetTradeView(&view);
    CTradeBarCtxBase* pViewPage = view.GetTradeBar()->GetActiveTradeDlg();
    view.GetTradeBar()->ChangeTrade(0, "SIM1");
    EXPECT_EQ(pFrame->SendMessage(WM_ZUL_TRADELOGGEDIN, 0, reinterpret_cast<LPARAM>("SIM2")), 1);
    EXPECT_FALSE(pSecond->GetTradeBar()->GetActiveTradeDlg()->IsLoggedIn());
    pFrame->SendMessage(WM_ZUL_TRADELOGGEDIN, 0, reinterpret_cast<LPARAM>("SIM1"));
    EXPECT_TRUE(pPage->IsLoggedIn());
    EXPECT_TRUE(pViewPage->IsLoggedIn());
    pFrame->SendMessage(WM_ZUL_TRADELOGGEDOUT, 0, reinterpret_cast<LPARAM>("SIM1"));
    EXPECT_FALSE(pPage->IsLoggedIn());
    EXPECT_FALSE(pViewPage->IsLoggedIn());
    pFrame->SetTradeView(nullptr);

    // Outside the trade workspace an order goes to the order pane's page.
    EXPECT_EQ(pPage->GetLoadedOrder(), nullptr);
    GetMgrZn()->SetConnState(2);
    auto* pOrder = new COrder;
    pOrder->SetSymbol("2330.TW");
    pOrder->SetQuantity(3);
    EXPECT_TRUE(pFrame->LoadOrderIntoTradeBar(pOrder));
    ASSERT_NE(pPage->GetLoadedOrder(), nullptr);
    EXPECT_EQ(pPage->GetLoadedOrder()->GetSymbol(), "2330.TW");
    EXPECT_EQ(pPage->GetLoadedOrder()->GetQuantity(), 3);

    // With "BTWhere" 1 the order goes to the frame manager's order window instead.
    DealMgr()->GetTradeSetting()->SetBTWhere(1);
    auto* pForwarded = new COrder;
    pForwarded->SetSymbol("2330.TW");
    pForwarded->SetQuantity(5);
    EXPECT_TRUE(pFrame->LoadOrderIntoTradeBar(pForwarded));
    EXPECT_EQ(pPage->GetLoadedOrder()->GetQuantity(), 3);
    DealMgr()->GetTradeSetting()->SetBTWhere(0);
    GetMgrZn()->SetConnState(0);
}

// A launch login gives the service's pane its order bar and the bar the
// mode the trade settings ask for.
TEST_F(MainFrameTradeTest, AServicesPaneTakesItsOrderBarAndTheSettingsBarMode)
{
    CMainFrame* pFrame = Open();
    EXPECT_NE(pFrame->GetTradeReportData(), nullptr);
    CTradePane* pSecond = OrderPane(pFrame, 1);
    ASSERT_NE(pSecond, nullptr);
    pSecond->SetKind(TRADEPANE_KIND_WEB);
    pFrame->ActivateServicePane("sim2");
    EXPECT_EQ(pSecond->GetKind(), TRADEPANE_KIND_BAR);
    EXPECT_EQ(pSecond->GetChild()->GetSafeHwnd(), pSecond->GetTradeBar()->GetSafeHwnd());
    pFrame->ActivateServicePane("NOSUCH");

    CTradePane* pActive = pFrame->GetTradePaneManager()->FindPaneByTSID("");
    ASSERT_NE(pActive, nullptr);
    pActive->GetTradeBar()->SetBarMode(4);
    ASSERT_EQ(DealMgr()->GetTradeSetting()->GetTradeBarPaneType(), 0);
    pFrame->ChangeTradeBarOfService();
    EXPECT_EQ(pActive->GetTradeBar()->GetBarMode(), 1);
}

TEST_F(MainFrameTradeTest, TheLoginServersTradeLoginRecordReachesItsServicesPane)
{
    CMainFrame* pFrame = Open();
    CTradePane* pFirst = OrderPane(pFrame, 0);
    CTradePane* pSecond = OrderPane(pFrame, 1);
    ASSERT_TRUE(pFirst != nullptr && pSecond != nullptr);
    for (const int nConnected : {1, 0}) {
        SCOPED_TRACE(nConnected);
        BYTE record[64] = {};
        memcpy(record, "SIM2", 4);
        memcpy(record + 32, &nConnected, sizeof(nConnected));
        pFrame->SendMessage(WM_ZUL_LOGINNOTIFY, MUS_NOTIFY_TSLOGIN, reinterpret_cast<LPARAM>(record));
        EXPECT_EQ(pSecond->GetTradeBar()->GetActiveTradeDlg()->IsLoggedIn() != FALSE, nConnected != 0);
        EXPECT_FALSE(pFirst->GetTradeBar()->GetActiveTradeDlg()->IsLoggedIn());
    }
}

TEST_F(MainFrameTradeTest, WebTradePanesShowTheirServicesWebAddressWhileLoggedIn)
{
    DealMgr()->SetTradeBarType(MUT_TRADEBAR_WEB);
    CMainFrame* pFrame = Open();
    DealMgr()->SetTradeBarType(MUT_TRADEBAR_ORDER);
    CTradePane* pFirst = OrderPane(pFrame, 0);
    CTradePane* pSecond = OrderPane(pFrame, 1);
    ASSERT_TRUE(pFirst != nullptr && pSecond != nullptr);
    for (CTradePane* pPane : {pFirst, pSecond}) {
        EXPECT_EQ(pPane->GetKind(), TRADEPANE_KIND_WEB);
        ASSERT_TRUE(pPane->IsValid());
        EXPECT_EQ(pPane->GetChild(), pPane->GetWebTrade());
        EXPECT_EQ(pPane->GetChild()->GetDlgCtrlID(), TRADEPANE_WEB_ID);
    }
    // A login shows the service's page, a logout drops it.
    pFrame->SendMessage(WM_ZUL_TRADELOGGEDIN, 0, reinterpret_cast<LPARAM>("SIM1"));
    EXPECT_EQ(pFirst->GetWebTrade()->GetLocationURL(), "https://trade.example/sim1");
    pFrame->SendMessage(WM_ZUL_TRADELOGGEDOUT, 0, reinterpret_cast<LPARAM>("SIM1"));
    EXPECT_EQ(pFirst->GetWebTrade()->GetLocationURL(), "about:blank");
    // An address that is no web address never reaches the browser.
    EXPECT_FALSE(pSecond->NavigateWebTrade());
    EXPECT_EQ(pSecond->GetWebTrade()->GetLocationURL(), "");

    pFirst->ShowContent(TRADEPANE_KIND_NONE);
    EXPECT_FALSE(pFirst->GetWebTrade()->IsWindowVisible());
    pFirst->ShowContent(TRADEPANE_KIND_WEB);
    EXPECT_TRUE(pFirst->GetWebTrade()->IsWindowVisible());
}

TEST_F(MainFrameTradeTest, AnOrderInTheTradeWorkspaceOpensItsGroupAtTheTabItsRecordNames)
{
    CMainFrame* pFrame = Open();
    ASSERT_TRUE(pFrame->ActivateChild(2, FALSE, FALSE));
    GetMgrZn()->SetConnState(2);
    struct Case {
        int nOrderType;
        int nRecord;
        int nGroup;
        int nTab;
    } const cases[] = {{5, 3, 1, 3}, {9, 2, 11, 2}, {0, 0, 0, 0}, {5, 1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nOrderType * 100 + c.nRecord);
        CMutView view;
        pFrame->SetTradeView(&view);
        auto* pOrder = new COrder;
        pOrder->SetSymbol("2330.TW");
        pOrder->SetOrderType(c.nOrderType);
        pOrder->SetRecord(c.nRecord);
        EXPECT_TRUE(pFrame->LoadOrderIntoTradeBar(pOrder));
        EXPECT_EQ(view.GetGroupDocIndex(), c.nGroup);
        EXPECT_EQ(view.GetActiveTab(), c.nTab);
        ASSERT_NE(view.GetTradeBar()->GetActiveTradeDlg()->GetLoadedOrder(), nullptr);
        EXPECT_EQ(view.GetTradeBar()->GetActiveTradeDlg()->GetLoadedOrder()->GetRecord(), c.nRecord);
        pFrame->SetTradeView(nullptr);
    }
    GetMgrZn()->SetConnState(0);
}

// An alert's order is a ticket made from a symbol: it opens at the tab of
// record 1, as the symbol box's tickets do.
TEST_F(MainFrameTradeTest, AnAlertsOrderOpensItsGroupAtTheTicketsTab)
{
    CMainFrame* pFrame = Open();
    ASSERT_TRUE(pFrame->ActivateChild(2, FALSE, FALSE));
    GetMgrZn()->SetConnState(2);
    CMutView view;
    pFrame->SetTradeView(&view);
    auto* pOrder = new COrder;
    CMgrAlert::FillAlertOrder(*pOrder, 1, 0, '0', 612.5, 0);
    pOrder->SetSymbol("2330.TW");
    EXPECT_EQ(pFrame->SendMessage(WM_ZUL_ORDERTICKET, static_cast<WPARAM>(ORDERTICKET_FROM_ALERT),
                  reinterpret_cast<LPARAM>(pOrder)),
        1);
    EXPECT_EQ(view.GetGroupDocIndex(), 0);
    EXPECT_EQ(view.GetActiveTab(), 1);
    pFrame->SetTradeView(nullptr);
    GetMgrZn()->SetConnState(0);
}

TEST_F(MainFrameTradeTest, TradeCommandsOpenTheirGroupDocumentAtTheirView)
{
    CMainFrame* pFrame = Open();
    struct Case {
        const char* pszCommand;
        int nGroup;
        int nTab;
        const char* pszService;
    } const cases[] = {
        // Trade type 0 sub-type 1 is group 5, which the layout lacks: group 0.
        {"Q:SIM2:0:1:2330.TW", 0, 1, "SIM2"},
        {"Q:SIM1:0:2", 4, 1, "SIM1"},
        {"q:SIM2:0:7:X:4", 0, 3, "SIM2"},
        // With the empty text dropped the flags become the text.
        {"q:SIM2:0:7::4", 0, 1, "SIM2"},
        {"F:SIM1:1:0", 1, 2, "SIM1"},
        {"f:SIM1:6:0:X:2", 1, 4, "SIM1"},
        {"F:SIM1:4", 9, 2, "SIM1"},
        {"Q:SIM2:5:0:X:0", 11, 2, "SIM2"},
        {"M:SIM1:501,3", 1, 3, "SIM1"},
        {"M::SIM2:512,2", 12, 2, "SIM2"},
        // Empty fields are dropped: this names service "0", which is none.
        {"Q::0:0::0", -1, -1, "SIM1"},
        {"Q:NONE:0:0", -1, -1, "SIM1"},
        {"Q:SIM2", -1, -1, "SIM1"},
        {"", -1, -1, "SIM1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszCommand);
        DealMgr()->SetActService(0);
        CMutView view;
        pFrame->SetTradeView(&view);
        pFrame->ExecuteTradeCommand(c.pszCommand);
        EXPECT_EQ(view.GetGroupDocIndex(), c.nGroup >= 0 ? c.nGroup : MUTVIEW_NO_GROUP);
        if (c.nTab >= 0) {
            EXPECT_EQ(view.GetActiveTab(), c.nTab);
        }
        EXPECT_EQ(DealMgr()->GetActServiceTSID(), c.pszService);
        EXPECT_FALSE(view.IsBusy());
        pFrame->SetTradeView(nullptr);
    }

    // A report pane's trade link opens as its command does.
    {
        DealMgr()->SetActService(0);
        CMutView linked;
        pFrame->SetTradeView(&linked);
        pFrame->OpenTradeLink("Q:SIM2:1:8:F9801234:0");
        EXPECT_EQ(linked.GetGroupDocIndex(), 1);
        EXPECT_EQ(linked.GetActiveTab(), 2);
        EXPECT_EQ(DealMgr()->GetActServiceTSID(), "SIM2");
        pFrame->SetTradeView(nullptr);
    }

    // A group that already shows only switches tabs.
    CMutView view;
    pFrame->SetTradeView(&view);
    pFrame->ExecuteTradeCommand("M:SIM1:501,2");
    pFrame->ExecuteTradeCommand("M:SIM1:501,4");
    EXPECT_EQ(view.GetGroupDocIndex(), 1);
    EXPECT_EQ(view.GetActiveTab(), 4);
    pFrame->SetTradeView(nullptr);
}

// Orders of an account, which the multi-order view takes as they are.
CPtrArray* TwoOrders()
{
    auto* pOrders = new CPtrArray;
    for (int i = 0; i < 2; ++i) {
        auto* pOrder = new COrder;
        pOrder->SetAccount("9801234");
        pOrders->Add(pOrder);
    }
    return pOrders;
}

// A strategy of a call bought and a put sold, and one of the call alone.
CStrategyPackVector* TwoStrategies()
{
    static CSymbolInfoFutOpt call;
    static CSymbolInfoFutOpt put;
    std::strcpy(call.m_info.m_szCode, "TXO24000F4.TF");
    std::strcpy(put.m_info.m_szCode, "TXO24000R4.TF");
    auto* pPacks = new CStrategyPackVector;
    auto* pPack = new CStrategyPack;
    pPack->AddLeg(&call, 'B');
    pPack->AddLeg(&put, 'S');
    pPacks->Add(pPack);
    pPack = new CStrategyPack;
    pPack->AddLeg(&call, 'B');
    pPacks->Add(pPack);
    return pPacks;
}

template <class T>
T* ActiveView(CMutView* pView)
{
    return dynamic_cast<T*>(CWnd::FromHandlePermanent(pView->GetActiveWnd()));
}

TEST_F(MainFrameTradeTest, TheActiveTabsViewTakesQueriesOrdersAndLegs)
{
    CMainFrame* pFrame = Open();
    auto* pView = new CMutView;
    ASSERT_TRUE(pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), pFrame, 0x4000));
    EXPECT_EQ(pFrame->GetTradeView(), pView);
    EXPECT_EQ(pView->GetActiveWnd(), nullptr);

    // A query runs on the view's own command, posted to itself.
    pFrame->ExecuteTradeCommand("Q:SIM1:0:0:2330.TW");
    auto* pQuery = ActiveView<CViewTitleBase>(pView);
    ASSERT_NE(pQuery, nullptr);
    EXPECT_EQ(pQuery->GetQuerySymbol(), "2330.TW");
    EXPECT_EQ(pQuery->GetQueriedSymbol(), "");
    PumpUntilIdle();
    EXPECT_EQ(pQuery->GetQueriedSymbol(), "2330.TW");
    auto* pOrder = new COrder;
    pOrder->SetSymbol("2317.TW");
    pFrame->SendMessage(WM_ZUL_TRADEORDER, MAKEWPARAM(0, 1), reinterpret_cast<LPARAM>(pOrder));
    ASSERT_EQ(ActiveView<CViewTitleBase>(pView), pQuery) << "the same tab keeps its view";
    PumpUntilIdle();
    EXPECT_EQ(pQuery->GetQueriedSymbol(), "2317.TW");

    // An order entry of trade type 1 takes the trade type of its sub-type.
    pFrame->ExecuteTradeCommand("F:SIM1:1:5");
    auto* pTrade = ActiveView<CViewTrade>(pView);
    ASSERT_NE(pTrade, nullptr);
    EXPECT_EQ(pTrade->GetTradeType(), CTradeUtility::TransTTToTradeType(5));
    pOrder = new COrder;
    pOrder->SetSymbol("TXFA7.TF");
    pOrder->SetTradeType(9);
    pFrame->SendMessage(WM_ZUL_TRADEORDER, MAKEWPARAM(1, 2), reinterpret_cast<LPARAM>(pOrder));
    ASSERT_NE(pTrade->GetLoadedOrder(), nullptr);
    EXPECT_EQ(pTrade->GetLoadedOrder()->GetSymbol(), "TXFA7.TF");
    EXPECT_EQ(pTrade->GetTradeType(), CTradeUtility::TransTTToTradeType(9));

    pFrame->SendMessage(WM_ZUL_MULTIORDERS, MAKEWPARAM(1, 3), reinterpret_cast<LPARAM>(TwoOrders()));
    auto* pMulti = ActiveView<CViewTradeM>(pView);
    ASSERT_NE(pMulti, nullptr);
    EXPECT_EQ(pMulti->GetOrderCount(), 2);
    pFrame->SendMessage(WM_ZUL_STRATEGYLEGS, MAKEWPARAM(12, 4), reinterpret_cast<LPARAM>(TwoStrategies()));
    pFrame->SendMessage(WM_ZUL_STRATEGYLEGS, MAKEWPARAM(12, 4), reinterpret_cast<LPARAM>(TwoStrategies()));
    auto* pDeal = ActiveView<CViewStrategyDeal>(pView);
    ASSERT_NE(pDeal, nullptr);
    // Symbols the market does not list are no strategy products: the view
    // took the packs and added none of their legs.
    EXPECT_EQ(pDeal->GetLegCount(), 0);
    EXPECT_TRUE(pDeal->GetUncheckFlag());

    // A tab whose class is unknown has no view; the records still go.
    pFrame->SendMessage(WM_ZUL_MULTIORDERS, MAKEWPARAM(12, 5), reinterpret_cast<LPARAM>(TwoOrders()));
    EXPECT_EQ(pView->GetActiveWnd(), nullptr);
    EXPECT_EQ(pView->GetTitle(), "G512");
    pView->DestroyWindow();
    EXPECT_EQ(pFrame->GetTradeView(), nullptr);

    // The group the view last showed opens the workspace next time.
    pView = new CMutView;
    ASSERT_TRUE(pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), pFrame, 0x4000));
    EXPECT_EQ(pView->GetTitle(), "");
    EXPECT_EQ(pFrame->SendMessage(WM_ZUL_SELECTGROUP, 509, 0), 1);
    pFrame->SaveSettings();
    CAppRegConfig config;
    ASSERT_TRUE(config.Init(0, 0));
    EXPECT_EQ(config.LoadInt("Setting", "TradeViewInit", -1), 9);
}

// The leak checker sees any record the window fails to delete.
TEST_F(MainFrameTradeTest, EveryRecordHandedToTheWindowIsFreedEvenWhenStillQueued)
{
    CMainFrame* pFrame = Open();
    auto postAll = [pFrame]() {
        const HWND hWnd = pFrame->GetSafeHwnd();
        ::PostMessage(hWnd, WM_ZUL_TRADECOMMAND, static_cast<WPARAM>(TRADECODE_SYMBOL),
            reinterpret_cast<LPARAM>(new CTradeSymbolRecord {"2330.TW"}));
        ::PostMessage(hWnd, WM_ZUL_TRADECOMMAND, static_cast<WPARAM>(TRADECODE_ORDER), reinterpret_cast<LPARAM>(new COrder));
        ::PostMessage(hWnd, WM_ZUL_TRADECOMMAND, static_cast<WPARAM>(TRADECODE_VIEWKIND),
            reinterpret_cast<LPARAM>(new CTradeViewKind {0, 0}));
        ::PostMessage(hWnd, WM_ZUL_TRADECOMMAND, static_cast<WPARAM>(TRADECODE_VIEWKIND),
            reinterpret_cast<LPARAM>(new CTradeViewKind {9, 1}));
        ::PostMessage(hWnd, WM_ZUL_TRADEORDER, MAKEWPARAM(0, 2), reinterpret_cast<LPARAM>(new COrder));
        ::PostMessage(hWnd, WM_ZUL_TRADEORDER, MAKEWPARAM(7, 2), reinterpret_cast<LPARAM>(new COrder));
        ::PostMessage(hWnd, WM_ZUL_STRATEGYLEGS, MAKEWPARAM(0, 1), reinterpret_cast<LPARAM>(TwoStrategies()));
        ::PostMessage(hWnd, WM_ZUL_MULTIORDERS, MAKEWPARAM(1, 2), reinterpret_cast<LPARAM>(TwoOrders()));
    };
    // Without a trade view, then with one that takes the group documents.
    postAll();
    PumpUntilIdle();
    CMutView view;
    pFrame->SetTradeView(&view);
    postAll();
    PumpUntilIdle();
    EXPECT_EQ(view.GetGroupDocIndex(), 1);
    EXPECT_EQ(view.GetActiveTab(), 2);
    pFrame->SetTradeView(nullptr);
    // Still queued when the window goes.
    postAll();
    Close(pFrame);
    PumpUntilIdle();
}

TEST_F(MainFrameTradeTest, TheTradeWorkspaceShowsOnlyTheGroupBarWhoseButtonsFollowTheService)
{
    CMainFrame* pFrame = Open();
    CXTPCommandBars* pBars = pFrame->GetCommandBars();
    ASSERT_NE(pBars, nullptr);
    CXTPToolBar* pGroupBar = pBars->GetToolBar(1013);
    ASSERT_NE(pGroupBar, nullptr);
    ASSERT_EQ(pGroupBar->GetControls()->GetCount(), 6);
    EXPECT_FALSE(pGroupBar->IsVisible());
    EXPECT_EQ(pGroupBar->GetIconSize(), CSize(24, 24));
    EXPECT_EQ(pGroupBar->GetButtonSize(), CSize(30, 28));
    EXPECT_TRUE(pGroupBar->CanDock(xtpBarTop));
    EXPECT_FALSE(pGroupBar->CanDock(xtpBarBottom)) << "the group bar docks at the top only";
    CXTPControl* pGroup12 = pGroupBar->GetControls()->GetAt(5);
    ASSERT_EQ(pGroup12->GetID(), 512);

    // The service type's bit 64 goes at the first update once connected.
    ASSERT_TRUE(ZKSetTSServiceType("SIM1", 0x01 | 0x40));
    EXPECT_TRUE(pFrame->UpdateGroupViewButtons());
    int nType = 0;
    ASSERT_TRUE(ZKGetTSServiceType("SIM1", &nType, NULL, NULL));
    EXPECT_EQ(nType, 0x41) << "not before the server connection is up";
    MUSSetConnState(1);
    ASSERT_TRUE(IsServerConnected());
    EXPECT_TRUE(pFrame->UpdateGroupViewButtons());
    ASSERT_TRUE(ZKGetTSServiceType("SIM1", &nType, NULL, NULL));
    EXPECT_EQ(nType, 0x01);
    EXPECT_FALSE(pGroup12->IsVisible());
    EXPECT_TRUE(pGroupBar->GetControls()->GetAt(0)->IsVisible());
    EXPECT_FALSE(pGroupBar->GetControls()->GetAt(1)->IsVisible());
    MUSSetConnState(0);

    CMutView view;
    pFrame->SetTradeView(&view);
    ASSERT_TRUE(pFrame->ActivateChild(0, FALSE, FALSE));
    ASSERT_TRUE(pFrame->HasChildFrame(2));
    EXPECT_TRUE(pFrame->SwitchToChild(2, FALSE, FALSE));
    EXPECT_EQ(pFrame->GetActiveChildID(), 2);
    EXPECT_EQ(view.GetGroupDocIndex(), 0);
    for (int i = 0; i < pBars->GetCount(); ++i) {
        CXTPToolBar* pBar = pBars->GetAt(i);
        EXPECT_EQ(pBar->IsVisible() != FALSE, pBar->GetBarID() == 1013 || pBar == pBars->GetMenuBar()) << pBar->GetBarID();
    }
    EXPECT_TRUE(pFrame->GetStatusBar()->IsTradePaneToggleShown());
    EXPECT_EQ(pFrame->SendMessage(WM_ZUL_SELECTGROUP, 509, 0), 1);
    EXPECT_EQ(view.GetGroupDocIndex(), 9);

    EXPECT_FALSE(pFrame->SwitchToChild(0, FALSE, FALSE));
    EXPECT_FALSE(pGroupBar->IsVisible());
    pFrame->SetTradeView(nullptr);
}

TEST_F(MainFrameTradeTest, AClickedFieldWithoutAQuoteSendsTheNoPriceMark)
{
    CMainFrame* pFrame = Open();
    CTradePaneManager* pManager = pFrame->GetTradePaneManager();
    ASSERT_NE(pManager, nullptr);
    CStockKey key;
    BaseAttr attr {};
    attr.m_nSymbolType = 1;
    strcpy(attr.m_info.m_szCode, "2330.TW");
    key.SetAttr(attr);
    CXTPDockingPane* pOrders = pManager->FindPaneByID(-1);
    pManager->ClosePane(pOrders);

    // Only while the quote feed is up.
    EXPECT_FALSE(pFrame->SendFieldToTradePane(&key, 48, FALSE, 0));
    GetMgrZn()->SetConnState(2);
    // The price, the last price and the reference price are all "--".
    EXPECT_TRUE(pFrame->SendFieldToTradePane(&key, 17, FALSE, 0));
    EXPECT_EQ(pManager->GetPendingQuote().strSymbol, "2330.TW");
    EXPECT_EQ(pManager->GetPendingQuote().dPrice, -2147483648.0);
    EXPECT_TRUE(pManager->IsPaneVisible(pOrders)) << "the order pane shows for the order";
    EXPECT_TRUE(pFrame->SendFieldToTradePane(&key, 30, TRUE, 0));
    EXPECT_EQ(pManager->GetPendingQuote().nField, 30);

    // A symbol without a market trades nowhere.
    strcpy(attr.m_info.m_szCode, "2330");
    key.SetAttr(attr);
    EXPECT_FALSE(pFrame->SendFieldToTradePane(&key, 17, FALSE, 0));

    // A quote with orders hands them to the multi-order view, which frees them.
    strcpy(attr.m_info.m_szCode, "2330.TW");
    key.SetAttr(attr);
    QuoteToTrade quote;
    quote.pKey = &key;
    quote.nField = 1001;
    quote.strValue = "5";
    quote.pOrders = TwoOrders();
    CMutView view;
    pFrame->SetTradeView(&view);
    EXPECT_FALSE(pFrame->SendQuoteToTradeView(quote));
    PumpUntilIdle();
    EXPECT_EQ(view.GetGroupDocIndex(), 1);
    EXPECT_EQ(view.GetActiveTab(), 2);
    // Orders the frame does not post it frees at once: without a key, with a
    // value of "--", for a field that is no trade field or a symbol no
    // service trades.
    for (int nCase = 0; nCase < 4; ++nCase) {
        SCOPED_TRACE(nCase);
        QuoteToTrade refused = quote;
        refused.pOrders = TwoOrders();
        if (nCase == 0)
            refused.pKey = nullptr;
        else if (nCase == 1)
            refused.strValue = "--";
        else if (nCase == 2)
            refused.nField = 1002;
        else
            strcpy(attr.m_info.m_szCode, "2330");
        key.SetAttr(attr);
        EXPECT_FALSE(pFrame->SendQuoteToTradeView(refused));
    }
    strcpy(attr.m_info.m_szCode, "2330.TW");
    key.SetAttr(attr);
    pFrame->SetTradeView(nullptr);
    GetMgrZn()->SetConnState(0);
}

// An order from the pending quote hands its product to the active page,
// which makes it the window's symbol, except for the second symbol's
// commands.
TEST_F(MainFrameTradeTest, AnOrderFromThePendingQuoteHandsItsProductToThePage)
{
    CMainFrame* pFrame = Open();
    const std::string strPath = std::string(getenv("ZUL_HOME")) + "/Sync.mup";
    std::ofstream(strPath) << "<Page Version=\"102\" PageNo=\"1\" Active=\"0\" SyncSymbol=\"1\"><Pages Index=\"0\">"
                              "<Param Size=\"1000,1000\" Active=\"0\" PaneNo=\"1\"/><PageRule/>"
                              "<Pane Index=\"0\" ModeNo=\"1\" Active=\"0\"><Modes Index=\"0\">"
                              "<Param Rect=\"0,0,1000,1000\" Mode=\"4\" SyncID=\"-1\"/><Mode Index=\"4\"/>"
                              "</Modes></Pane></Pages></Page>";
    ASSERT_TRUE(pFrame->OpenUrl(("page://" + strPath).c_str(), 0));
    PumpUntilIdle();
    CmuView* pView = pFrame->GetActivePageView();
    ASSERT_NE(pView, nullptr);
    CPageViewWnd* pPages = pView->GetPageViewWnd();
    ASSERT_NE(pPages, nullptr);
    ASSERT_NE(dynamic_cast<CPaneWnd*>(pPages->GetActivePaneWnd()), nullptr);
    ASSERT_TRUE(pPages->GetPageSet()->IsSyncSymbol());

    CStockKey key;
    BaseAttr attr {};
    GetMgrZn()->SetConnState(2);
    MUSSetConnState(1);
    // A spread's two legs make its product again.
    for (const auto& [pszSymbol, nCommand, pszPageSymbol] : {std::tuple {"2317.TW", 6727, ""},
             std::tuple {"2330.TW", 6729, "2330.TW"}, std::tuple {"2454.TW", 6730, "2454.TW"},
             std::tuple {"TX202701/202702.TF", 6729, "TX202701/202702.TF"}}) {
        SCOPED_TRACE(nCommand);
        attr.m_nSymbolType = strstr(pszSymbol, ".TF") != nullptr ? 6 : 1;
        strcpy(attr.m_info.m_szCode, pszSymbol);
        key.SetAttr(attr);
        ASSERT_TRUE(pFrame->SendFieldToTradePane(&key, 17, TRUE, 0));
        pFrame->SendMessage(WM_COMMAND, static_cast<WPARAM>(nCommand));
        EXPECT_EQ(pFrame->GetSymbolCommandText(), pszPageSymbol);
    }
    CString strLeg1, strLeg2;
    pFrame->GetTradePaneManager()->GetPendingSymbols(strLeg1, strLeg2);
    EXPECT_EQ(strLeg1, "TX202701.TF");
    EXPECT_EQ(strLeg2, "TX202702.TF");
    MUSSetConnState(0);
    GetMgrZn()->SetConnState(0);
}

} // namespace

namespace {

// The IDs of each service popup of a trade login popup, by service name.
std::vector<std::pair<CString, std::vector<int>>> ServicePopups(CXTPCommandBar* pBar)
{
    std::vector<std::pair<CString, std::vector<int>>> popups;
    for (int i = 0; i < pBar->GetControlCount(); ++i) {
        auto* pPopup = DYNAMIC_DOWNCAST(CXTPControlPopup, pBar->GetControl(i));
        if (pPopup == nullptr || pPopup->GetCommandBar() == nullptr)
            continue;
        std::vector<int> ids;
        for (int j = 0; j < pPopup->GetCommandBar()->GetControlCount(); ++j)
            ids.push_back(pPopup->GetCommandBar()->GetControl(j)->GetID());
        popups.emplace_back(pPopup->GetCaption(), ids);
    }
    return popups;
}

} // namespace

// Without a caption of its own the trade login entry is a popup: each
// service's login, logout and password change, as the notification-icon menu
// has them, so a desktop without one still logs in. It is filled again as it
// opens, never twice over.
TEST_F(MainFrameTradeTest, TheMenuBarsTradeLoginEntryHoldsEachServicesLoginAndLogout)
{
    CMainFrame* pFrame = Open();
    CXTPCommandBar* pMenuBar = pFrame->GetCommandBars()->GetMenuBar();
    auto* pLogin = DYNAMIC_DOWNCAST(CXTPControlPopup, pMenuBar->GetControls()->FindControl(7499));
    ASSERT_NE(pLogin, nullptr);
    EXPECT_TRUE(pLogin->IsVisible());
    EXPECT_FALSE(pLogin->GetCaption().IsEmpty());
    ASSERT_NE(pLogin->GetCommandBar(), nullptr);
    const std::vector<std::pair<CString, std::vector<int>>> expected = {
        {"Broker one", {ID_TRADE_LOGIN_FIRST, ID_TRADE_LOGOUT_FIRST, ID_TRADE_CHANGEPWD_FIRST}},
        {"Broker two", {ID_TRADE_LOGIN_FIRST + 1, ID_TRADE_LOGOUT_FIRST + 1, ID_TRADE_CHANGEPWD_FIRST + 1}},
    };
    EXPECT_EQ(ServicePopups(pLogin->GetCommandBar()), expected);
    for (int i = 0; i < 2; ++i) {
        pFrame->SendMessage(WM_XTP_INITCOMMANDSPOPUP, 0, reinterpret_cast<LPARAM>(pLogin->GetCommandBar()));
        EXPECT_EQ(ServicePopups(pLogin->GetCommandBar()), expected);
    }
    Close(pFrame);
}

// A fresh window shows the easy tool bar in the menu bar's place: its trade
// popup leads with the same trade login entry, so the services log in from it.
TEST_F(MainFrameTradeTest, TheEasyBarsTradePopupLeadsWithTheTradeLoginEntry)
{
    CMainFrame* pFrame = Open();
    auto* pTrade = DYNAMIC_DOWNCAST(CXTPControlPopup, pFrame->GetToolBarAt(11)->FindControl(6260));
    ASSERT_NE(pTrade, nullptr);
    ASSERT_NE(pTrade->GetCommandBar(), nullptr);
    pFrame->RecalcLayout();
    ASSERT_TRUE(pTrade->OnSetPopup(TRUE));
    pTrade->OnSetPopup(FALSE);
    ASSERT_GT(pTrade->GetCommandBar()->GetControlCount(), 0);
    auto* pLogin = DYNAMIC_DOWNCAST(CXTPControlPopup, pTrade->GetCommandBar()->GetControl(0));
    ASSERT_NE(pLogin, nullptr);
    EXPECT_EQ(pLogin->GetID(), 7499);
    EXPECT_FALSE(pLogin->GetCaption().IsEmpty());
    ASSERT_NE(pLogin->GetCommandBar(), nullptr);
    const std::vector<std::pair<CString, std::vector<int>>> expected = {
        {"Broker one", {ID_TRADE_LOGIN_FIRST, ID_TRADE_LOGOUT_FIRST, ID_TRADE_CHANGEPWD_FIRST}},
        {"Broker two", {ID_TRADE_LOGIN_FIRST + 1, ID_TRADE_LOGOUT_FIRST + 1, ID_TRADE_CHANGEPWD_FIRST + 1}},
    };
    EXPECT_EQ(ServicePopups(pLogin->GetCommandBar()), expected);
    Close(pFrame);
}

// A trade item's tag names the group document in its low word and the tab
// in its high word; a tag of 0 with no pane to resolve it does nothing.
TEST_F(MainFrameTradeTest, ATradeMenuItemsTagOpensItsGroupDocumentAtItsTab)
{
    CMainFrame* pFrame = Open();
    CMutView view;
    pFrame->SetTradeView(&view);
    auto execute = [pFrame](UINT nID, DWORD dwTag) {
        CXTPControl control;
        control.SetID(static_cast<int>(nID));
        control.SetTag(dwTag);
        CXTPCommandBars::ExecuteControl(&control, pFrame);
    };
    execute(7201, 0);
    EXPECT_EQ(view.GetGroupDocIndex(), MUTVIEW_NO_GROUP);
    execute(7202, (2u << 16) | 501u);
    EXPECT_EQ(view.GetGroupDocIndex(), 1);
    EXPECT_EQ(view.GetActiveTab(), 2);
    pFrame->SetTradeView(nullptr);
    Close(pFrame);
}

// Once the active service logs in, its own menu stands on the menu bar in
// the trade popups' place, and they hide; arranged again, nothing doubles.
TEST_F(MainFrameTradeTest, TheActiveServicesMenuTakesTheTradePopupsPlaceOnceItLogsIn)
{
    CMainFrame* pFrame = Open();
    CXTPControls* pControls = pFrame->GetCommandBars()->GetMenuBar()->GetControls();
    CXTPControl* pMarker = pControls->FindControl(6910);
    ASSERT_NE(pMarker, nullptr);
    EXPECT_FALSE(pMarker->IsVisible());
    ASSERT_TRUE(UsePaneLayout(pFrame, "<GroupDocs/>"));
    CTradePane* pPane = pFrame->GetTradePaneManager()->FindPaneByID(-1);
    ASSERT_NE(pPane, nullptr);
    ASSERT_TRUE(pPane->GetLayout()->GetMenuNode()->LoadFromString(
        "<TradeMenu><TradeMenu2007><MenuItem Text=\"Stocks\"><MenuItem Text=\"Orders\" Url=\"500,0\"/>"
        "<MenuItem Text=\"Pages\" Url=\"0,0\" Param=\"CMD\" Footer=\"6256\"/></MenuItem>"
        "</TradeMenu2007></TradeMenu>"));
    BYTE record[64] = {};
    memcpy(record, pPane->GetTSID().GetString(), static_cast<size_t>(pPane->GetTSID().GetLength()));
    const int nConnected = 1;
    memcpy(record + 32, &nConnected, sizeof(nConnected));
    pFrame->SendMessage(WM_ZUL_LOGINNOTIFY, MUS_NOTIFY_TSLOGIN, reinterpret_cast<LPARAM>(record));
    CXTPControl* pFirst = pControls->GetAt(pControls->IndexOf(pMarker) + 1);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_GE(pFirst->GetID(), 7200);
    EXPECT_LE(pFirst->GetID(), 7498);
    EXPECT_EQ(pFirst->GetCaption(), "Stocks");
    for (int nID = 6911; nID <= 6913; ++nID)
        EXPECT_FALSE(pControls->FindControl(nID)->IsVisible()) << nID;
    const int nCount = pControls->GetCount();
    pFrame->ArrangeTradeMenus();
    EXPECT_EQ(pControls->GetCount(), nCount);

    // An item of the service's own whose parameter is "CMD" posts its footer
    // command to the window (arranging again made the items anew).
    auto* pStocks = DYNAMIC_DOWNCAST(CXTPControlPopup, pControls->GetAt(pControls->IndexOf(pMarker) + 1));
    ASSERT_NE(pStocks, nullptr);
    CXTPControl* pPages = pStocks->GetCommandBar()->GetControls()->GetAt(1);
    ASSERT_NE(pPages, nullptr);
    EXPECT_EQ(pPages->GetTag(), 0u);
    MSG msg;
    while (::PeekMessage(&msg, pFrame->GetSafeHwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE)) {
    }
    CXTPCommandBars::ExecuteControl(pPages, pFrame);
    ASSERT_TRUE(::PeekMessage(&msg, pFrame->GetSafeHwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 6256u);
    Close(pFrame);
}

// The window's service is its active pane's, for the window and whatever lies
// in it, so the identity popup follows the pane that is active.
TEST_F(MainFrameTradeTest, TheWindowsServiceIsItsActivePanesAndTheIdentityPopupFollowsIt)
{
    CMainFrame* pFrame = Open();
    GetRUVUidList()->AddIfMissing("SIM2")->m_nMultiUID = 1;
    CXTPCommandBar* pMenuBar = pFrame->GetCommandBars()->GetMenuBar();
    CXTPControlPopup* p7007 = AddIdentityPopup7007(pMenuBar);

    EXPECT_EQ(GetFrameActServiceTSID(NULL), "");
    struct {
        int nPane;
        const char* pszTSID;
        BOOL bIdentity;
    } const cases[] = {{1, "SIM2", TRUE}, {0, "SIM1", FALSE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszTSID);
        pFrame->GetTradePaneManager()->SetActivePane(TRADEPANE_FIRST_ID + c.nPane);
        EXPECT_EQ(GetFrameActServiceTSID(pFrame), c.pszTSID);
        EXPECT_EQ(GetFrameActServiceTSID(pFrame->GetStatusBar()), c.pszTSID);
        pFrame->UpdateMenuBarItems(pMenuBar);
        EXPECT_EQ(p7007->GetCommandBar()->GetControl(0)->IsVisible(), c.bIdentity);
    }
    pMenuBar->GetControls()->Remove(p7007);
    GetRUVUidList()->RemoveAll();
    Close(pFrame);
}

TEST_F(MainFrameTradeTest, TheTradeWorkspaceShowsTheMenuBarAndItsKeysSwapTheBars)
{
    CMainFrame* pFrame = Open();
    CXTPCommandBars* pBars = pFrame->GetCommandBars();
    ASSERT_NE(pBars, nullptr);
    CXTPMenuBar* pMenuBar = pBars->GetMenuBar();
    CMUToolBar* pCommandBar = pFrame->GetToolBarAt(11);
    ASSERT_NE(pMenuBar, nullptr);
    ASSERT_NE(pCommandBar, nullptr);
    CMutView view;
    pFrame->SetTradeView(&view);
    ASSERT_TRUE(pFrame->ActivateChild(0, FALSE, FALSE));
    // As a new user finds the page workspace: the command bar, no menu bar.
    pFrame->OnCmdMsg(6226, CN_COMMAND, NULL, NULL);
    ASSERT_FALSE(pMenuBar->IsVisible());

    EXPECT_TRUE(pFrame->SwitchToChild(2, FALSE, FALSE));
    PumpUntilIdle();
    EXPECT_TRUE(pMenuBar->IsVisible()) << "the trade menus live on the menu bar";
    EXPECT_FALSE(pCommandBar->IsVisible());
    pFrame->OnCmdMsg(6226, CN_COMMAND, NULL, NULL);
    PumpUntilIdle();
    EXPECT_TRUE(pCommandBar->IsVisible());
    EXPECT_FALSE(pMenuBar->IsVisible());
    pFrame->OnCmdMsg(6225, CN_COMMAND, NULL, NULL);
    PumpUntilIdle();
    EXPECT_TRUE(pMenuBar->IsVisible());
    EXPECT_FALSE(pCommandBar->IsVisible());

    // Back on the page workspace the user's own choice returns.
    EXPECT_FALSE(pFrame->SwitchToChild(0, FALSE, FALSE));
    ASSERT_TRUE(pFrame->ActivateChild(0, FALSE, FALSE));
    PumpUntilIdle();
    EXPECT_FALSE(pMenuBar->IsVisible());
    EXPECT_TRUE(pCommandBar->IsVisible());
    pFrame->SetTradeView(nullptr);
}

// The docked report pane is a dialog: its own key translation would take
// the frame's keys (F11, Ctrl+F10) from its lists, its box and its buttons.
TEST_F(MainFrameTradeTest, TheTradeReportPaneLeavesTheFramesKeysToTheFrame)
{
    CMainFrame* pFrame = Open();
    pFrame->GetStatusBar()->ToggleTradeReportPane();
    auto* pReportPane = DYNAMIC_DOWNCAST(CTradePane, pFrame->GetTradePaneManager()->FindPaneByID(TRADEPANE_REPORT_ID));
    ASSERT_NE(pReportPane, nullptr);
    CWnd* pReport = dynamic_cast<CTradeReportPane*>(pReportPane->GetDialog());
    ASSERT_NE(pReport, nullptr);
    PumpUntilIdle();
    const HWND controls[] = {pReport->GetSafeHwnd(), static_cast<CTradeReportPane*>(pReport)->GetGrid(0).GetSafeHwnd(),
        static_cast<CTradeReportPane*>(pReport)->GetGrid(1).GetSafeHwnd(), ::GetDlgItem(pReport->GetSafeHwnd(), 1242),
        ::GetDlgItem(pReport->GetSafeHwnd(), 6677), ::GetDlgItem(pReport->GetSafeHwnd(), 1162)};
    for (HWND hControl : controls) {
        ASSERT_NE(hControl, nullptr);
        SCOPED_TRACE(::GetDlgCtrlID(hControl));
        MSG msg = {hControl, WM_KEYDOWN, VK_F11, 0, 0, {0, 0}};
        EXPECT_FALSE(pReport->PreTranslateMessage(&msg));
        EXPECT_TRUE(pFrame->PreTranslateMessage(&msg)) << "the frame's accelerator takes the key";
        KeyDown(hControl, VK_CONTROL);
        PumpUntilIdle();
        msg = {hControl, WM_SYSKEYDOWN, VK_F10, 0, 0, {0, 0}};
        EXPECT_FALSE(pReport->PreTranslateMessage(&msg));
        EXPECT_TRUE(pFrame->PreTranslateMessage(&msg)) << "Ctrl+F10 is the frame's";
        KeyUp(hControl, VK_CONTROL);
        PumpUntilIdle();
    }
    Close(pFrame);
}

TEST_F(MainFrameTradeTest, TheGroupBarMarksTheGroupATradeMenuItemOpens)
{
    CMainFrame* pFrame = Open();
    MUSSetConnState(1);
    CMutView view;
    pFrame->SetTradeView(&view);
    ASSERT_TRUE(pFrame->ActivateChild(0, FALSE, FALSE));
    ASSERT_TRUE(pFrame->SwitchToChild(2, FALSE, FALSE));
    CXTPToolBar* pGroupBar = pFrame->GetCommandBars()->GetToolBar(1013);
    ASSERT_NE(pGroupBar, nullptr);
    auto checked = [pGroupBar](int nID) { return pGroupBar->GetControls()->FindControl(nID)->GetChecked(); };
    pFrame->OnCmdMsg(509, CN_COMMAND, NULL, NULL);
    EXPECT_TRUE(checked(509));
    CXTPControl control;
    control.SetID(7202);
    control.SetTag((2u << 16) | 501u);
    CXTPCommandBars::ExecuteControl(&control, pFrame);
    EXPECT_EQ(view.GetGroupDocIndex(), 1);
    EXPECT_TRUE(checked(501));
    EXPECT_FALSE(checked(509)) << "the bar still marks the group it showed";
    pFrame->SetTradeView(nullptr);
    Close(pFrame);
}
