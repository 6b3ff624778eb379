/*
 * Sends orders from a trade pane through the manager to a simulated brokerage and checks what goes
 * out, what is asked first and what the trade program is told. Start logs in to the simulated
 * service, writes a script that stands as the trade program, opens the logs and creates the pane
 * for the active service. A test then sets the clock, hands the manager a trade message and looks
 * at three traces: the brokerage's request count, the recorded message boxes and the file the
 * script writes. The price tests add a simulated quote market, which has to be running before the
 * rest.
 */
#include "trade/workspace/TradePaneManager.h"

#include "base/FileUtil.h"
#include "outside/MULog/MULog.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/TradeBar.h"
#include "outside/muTrade/TradeBarCtxBase.h"
#include "outside/muTrade/TradeBarStock.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muUtil/MuLogMgr.h"
#include "outside/muUtil/StrUtil.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimMarketTime.h"
#include "platform/core/Clock.h"
#include "platform/core/PathMap.h"
#include "platform/core/PtrArray.h"
#include "platform/kit.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/PlainWindow.h"
#include "tests/brokersim/BrokerSimTradeSession.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/quotedata/SimulatedMarket.h"
#include "tests/trade/viewbase/DayLimitsProbe.h"
#include "trade/workspace/TradePane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// A name with a slash, a backslash or a colon could lead to another folder, as could "." and "..".
// Dots inside a name do no harm, so "x..y" is accepted.
TEST(TradePaneProgramName, OnlyAPlainNameStaysInTheProgramFolder)
{
    const struct {
        const char* pszName;
        BOOL bPlain;
    } cases[] = {{"trade.sh", TRUE}, {"..\\x", FALSE}, {"a/b", FALSE}, {"..", FALSE}, {".", FALSE}, {"", FALSE},
        {"C:x", FALSE}, {"x..y", TRUE}};
    for (const auto& c : cases)
        EXPECT_EQ(CTradePane::IsPlainFileName(c.pszName), c.bPlain) << c.pszName;
}

// An order pane of the test brokerage's service, whose list entry names
// lpszProgram as its trade program: a script of the program folder that
// writes its argument to "event.txt".
class TradePaneOrdersTest : public CLanguagePackDesktop {
protected:
    // The tests call this themselves, as each names its own trade program. The login comes before
    // the pane because the pane takes the service that is active by then.
    void Start(const char* pszProgram)
    {
        m_hNotices = zultest::CreatePlainWindow();
        ASSERT_TRUE(m_session.Start(m_hNotices, std::string("TradeExe=") + pszProgram + "\n"));
        ASSERT_EQ(m_session.Login("9801234", "pw1234"), ZKP_LOGIN_OK);
        // The reply is fixed, so a sent order comes back with the number A0001.
        m_session.Sim().SetReply("eOrder.aspx",
            CBrokerSimReply::Xml("<?xml version='1.0' encoding='big5' ?><Result ServerTime='20261218093045'><Data>"
                                 "<Row OrderNo='A0001' TDate='20261218' OID='9' /></Data></Result>"));
        const std::string strFolder = ZulNativePath(GetAppPath());
        m_strEvent = strFolder + "/event.txt";
        // The script has this name and place whatever pszProgram says, so a different program
        // entry does not lead to it.
        const std::string strScript = strFolder + "/notify.sh";
        // printf writes the argument without a newline, so the file holds exactly the text that
        // was passed.
        std::ofstream(strScript) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << m_strEvent << "'\n";
        chmod(strScript.c_str(), 0755);
        const CString strLogs = ZulWindowsPath(m_logs.Path());
        ASSERT_TRUE(MULogInit(strLogs, 0, MULOG_DEFAULT_LEVELS, FALSE, FALSE, 0));
        ASSERT_TRUE(CMULog::storage(strLogs, MULOG_CHANNEL_TS, "Mu", TRUE, FALSE));
        ASSERT_TRUE(CMuLogMgr::Init(MULOG_CHANNEL_TS));
        // From here on message boxes are kept in a list that the tests read, so no box waits for a
        // user.
        CBrokerSimTradeSession::RecordBoxes();
        m_pFrame = new CMDIFrameWnd;
        ASSERT_TRUE(m_pFrame->Create(nullptr, "Trade", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600)));
        ASSERT_TRUE(m_manager.InstallDockingPanes(m_pFrame));
        auto* pPane = DYNAMIC_DOWNCAST(CTradePane,
            m_manager.CreatePane(TRADEPANE_FIRST_ID, CRect(0, 0, 230, 100), xtpPaneDockBottom));
        ASSERT_NE(pPane, nullptr);
        pPane->SetTSID(DealMgr()->GetActServiceTSID());
    }
    // The null checks cover a Start that stopped early or was not called. The bar state is saved
    // before the frame goes, and the session stops before the window that gets its notices is
    // destroyed.
    void TearDown() override
    {
        m_manager.SaveBarState();
        if (m_pFrame != nullptr)
            m_pFrame->DestroyWindow();
        MULogFini();
        m_session.Stop();
        if (m_hNotices != NULL)
            ::DestroyWindow(m_hNotices);
        CLanguagePackDesktop::TearDown();
    }
    // A buy of 2000 at 550.5 on the account that Start logs in with. The tests change just the
    // fields they are about.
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
    // What the trade program was given, once it has written it.
    std::string Event() const
    {
        // The program runs as a process of its own, so the file may come later than the call. This
        // waits up to 100 times 20 ms, two seconds; after that the result is an empty string and
        // the comparison fails.
        for (int i = 0; i < 100 && !std::filesystem::exists(m_strEvent); ++i)
            ::Sleep(20);
        std::ifstream in(m_strEvent);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Collects what follows the marker on each line of every log file in the folder. The 14 is the
    // length of "CViewTradeM - " and has to change with it.
    std::vector<std::string> StopLog() const
    {
        std::vector<std::string> lines;
        for (const auto& entry : std::filesystem::directory_iterator(m_logs.Path())) {
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);)
                if (line.find("CViewTradeM - ") != std::string::npos)
                    lines.push_back(line.substr(line.find("CViewTradeM - ") + 14));
        }
        return lines;
    }

    HWND m_hNotices = NULL;
    CBrokerSimTradeSession m_session;
    zultest::CTempFolder m_logs;
    CMDIFrameWnd* m_pFrame = nullptr;
    CTradePaneManager m_manager;
    std::string m_strEvent;
};

