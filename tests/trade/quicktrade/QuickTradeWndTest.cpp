// The futures and options quick-trade window over the simulated market and
// the brokerage test service: what its panes' agents send arrives at the
// service's desk, the order query brings it back to the ladder and the side
// panel, a fill notice updates its level, cancels cancel there, quotes of
// its symbol reach the ladder, and agents left over after the window went
// send nothing.
#include "base/AppRegConfig.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimMarketTime.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/Window.h"
#include "tests/brokersim/BrokerSimTradeSession.h"
#include "tests/quotedata/StockMgrOverMarket.h"
#include "tests/trade/quicktrade/QuickTradeDesktop.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "trade/quicktrade/CustomTradeWnd.h"
#include "trade/quicktrade/OrderAgent.h"
#include "trade/quicktrade/QTCellButtonArray.h"
#include "trade/quicktrade/QTMutReportCtrl.h"
#include "trade/quicktrade/QTLadderWnd.h"
#include "trade/quicktrade/QuickBarWnd.h"
#include "trade/quicktrade/QuickTradeDlg.h"
#include "trade/quicktrade/QuickTradeWnd.h"
#include "trade/quicktrade/SymbolAgent.h"
#include "trade/quicktrade/TradeAgent.h"
#include "trade/viewbase/MutRepImgMgr.h"
#include "outside/muUtil/StrUtil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

const char kSymbol[] = "FITX202406.TF";
// The account that Desk() reads and that FillNoticeHead writes into notices. It goes with the
// "9801234" login; with any other the window takes a notice for somebody else's and ignores it.
const char kFutOptAccount[] = "F9801234";

class QuickTradeWndTest : public CQuickTradeWndDesktop<CQuickTradeWnd> {
protected:
    // Gives the ladder's agent registered under nKind, or null when it is of another class than
    // TAgent. In these tests 1 is asked for as the trade agent and 3 as the symbol agent.
    template <class TAgent>
    TAgent* LadderAgent(int nKind)
    {
        return dynamic_cast<TAgent*>(m_pWnd->GetLadder()->GetAgents()->Get(nKind));
    }

    // A fresh copy of the service's orders on each call, in the order they were booked. It shows
    // what arrived there, while BookCount shows what the window has learned of it.
    std::vector<CBrokerSimOrderDesk::Order> Desk() { return m_session.Sim().GetDeskOrders(kFutOptAccount); }

    // What the feed has posted, through the hub to its windows.
    void DeliverQuotes()
    {
        // Waits for the simulated feed, then moves its posted notices by hand to the hub's window.
        // The feed must have been started with m_hParent, as that is the queue emptied here.
        // SendMessage finishes with each record before the buffer is used again.
        ZNSimSync();
        MSG msg;
        while (PeekMessage(&msg, m_hParent, ZN_WM_NOTIFY, ZN_WM_NOTIFY, PM_REMOVE)) {
            BYTE record[ZN_NOTIFY_SIZE];
            int nKind = -1;
            if (ZNGetNotify(msg.lParam, record, &nKind))
                ::SendMessage(StockMgr()->GetSafeHwnd(), WM_ZUL_QUOTEDATA, nKind, reinterpret_cast<LPARAM>(record));
        }
    }
    CQTLadderWnd* Ladder() { return m_pWnd->GetLadder(); }
    CQTMutReportCtrl* Grid() { return m_pWnd->GetLadder()->GetGrid(); }
    // Click and double-click settings, unlocked so that the grid scrolls.
    void ApplyClicks(BOOL bDblClick, BOOL bRightClick, BOOL bLock = FALSE)
    {
        // Starts from a copy of the current settings, so that whatever is not named here stays as
        // it was. The repaint at the end is forced at once, before a test asks CellPoint for row
        // positions.
        CTradeBarSetting setting = *m_pWnd->GetSettings();
        setting.SetClickMode(bDblClick);
        setting.SetRightClickCancel(bRightClick);
        setting.SetLock(bLock);
        ASSERT_TRUE(m_pWnd->ApplySettings(&setting, FALSE));
        Grid()->RedrawControl();
        Grid()->UpdateWindow();
    }
    // Takes y from the row and x from the column found by its item index, so the point stays right
    // when columns are moved or resized. The row has to be one the grid currently shows.
    CPoint CellPoint(int nRow, int nItem)
    {
        CRect rcRow = Grid()->GetRows()->GetAt(nRow)->GetRect();
        return CPoint(Grid()->GetColumns()->Find(nItem)->GetRect().CenterPoint().x, rcRow.CenterPoint().y);
    }
    // One press and release in the middle of a cell. Moving the clock on by 1000 ms keeps two
    // calls in a row from joining into a double click; tests that want one call Click twice
    // themselves.
    void ClickCell(int nRow, int nItem, UINT nDown = WM_LBUTTONDOWN)
    {
        CPoint pt = CellPoint(nRow, nItem);
        Click(Grid()->m_hWnd, pt.x, pt.y, nDown);
        PumpUntilIdle();
        // Past the double-click time, so that the next click is a click.
        AdvanceTime(1000);
        Grid()->UpdateWindow();
    }
    CString CellText(int nRow, int nItem)
    {
        return Grid()->GetRows()->GetAt(nRow)->GetRecord()->GetItem(nItem)->GetCaption(NULL);
    }
    // The item data of a button cell is a pointer to its buttons, cast here without a check. Use
    // it just for items 0 and 6, the cancel columns beside the buys and the sells.
    BOOL ButtonShown(int nRow, int nItem)
    {
        auto* pButtons = reinterpret_cast<CQTCellButtonArray*>(Grid()->GetRecords()->GetAt(nRow)->GetItem(nItem)->GetItemData());
        return pButtons->GetAt(0)->m_bShow;
    }
    // A shown row with a price, a few below the top.
    int PriceRow()
    {
        // Rows are counted from the top of the whole list, so the first visible row has to be
        // added. The price is checked because a cell without one has no order to send.
        const int nRow = Grid()->GetTopRowIndex() + 3;
        EXPECT_NE(Ladder()->GetPriceList().GetAt(nRow), 0);
        return nRow;
    }

