/*
 * Drives the trade view and its order bar through real windows, and checks which order leaves the
 * bar, which one reaches the simulated brokerage and what comes back. The first fixture starts a
 * simulated market and one listed service, and its probe view catches the command message, so the
 * order stops there. The second logs in to a brokerage session with a scripted reply and uses the
 * plain view, so the command runs through to the service. The third builds on the second with live
 * prices and the brokerage's own checks, for the tick question and the refusal. Market, proxy and
 * managers are shared by the whole process, so a TearDown has to end what its SetUp started before
 * the next test begins.
 */
#include "trade/views/ViewTrade.h"
#include "tests/app/TestApp.h"
#include "base/SysParam.h"
#include "frame/MainFrame.h"
#include "servers/ServerModules.h"
#include "trade/workspace/MutView.h"
#include "trade/viewbase/ViewTitleBase.h"

#include "brokersim/BrokerSimRefusals.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muUtil/StrUtil.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/core/Clock.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kit.h"
#include "platform/test/desktop/PlainWindow.h"
#include "servers/MgrZK2.h"
#include "tests/brokersim/BrokerSimTradeSession.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/quotedata/SimulatedMarket.h"
#include "tests/trade/workspace/PaneLayout.h"
#include "trade/RUVServiceInfo.h"
#include "trade/TradeSvcMuc2.h"
#include "trade/viewbase/MutRepImgMgr.h"
#include "trade/viewbase/ViewOrderUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

// Records what the bar's page hands over instead of sending it, and builds
// its bar from the layout node the test gives.
class CBarProbeView : public CViewTrade {
public:
    // Borrowed from the test, which keeps the node alive until the view is destroyed. MakeView
    // sets it before Create, so it is in place by the time the bar is built.
    CXTPPropExchangeXMLNode* m_pLayout = nullptr;
    int m_nCommands = 0;
    WPARAM m_nCommand = 0;
    // Kept for its address, to show that the page hands over its own stored order. The values are
    // read from m_handed, a copy taken while the message is still being handled.
    const COrder* m_pHanded = nullptr;
    COrder m_handed;

protected:
    CXTPPropExchangeXMLNode* GetBarLayoutNode() override { return m_pLayout; }
    // Messages other than the command go on to the base view, so its window, bar and page work as
    // usual. The command stops here, so the base handler does not see the order, and TRUE tells
    // the page that it was taken. lParam has to point at an order, since it is copied at once.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != MUT_WM_TRADECMD)
            return CViewTrade::WindowProc(message, wParam, lParam);
        ++m_nCommands;
        m_nCommand = wParam;
        m_pHanded = reinterpret_cast<const COrder*>(lParam);
        m_handed = *m_pHanded;
        return TRUE;
    }
};