TEST_F(TradePaneOrdersTest, ASentOrderAndTheBarsFocusAreToldToTheTradeProgram)
{
    Start("notify.sh");
    // A Monday at ten in the morning, inside a session, so the order is not held back by its time.
    // SimUtcMillis gives milliseconds and the factor 1000 makes them microseconds.
    CProcessClock::SetWall(SimUtcMillis(20261228, 10 * 3600000LL) * 1000);
    COrder order = StockOrder();
    EXPECT_EQ(m_manager.HandleTradeMessage(-1, &order), TRUE);
    EXPECT_EQ(order.GetOrderNo(), "A0001");
    EXPECT_NE(order.m_dwFlags & MUT_ORDER_ACCEPTED, 0u);
    // rfind with position 0 tests for a prefix. What follows the market kind is left open here.
    EXPECT_EQ(Event().rfind("Q:" + std::string(DealMgr()->GetActServiceTSID()) + ":0:", 0), 0u) << Event();

    // The focused bar's page is told too: the market kind and trade type of
    // the order it holds, which lost its empty price on the way in.
    std::filesystem::remove(m_strEvent);
    auto* pPane = DYNAMIC_DOWNCAST(CTradePane, m_manager.FindPaneByID(-1));
    ASSERT_TRUE(pPane->CreateContent(m_pFrame, TRUE));
    COrder odd = StockOrder();
    // Type 11 is used so that the text below, ":0:11", shows the loaded order's own type and not a
    // default.
    odd.SetOrderType(11);
    odd.SetPrice(MUT_NO_PRICE);
    ASSERT_TRUE(pPane->FillTradeBar(odd));
    const COrder* pLoaded = pPane->GetTradeBar()->GetActiveTradeDlg()->GetLoadedOrder();
    ASSERT_NE(pLoaded, nullptr);
    EXPECT_EQ(pLoaded->GetPrice(), 0.0);
    EXPECT_EQ(m_manager.FindPaneByTradeBar(pPane->GetTradeBar()), pPane);
    EXPECT_EQ(m_manager.HandleTradeMessage(-4, pPane->GetTradeBar()), 1);
    EXPECT_EQ(Event(), "F:" + std::string(DealMgr()->GetActServiceTSID()) + ":0:11");
}