    // Settles again while the service, on its own thread, lags behind.
    template <class TDone>
    void SettleUntil(TDone done)
    {
        // At most 20 rounds with a real sleep of 50 ms each, so about a second of waiting beyond
        // the settling. It gives up silently: each test has to check its condition again
        // afterwards.
        for (int i = 0; i < 20 && !done(); ++i) {
            Settle();
            if (done())
                break;
            // The query may have gone out before the service booked the
            // order; the service's trade notice would ask again, as this does.
            m_pWnd->Refresh();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    // The number of orders the window itself holds, which follows the desk only after an order
    // query has been answered.
    int BookCount()
    {
        CPtrArray all;
        m_pWnd->GetOrderBook().GetAll(all);
        return static_cast<int>(all.GetSize());
    }
    // A notice of the trade server as the trade side fans it out.
    void Notify(int nKind, const BYTE* pRecord)
    {
        // Sent, not posted, so the record may live on the caller's stack.
        m_pWnd->SendMessage(WM_ZUL_QT_TRADENOTIFY, nKind, reinterpret_cast<LPARAM>(pRecord));
    }
    void FillNoticeHead(BYTE* pRecord)
    {
        // Fills the part that says whom a notice is for: the service, the account and the account
        // kind. The caller clears the record first and adds the order or match ids after.
        ZKPPutText(pRecord, ZK_NOTIFY_TSID_OFFSET, ZK_NOTIFY_TSID_SIZE, DealMgr()->GetActServiceTSID());
        ZKPPutText(pRecord, ZK_NOTIFY_ACCOUNT_OFFSET, ZK_NOTIFY_ACCOUNT_SIZE, kFutOptAccount);
        *reinterpret_cast<int*>(pRecord + ZK_NOTIFY_ACCKIND_OFFSET) = 2;
    }

};

// Opened as the menu opens it, with the symbol lists there, before the trade
// login and after it, locked and not, the window shows the first contract's
// market at once, and again at a login after a logout.
TEST_F(QuickTradeWndTest, TheDialogOpensOnTheFirstContractsMarket)
{
    // The round without a login has to come first, because the login made in the second one is not
    // undone within the loop.
    for (const bool bLoggedIn : {false, true}) {
        SCOPED_TRACE(bLoggedIn ? "logged in, unlocked" : "not logged in, locked");
        if (bLoggedIn) {
            ASSERT_EQ(m_session.Login("9801234", "pw1234"), ZKP_LOGIN_OK);
        }
        CQuickTradeDlg dlg;
        ASSERT_TRUE(dlg.Create(&m_parent));
        CTradeBarSetting setting;
        // Ties the lock to the round: locked before the login, unlocked after it, so both ways of
        // laying out the rows open on a market.
        setting.SetLock(bLoggedIn ? FALSE : TRUE);
        ASSERT_TRUE(dlg.InitSettings(&setting));
        if (bLoggedIn)
            dlg.SetAccountState(const_cast<char*>(DealMgr()->GetActServiceTSID().GetString()), 1);
        ExpectShownOn(dlg, nullptr);
        if (bLoggedIn) {
            // A logout drops the symbol; the next login opens on the first contract again.
            CString strTSID = DealMgr()->GetActServiceTSID();
            // SetAccountState takes a writable char pointer, hence GetBuffer on a copy of the TSID
            // that is held across the logout and the next login.
            dlg.SetAccountState(strTSID.GetBuffer(), 0);
            EXPECT_TRUE(dlg.GetQuickTradeWnd().GetSymbol().IsEmpty());
            dlg.SetAccountState(strTSID.GetBuffer(), 1);
            ExpectShownOn(dlg, nullptr);
        }
        dlg.DestroyWindow();
    }
}

TEST_F(QuickTradeWndTest, ALadderOrderComesBackThroughTheQueryAndItsCancelCancelsIt)
{
    ASSERT_EQ(m_session.Login("9801234", "pw1234"), ZKP_LOGIN_OK);
    m_pWnd->SetAccountState(const_cast<char*>(DealMgr()->GetActServiceTSID().GetString()), 1);
    ASSERT_TRUE(m_pWnd->ChangeSymbol(kSymbol, 1));
    // Picking a symbol of kind 1 also switches the quick bar to futures, though nobody pressed its
    // button.
    EXPECT_EQ(m_pWnd->GetQuickBar()->GetActiveCommand(), static_cast<UINT>(QT_BAR_FUTURES));
    EXPECT_EQ(m_pWnd->GetSymbolKind(), 1);
    CTradeAgent* pTrade = LadderAgent<CTradeAgent>(1);
    ASSERT_NE(pTrade, nullptr);

    ASSERT_TRUE(pTrade->SendOrder('B', 0, 17250));
    std::vector<CBrokerSimOrderDesk::Order> desk = Desk();
    // The desk is read right after SendOrder, with no Settle: a true result means that the service
    // has booked the order. The window's own book needs the query waited for below.
    ASSERT_EQ(desk.size(), 1u);
    EXPECT_EQ(desk[0].strSymbol, kSymbol);
    EXPECT_EQ(desk[0].strSide, "B");
    EXPECT_EQ(desk[0].strPrice, "17250");
    SettleUntil([&] { return BookCount() == 1; });
    ASSERT_EQ(BookCount(), 1);
    ASSERT_NE(m_pWnd->GetOrderBook().GetLevel(17250, 'B'), nullptr);
    // Column 1 of the summary is the buy side and column 2 the sell side, so the one buy shows in
    // the first and leaves the second at 0.
    EXPECT_EQ(m_pWnd->GetSidePanel()->GetSummaryText(0, 1), "1");
    EXPECT_EQ(m_pWnd->GetSidePanel()->GetSummaryText(2, 1), "1");
    EXPECT_EQ(m_pWnd->GetSidePanel()->GetSummaryText(0, 2), "0");

    // Nothing works at another price or on the other side.
    EXPECT_FALSE(pTrade->CancelAt(17250, 'S'));
    EXPECT_FALSE(pTrade->CancelAt(17251, 'B'));
    ASSERT_TRUE(pTrade->CancelAt(17250, 'B'));
    desk = Desk();
    EXPECT_EQ(desk[0].strState, "30");
    EXPECT_EQ(m_session.Sim().GetLastRequest().strPage, "efMultiCancelOrder.aspx");
    Settle();
    EXPECT_FALSE(pTrade->CancelAt(17250, 'B'));
    EXPECT_EQ(m_pWnd->GetSidePanel()->GetSummaryText(1, 1), "1");

    // A batch keeps its order; a market order is immediate or cancelled.
    CArray<double, double> prices;
    for (double dPrice : { 17240.0, 17230.0, 17220.0 })
        prices.Add(dPrice);
    ASSERT_TRUE(pTrade->SendOrders('S', 0, prices));
    desk = Desk();
    // The cancelled buy stays in the list at index 0, so the batch takes 1 to 3, in the order the
    // prices were given.
    ASSERT_EQ(desk.size(), 4u);
    EXPECT_EQ(desk[1].strPrice, "17240");
    EXPECT_EQ(desk[3].strPrice, "17220");
    ASSERT_TRUE(pTrade->SendOrder('S', 4, 0));
    // Kind 4 is the market order; the condition is read from the request itself, before Settle
    // lets a query become the last request.
    EXPECT_EQ(m_session.Sim().GetLastRequest().Field("p8"), "I");
    Settle();
    ASSERT_TRUE(pTrade->CancelSide('S'));
    // Goes over everything at the desk: the buy cancelled earlier, the batch of three and the
    // market sell all have to end as "30".
    for (const auto& order : Desk())
        EXPECT_EQ(order.strState, "30") << order.strPrice;
    EXPECT_TRUE(CBrokerSimTradeSession::Boxes().empty());
}

// A price off the tick grid asks the question of the typed-price row first;
// an answer that is no Yes keeps the order back.
TEST_F(QuickTradeWndTest, ATypedPriceOffTheTickGridAsksFirstAndWithoutAYesNothingLeaves)
{
    ASSERT_EQ(m_session.Login("9801234", "pw1234"), ZKP_LOGIN_OK);
    m_pWnd->SetAccountState(const_cast<char*>(DealMgr()->GetActServiceTSID().GetString()), 1);
    ASSERT_TRUE(m_pWnd->ChangeSymbol(kSymbol, 1));
    // With false the helper picks a price off the tick grid, with true one on it. It depends on
    // the day's limits, so 0 means they have not come and the test would prove nothing.
    const double dOff = TypedPrice(kSymbol, false);
    ASSERT_GT(dOff, 0) << "the day's limits never came";
    CBrokerSimTradeSession::Boxes().clear();
    TypePrice(dOff);
    ASSERT_EQ(CBrokerSimTradeSession::Boxes().size(), 1u);
    EXPECT_EQ(CBrokerSimTradeSession::Boxes()[0], std::string(CStrUtil::LoadResourceString(60519)));
    // The recorded box is not answered with Yes, so the order has to stop here. An empty desk
    // shows it was held back and not sent and then cancelled.
    EXPECT_TRUE(Desk().empty());
    TypePrice(TypedPrice(kSymbol, true));
    EXPECT_EQ(CBrokerSimTradeSession::Boxes().size(), 1u) << "limit-down is on the grid";
    EXPECT_EQ(Desk().size(), 1u);
}

TEST_F(QuickTradeWndTest, AnOrderNoticeIsLookedUpAndTheAlertsResetQueriesAgain)
{
    ASSERT_EQ(m_session.Login("9801234", "pw1234"), ZKP_LOGIN_OK);
    m_pWnd->SetAccountState(const_cast<char*>(DealMgr()->GetActServiceTSID().GetString()), 1);
    ASSERT_TRUE(m_pWnd->ChangeSymbol(kSymbol, 1));
    // Far above the market: the desk fills it when it next looks.
    const CQTPriceList& prices = m_pWnd->GetLadder()->GetPriceList();
    // 50 points above the current price row, so that the buy can be filled at once when the desk
    // matches it.
    const double dHigh = prices.GetAt(prices.GetCurPriceRow()) + 50.0;
    ASSERT_TRUE(LadderAgent<CTradeAgent>(1)->SendOrder('B', 0, dHigh));
    SettleUntil([&] { return BookCount() == 1; });
    ASSERT_EQ(BookCount(), 1);
    CPtrArray all;
    m_pWnd->GetOrderBook().GetAll(all);
    // The notice names its order by this id, so it is taken from the window's own book after the
    // query brought the order in.
    const CString strOID = static_cast<COrder*>(all[0])->m_strOrderSeq;
    m_pWnd->GetSidePanel()->SendMessage(WM_COMMAND, CTW_IDC_RESET, 0);
    EXPECT_FALSE(m_pWnd->GetSidePanel()->GetMatchAlert().IsWindowVisible());

    // The order of the notice is looked up; its level alone changes.
    BYTE record[ZK_NOTIFY_RECORD_SIZE] = {};
    FillNoticeHead(record);
    ZKPPutText(record, ZK_NOTIFY_ORDER_IDS_OFFSET, ZK_NOTIFY_ORDER_ID_SIZE, strOID);
    *reinterpret_cast<int*>(record + ZK_NOTIFY_ORDER_COUNT_OFFSET) = 1;
    Notify(ZK_NOTIFY_ORDERS, record);
    // Still one: the order that was looked up replaces the copy in the book and is not added
    // beside it.
    EXPECT_EQ(BookCount(), 1);
    EXPECT_EQ(m_pWnd->GetSidePanel()->GetSummaryText(0, 1), "1");
    m_pWnd->GetSidePanel()->ShowMatchAlert();
    // The reset hides the alert again and queries from the first.
    m_pWnd->GetSidePanel()->SendMessage(WM_COMMAND, CTW_IDC_MATCHALERT, 0);
    EXPECT_FALSE(m_pWnd->GetSidePanel()->GetMatchAlert().IsWindowVisible());
    // Query word 0 back at 0 means that the next order query starts from the beginning and not
    // after the last answer.
    EXPECT_EQ(m_pWnd->GetQueryWord(0), 0);

    // Another account's notice changes nothing.
    ZKPPutText(record, ZK_NOTIFY_ACCOUNT_OFFSET, ZK_NOTIFY_ACCOUNT_SIZE, "F0000000");
    // Just the account in the record has changed, so an unchanged request count shows that the
    // account alone decides whether a notice is followed up.
    const size_t nRequests = m_session.Sim().GetRequestCount();
    Notify(ZK_NOTIFY_ORDERS, record);
    EXPECT_EQ(m_session.Sim().GetRequestCount(), nRequests);
}

TEST_F(QuickTradeWndTest, ALookUpThatFailsIsLoggedAndAFullQueryFollows)
{
    ASSERT_EQ(m_session.Login("9801234", "pw1234"), ZKP_LOGIN_OK);
    m_pWnd->SetAccountState(const_cast<char*>(DealMgr()->GetActServiceTSID().GetString()), 1);
    ASSERT_TRUE(m_pWnd->ChangeSymbol(kSymbol, 1));
    // Lets the queries started by the symbol change run out, so that a timer found below can come
    // from nothing but the notice.
    Settle();
    BYTE record[ZK_NOTIFY_RECORD_SIZE] = {};
    FillNoticeHead(record);
    ZKPPutText(record, ZK_NOTIFY_ORDER_IDS_OFFSET, ZK_NOTIFY_ORDER_ID_SIZE, "NOSUCHOID");
    *reinterpret_cast<int*>(record + ZK_NOTIFY_ORDER_COUNT_OFFSET) = 1;
    Notify(ZK_NOTIFY_ORDERS, record);
    // KillTimer is used as a probe: it succeeds only if the timer was set, and removes it. Timer 3
    // stands for a waiting order query and timer 4 for a waiting position query; a failed look-up
    // asks for the first and leaves the second alone.
    EXPECT_TRUE(::KillTimer(m_pWnd->GetSafeHwnd(), 3));
    EXPECT_FALSE(::KillTimer(m_pWnd->GetSafeHwnd(), 4));
}

// A fill opens or closes a position: its notice asks for the positions
// again, so the side panel's 未平倉 follows a close.
TEST_F(QuickTradeWndTest, AFillsNoticeAsksForThePositionsAgain)
{
    ASSERT_EQ(m_session.Login("9801234", "pw1234"), ZKP_LOGIN_OK);
    m_pWnd->SetAccountState(const_cast<char*>(DealMgr()->GetActServiceTSID().GetString()), 1);
    ASSERT_TRUE(m_pWnd->ChangeSymbol(kSymbol, 1));
    Settle();
    ::KillTimer(m_pWnd->GetSafeHwnd(), 4);
    // Timer 4 has just been removed, so if it exists after the notice, the notice set it.
    BYTE record[ZK_NOTIFY_RECORD_SIZE] = {};
    FillNoticeHead(record);
    ZKPPutText(record, ZK_NOTIFY_MATCH_ID1_OFFSET, ZK_NOTIFY_MATCH_ID_SIZE, "NOSUCHOID");
    Notify(ZK_NOTIFY_MATCH, record);
    // The match id is unknown to the service, yet the positions are asked for: a fill's notice
    // does not depend on the order being found.
    EXPECT_TRUE(::KillTimer(m_pWnd->GetSafeHwnd(), 4));
}

TEST_F(QuickTradeWndTest, RefreshRequestsFoldIntoOneQueryOfEachKind)
{
    ASSERT_EQ(m_session.Login("9801234", "pw1234"), ZKP_LOGIN_OK);
    m_pWnd->SetAccountState(const_cast<char*>(DealMgr()->GetActServiceTSID().GetString()), 1);
    ASSERT_TRUE(m_pWnd->ChangeSymbol(kSymbol, 1));
    Settle();
    const size_t nBefore = m_session.Sim().GetRequestCount();
    // Each request just sets a timer, so ten for one kind and one for the other have to end as two
    // requests in all. Without this folding a burst of notices would become a burst of queries.
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(m_pWnd->RequestRefresh(1));
    EXPECT_TRUE(m_pWnd->RequestRefresh(0));
    Settle();
    EXPECT_EQ(m_session.Sim().GetRequestCount(), nBefore + 2);
}

TEST_F(QuickTradeWndTest, AResultAfterItsTimeOutIsIgnored)
{
    ASSERT_EQ(m_session.Login("9801234", "pw1234"), ZKP_LOGIN_OK);
    m_pWnd->SetAccountState(const_cast<char*>(DealMgr()->GetActServiceTSID().GetString()), 1);
    ASSERT_TRUE(m_pWnd->ChangeSymbol(kSymbol, 1));
    ::KillTimer(m_pWnd->GetSafeHwnd(), 3);
    // The timer message is sent by hand to start order request 0 at once; the real timer 3 was
    // removed before, so that it cannot start another.
    m_pWnd->SendMessage(WM_TIMER, 3, 0);
    ASSERT_TRUE(m_pWnd->GetRequest(0).IsPending());
    // Timer 1 is the time-out of request 0. After it the request is no longer pending, and
    // whatever still arrives for it is late.
    m_pWnd->SendMessage(WM_TIMER, 1, 0);
    EXPECT_FALSE(m_pWnd->GetRequest(0).IsPending());
    // The late messages are handled, so they return 1, but they must not touch the book. That
    // stays at 0 even after the queue has been emptied.
    EXPECT_EQ(m_pWnd->SendMessage(WM_ZUL_QT_REQUESTNOTIFY, 0, 0), 1);
    EXPECT_EQ(m_pWnd->SendMessage(WM_ZUL_QT_REQUESTDONE, 0, 0), 1);
    EXPECT_EQ(m_pWnd->SendMessage(WM_ZUL_QT_REQUESTNOTIFY, 0, 2), 1);
    PumpUntilIdle();
    EXPECT_EQ(BookCount(), 0);
}

TEST_F(QuickTradeWndTest, WithoutAFuturesAccountOrASymbolNothingLeaves)
{
    CTradeAgent* pTrade = LadderAgent<CTradeAgent>(1);
    ASSERT_NE(pTrade, nullptr);
    // Not logged in: no account to fill in.
    ASSERT_TRUE(m_pWnd->ChangeSymbol(kSymbol, 1));
    EXPECT_FALSE(pTrade->SendOrder('B', 0, 17250));
    ASSERT_EQ(m_session.Login("9801234", "pw1234"), ZKP_LOGIN_OK);
    // Logged in now, so the account is no longer what stops the order: an empty batch is refused
    // for being empty.
    CArray<double, double> prices;
    EXPECT_FALSE(pTrade->SendOrders('B', 0, prices));
    // The loop runs up to and including QT_MAX_BATCH, which makes one price more than a batch may
    // hold. The batch is refused as a whole and not cut to the limit.
    for (int i = 0; i <= QT_MAX_BATCH; ++i)
        prices.Add(17000 + i);
    EXPECT_FALSE(pTrade->SendOrders('B', 0, prices));
    EXPECT_FALSE(m_pWnd->ChangeSymbol("", 1));
    EXPECT_TRUE(Desk().empty());
}

TEST_F(QuickTradeWndTest, LoggingOutDropsOrdersPositionsAndSymbol)
{
    ASSERT_EQ(m_session.Login("9801234", "pw1234"), ZKP_LOGIN_OK);
    m_pWnd->SetAccountState(const_cast<char*>(DealMgr()->GetActServiceTSID().GetString()), 1);
    ASSERT_TRUE(m_pWnd->ChangeSymbol(kSymbol, 1));
    ASSERT_TRUE(LadderAgent<CTradeAgent>(1)->SendOrder('B', 0, 17250));
    SettleUntil([&] { return BookCount() == 1; });
    // Makes sure there is an order to drop; otherwise the checks after the logout would pass on a
    // book that was empty all along.
    ASSERT_EQ(BookCount(), 1);
    m_pWnd->SetAccountState(NULL, 0);
    EXPECT_EQ(BookCount(), 0);
    EXPECT_TRUE(m_pWnd->GetPositions().empty());
    EXPECT_TRUE(m_pWnd->GetSymbol().IsEmpty());
    EXPECT_EQ(m_pWnd->GetSidePanel()->GetSummaryText(0, 1), "0");
    EXPECT_FALSE(m_pWnd->IsLoggedIn());
}

TEST_F(QuickTradeWndTest, TheSidePanelToggleNarrowsTheHostAndGivesItsSizeBack)
{
    // The toggle resizes the host window and not just the children, so the host gets a known size
    // first.
    m_parent.MoveWindow(0, 0, 600, 600);
    CRect rcBefore;
    m_parent.GetWindowRect(&rcBefore);
    ASSERT_TRUE(m_pWnd->ToggleSidePanel());
    CRect rcNarrow;
    m_parent.GetWindowRect(&rcNarrow);
    EXPECT_EQ(rcNarrow.Width(), rcBefore.Width() - QT_SIDEPANEL_WIDTH);
    EXPECT_FALSE(m_pWnd->GetSidePanel()->IsWindowVisible());
    ASSERT_TRUE(m_pWnd->ToggleSidePanel());
    CRect rcAfter;
    m_parent.GetWindowRect(&rcAfter);
    // The whole rectangle is compared, so the host also has to stay where it was and not merely
    // get its width back.
    EXPECT_EQ(rcAfter, rcBefore);
    EXPECT_TRUE(m_pWnd->GetSidePanel()->IsWindowVisible());
}

TEST_F(QuickTradeWndTest, TheWindowsAgentsLeaveWithItAndDetachedOnesSendNothing)
{
    ASSERT_EQ(m_session.Login("9801234", "pw1234"), ZKP_LOGIN_OK);
    ASSERT_TRUE(m_pWnd->ChangeSymbol(kSymbol, 1));
    EXPECT_EQ(m_pWnd->GetAgentList().GetCount(), 7);
    // The ladder and the quick bar each have a trade agent under 1 and a symbol agent under 3; the
    // side panel has the order agent under 2.
    for (CAgentMap* pMap : { m_pWnd->GetLadder()->GetAgents(), &m_pWnd->GetQuickBar()->GetAgents() }) {
        EXPECT_NE(dynamic_cast<CTradeAgent*>(pMap->Get(1)), nullptr);
        EXPECT_NE(dynamic_cast<CSymbolAgent*>(pMap->Get(3)), nullptr);
    }
    EXPECT_NE(dynamic_cast<COrderAgent*>(m_pWnd->GetSidePanel()->GetAgents()->Get(2)), nullptr);

    // Agents held by someone else outlive the window.
    CTradeAgent trade(m_pWnd.get());
    COrderAgent order(m_pWnd.get());
    CSymbolAgent symbol(m_pWnd.get());
    // These agents live on the test's stack, so the window must not delete them when it goes. It
    // has to detach them, and from then on they answer FALSE or null instead of calling into a
    // window that is gone.
    for (CMuAgent* pAgent : { static_cast<CMuAgent*>(&trade), static_cast<CMuAgent*>(&order), static_cast<CMuAgent*>(&symbol) })
        m_pWnd->GetAgentList().Add(pAgent);
    EXPECT_EQ(symbol.GetSettings(), m_pWnd->GetSettings());
    EXPECT_TRUE(trade.Notify(0));
    // Destroys the window but not the C++ object, which is why m_pWnd can still be asked for its
    // list, ladder and settings below.
    m_pWnd->DestroyWindow();
    EXPECT_EQ(m_pWnd->GetAgentList().GetCount(), 0);
    EXPECT_EQ(m_pWnd->GetLadder(), nullptr);

    CArray<double, double> prices;
    prices.Add(17250);
    EXPECT_FALSE(trade.SendOrder('B', 0, 17250));
    EXPECT_FALSE(trade.SendOrders('B', 0, prices));
    EXPECT_FALSE(trade.CancelOrders('B'));
    EXPECT_FALSE(trade.Notify(1));
    EXPECT_FALSE(order.TrimFinished());
    EXPECT_FALSE(order.ResetQuery());
    EXPECT_EQ(symbol.GetSettings(), nullptr);
    EXPECT_FALSE(symbol.ApplySettings(m_pWnd->GetSettings()));
    EXPECT_FALSE(symbol.ChangeSymbol("FITX202407.TF", 1));
    EXPECT_FALSE(symbol.ToggleOrderPanel());
}

TEST_F(QuickTradeWndTest, QuotesOfTheSymbolReachTheLadder)
{
    // The feed posts its notices to m_hParent, which is where DeliverQuotes collects them. Start
    // and ZNSFini belong together.
    ASSERT_TRUE(ZNSInit(m_hParent, 1, "ZUL", "1", 3));
    ASSERT_TRUE(m_pWnd->ChangeSymbol(kSymbol, 1));
    const CQTPriceList& prices = m_pWnd->GetLadder()->GetPriceList();
    ASSERT_GT(prices.GetRowCount(), 1);
    const int nBefore = prices.GetAt(prices.GetCurPriceRow());
    ASSERT_NE(nBefore, 0);

    CSimEvent tick;
    tick.m_nKind = SIM_EVENT_TICK;
    tick.m_nSymbol = ZNSimFindSymbol(kSymbol);
    tick.m_nTime = SimUtcMillis(20240614, 10 * 3600000LL + 500);
    // The deal is placed relative to the price shown before, so the check cannot pass on the old
    // price. The symbol index goes with it and is negative for a symbol the simulation does not
    // know.
    tick.m_nPrice = nBefore - 7;
    tick.m_nVolume = 3;
    tick.m_nTotalVolume = 99999;
    ASSERT_GE(tick.m_nSymbol, 0);
    ZNSimInjectEvent(tick);
    DeliverQuotes();
    EXPECT_EQ(prices.GetAt(prices.GetCurPriceRow()), nBefore - 7);
    ZNSFini();
}

TEST_F(QuickTradeWndTest, NoOrderLeavesOnADayWithoutTrading)
{
    ASSERT_EQ(m_session.Login("9801234", "pw1234"), ZKP_LOGIN_OK);
    ASSERT_TRUE(m_pWnd->ChangeSymbol(kSymbol, 1));
    // The market runs on a Saturday.
    SimPublishMarketClock(CSimClock(SimUtcMillis(20240615, 10 * 3600000LL), 0, 0));
    // Everything else is in place, login and symbol included, so it is the day alone that keeps
    // the order back; the user is told in one box.
    EXPECT_FALSE(LadderAgent<CTradeAgent>(1)->SendOrder('B', 0, 17250));
    EXPECT_TRUE(Desk().empty());
    const std::vector<std::string>& boxes = CBrokerSimTradeSession::Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "今日非交易日，委託無法送出。");
}

TEST_F(QuickTradeWndTest, SettingsGoToThePanes)
{
    CSymbolAgent* pSymbol = LadderAgent<CSymbolAgent>(3);
    ASSERT_NE(pSymbol, nullptr);
    // The window's own record: a change there is not applied.
    pSymbol->GetSettings()->SetClickMode(0);
    EXPECT_EQ(m_pWnd->GetSettings()->GetClickMode(), 0);
    CTradeBarSetting setting = *pSymbol->GetSettings();
    CUIntArray volumes;
    setting.GetVolumes(volumes);
    ASSERT_EQ(volumes.GetSize(), 8);
    EXPECT_EQ(volumes[7], 50u);
    // The first of the eight volumes changes in the copy, and the quick bar must then show 4: this
    // proves that ApplySettings passes the values on to the panes.
    volumes[0] = 4;
    setting.SetVolumes(volumes);
    setting.SetRightClickCancel(TRUE);
    setting.SetMultiCount(3);
    setting.SetLock(0);
    ASSERT_TRUE(pSymbol->ApplySettings(&setting));
    EXPECT_EQ(m_pWnd->GetQuickBar()->GetVolArray()[0], 4u);
    EXPECT_EQ(m_pWnd->GetSettings()->GetMultiCount(), 3);
    EXPECT_FALSE(m_pWnd->GetSidePanel()->GetLockCheck());
    // NULL settings are refused and leave the applied ones in place.
    EXPECT_FALSE(m_pWnd->ApplySettings(NULL, FALSE));
}

TEST_F(QuickTradeWndTest, TheTradeSidesKeyPoolCountsItsHolds)
{
    CStockMgr2 mgr;
    EXPECT_FALSE(mgr.AddPoolStockKey("NOSUCH.TF", 0));
    EXPECT_FALSE(mgr.DelPoolStockKey(kSymbol));
    // Added twice, the key is held twice. The first DelPoolStockKey brings the count to 1 and the
    // same key stays; the second brings it to 0 and the key is gone, so a third has nothing to
    // release and fails.
    ASSERT_TRUE(mgr.AddPoolStockKey(kSymbol, 0));
    ASSERT_TRUE(mgr.AddPoolStockKey(kSymbol, 0));
    CStockKey* pKey = mgr.GetPoolStockKey(kSymbol);
    ASSERT_NE(pKey, nullptr);
    EXPECT_TRUE(pKey->IsQuoteValid());
    EXPECT_TRUE(mgr.DelPoolStockKey(kSymbol));
    EXPECT_EQ(mgr.GetPoolStockKey(kSymbol), pKey);
    EXPECT_TRUE(mgr.DelPoolStockKey(kSymbol));
    EXPECT_EQ(mgr.GetPoolStockKey(kSymbol), nullptr);
    EXPECT_FALSE(mgr.DelPoolStockKey(kSymbol));
    EXPECT_EQ(mgr.GetPoolStockKey(NULL), nullptr);
}

TEST_F(QuickTradeWndTest, ALadderClickSendsAFuturesOrderAndItsCancelButtonCancelsIt)
{
    ASSERT_EQ(m_session.Login("9801234", "pw1234"), ZKP_LOGIN_OK);
    ASSERT_TRUE(m_pWnd->ChangeSymbol(kSymbol, 1));
    ApplyClicks(FALSE, FALSE);
    const int nRow = PriceRow();
    const int nPrice = Ladder()->GetPriceList().GetAt(nRow);
    // The items of a row, left to right: 0 cancels buys, 1 own buys, 2 bids, 3 price, 4 asks, 5
    // own sells, 6 cancels sells. Without an own order the cancel button is hidden.
    EXPECT_FALSE(ButtonShown(nRow, 0));

    ClickCell(nRow, 1);
    std::vector<CBrokerSimOrderDesk::Order> desk = Desk();
    ASSERT_EQ(desk.size(), 1u);
    EXPECT_EQ(desk[0].strSide, "B");
    EXPECT_EQ(desk[0].strPrice, std::to_string(nPrice));
    // The order query shows the order on its row.
    SettleUntil([&] { return CellText(nRow, 1) == "1(0)"; });
    EXPECT_EQ(CellText(nRow, 1), "1(0)");
    EXPECT_TRUE(ButtonShown(nRow, 0));

    ClickCell(nRow, 0);
    Settle();
    desk = Desk();
    ASSERT_EQ(desk.size(), 1u);
    EXPECT_EQ(desk[0].strState, "30");
    // A cancelled order leaves the row: the cell goes back to a single blank, not to an empty
    // string, and the button goes with it.
    EXPECT_EQ(CellText(nRow, 1), " ");
    EXPECT_FALSE(ButtonShown(nRow, 0));
    EXPECT_TRUE(CBrokerSimTradeSession::Boxes().empty());
}

TEST_F(QuickTradeWndTest, ClicksActAsTheSettingsSayAndNeverOnTheTotalsRow)
{
    ASSERT_EQ(m_session.Login("9801234", "pw1234"), ZKP_LOGIN_OK);
    ASSERT_TRUE(m_pWnd->ChangeSymbol(kSymbol, 1));
    ApplyClicks(TRUE, TRUE);
    const int nRow = PriceRow();
    const int nSummary = Ladder()->GetSummaryRow();
    ASSERT_GT(nSummary, nRow);
    EXPECT_TRUE(Grid()->IsSummaryRow(nSummary));
    EXPECT_FALSE(Grid()->IsSummaryRow(nSummary - 1));

    // Double-click mode: a click does nothing, a right click on a row
    // without own sells nothing either.
    ClickCell(nRow, 1);
    ClickCell(nRow, 5, WM_RBUTTONDOWN);
    EXPECT_TRUE(Desk().empty());
    CPoint pt = CellPoint(nRow, 5);
    // Two clicks with no time moved on between them, which makes a double click where ClickCell
    // would make two single ones.
    Click(Grid()->m_hWnd, pt.x, pt.y);
    Click(Grid()->m_hWnd, pt.x, pt.y);
    PumpUntilIdle();
    AdvanceTime(1000);
    std::vector<CBrokerSimOrderDesk::Order> desk = Desk();
    ASSERT_EQ(desk.size(), 1u);
    EXPECT_EQ(desk[0].strSide, "S");
    // The row knows its own sell only once the order query has answered.
    SettleUntil([&] { return CellText(nRow, 5) == "1(0)"; });
    ASSERT_EQ(CellText(nRow, 5), "1(0)");
    // A right double click cancels the sells at the price.
    pt = CellPoint(nRow, 5);
    Click(Grid()->m_hWnd, pt.x, pt.y, WM_RBUTTONDOWN);
    Click(Grid()->m_hWnd, pt.x, pt.y, WM_RBUTTONDOWN);
    PumpUntilIdle();
    AdvanceTime(1000);
    SettleUntil([&] { return Desk()[0].strState == "30"; });
    EXPECT_EQ(Desk()[0].strState, "30");

    // The totals row takes no order, however clicked.
    const size_t nOrders = Desk().size();
    // Back to single clicks, the mode in which a click on a price row does send an order.
    // Otherwise the totals row would pass merely because double clicks are asked for.
    ApplyClicks(FALSE, TRUE);
    ClickCell(Ladder()->GetSummaryRow(), 1);
    ClickCell(Ladder()->GetSummaryRow(), 5);
    EXPECT_EQ(Desk().size(), nOrders);
    // Footer 25101: a buy at the market, immediate or cancelled.
    Grid()->SendMessage(WM_COMMAND, QT_IDC_BUYMARKET, 0);
    PumpUntilIdle();
    // The order's own condition: a query the window sends after it may be the service's last request.
    SettleUntil([&] { return Desk().size() > nOrders; });
    // Asserted before back() is used, since SettleUntil returns even when the order never came.
    ASSERT_GT(Desk().size(), nOrders);
    EXPECT_EQ(Desk().back().strCond, "I");
    EXPECT_EQ(Desk().back().strSide, "B");
    // Footer 25104: a sell at the market, the same way.
    const size_t nBought = Desk().size();
    Grid()->SendMessage(WM_COMMAND, QT_IDC_SELLMARKET, 0);
    PumpUntilIdle();
    SettleUntil([&] { return Desk().size() > nBought; });
    ASSERT_GT(Desk().size(), nBought);
    EXPECT_EQ(Desk().back().strCond, "I");
    EXPECT_EQ(Desk().back().strSide, "S");
}

TEST_F(QuickTradeWndTest, AMultiLevelClickSendsItsLevelsAsOneBatch)
{
    ASSERT_EQ(m_session.Login("9801234", "pw1234"), ZKP_LOGIN_OK);
    ASSERT_TRUE(m_pWnd->ChangeSymbol(kSymbol, 1));
    CTradeBarSetting setting = *m_pWnd->GetSettings();
    setting.SetClickMode(FALSE);
    setting.SetLock(FALSE);
    setting.SetMultiOrder(TRUE);
    // Step 2 and count 3 make one click on nRow buy at rows nRow, nRow + 2 and nRow + 4. Prices
    // fall as the row number grows, so each further buy lies lower than the one before.
    setting.SetMultiStep(2);
    setting.SetMultiCount(3);
    ASSERT_TRUE(m_pWnd->ApplySettings(&setting, FALSE));
    Grid()->RedrawControl();
    Grid()->UpdateWindow();
    const int nRow = PriceRow();
    ClickCell(nRow, 1);
    const std::vector<CBrokerSimOrderDesk::Order> desk = Desk();
    ASSERT_EQ(desk.size(), 3u);
    const CQTPriceList& prices = Ladder()->GetPriceList();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(desk[static_cast<size_t>(i)].strPrice, std::to_string(prices.GetAt(nRow + 2 * i))) << i;
        EXPECT_EQ(desk[static_cast<size_t>(i)].strSide, "B") << i;
    }
}