class ViewTradeTest : public CLanguagePackDesktop {
protected:
    // The service list is written before the proxy starts and service 0 is made active, so that
    // SIM1 can then be looked up. The account is put straight into the service object, which
    // spares these tests a login.
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        const std::string strConfig = std::string(getenv("ZUL_HOME")) + "/Config";
        std::filesystem::create_directories(strConfig);
        ZulResetAppPaths();
        // Count=1 goes with the one [TS0] section, and its ID is the text the order's GetTSID must
        // give later. The stream is a temporary, so the file is flushed and closed at the end of
        // this statement, before the proxy starts.
        std::ofstream(strConfig + "/TradeService.ini") << "[TradeService]\nCount=1\n[TS0]\nID=SIM1\nName=Broker one\n";
        ASSERT_TRUE(zultest::StartSimulatedMarket());
        ASSERT_TRUE(ZKPInit(NULL, "ZKProxy2", 1));
        ASSERT_TRUE(DealMgr()->SetActService(0));
        m_object = DealMgr()->GetTSObject("SIM1");
        ASSERT_TRUE(m_object);
        // The braces zero the record, so the bytes not written below are known to be zero. The
        // offsets and sizes place each value inside the raw data block.
        ZKP_ACCOUNT_INFO info {};
        ZKPPutInt(info.data, ZKP_ACC_KIND_OFFSET, 1);
        ZKPPutText(info.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE, "9801234");
        ZKPPutText(info.data, ZKP_ACC_TEXT_OFFSET, ZKP_ACC_TEXT_SIZE, "Stock one");
        ASSERT_TRUE(m_object->AddAccount(&info));
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 900, 200, nullptr, nullptr));
    }
    // The host goes first and takes along any child view that a failed assertion left behind. The
    // accounts are reset while the service object is still held, and the fixture's reference is
    // dropped before the proxy ends. m_object is tested because SetUp may have stopped before
    // filling it.
    void TearDown() override
    {
        m_host.DestroyWindow();
        if (m_object)
            m_object->ResetAccounts();
        m_object = CTSPtr<ITSObject>();
        ResetTSServiceInfo();
        ZKPFini();
        StockMgr()->Fini();
        ZNFini();
        ReleaseSharedReportManagers();
        CLanguagePackDesktop::TearDown();
    }
    // Mode and layout are given before Create, so that the bar is built with them.
    // WM_INITIALUPDATE is sent by hand because no frame is there to do it. Tests end the view with
    // DestroyWindow and do not delete it.
    CBarProbeView* MakeView(int nBarMode, CXTPPropExchangeXMLNode* pLayout = nullptr)
    {
        auto* pView = new CBarProbeView;
        pView->m_pLayout = pLayout;
        pView->GetTradeBar()->SetBarMode(nBarMode);
        EXPECT_TRUE(pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 200), &m_host, 0xE900));
        pView->SendMessage(WM_INITIALUPDATE);
        pView->SetTradeType(0);
        pView->ShowWindow(SW_SHOW);
        return pView;
    }
    // Gives null both when no page is active and when the active one is of another type.
    // SetTradeType(0) in MakeView is what the tests rely on to have the stock page here.
    static CTradeBarStock* Page(CViewTrade* pView)
    {
        return dynamic_cast<CTradeBarStock*>(pView->GetTradeBar()->GetActiveTradeDlg());
    }
    static CString Field(CWnd* pPage, int nID)
    {
        CString strText;
        pPage->GetDlgItemText(nID, strText);
        return strText;
    }

    CWnd m_host;
    CTSPtr<ITSObject> m_object;
};

// Fills the page's controls and clicks its button once per bar mode: mode 0 must ask to send, mode
// 1 to add. The typed 2 lots must arrive as 2 * 1000 = 2000 shares, and the account and service
// come from the fixture, since the page is not given them.
TEST_F(ViewTradeTest, TypedFieldsHandTheViewTheOrderThePageKeeps)
{
    struct Case {
        int nBarMode;
        WPARAM nCommand;
        const char* pszButton;
    };
    const Case cases[] = {
        {0, static_cast<WPARAM>(MUT_TRADECMD_SEND), "送出"},
        {1, static_cast<WPARAM>(MUT_TRADECMD_ADD), "加入"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nBarMode);
        CBarProbeView* pView = MakeView(c.nBarMode);
        ASSERT_TRUE(pView->HasBar());
        CTradeBarStock* pPage = Page(pView);
        ASSERT_NE(pPage, nullptr);
        ASSERT_NE(pPage->GetSafeHwnd(), nullptr);
        EXPECT_EQ(Field(pPage, MUT_STOCKPAGE_SEND), c.pszButton);
        pPage->SetDlgItemText(MUT_STOCKPAGE_SYMBOL, "2330.TW");
        // Checks the last argument and clears the rest of the range, so Sell replaces whatever was
        // preset and shows up as 'S' in the order.
        pPage->CheckRadioButton(MUT_STOCKPAGE_BUY, MUT_STOCKPAGE_SELL, MUT_STOCKPAGE_SELL);
        pPage->SetDlgItemText(MUT_STOCKPAGE_PRICE, "550.5");
        pPage->SetDlgItemText(MUT_STOCKPAGE_LOTS, "2");
        // The click is sent, not posted, so the probe has already recorded the command when this
        // returns and no messages need pumping before the checks.
        pPage->SendMessage(WM_COMMAND, MAKEWPARAM(MUT_STOCKPAGE_SEND, BN_CLICKED), 0);

        ASSERT_EQ(pView->m_nCommands, 1);
        EXPECT_EQ(pView->m_nCommand, c.nCommand);
        EXPECT_EQ(pView->m_pHanded, &pPage->GetKeptOrder()) << "the page keeps what it hands over";
        EXPECT_EQ(pView->m_handed.GetSymbol(), "2330.TW");
        EXPECT_EQ(pView->m_handed.GetAccount(), "9801234");
        EXPECT_EQ(pView->m_handed.GetSide(), 'S');
        EXPECT_EQ(pView->m_handed.GetQuantity(), 2000);
        EXPECT_DOUBLE_EQ(pView->m_handed.GetPrice(), 550.5);
        EXPECT_EQ(pView->m_handed.GetTSID(), "SIM1");
        if (c.nBarMode == 0) {
            // Sending the timer message by hand runs the page's timer work now instead of after a
            // wait. RDW_UPDATENOW then paints the view and its children before the picture is
            // taken.
            pView->GetTradeBar()->GetActiveTradeDlg()->SendMessage(WM_TIMER, 1);
            pView->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            PumpUntilIdle();
            EXPECT_FALSE(SaveWindowPng(pView->GetSafeHwnd(), "trade/order-bar").empty());
        }
        pView->DestroyWindow();
    }
}