// A main window opened after the trade login makes its order pane's bar
// then, before or after the pane learns its service: the bar offers the
// service's accounts at once.
TEST_F(TradePaneOrdersTest, ABarMadeAfterTheLoginOffersTheServicesAccounts)
{
    Start("notify.sh");
    const CString strTSID = DealMgr()->GetActServiceTSID();
    // The service is set to logged in before either pane exists. The bars therefore get no login
    // event of their own and must pick up the state when they are made or given the service.
    DealMgr()->SetConnState(2, strTSID);
    for (bool bContentFirst : {true, false}) {
        SCOPED_TRACE(bContentFirst ? "the bar before the service" : "the service before the bar");
        CTradePane pane;
        // In the first pass the content is made with an empty service, which is set afterwards; in
        // the second the service is there from the start.
        pane.SetTSID(bContentFirst ? "" : strTSID.GetString());
        ASSERT_TRUE(pane.CreateContent(m_pFrame, TRUE));
        if (bContentFirst)
            pane.SetTSID(strTSID);
        CTradeBarCtxBase* pPage = pane.GetTradeBar()->GetActiveTradeDlg();
        ASSERT_NE(pPage, nullptr);
        EXPECT_TRUE(pPage->IsLoggedIn());
        CWnd* pAccounts = pPage->GetDlgItem(MUT_STOCKPAGE_ACCOUNT);
        ASSERT_NE(pAccounts, nullptr);
        // The accounts box is asked how many entries it has. The text check below adds that one of
        // them is selected, not just listed.
        EXPECT_GT(pAccounts->SendMessage(CB_GETCOUNT), 0);
        CString strAccount;
        pAccounts->GetWindowText(strAccount);
        EXPECT_FALSE(strAccount.IsEmpty()) << "the account shown";
        // The bar's window is destroyed while the pane that holds it is still alive, as the pane
        // is a local of this pass.
        pane.GetTradeBar()->DestroyWindow();
    }
    DealMgr()->SetConnState(0, strTSID);
}

// Outside a session the bar's send stops before any order goes, with the
// day's or the hour's message: a Sunday, a Monday evening, and a Monday
// morning while the market replays a past session.
TEST_F(TradePaneOrdersTest, AnOrderOutsideASessionStopsTheBatchBeforeAnyGoes)
{
    Start("notify.sh");
    // The message tells the reasons apart: a day without trading gives 37021, an hour outside the
    // session 60527. The replay row has the same date and hour at which an order goes through in
    // the first test, so the replay alone must stop it.
    const struct {
        LONG nDate;
        int nHour;
        BOOL bReplay;
        UINT nMessage;
    } cases[] = {
        {20261227, 10, FALSE, 37021},
        {20261228, 20, FALSE, 60527},
        {20261228, 10, TRUE, 60527},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nDate) + " " + std::to_string(c.nHour) + (c.bReplay ? " replaying" : ""));
        CProcessClock::SetWall(SimUtcMillis(c.nDate, c.nHour * 3600000LL) * 1000);
        if (c.bReplay) {
            SimPublishMarketClock(CSimClock(SimUtcMillis(c.nDate, c.nHour * 3600000LL), 0, 0));
            SimPublishMarketReplay(TRUE);
        }
        COrder first = StockOrder();
        COrder second = StockOrder();
        // The array holds pointers to the two local orders, so they must outlive the call.
        CPtrArray orders;
        orders.Add(&first);
        orders.Add(&second);
        CBrokerSimTradeSession::Boxes().clear();
        // The count is taken just before the send, so an unchanged number afterwards means that
        // neither order reached the brokerage.
        const size_t nRequests = m_session.Sim().GetRequestCount();
        EXPECT_EQ(m_manager.HandleTradeMessage(-13, &orders), FALSE);
        // Undone in every pass, also those that published no clock, so a replay does not carry
        // over into later tests.
        SimWithdrawMarketClock();
        EXPECT_EQ(m_session.Sim().GetRequestCount(), nRequests);
        // Two orders but one box: the check stops the batch as a whole and does not ask again for
        // the second.
        ASSERT_EQ(CBrokerSimTradeSession::Boxes().size(), 1u);
        EXPECT_EQ(CBrokerSimTradeSession::Boxes()[0], std::string(CStrUtil::LoadResourceString(c.nMessage)));
        // The log keeps a file a day.
        const std::vector<std::string> log = StopLog();
        const std::string strStop = "[CHECK_STOP] " + std::string(CStrUtil::LoadResourceString(c.nMessage));
        EXPECT_NE(std::find(log.begin(), log.end(), strStop), log.end());
        EXPECT_FALSE(std::filesystem::exists(m_strEvent));
    }
}