TEST_F(QuickTradeWndTest, WorkingOrdersShowOrderedAndFilledWithACancelButtonWhileTheyWork)
{
    ASSERT_TRUE(m_pWnd->ChangeSymbol(kSymbol, 1));
    ApplyClicks(TRUE, FALSE);
    const int nRow = PriceRow();
    const double dPrice = Ladder()->GetPriceList().GetAt(nRow);
    const struct {
        int nQty;
        int nMatch;
        char cSide;
        DWORD dwFlags2;
    } kinds[] = {{3, 1, 'B', MUT_OA_CANCEL}, {2, 0, 'B', MUT_OA_CANCEL}, {4, 4, 'S', MUT_OA_CANCEL}, {9, 0, 'B', 0}};
    // Owns the orders, while list and the map below hold bare pointers to them; it has to outlive
    // both.
    std::vector<std::unique_ptr<COrder>> orders;
    CPtrArray list;
    for (const auto& kind : kinds) {
        orders.push_back(std::make_unique<COrder>());
        orders.back()->m_nQty = kind.nQty;
        orders.back()->m_nMatchQty = kind.nMatch;
        orders.back()->m_nBS = kind.cSide;
        orders.back()->m_dwFlags2 = kind.dwFlags2;
        orders.back()->m_dPrice = dPrice;
        list.Add(orders.back().get());
    }
    ASSERT_TRUE(Ladder()->SetWorkingOrders(&list));
    // The first two buys add up to 3 + 2 = 5 ordered and 1 + 0 = 1 filled. The 9 lots carry no
    // MUT_OA_CANCEL and have no fill, so they are not counted.
    EXPECT_EQ(CellText(nRow, 1), "5(1)");
    EXPECT_TRUE(ButtonShown(nRow, 0));
    EXPECT_EQ(CellText(nRow, 5), "4(4)");
    // All 4 sold lots are filled, so the row still shows the order but offers no cancel.
    EXPECT_FALSE(ButtonShown(nRow, 6));
    const int nSummary = Ladder()->GetSummaryRow();
    EXPECT_EQ(CellText(nSummary, 1), "5(1)");
    // The totals row leaves the fully filled sell out, though its own row shows it, and never has
    // a cancel button.
    EXPECT_EQ(CellText(nSummary, 5), " ");
    EXPECT_FALSE(ButtonShown(nSummary, 0));

    // Both buys become fully filled, 3 of 3 and 2 of 2. The update for this one price and side has
    // to turn the row into 5(5) and take its button away.
    orders[0]->m_nMatchQty = 3;
    orders[1]->m_nMatchQty = 2;
    CMapStringToPtr buys;
    buys.SetAt("1", orders[0].get());
    buys.SetAt("2", orders[1].get());
    ASSERT_TRUE(Ladder()->UpdatePriceOrders(dPrice, 'B', &buys));
    EXPECT_EQ(CellText(nRow, 1), "5(5)");
    EXPECT_FALSE(ButtonShown(nRow, 0));
    // A side that is neither buy nor sell is refused, as is a missing list.
    EXPECT_FALSE(Ladder()->UpdatePriceOrders(dPrice, 'X', &buys));
    EXPECT_FALSE(Ladder()->SetWorkingOrders(NULL));
}