// BuildOrder must refuse an unknown symbol, zero lots and a huge lot count. At 1000 shares a lot,
// 99999999 lots would be 99,999,999,000 shares, far beyond the 2,147,483,647 a 32-bit integer
// holds.
TEST_F(ViewTradeTest, AnUnknownSymbolOrNoLotsHandsNothingOver)
{
    struct Case {
        const char* pszSymbol;
        const char* pszLots;
    };
    for (const Case& c : {Case {"NOSUCH", "1"}, Case {"2330.TW", "0"}, Case {"2330.TW", "99999999"}}) {
        SCOPED_TRACE(c.pszSymbol + std::string(" ") + c.pszLots);
        CBarProbeView* pView = MakeView(0);
        CTradeBarStock* pPage = Page(pView);
        pPage->SetDlgItemText(MUT_STOCKPAGE_SYMBOL, c.pszSymbol);
        // The same plain price in the three cases, so that the symbol or the lots must be the
        // reason for the refusal.
        pPage->SetDlgItemText(MUT_STOCKPAGE_PRICE, "550");
        pPage->SetDlgItemText(MUT_STOCKPAGE_LOTS, c.pszLots);
        COrder order;
        EXPECT_FALSE(pPage->BuildOrder(order));
        EXPECT_EQ(pView->m_nCommands, 0);
        pView->DestroyWindow();
    }
}

// The way back from an order to the page: 3000 shares must show as 3 lots, 101.5 without padding
// zeros, and side 'S' as the checked Sell button.
TEST_F(ViewTradeTest, ShowOrderFillsThePagesFields)
{
    CBarProbeView* pView = MakeView(0);
    COrder order;
    order.SetSymbol("2317.TW");
    order.SetSide('S');
    order.SetTradeType(0);
    order.SetPrice(101.5);
    order.SetQuantity(3000);
    order.SetAccount("9801234");
    ASSERT_TRUE(pView->ShowOrder(&order));
    CTradeBarStock* pPage = Page(pView);
    EXPECT_EQ(Field(pPage, MUT_STOCKPAGE_SYMBOL), "2317.TW");
    EXPECT_EQ(Field(pPage, MUT_STOCKPAGE_PRICE), "101.5");
    EXPECT_EQ(Field(pPage, MUT_STOCKPAGE_LOTS), "3");
    EXPECT_TRUE(pPage->IsDlgButtonChecked(MUT_STOCKPAGE_SELL));
    ASSERT_NE(pView->GetLoadedOrder(), nullptr);
    // A null order has to come back as FALSE and not be read.
    EXPECT_FALSE(pView->ShowOrder(nullptr));
    pView->DestroyWindow();
}