// The order bars of a main window, docked and in the workspace, send through
// the pane manager with the market behind the quotes: a limit off the tick
// grid or outside the day's limits asks first, also for a symbol no window
// holds a quote of, and goes only with a Yes.
class TradePaneOrderPriceTest : public TradePaneOrdersTest {
protected:
    // The market starts before the language pack desktop and before Start opens the session and
    // the pane.
    void SetUp() override
    {
        ASSERT_TRUE(zultest::StartSimulatedMarket());
        TradePaneOrdersTest::SetUp();
    }
    // Takes things down in reverse: the panes and the session go first, then the quotes they could
    // still use, and the network layer last.
    void TearDown() override
    {
        TradePaneOrdersTest::TearDown();
        StockMgr()->Fini();
        ZNFini();
    }
};

TEST_F(TradePaneOrderPriceTest, ALimitOffTheGridOrOutsideTheDaysLimitsAsksBeforeItGoes)
{
    Start("notify.sh");
    // The time is inside a session, so a box seen below comes from the price check and not from
    // the hour.
    CProcessClock::SetWall(SimUtcMillis(20261228, 10 * 3600000LL) * 1000);
    zultest::CDayLimits limits;
    // The limits are read from the running market and not written down, so the prices below fit
    // whatever the market gives for the symbol.
    ASSERT_TRUE(zultest::ProbeDayLimits("2330.TW", [this] { PumpUntilIdle(); }, &limits));
    const double dDown = limits.dDown;
    const double dUp = limits.dUp;
    const double dUnit = limits.dUnit;
    // The limit-down itself is allowed, so the range includes its ends. One dUnit above it is
    // still within the day's limits but off the tick grid, and 100 above the limit-up is outside
    // them.
    const struct {
        const char* pszKind;
        double dPrice;
        bool bAsks;
    } cases[] = {{"the limit-down", dDown, false}, {"off the grid", dDown + dUnit, true},
        {"above the limit-up", dUp + 100, true}};
    for (const auto& c : cases) {
        COrder order = StockOrder();
        order.SetSymbol("2330.TW");
        order.SetPriceType(0);
        order.SetPrice(c.dPrice);
        CBrokerSimTradeSession::Boxes().clear();
        const size_t nBefore = m_session.Sim().GetRequestCount();
        m_manager.HandleTradeMessage(-1, &order);
        ASSERT_EQ(CBrokerSimTradeSession::Boxes().size(), c.bAsks ? 1u : 0u) << c.pszKind;
        if (c.bAsks) {
            EXPECT_EQ(CBrokerSimTradeSession::Boxes()[0], std::string(CStrUtil::LoadResourceString(60519))) << c.pszKind;
        }
        // A request goes out exactly when nothing was asked. The count is compared as greater and
        // not as one more, so it does not matter how many requests an order takes.
        EXPECT_EQ(m_session.Sim().GetRequestCount() > nBefore, !c.bAsks) << c.pszKind << ": a No keeps it back";
    }
}

TEST_F(TradePaneOrdersTest, ATradeProgramOutsideTheProgramFolderIsNeverStarted)
{
    // The entry leads out of the program folder, so NotifyTradeEvent has to refuse it and return
    // FALSE.
    Start("../notify.sh");
    auto* pPane = DYNAMIC_DOWNCAST(CTradePane, m_manager.FindPaneByID(-1));
    ASSERT_NE(pPane, nullptr);
    EXPECT_FALSE(pPane->NotifyTradeEvent("F", "0:0"));
    ::Sleep(200);
    // The pause before this gives a program that had been started time to write its file, so a
    // missing file means something.
    EXPECT_FALSE(std::filesystem::exists(m_strEvent));
}

} // namespace