TEST_F(QuickTradeWndTest, AClosingWindowStopsItsFlashesAndTheirThread)
{
    ASSERT_TRUE(m_pWnd->ChangeSymbol(kSymbol, 1));
    ApplyClicks(FALSE, FALSE);
    // Pressed on the clock the flashes are timed by, which stands still here.
    for (int nRow : {PriceRow(), PriceRow() + 1}) {
        const CPoint pt = CellPoint(nRow, 2);
        Grid()->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(pt.x, pt.y));
        Grid()->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    }
    PumpUntilIdle();
    // One flash for each of the two rows pressed. The test's clock does not move, so neither can
    // run out before it is counted.
    EXPECT_EQ(Grid()->GetFlashes().size(), 2u);
    EXPECT_TRUE(Grid()->IsFlashTimerRunning());
    // Kept as a plain handle, because Grid() goes through m_pWnd and cannot be called once that is
    // reset.
    HWND hGrid = Grid()->GetSafeHwnd();
    m_pWnd.reset();
    PumpUntilIdle();
    EXPECT_FALSE(::IsWindow(hGrid));
}

TEST_F(QuickTradeWndTest, TheNearMonthLadderAsAUserSeesIt)
{
    // The grids' shared images come from the pack from here on.
    m_pWnd.reset();
    // The first window is destroyed before this, since its grid uses the shared managers; the
    // window made below then builds them anew.
    ReleaseSharedReportManagers();
    m_parent.MoveWindow(0, 0, 400, 700);
    m_pWnd = std::make_unique<CQuickTradeWnd>();
    ASSERT_TRUE(m_pWnd->Create(&m_parent, CRect(0, 0, 400, 700), 1));
    ASSERT_TRUE(ZNSInit(m_hParent, 1, "ZUL", "1", 3));
    ASSERT_TRUE(m_pWnd->ChangeSymbol(kSymbol, 1));
    // The book comes with the next book change.
    ZNSimAdvance(60000);
    DeliverQuotes();
    // Locked: the best ask in the middle row, the best bid under it.
    ApplyClicks(FALSE, FALSE, TRUE);
    const CQTPriceList& prices = Ladder()->GetPriceList();
    // Locked, the rows are arranged round the market. With 21 rows the middle is (21 - 1) / 2 =
    // 10, so the best ask is looked for in row 10 and the best bid in row 11.
    const int nMiddle = (prices.GetRowCount() - 1) / 2;
    EXPECT_NE(CellText(nMiddle, 4).Trim(), "");
    EXPECT_NE(CellText(nMiddle + 1, 2).Trim(), "");
    const int nSummary = Ladder()->GetSummaryRow();
    EXPECT_NE(CellText(nSummary, 2).Trim(), "");
    EXPECT_NE(CellText(nSummary, 3).Trim(), "");

    // A click flashes a buy cell (no order goes out: nobody is logged in),
    // and the mouse rests on a sell cell.
    const CPoint ptBid = CellPoint(nMiddle + 2, 1);
    Grid()->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(ptBid.x, ptBid.y));
    Grid()->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptBid.x, ptBid.y));
    EXPECT_EQ(Grid()->GetFlashes().size(), 1u);
    const CPoint ptAsk = CellPoint(nMiddle - 1, 5);
    Grid()->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptAsk.x, ptAsk.y));

    // Own orders: 5 bought with 1 filled, 2 to sell.
    std::vector<std::unique_ptr<COrder>> orders;
    CPtrArray list;
    const struct {
        int nQty;
        int nMatch;
        char cSide;
        // Rows are given instead of prices and turned into prices below, so the orders fall on
        // visible rows wherever the market stands. The two buys share a row and show as 5(1).
        int nRow;
    } own[] = {{3, 1, 'B', nMiddle + 3}, {2, 0, 'B', nMiddle + 3}, {2, 0, 'S', nMiddle - 2}};
    for (const auto& o : own) {
        orders.push_back(std::make_unique<COrder>());
        orders.back()->m_nQty = o.nQty;
        orders.back()->m_nMatchQty = o.nMatch;
        orders.back()->m_nBS = o.cSide;
        orders.back()->m_dwFlags2 = MUT_OA_CANCEL;
        orders.back()->m_dPrice = prices.GetAt(o.nRow);
        list.Add(orders.back().get());
    }
    ASSERT_TRUE(Ladder()->SetWorkingOrders(&list));
    EXPECT_EQ(CellText(nMiddle + 3, 1), "5(1)");
    EXPECT_TRUE(ButtonShown(nMiddle + 3, 0));
    EXPECT_EQ(CellText(nMiddle - 2, 5), "2(0)");
    Grid()->GetPriceEdit().SetWindowText(CString(std::to_string(prices.GetAt(nMiddle)).c_str()));
    // Painted at once, so that the picture holds the flash, the hovered cell and the own orders
    // together.
    Grid()->RedrawControl();
    Grid()->UpdateWindow();
    EXPECT_FALSE(SaveWindowPng(Ladder()->GetSafeHwnd(), "trade/ladder").empty());
    // The window goes before the feed is shut down, so it never outlives the source of its quotes.
    m_pWnd.reset();
    ZNSFini();
}

} // namespace