// The two ways of stepping count in opposite directions. The spin control reports its up arrow as
// a negative delta, so iDelta -1 takes 550 up one tick to 551, while StepPrice(-2) goes down two
// ticks. Starting from exactly 100, those steps use the finer tick below it: 100 - 2 * 0.1 = 99.8.
TEST_F(ViewTradeTest, ThePriceStepsByTheSymbolsTicks)
{
    CBarProbeView* pView = MakeView(0);
    CTradeBarStock* pPage = Page(pView);
    pPage->SetDlgItemText(MUT_STOCKPAGE_SYMBOL, "2330.TW");
    pPage->SetDlgItemText(MUT_STOCKPAGE_PRICE, "550");
    NMUPDOWN up {};
    up.hdr.idFrom = MUT_STOCKPAGE_PRICESPIN;
    up.hdr.code = UDN_DELTAPOS;
    up.iDelta = -1;
    // up is a local, which works because SendMessage returns after the page has handled the
    // notification.
    pPage->SendMessage(WM_NOTIFY, MUT_STOCKPAGE_PRICESPIN, reinterpret_cast<LPARAM>(&up));
    EXPECT_DOUBLE_EQ(atof(Field(pPage, MUT_STOCKPAGE_PRICE)), 551);
    pPage->SetDlgItemText(MUT_STOCKPAGE_PRICE, "100");
    EXPECT_TRUE(pPage->StepPrice(-2));
    EXPECT_DOUBLE_EQ(atof(Field(pPage, MUT_STOCKPAGE_PRICE)), 99.8) << "ticks of 0.1 below 100";
    pView->DestroyWindow();
}

// A TradeBar element in the layout means the bar comes from there, so the view must not build a
// second one. Without that element the view has its bar, and the ClassBarLayoutHandler attribute
// names the class of its layout handler. Both nodes are declared before the view that uses them
// and outlive it.
TEST_F(ViewTradeTest, ALayoutHoldingATradeBarGivesNoBarOfItsOwn)
{
    CXTPPropExchangeXMLNode withBar(TRUE, pugi::xml_node(), "Pane");
    ASSERT_TRUE(withBar.LoadFromString("<Pane><TradeBar/></Pane>"));
    CBarProbeView* pView = MakeView(0, &withBar);
    EXPECT_FALSE(pView->HasBar());
    pView->DestroyWindow();

    CXTPPropExchangeXMLNode named(TRUE, pugi::xml_node(), "Pane");
    ASSERT_TRUE(named.LoadFromString("<Pane ClassBarLayoutHandler=\"CTradeBarRAVLayout\"/>"));
    pView = MakeView(0, &named);
    ASSERT_TRUE(pView->HasBar());
    EXPECT_NE(dynamic_cast<CTradeBarRAVLayout*>(pView->GetTradeBar()->GetLayoutHandler()), nullptr);
    pView->DestroyWindow();
}

// Saves with the Hong Kong type set, switches to type 0 and loads the same node again. Without the
// switch in between, the last check would pass even if loading did nothing.
TEST_F(ViewTradeTest, TheBarKeepsItsTradeTypeInItsLayout)
{
    CBarProbeView* pView = MakeView(0);
    ASSERT_TRUE(pView->ChangeTradeType(MUT_TRADE_TYPE_HK));
    EXPECT_EQ(pView->GetTradeBar()->GetDealType(), 4);
    // FALSE makes the node a storing one for the first ExchangeLayout; SetLoading(TRUE) then turns
    // the same node round, so that the second call reads what the first wrote.
    CXTPPropExchangeXMLNode saved(FALSE, pugi::xml_node(), "View");
    pView->ExchangeLayout(&saved);
    pView->ChangeTradeType(0);
    saved.SetLoading(TRUE);
    pView->ExchangeLayout(&saved);
    EXPECT_EQ(pView->GetTradeBar()->GetTradeType(), MUT_TRADE_TYPE_HK);
    pView->DestroyWindow();
}

