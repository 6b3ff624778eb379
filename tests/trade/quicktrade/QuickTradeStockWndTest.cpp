// The stock quick-trade window over the simulated market and the brokerage
// test service: its ladder's orders reach the service's desk for the quick
// bar's securities account, the securities order query brings them back,
// a notice is looked up order by order (a failed look-up queries again),
// cancels cancel there, refresh requests fold into one query, and the
// dialog the menu opens hosts it.
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/AccInfo.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/QuickBarBase2.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muUtil/StrUtil.h"
#include "tests/trade/quicktrade/QuickTradeDesktop.h"
#include "trade/quicktrade/QTLadderWnd2.h"
#include "trade/quicktrade/QuickBarWnd2.h"
#include "trade/quicktrade/QuickTradeStockDlg.h"
#include "trade/quicktrade/QuickTradeStockWnd.h"
#include "trade/quicktrade/QuickTradeWnd.h"
#include "trade/quicktrade/TradeAgent.h"
#include "trade/viewbase/MutRepImgMgr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

const char kSymbol[] = "2330.TW";
const char kStockAccount[] = "9801234";
const UINT_PTR kQueryTimer = 2;

class QuickTradeStockWndTest : public CQuickTradeWndDesktop<CQuickTradeStockWnd> {
protected:
    // Logged in, the window set up as its dialog does it.
    void LogIn()
    {
        ASSERT_EQ(m_session.Login("9801234", "pw1234"), ZKP_LOGIN_OK);
        m_pWnd->InitSettings(m_pWnd->GetSettings());
        m_pWnd->SetAccountState(const_cast<char*>(DealMgr()->GetActServiceTSID().GetString()), 1);
        ASSERT_EQ(m_pWnd->GetSymbol(), kSymbol);
    }

    // What the ladder and the quick bar hold of the window.
    IQuickTradeOwner2* Owner() { return m_pWnd.get(); }
    std::vector<CBrokerSimOrderDesk::Order> Desk() { return m_session.Sim().GetDeskOrders(kStockAccount); }