// A day that moved away from its reference: the ladder opens on the last
// deal, and the wheel moves it.
TEST_F(QuickTradeWndTest, TheLadderOpensOnTheLastDealAndTheWheelScrollsIt)
{
    ASSERT_TRUE(ZNSInit(m_hParent, 1, "ZUL", "1", 3));
    CSimEvent tick;
    tick.m_nKind = SIM_EVENT_TICK;
    tick.m_nSymbol = ZNSimFindSymbol(kSymbol);
    ASSERT_GE(tick.m_nSymbol, 0);
    ASSERT_TRUE(m_pWnd->ChangeSymbol(kSymbol, 1));
    const CQTPriceList& prices = Ladder()->GetPriceList();
    // There have to be enough rows for a deal 150 rows below the current one to exist and to lie
    // far outside the first view.
    ASSERT_GT(prices.GetRowCount(), 400);
    tick.m_nTime = SimUtcMillis(20240614, 10 * 3600000LL + 500);
    tick.m_nPrice = prices.GetAt(prices.GetCurPriceRow() + 150);
    tick.m_nVolume = 3;
    tick.m_nTotalVolume = 99999;
    ZNSimInjectEvent(tick);
    DeliverQuotes();
    // Going to another contract and back makes the ladder open anew, now with the moved deal
    // known; otherwise this would test following the market and not opening on it.
    ASSERT_TRUE(m_pWnd->ChangeSymbol("FITX202407.TF", 1));
    ASSERT_TRUE(m_pWnd->ChangeSymbol(kSymbol, 1));
    PumpUntilIdle();

    const int nTop = Grid()->GetTopRowIndex();
    const int nPage = Grid()->GetPageRowCount(nTop, TRUE);
    const int nLastRow = prices.FindRow(tick.m_nPrice);
    ASSERT_GE(nLastRow, 0);
    EXPECT_GE(nLastRow, nTop);
    EXPECT_LT(nLastRow, nTop + nPage);
    CString strPrice;
    Ladder()->GetKeyPool()->GetPoolStockKey(kSymbol)->GetPriceString(tick.m_nPrice, strPrice, 0);
    EXPECT_EQ(CellText(nLastRow, 3), strPrice);

    CRect rc;
    Grid()->GetWindowRect(&rc);
    // One notch towards the user moves the rows by three. The wheel message carries screen
    // coordinates, unlike the button messages.
    Grid()->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), MAKELPARAM(rc.CenterPoint().x, rc.CenterPoint().y));
    PumpUntilIdle();
    EXPECT_EQ(Grid()->GetTopRowIndex(), nTop + 3);
    // Turned over the ladder while the focus is in another window of the dialog.
    HWND hOther = zultest::CreatePlainWindow(WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, m_hParent);
    ::SetFocus(hOther);
    // Given as a point on the screen and not to the grid, so the wheel has to be routed by where
    // the mouse is. Another three rows make nTop + 6.
    WheelOnScreen(rc.CenterPoint(), -WHEEL_DELTA);
    PumpUntilIdle();
    EXPECT_EQ(Grid()->GetTopRowIndex(), nTop + 6);
    ::DestroyWindow(hOther);
    ZNSFini();
}