// One order sent from the view through the test service.
class ViewTradeSendTest : public CLanguagePackDesktop {
protected:
    // The session is started with the notice window and logged in before a view exists. Box
    // recording is switched on last, so that message boxes raised in a test body land in a list
    // and do not wait for a user.
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        m_hNotices = zultest::CreatePlainWindow();
        ASSERT_TRUE(m_session.Start(m_hNotices));
        ASSERT_EQ(m_session.Login("9801234", "pw1234"), ZKP_LOGIN_OK);
        // The scripted answer to the order page. Its OrderNo, A0001, is what the tests look for in
        // the order once it has been sent.
        m_session.Sim().SetReply("eOrder.aspx",
            CBrokerSimReply::Xml("<?xml version='1.0' encoding='big5' ?><Result ServerTime='20261218093045'><Data>"
                                 "<Row OrderNo='A0001' TDate='20261218' OID='9' /></Data></Result>"));
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 900, 200, nullptr, nullptr));
        // The plain view, so the command reaches the real handler. No initial update is sent,
        // because the tests hand over a finished order by message and type nothing into the page.
        m_pView = new CViewTrade;
        ASSERT_TRUE(m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 200), &m_host, 0xE900));
        CBrokerSimTradeSession::RecordBoxes();
    }
    // The host and its view close while the session still runs. The notice window was given to the
    // session at Start, so it is destroyed after Stop.
    void TearDown() override
    {
        m_host.DestroyWindow();
        m_session.Stop();
        ::DestroyWindow(m_hNotices);
        ReleaseSharedReportManagers();
        CLanguagePackDesktop::TearDown();
    }
    // A buy of 2000 shares at 550.5. The account must be the one SetUp logs in with, and market
    // and product code are both derived from product kind 0 so that they agree. The symbol has no
    // market suffix; the price test sets it again with one.
    static COrder StockOrder()
    {
        COrder order;
        order.SetProductKind(0);
        order.SetProductCode(COrderUtil::Convert(COrderUtil::Transform(0)));
        order.SetMarket(COrderUtil::Transform(0));
        order.SetAccount("9801234");
        order.SetSide('B');
        order.SetSymbol("2330");
        order.SetQuantity(2000);
        order.SetPrice(550.5);
        order.SetTimeInForce('R');
        return order;
    }

    HWND m_hNotices = NULL;
    CBrokerSimTradeSession m_session;
    CWnd m_host;
    CViewTrade* m_pView = nullptr;
};

// The reply is written into the caller's order before SendMessage returns, so number and accepted
// flag can be read at once. A request count of 1 shows that the order went out a single time.
TEST_F(ViewTradeSendTest, TheViewSendsTheBarsOrderAndTheResultComesBackIntoIt)
{
    // Sets the clock ten hours into a fixed day, so that the outcome does not hang on when the
    // test runs. 10 * 3600000 is 36,000,000 milliseconds, and the factor 1000 turns the sum into
    // microseconds.
    CProcessClock::SetWall(SimUtcMillis(20261228, 10 * 3600000LL) * 1000);
    COrder order = StockOrder();
    EXPECT_TRUE(m_pView->SendMessage(MUT_WM_TRADECMD, static_cast<WPARAM>(MUT_TRADECMD_SEND), reinterpret_cast<LPARAM>(&order)));
    EXPECT_EQ(order.GetOrderNo(), "A0001");
    EXPECT_NE(order.m_dwFlags & MUT_ORDER_ACCEPTED, 0u);
    EXPECT_EQ(m_session.Sim().GetRequestCount(), 1u);
    EXPECT_FALSE(m_pView->SendSingleOrder(nullptr, nullptr));
}