    // Timers and the service's answers (on its own thread) until the query
    // is answered, or the condition holds.
    template <class TDone>
    void SettleUntil(TDone done)
    {
        for (int i = 0; i < 300; ++i) {
            AdvanceTime(5);
            PumpUntilIdle();
            if (i > 5 && !m_pWnd->GetRequest().IsPending()) {
                if (done())
                    break;
                // The query may have gone out before the service booked the
                // order; the service's trade notice would ask again.
                if (i % 20 == 0)
                    m_pWnd->Refresh();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    void Settle()
    {
        SettleUntil([] { return true; });
    }
    int BookCount()
    {
        CPtrArray all;
        m_pWnd->GetOrderBook().GetAll(all);
        return static_cast<int>(all.GetSize());
    }
    // A securities order notice of the account for the order ids given.
    void NotifyOrders(const std::vector<CString>& oids)
    {
        BYTE record[ZK_NOTIFY_RECORD_SIZE] = {};
        ZKPPutText(record, ZK_NOTIFY_TSID_OFFSET, ZK_NOTIFY_TSID_SIZE, DealMgr()->GetActServiceTSID());
        ZKPPutText(record, ZK_NOTIFY_ACCOUNT_OFFSET, ZK_NOTIFY_ACCOUNT_SIZE, kStockAccount);
        *reinterpret_cast<int*>(record + ZK_NOTIFY_ACCKIND_OFFSET) = 1;
        for (size_t i = 0; i < oids.size(); ++i)
            ZKPPutText(record, ZK_NOTIFY_ORDER_IDS_OFFSET + ZK_NOTIFY_ORDER_ID_SIZE * static_cast<int>(i),
                ZK_NOTIFY_ORDER_ID_SIZE, oids[i]);
        *reinterpret_cast<int*>(record + ZK_NOTIFY_ORDER_COUNT_OFFSET) = static_cast<int>(oids.size());
        m_pWnd->SendMessage(WM_ZUL_QT_TRADENOTIFY, ZK_NOTIFY_ORDERS, reinterpret_cast<LPARAM>(record));
    }
    BOOL QueryStarted() { return ::KillTimer(m_pWnd->GetSafeHwnd(), kQueryTimer); }

};

TEST_F(QuickTradeStockWndTest, AStockOrderComesBackThroughTheQueryANoticeAndItsCancel)
{
    LogIn();
    AccInfo account;
    ASSERT_TRUE(m_pWnd->GetQuickBar()->GetAccount(&account));
    EXPECT_EQ(account.nKind, 1);
    EXPECT_STREQ(account.szAccount, kStockAccount);

    ASSERT_TRUE(Owner()->SendOrder('B', 0, 580));
    std::vector<CBrokerSimOrderDesk::Order> desk = Desk();
    ASSERT_EQ(desk.size(), 1u);
    EXPECT_EQ(desk[0].strSymbol, kSymbol);
    EXPECT_EQ(desk[0].strSide, "B");
    EXPECT_EQ(desk[0].strPrice, "580");
    // The bar counts board lots, as the desk does.
    EXPECT_EQ(desk[0].strOriginal, "1");
    // The securities query (kind 0) puts it at its level.
    SettleUntil([&] { return BookCount() == 1; });
    ASSERT_EQ(BookCount(), 1);
    CMapStringToPtr* pLevel = m_pWnd->GetOrderBook().GetLevel(580, 'B');
    ASSERT_NE(pLevel, nullptr);
    EXPECT_EQ(pLevel->GetCount(), 1);
    CPtrArray all;
    m_pWnd->GetOrderBook().GetAll(all);
    const CString strOID = static_cast<COrder*>(all[0])->m_strOrderSeq;
    EXPECT_EQ(static_cast<COrder*>(all[0])->GetAccount(), kStockAccount);

    // The notice's order is looked up into its level, nothing queried.
    NotifyOrders({strOID});
    EXPECT_FALSE(QueryStarted());
    EXPECT_EQ(BookCount(), 1);
    // No level of another price or side; none of side 'N'.
    EXPECT_FALSE(Owner()->CancelOrdersAt(580, 'S'));
    EXPECT_FALSE(Owner()->CancelOrdersAt(581, 'B'));
    EXPECT_FALSE(Owner()->CancelOrders('N'));
    ASSERT_TRUE(Owner()->CancelOrdersAt(580, 'B'));
    EXPECT_EQ(Desk()[0].strState, "30");
    SettleUntil([&] { return !Owner()->CancelOrders('B'); });
    EXPECT_FALSE(Owner()->CancelOrders('B'));
    EXPECT_TRUE(CBrokerSimTradeSession::Boxes().empty());
}

// A price off the tick grid asks the question of the typed-price row first;
// an answer that is no Yes keeps the order back.
TEST_F(QuickTradeStockWndTest, ATypedPriceOffTheTickGridAsksFirstAndWithoutAYesNothingLeaves)
{
    LogIn();
    const double dOff = TypedPrice(kSymbol, false);
    ASSERT_GT(dOff, 0) << "the day's limits never came";
    CBrokerSimTradeSession::Boxes().clear();
    TypePrice(dOff);
    ASSERT_EQ(CBrokerSimTradeSession::Boxes().size(), 1u);
    EXPECT_EQ(CBrokerSimTradeSession::Boxes()[0], std::string(CStrUtil::LoadResourceString(60519)));
    EXPECT_TRUE(Desk().empty());
    TypePrice(TypedPrice(kSymbol, true));
    EXPECT_EQ(CBrokerSimTradeSession::Boxes().size(), 1u) << "limit-down is on the grid";
    EXPECT_EQ(Desk().size(), 1u);
}

TEST_F(QuickTradeStockWndTest, AFailedLookUpAmongThreeUpdatesTheOthersAndQueriesOnce)
{
    LogIn();
    for (double dPrice : {575.0, 576.0})
        ASSERT_TRUE(Owner()->SendOrder('B', 0, dPrice));
    SettleUntil([&] { return BookCount() == 2; });
    ASSERT_EQ(BookCount(), 2);
    CPtrArray all;
    m_pWnd->GetOrderBook().GetAll(all);
    const CString strFirst = static_cast<COrder*>(all[0])->m_strOrderSeq;
    const CString strThird = static_cast<COrder*>(all[1])->m_strOrderSeq;
    m_pWnd->GetOrderBook().Clear();

    NotifyOrders({strFirst, "NOSUCHOID", strThird});
    EXPECT_EQ(BookCount(), 2);
    EXPECT_NE(m_pWnd->GetOrderBook().GetLevel(575, 'B'), nullptr);
    EXPECT_NE(m_pWnd->GetOrderBook().GetLevel(576, 'B'), nullptr);
    EXPECT_TRUE(QueryStarted());
}

TEST_F(QuickTradeStockWndTest, AnotherSymbolsResultAndNoticesLeaveNoOrders)
{
    LogIn();
    ASSERT_TRUE(Owner()->SendOrder('B', 0, 580));
    SettleUntil([&] { return BookCount() == 1; });
    ASSERT_EQ(BookCount(), 1);
    CPtrArray all;
    m_pWnd->GetOrderBook().GetAll(all);
    const CString strOID = static_cast<COrder*>(all[0])->m_strOrderSeq;

    // The other symbol's query has no orders: the book empties.
    ASSERT_TRUE(Owner()->ChangeSymbol("2317.TW", 0));
    SettleUntil([&] { return BookCount() == 0; });
    EXPECT_EQ(BookCount(), 0);
    NotifyOrders({strOID});
    EXPECT_EQ(BookCount(), 0);
    EXPECT_FALSE(QueryStarted());
}

TEST_F(QuickTradeStockWndTest, AFuturesAccountsOrdersComeBackThroughTheFuturesQuery)
{
    LogIn();
    m_pWnd->GetQuickBar()->GetFrame()->SelectBar(QT_BAR_FUTURES2);
    CQuickBarBase2* pBar = m_pWnd->GetQuickBar()->GetFrame()->GetActiveBar();
    ASSERT_NE(pBar, nullptr);
    pBar->SetAccountState(const_cast<char*>(DealMgr()->GetActServiceTSID().GetString()), 1, FALSE);
    ASSERT_TRUE(pBar->SetSymbol("FITX202406.TF"));
    AccInfo account;
    ASSERT_TRUE(m_pWnd->GetQuickBar()->GetAccount(&account));
    EXPECT_EQ(account.nKind, 2);
    ASSERT_TRUE(Owner()->ChangeSymbol("FITX202406.TF", 1));

    ASSERT_TRUE(Owner()->SendOrder('B', 0, 17250));
    ASSERT_EQ(m_session.Sim().GetDeskOrders("F9801234").size(), 1u);
    SettleUntil([&] { return BookCount() == 1; });
    ASSERT_EQ(BookCount(), 1);
    EXPECT_NE(m_pWnd->GetOrderBook().GetLevel(17250, 'B'), nullptr);
    // Its cancel goes to the futures page.
    ASSERT_TRUE(Owner()->CancelOrders('B'));
    EXPECT_EQ(m_session.Sim().GetLastRequest().strPage, "efMultiCancelOrder.aspx");
}

TEST_F(QuickTradeStockWndTest, RefreshRequestsFoldIntoOneQuery)
{
    LogIn();
    Settle();
    const size_t nBefore = m_session.Sim().GetRequestCount();
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(Owner()->RequestRefresh(i % 2));
    EXPECT_TRUE(Owner()->TrimFinished());
    Settle();
    EXPECT_EQ(m_session.Sim().GetRequestCount(), nBefore + 1);
    // The current symbol again changes nothing and asks nothing.
    EXPECT_TRUE(Owner()->ChangeSymbol(kSymbol, 0));
    EXPECT_FALSE(QueryStarted());
    EXPECT_FALSE(Owner()->ChangeSymbol("", 0));
    EXPECT_TRUE(Owner()->ResetQuery());
    EXPECT_EQ(m_pWnd->GetQueryWord(), 0);
    Settle();
    EXPECT_EQ(m_pWnd->GetQueryWord(), 1);
}

TEST_F(QuickTradeStockWndTest, LateOrStrayResultsAreIgnored)
{
    LogIn();
    ASSERT_TRUE(QueryStarted());
    m_pWnd->SendMessage(WM_TIMER, kQueryTimer, 0);
    ASSERT_TRUE(m_pWnd->GetRequest().IsPending());
    // Kind 2 is no query of this window.
    EXPECT_EQ(m_pWnd->SendMessage(WM_ZUL_QT_REQUESTNOTIFY, 0, 2), 1);
    EXPECT_TRUE(m_pWnd->GetRequest().IsPending());
    // The time-out cancels it; its result is then no one's.
    m_pWnd->SendMessage(WM_TIMER, 1, 0);
    EXPECT_FALSE(m_pWnd->GetRequest().IsPending());
    EXPECT_EQ(m_pWnd->SendMessage(WM_ZUL_QT_REQUESTNOTIFY, 0, 0), 1);
    MSG msg;
    EXPECT_FALSE(::PeekMessage(&msg, m_pWnd->GetSafeHwnd(), WM_ZUL_QT_REQUESTDONE, WM_ZUL_QT_REQUESTDONE, PM_NOREMOVE));
    EXPECT_EQ(m_pWnd->SendMessage(WM_ZUL_QT_REQUESTDONE, 0, 0), 1);
    EXPECT_EQ(BookCount(), 0);
}

TEST_F(QuickTradeStockWndTest, BatchesAreBoundedAndALogoutDropsOrdersAndSymbol)
{
    // Not logged in: no account to fill in.
    EXPECT_FALSE(Owner()->SendOrder('B', 0, 580));
    LogIn();
    CArray<double, double> prices;
    EXPECT_FALSE(Owner()->SendOrders('B', 0, prices));
    for (int i = 0; i <= QT_MAX_BATCH; ++i)
        prices.Add(570 + i);
    EXPECT_FALSE(Owner()->SendOrders('B', 0, prices));
    EXPECT_TRUE(Desk().empty());
    prices.RemoveAt(QT_MAX_BATCH);
    prices.SetSize(2);
    ASSERT_TRUE(Owner()->SendOrders('S', 0, prices));
    ASSERT_EQ(Desk().size(), 2u);
    SettleUntil([&] { return BookCount() == 2; });
    ASSERT_EQ(BookCount(), 2);

    m_pWnd->SetAccountState(NULL, 0);
    EXPECT_EQ(BookCount(), 0);
    EXPECT_TRUE(m_pWnd->GetSymbol().IsEmpty());
    EXPECT_FALSE(Owner()->ApplySettings(NULL, FALSE));
}

TEST_F(QuickTradeStockWndTest, TheDialogHostsTheWindowUnderItsTabAndAsksToGoWhenClosed)
{
    m_pWnd.reset();
    CQuickTradeStockDlg dlg;
    ASSERT_TRUE(dlg.Create(&m_parent));
    CTradeBarSetting2 setting;
    setting.Load();
    ASSERT_TRUE(dlg.InitSettings(&setting));
    CQuickTradeStockWnd& wnd = dlg.GetQuickTradeWnd();
    ASSERT_NE(wnd.GetSafeHwnd(), nullptr);
    EXPECT_EQ(wnd.GetDlgCtrlID(), 6631);
    EXPECT_EQ(wnd.GetSymbol(), kSymbol);
    EXPECT_EQ(wnd.GetLadder()->GetSymbol(), kSymbol);
    CRect rcBar;
    wnd.GetQuickBar()->GetWindowRect(&rcBar);
    EXPECT_EQ(rcBar.Height(), 130);
    // The account, symbol and quantity fields fill the bar's frame.
    CRect rcFrame;
    wnd.GetQuickBar()->GetFrame()->GetWindowRect(&rcFrame);
    CRect rcFields;
    wnd.GetQuickBar()->GetFrame()->GetActiveBar()->GetWindowRect(&rcFields);
    EXPECT_EQ(rcFields, rcFrame);
    CString strCaption;
    dlg.GetWindowText(strCaption);
    EXPECT_EQ(strCaption, "股票快速下單");
    // At the dialog's own size and resized, the ladder's columns fit its pane.
    ExpectColumnsFitAsResized(dlg, wnd);
}

} // namespace

// The second default tab names a symbol the market does not have: it is
// refused with a box, and the bar, the ladder and the tabs stay on 2330.
TEST_F(QuickTradeStockWndTest, ATabOfASymbolTheMarketLacksIsRefusedAndTheLadderStaysWhole)
{
    LogIn();
    CXTPTabControl& tabs = m_pWnd->GetQuickBar()->GetTabs();
    ASSERT_EQ(tabs.GetItemCount(), 2);
    CBrokerSimTradeSession::Boxes().clear();
    tabs.SetSelectedItem(tabs.GetItem(1));
    PumpUntilIdle();

    ASSERT_EQ(CBrokerSimTradeSession::Boxes().size(), 1u);
    CString strText;
    strText.Format(CStrUtil::LoadResourceString(46105), "1234.TW");
    EXPECT_EQ(CBrokerSimTradeSession::Boxes()[0], std::string(strText));
    EXPECT_EQ(tabs.GetSelectedItem(), tabs.GetItem(0));
    EXPECT_EQ(m_pWnd->GetSymbol(), kSymbol);
    int nKind = -1;
    CString strSymbol;
    m_pWnd->GetQuickBar()->GetCurrentTab(nKind, strSymbol);
    EXPECT_EQ(strSymbol, kSymbol);
    // The ladder still reads 2330's quote.
    EXPECT_NE(m_pWnd->GetLadder()->GetKeyPool()->GetPoolStockKey(kSymbol), nullptr);
    EXPECT_EQ(m_pWnd->GetLadder()->GetSymbol(), kSymbol);
}