// The market moves away in steps: the rows shown follow it, its last deal
// and five levels of its book a side in view; once the user scrolled it out
// of view, the rows stay where the user put them.
TEST_F(QuickTradeWndTest, TheLadderFollowsTheMarketWhileTheUserKeepsItInView)
{
    ASSERT_TRUE(ZNSInit(m_hParent, 1, "ZUL", "1", 3));
    ASSERT_TRUE(m_pWnd->ChangeSymbol(kSymbol, 1));
    const CQTPriceList& prices = Ladder()->GetPriceList();
    ASSERT_GT(prices.GetRowCount(), 400);
    const int nSymbol = ZNSimFindSymbol(kSymbol);
    ASSERT_GE(nSymbol, 0);
    LONGLONG nAt = SimUtcMillis(20240614, 10 * 3600000LL);
    // The book around the price of row nRow, then a deal there.
    auto moveTo = [&](int nRow) {
        CSimEvent book;
        book.m_nKind = SIM_EVENT_BOOK;
        book.m_nSymbol = nSymbol;
        book.m_nTime = nAt += 500;
        for (int i = 0; i < SIM_BOOK_LEVELS; ++i) {
            // Asks go into the rows above nRow and bids into those below, as prices fall with the
            // row number. With five levels the last ask lies at nRow - 5 and the last bid at nRow
            // + 5.
            book.m_ask[i] = {prices.GetAt(nRow - 1 - i), 5};
            book.m_bid[i] = {prices.GetAt(nRow + 1 + i), 5};
        }
        ZNSimInjectEvent(book);
        CSimEvent tick;
        tick.m_nKind = SIM_EVENT_TICK;
        tick.m_nSymbol = nSymbol;
        // Each event gets a time 500 ms after the one before, so that book and deal reach the
        // market in order.
        tick.m_nTime = nAt += 500;
        tick.m_nPrice = prices.GetAt(nRow);
        tick.m_nVolume = 1;
        tick.m_nTotalVolume = 99999;
        ZNSimInjectEvent(tick);
        DeliverQuotes();
        PumpUntilIdle();
    };
    // The totals row ends the visible price rows, so a row hidden behind it does not count as
    // shown.
    auto shown = [&](int nRow) { return nRow >= Grid()->GetTopRowIndex() && nRow < Ladder()->GetSummaryRow(); };
    int nRow = prices.GetCurPriceRow();
    // Ten moves of six rows each. After the loop nRow is one step past the last deal, which
    // therefore lies at nRow - 6.
    for (int nStep = 0; nStep < 10; ++nStep, nRow += 6) {
        SCOPED_TRACE(nStep);
        moveTo(nRow);
        ASSERT_EQ(prices.GetCurPriceRow(), nRow);
        EXPECT_TRUE(shown(nRow - SIM_BOOK_LEVELS)) << "the fifth ask";
        EXPECT_TRUE(shown(nRow + SIM_BOOK_LEVELS)) << "the fifth bid";
    }
    CRect rc;
    Grid()->GetWindowRect(&rc);
    // Ten notches of three rows scroll by 30 rows, which takes the last deal out at the top.
    for (int i = 0; i < 10; ++i)
        Grid()->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), MAKELPARAM(rc.CenterPoint().x, rc.CenterPoint().y));
    PumpUntilIdle();
    const int nTop = Grid()->GetTopRowIndex();
    ASSERT_FALSE(shown(nRow - 6));
    // One step back towards the old prices. The market does move, but it was out of view, so the
    // top row must not change.
    moveTo(nRow - 12);
    EXPECT_EQ(Grid()->GetTopRowIndex(), nTop) << "scrolled away by the user";
    ZNSFini();
}