// The order bar's limit over the simulated market: a price off the tick grid
// asks first; kept back without a Yes, sent with one, and the brokerage's
// refusal is told in its Chinese text.
class ViewTradePriceTest : public ViewTradeSendTest {
protected:
    // The base fixture scripts an acceptance for the order page. It is cleared here and the
    // trading checks are switched on, so that the simulated brokerage judges the price itself and
    // can refuse it.
    void SetUp() override
    {
        ASSERT_TRUE(zultest::StartSimulatedMarket());
        ViewTradeSendTest::SetUp();
        m_session.Sim().ClearReplies();
        m_session.Sim().SetTradingChecks(true);
    }
    // The window calls are reset first because a failed assertion can leave AnswerYes installed
    // for the tests that follow. The market is ended after the base fixture has closed the view
    // and the session.
    void TearDown() override
    {
        muSetWindowCalls(NULL);
        ViewTradeSendTest::TearDown();
        StockMgr()->Fini();
        ZNFini();
    }
    // Adds the text to the same list as the session's recorder, so question and refusal can be
    // counted together, and then answers Yes.
    static int AnswerYes(HWND, LPCTSTR lpszText, LPCTSTR, UINT)
    {
        CBrokerSimTradeSession::Boxes().push_back(lpszText);
        return IDYES;
    }
};

TEST_F(ViewTradePriceTest, ALimitOffTheTickGridAsksFirstAndTheBrokerageRefusesItInChinese)
{
    ASSERT_TRUE(StockMgr()->AddPoolStockKey("2330.TW", 0));
    CStockKey* pKey = StockMgr()->GetPoolStockKey("2330.TW");
    // The limits arrive through messages, so the loop pumps between its waits. 300 passes of 10 ms
    // allow about three seconds before the assertion below gives up.
    for (int i = 0; i < 300 && !HasDayLimits(pKey); ++i) {
        PumpUntilIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(HasDayLimits(pKey)) << "the day's limits never came";
    // Price fields are whole numbers in units of the last decimal. With a base of 100, for
    // instance, a limit-down of 49500 would give (49500 + 1) / 100 = 495.01.
    const double dBase = CStockMgr2::GetDecimalBase(pKey, 0);
    COrder order = StockOrder();
    order.SetSymbol("2330.TW");
    order.SetPriceType(0);
    order.SetQuantity(1000);
    // One unit of the last decimal above limit-down is off every grid but the finest.
    order.SetPrice((pKey->GetField(MU_FIELD_LIMITDOWN) + 1) / dBase);
    const CString strQuestion = CStrUtil::LoadResourceString(60519);
    CBrokerSimTradeSession::Boxes().clear();
    const size_t nBefore = m_session.Sim().GetRequestCount();
    EXPECT_FALSE(m_pView->SendMessage(MUT_WM_TRADECMD, static_cast<WPARAM>(MUT_TRADECMD_SEND), reinterpret_cast<LPARAM>(&order)));
    ASSERT_EQ(CBrokerSimTradeSession::Boxes().size(), 1u);
    EXPECT_EQ(CBrokerSimTradeSession::Boxes()[0], std::string(strQuestion));
    EXPECT_EQ(m_session.Sim().GetRequestCount(), nBefore) << "an answer that is no Yes keeps it back";

    // From here the question gets a Yes and the same order is sent again. Two boxes are expected
    // in order, the question and then the refusal, and eOrder.aspx as the last request shows that
    // the order did reach the brokerage.
    MU_WINDOW_CALLS calls = {AnswerYes, NULL, NULL};
    muSetWindowCalls(&calls);
    CBrokerSimTradeSession::Boxes().clear();
    m_pView->SendMessage(MUT_WM_TRADECMD, static_cast<WPARAM>(MUT_TRADECMD_SEND), reinterpret_cast<LPARAM>(&order));
    ASSERT_FALSE(CBrokerSimTradeSession::Boxes().empty());
    EXPECT_EQ(CBrokerSimTradeSession::Boxes()[0], std::string(strQuestion));
    EXPECT_EQ(m_session.Sim().GetLastRequest().strPage, "eOrder.aspx");
    // The brokerage's market may stand at another day than the terminal's:
    // off its grid or outside its limits, its refusal is told in its text.
    ASSERT_EQ(CBrokerSimTradeSession::Boxes().size(), 2u);
    const std::string& refusal = CBrokerSimTradeSession::Boxes()[1];
    const bool bOffGrid = refusal.find("(E31)") != std::string::npos;
    EXPECT_TRUE(bOffGrid || refusal.find("(E26)") != std::string::npos) << refusal;
    // The code found in the refusal decides which Chinese text is looked for, so code and wording
    // have to belong together.
    EXPECT_NE(refusal.find(BrokerSimRefusalUtf8(bOffGrid ? "E31" : "E26")), std::string::npos) << refusal;
    StockMgr()->DelPoolStockKey("2330.TW");
}

// The order view in the trade view of a main window: the accepted order's
// follow-up reaches the window, which opens the group's query view on the
// order's account and symbol.
TEST_F(ViewTradeSendTest, AnAcceptedOrdersFollowUpOpensTheGroupsQueryViewOnTheOrder)
{
    std::unique_ptr<CWinApp> app = zultest::MakeApp();
    zultest::InstallAppWindowCalls();
    app->SetRegistryKey("ZulViewTradeFollowUpTest");
    GetSysParam()->SetUseLastPage(FALSE);
    const CString strTSID = DealMgr()->GetActServiceTSID();
    DealMgr()->SetConnState(2, strTSID);
    GetMgrZK()->AddService(new CTradeSvcMuc2(strTSID, "Broker"));
    auto* pFrame = new CMainFrame;
    ASSERT_TRUE(pFrame->CreateMain(0, NULL));
    // Closed on every path, so that none of its windows outlives the test.
    std::unique_ptr<void, std::function<void(void*)>> closeFrame(pFrame->GetSafeHwnd(), [this, strTSID](void* hWnd) {
        // A fatal assertion returns from the test, and this deleter still runs then. The handle
        // may already be dead, hence the IsWindow check. Messages left by the closing windows are
        // pumped before the services are ended.
        DealMgr()->SetConnState(0, strTSID);
        if (::IsWindow(static_cast<HWND>(hWnd)))
            ::DestroyWindow(static_cast<HWND>(hWnd));
        PumpUntilIdle();
        GetMgrZK()->TermPre();
    });
    // QueryView="500,1" points at view 1 of group 500, which is View-1 here, and InitView="0"
    // starts on the trade view. That is why the active tab must go from 0 to 1 below.
    ASSERT_TRUE(UsePaneLayout(pFrame,
        "<GroupDocs><GroupDoc ID=\"500\" InitView=\"0\" QueryView=\"500,1\">"
        "<View-0 Class=\"CViewTrade\"/><View-1 Class=\"CViewTitleBase\"/></GroupDoc></GroupDocs>"));
    auto* pTradeView = new CMutView;
    ASSERT_TRUE(pTradeView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 300), pFrame, 0x4000));
    ASSERT_TRUE(pTradeView->SetGroupDoc(0));
    // Looks up the existing C++ object of the window and makes no temporary wrapper, which the
    // cast to CViewTrade could not recognise.
    auto* pTrade = dynamic_cast<CViewTrade*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd()));
    ASSERT_NE(pTrade, nullptr);

    CProcessClock::SetWall(SimUtcMillis(20261228, 10 * 3600000LL) * 1000);
    COrder order = StockOrder();
    EXPECT_TRUE(pTrade->SendMessage(MUT_WM_TRADECMD, static_cast<WPARAM>(MUT_TRADECMD_SEND), reinterpret_cast<LPARAM>(&order)));
    EXPECT_EQ(order.GetOrderNo(), "A0001") << "the service's reply comes back into the order";
    EXPECT_EQ(pTradeView->GetActiveTab(), 0) << "the follow-up is posted";
    PumpUntilIdle();
    EXPECT_EQ(pTradeView->GetActiveTab(), 1);
    auto* pQuery = dynamic_cast<CViewTitleBase*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd()));
    ASSERT_NE(pQuery, nullptr);
    EXPECT_EQ(pQuery->GetQuerySymbol(), "2330");
    const TSAccountRecord* pAccount = pQuery->GetCurAccountData();
    ASSERT_NE(pAccount, nullptr);
    EXPECT_EQ(pAccount->m_strID, "9801234");
}

} // namespace