// A symbol picked before its quote came: once the quote comes the rows are
// made, and the ladder shows the market, not the middle of the day's limits.
TEST_F(QuickTradeWndTest, ALadderWhoseQuoteComesAfterThePickOpensOnTheMarket)
{
    ASSERT_TRUE(m_pWnd->ChangeSymbol(kSymbol, 1));
    CStockkeyPoolMgr* pPool = Ladder()->GetKeyPool();
    ASSERT_NE(pPool, nullptr);
    // Without a key pool the ladder cannot get at a quote, so SetSymbol takes the symbol and makes
    // no rows. Giving the pool back and calling Refresh then plays the part of the quote that
    // comes late.
    Ladder()->SetKeyPool(nullptr);
    ASSERT_TRUE(Ladder()->SetSymbol(kSymbol));
    Ladder()->SetKeyPool(pPool);
    ASSERT_TRUE(Ladder()->Refresh());
    const CQTPriceList& prices = Ladder()->GetPriceList();
    ASSERT_GT(prices.GetRowCount(), 400);
    CStockKey* pKey = pPool->GetPoolStockKey(kSymbol);
    const int nTop = Grid()->GetTopRowIndex();
    const int nSummary = Ladder()->GetSummaryRow();
    // The last deal, the best ask and the best bid all have to lie between the top row and the
    // totals row. Merely having made the rows would not be enough.
    for (int nRow : {prices.GetCurPriceRow(), prices.FindRow(pKey->GetField(MU_FIELD_ASK1)),
             prices.FindRow(pKey->GetField(MU_FIELD_BID1))}) {
        EXPECT_GE(nRow, nTop);
        EXPECT_LT(nRow, nSummary);
    }
}
