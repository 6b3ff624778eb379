// The quick report pane and the trade report pane over the brokerage test
// service's desk and book through the real connector: the order list filled
// by a query in virtual mode, an order the watcher reports put on top and
// marked, a fill in the match list, the checked orders cancelled, and the
// futures order list's row per order, merged again when reported.
#include "panes/reports/QuickReportPane.h"

#include "outside/ZKProxy2/TSRequest.h"
#include "outside/ZKProxy2/TSUnknown.h"
#include "outside/ZKProxy2/ZKObj.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/muTradeConstants.h"
#include "outside/muUtil/StrUtil.h"
#include "outside/simmarket/SimCalendar.h"
#include "panes/QuickReportPaneWnd.h"
#include "panes/reports/QuickReportModeData.h"
#include "panes/reports/QuickReportPaneImpl.h"
#include "panes/reports/QuickReportProvider.h"
#include "panes/reports/QuickReportProviders.h"
#include "panes/reports/QuickReportRow.h"
#include "panes/reports/TradeReportPane.h"
#include "panes/reports/TradeReportPaneImpl.h"
#include "platform/kit/XTPReportNotify.h"
#include "platform/core/PtrArray.h"
#include "platform/test/desktop/DialogRun.h"
#include "platform/test/desktop/PostedMessages.h"
#include "platform/user/ModalResponder.h"
#include "tests/outside/muTrade/HKDeskBuys.h"
#include "tests/trade/editions/HoldingViewFixture.h"
#include "trade/records/QuickFutOptAuthQuery.h"
#include "trade/records/QuickStockAuthQuery.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/workspace/MiniWebDlg.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

// The pane under test reads its mode data through a virtual call, so this override lets a test
// choose the layout without the program's own settings. The layout has to be set in m_data before
// Create, since creating the pane decides which view gets a window.
class CTestQuickReportPane : public CQuickReportPaneWnd {
public:
    CQuickReportModeData* GetQuickReportModeData() override { return &m_data; }
    // Built after the base class and destroyed before it, so nothing in the base's constructor or
    // destructor can use it.
    CQuickReportModeData m_data;
};

// Every test runs against the simulated desk and market of m_session, with m_host as parent of the
// panes. An order is usually sent before the pane opens, so that the pane's first query already
// finds it.
class QuickReportPaneTest : public CHoldingViewTest {
protected:
    void SetUp() override
    {
        // The base goes first because the session whose clock is set next and the host window come
        // from it.
        CHoldingViewTest::SetUp();
        // A Monday in session, Taipei time, the market standing still.
        ASSERT_TRUE(SimParseLocalMinute("202612281000", &m_nOpen));
        // The clock is set before the login, so everything the login and the orders stamp carries
        // the fixed time. It moves on only when a test sets it again, as with m_nOpen + 60000 for
        // one minute later.
        m_session.Sim().Market().SetClock(m_nOpen, 0);
        LogIn();
    }
    void TearDown() override
    {
        // The pane is a child of m_host and has to go before the base takes the host down. A test
        // that destroys its pane itself also clears m_pPane, or the pointer would be used here a
        // second time.
        if (m_pPane != nullptr)
            m_pPane->DestroyWindow();
        CHoldingViewTest::TearDown();
    }

    // Returns the report dialog inside the pane, which is null when the layout shows another view,
    // so callers check it. An earlier pane must be destroyed first, as m_pPane is simply
    // overwritten.
    CQuickReportPane* OpenPane(int nLayout)
    {
        m_pPane = new CTestQuickReportPane;
        // This must come before Create and InitialUpdate, which build the views from the layout.
        m_pPane->m_data.SetLayout(nLayout);
        // Only an EXPECT is possible here, because the ASSERT macros return without a value and
        // this method returns a pointer.
        EXPECT_TRUE(m_pPane->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1100, 400), &m_host, 1));
        m_pPane->InitialUpdate();
        return m_pPane->GetReportPage();
    }

    // A board-lot buy of 2330 sent: at price 1 it works, at the market's
    // price it fills.
    void SendBuy(bool bMarket, int nQuantity = 1000)
    {
        COrder order;
        order.SetProductKind(0);
        order.SetMarket(COrderUtil::Transform(0));
        order.SetAccount(kAccount);
        order.SetSide('B');
        order.SetSymbol("2330.TW");
        order.SetQuantity(nQuantity);
        // Price type and price go together: 4 with price 0 is the market order, 0 with price 1 the
        // limit order. A limit of 1 is so far below the market that the order rests and stays
        // cancellable.
        order.SetPriceType(bMarket ? 4 : 0);
        order.SetPrice(bMarket ? 0 : 1);
        order.SetTimeInForce('R');
        // The array holds only the address of the local order, which is declared first and so
        // outlives it.
        CPtrArray orders;
        orders.Add(&order);
        int nCount = -1;
        // A failed ASSERT leaves only this helper and the test goes on, so a refused order shows
        // up again later as a row count that is never reached. The order's reply text tells the
        // reason.
        ASSERT_TRUE(DealMgr()->SendOrder(orders, MUT_AUTH_NEW, &nCount, NULL)) << order.GetReplyText().GetString();
    }

    // One FITX contract bought at price 1: it works.
    void SendFuturesBuy()
    {
        // The contract's symbol is asked of the market rather than written out, so the order names
        // a contract that the market lists.
        const std::string fitx = m_session.Sim().Market().NearFuture("FITX");
        ASSERT_FALSE(fitx.empty());
        COrder order;
        order.SetProductKind(5);
        // The market is derived from the same kind, 5, as the product and the order; the stock
        // order above uses 0 in the same way.
        order.SetMarket(COrderUtil::Transform(5));
        order.SetAccount("F9801234");
        order.SetOrderKind(5);
        order.SetSide('B');
        order.SetSymbol(fitx.c_str());
        order.SetQuantity(1);
        order.SetPriceType(0);
        order.SetPrice(1);
        order.SetTimeInForce('R');
        CPtrArray orders;
        orders.Add(&order);
        int nCount = -1;
        // As in SendBuy, failure ends only this helper. OpenFuturesOrders would then wait in vain
        // for its row.
        ASSERT_TRUE(DealMgr()->SendOrder(orders, MUT_AUTH_NEW, &nCount, NULL)) << order.GetReplyText().GetString();
    }
    // Counts the rows shown, not the records: a list in virtual mode has one template record
    // however many rows it shows.
    static int RowCount(CXTPReportControl& list) { return list.GetRows()->GetCount(); }
    // The trade report shown on the host in layout nLayout, told of the active service.
    bool OpenTradeReport(CTradeReportPane& report, int nLayout)
    {
        // The layout is set before Create for the same reason as in OpenPane. The caller owns the
        // pane and destroys its window before the object leaves scope.
        report.GetSettings().SetLayout(nLayout);
        if (!report.Create(&m_host))
            return false;
        report.MoveWindow(0, 0, 1100, 300);
        report.ShowWindow(SW_SHOW);
        // Sent last, when the window exists and is shown: the pane is told which service is logged
        // in and can then list its accounts and query.
        report.SetServiceState(DealMgr()->GetActServiceTSID(), TRUE);
        return true;
    }

    // Pumps messages until done() holds or the time is up. The condition is evaluated once more
    // for the return value, so it must stay true after it first became true, even if it has side
    // effects such as forwarding notices.
    bool PumpUntil(const std::function<bool()>& done, int nSeconds = 10)
    {
        // The limit runs on the real steady clock, not on the market's clock, which stands still
        // during a wait.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(nSeconds);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            PumpUntilIdle();
            // The short sleep gives other threads time to deliver answers between two pumps
            // without keeping the processor busy.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    }

    // The trading server's notices handed on to the dialog, as the frame
    // manager's trade side does; the kinds handed on.
    std::vector<int> ForwardNotices(CWnd* pDialog)
    {
        std::vector<int> kinds;
        // Taking the messages removes them from the host's queue, so each notice is handed on once
        // and to one dialog only. Call this again, as the waiting conditions do, to catch those
        // that arrive later.
        for (const MSG& msg : zultest::TakePosted(m_hHost, ZK_WM_NOTIFY)) {
            BYTE record[ZK_NOTIFY_RECORD_SIZE] = {};
            int nKind = -1;
            // A message whose record cannot be fetched is skipped and its kind is not reported.
            if (!ZKGetNotify(msg.lParam, record, &nKind))
                continue;
            kinds.push_back(nKind);
            // SendMessage returns only after the dialog has handled the notice, so the record can
            // live on this loop's stack. A posted message would point at a buffer that is gone.
            pDialog->SendMessage(MUT_WM_TRADE_NOTIFY, static_cast<WPARAM>(nKind), reinterpret_cast<LPARAM>(record));
        }
        return kinds;
    }

    // The pane showing the futures order list with the one futures order sent.
    CQuickReportPane* OpenFuturesOrders()
    {
        // The order is sent before the pane opens, so the query for the futures kind finds it
        // without any notice being forwarded.
        SendFuturesBuy();
        CQuickReportPane* pDlg = OpenPane(0);
        if (pDlg == nullptr)
            return nullptr;
        CQuickReportPaneImpl* pImpl = pDlg->GetImpl();
        // The choice is only stored here; OnKindChosen in the next step acts on it and switches
        // the list and its query.
        pImpl->SetKindChosen(CQuickReportPaneImpl::KIND_FUTOPT);
        pImpl->OnKindChosen();
        // An EXPECT does not stop the helper, so the dialog is returned even if the row never
        // came. The tests using it therefore assert the row count again.
        EXPECT_TRUE(PumpUntil([&] { return RowCount(pImpl->GetOrderList()) == 1; }));
        return pDlg;
    }
    // The futures order list emptied of what its query found and given a
    // row of each order instead.
    CMutReportCtrl& ListOf(CQuickReportPaneImpl* pImpl, const std::vector<COrder>& rows)
    {
        // The futures kind is chosen because its list holds a real record per row, which can be
        // filled by hand; the stock list is virtual and takes its rows from the provider.
        pImpl->SetKindChosen(CQuickReportPaneImpl::KIND_FUTOPT);
        pImpl->OnKindChosen();
        // The query started by the switch has to end first, or its answer could arrive later and
        // mix with the rows put in by hand. A missing request counts as ended.
        EXPECT_TRUE(PumpUntil([&] { return !pImpl->OrderRequest() || !pImpl->OrderRequest()->IsPending(); }));
        PumpUntilIdle();
        CMutReportCtrl& list = pImpl->GetOrderList();
        // Clearing comes after the last pump, so whatever the answer brought in is removed as
        // well.
        pImpl->ClearReport(&list);
        // Each row gets its own copy of the order, so the caller's vector may be a temporary. The
        // position in the vector becomes the row number the tests rely on.
        for (const COrder& order : rows)
            list.GetRecords()->Add(new CQuickFutOptAuthQuery(
                FALSE, std::make_unique<CRowCmdLinkArray>(), std::make_unique<COrder>(order), FALSE));
        // Records added to a report control get their rows only when the list is populated.
        list.Populate();
        return list;
    }
    // Builds an order by hand that never went to the desk. A second side of '\0' leaves it without
    // one; tests of two-sided orders pass type 8 and a real second side.
    static COrder OrderOf(char cSide, int nType2, char cSide2, const char* pszSeq, const char* pszNo)
    {
        COrder order;
        order.SetTSID("SIM1");
        order.SetAccount("F9801234");
        order.SetSymbol("FITX");
        order.SetSide(cSide);
        order.m_cSide2 = cSide2;
        order.SetOrderType2(nType2);
        order.m_strOrderSeq = pszSeq;
        order.SetOrderNo(pszNo);
        // Working: it can be cancelled, so its check box takes a check.
        order.m_dwFlags2 = MUT_OA_CANCEL;
        return order;
    }
    // The notification of a row button of list's row nRow.
    static XTP_NM_REPORTRECORDITEM RowButton(CXTPReportControl& list, int nRow, UINT nCmd)
    {
        // Starting from zeros leaves pItem null, so a handler finds the order through pRow alone
        // unless the test sets the item itself.
        XTP_NM_REPORTRECORDITEM item = {};
        item.hdr.hwndFrom = list.GetSafeHwnd();
        item.hdr.idFrom = QUICKREPORT_ID_ORDERS;
        item.hdr.code = static_cast<UINT>(NM_ITEMBUTTONCLICK);
        // A negative nRow gives a notification without a row, which is how a test asks for the
        // case that no order is found.
        item.pRow = nRow >= 0 ? list.GetRows()->GetAt(nRow) : nullptr;
        // The button's command travels in the x coordinate of the notification, so no real mouse
        // position is involved.
        item.pt.x = static_cast<LONG>(nCmd);
        return item;
    }

    // The pane opened last, or null when none is open; TearDown destroys what is left here.
    CTestQuickReportPane* m_pPane = nullptr;
    // The start time in the market clock's milliseconds. Tests add 60000 per minute to it to give
    // orders different times.
    LONGLONG m_nOpen = 0;
};

// The trade report pane whose match provider tells which header column
// was handed to it.
class CColumnSortSpy : public CTradeStockMatchProvider {
public:
    using CTradeStockMatchProvider::CTradeStockMatchProvider;
    // Only records the call and does not pass it to the base, so a test can check both the
    // arguments and how often it was reached.
    void OnColumnSort(int nItem, int nDirection) override { m_sorts.emplace_back(nItem, nDirection); }
    std::vector<std::pair<int, int>> m_sorts;
};

// Swaps the match provider for the spy and leaves the order provider as the base made it, so
// sorting the order list still runs the real code.
class CSpyTradeReportPaneImpl : public CTradeReportPaneImpl {
public:
    CSpyTradeReportPaneImpl(CXTResizeDialog* pDialog, CTradeReportModeData* pSettings)
        : CTradeReportPaneImpl(pDialog, pSettings)
    {
        // While the base constructor runs, a virtual call reaches only the base's version, so the
        // spy has to be put in by calling this class's version again afterwards.
        CSpyTradeReportPaneImpl::CreateProviders(KIND_STOCK);
    }
    void CreateProviders(int nKind) override
    {
        // The base has to run first, because it sets m_pMatchProvider itself and would overwrite
        // the spy.
        CTradeReportPaneImpl::CreateProviders(nKind);
        m_pSpy = std::make_shared<CColumnSortSpy>(&GetMatchList(), this);
        m_pMatchProvider = m_pSpy;
    }
    // Names the current spy with its own type. Each run of CreateProviders makes a new one, so
    // sorts recorded before that are no longer seen through this pointer.
    std::shared_ptr<CColumnSortSpy> m_pSpy;
};

// A trade report pane whose implementation is replaced at construction, before any window exists.
// Everything done later through GetImpl then works on the spy version.
class CSpyTradeReportPane : public CTradeReportPane {
public:
    CSpyTradeReportPane() : CTradeReportPane(nullptr)
    {
        m_pImpl = std::make_shared<CSpyTradeReportPaneImpl>(this, &GetSettings());
        // The styles belong to the implementation object, so the new one needs them built again
        // before the pane is created.
        m_pImpl->CreateLayoutStyles();
    }
    // The static cast holds because the constructor put an object of exactly this type into
    // m_pImpl.
    CSpyTradeReportPaneImpl* Spy() { return static_cast<CSpyTradeReportPaneImpl*>(m_pImpl.get()); }
};

} // namespace

TEST_F(QuickReportPaneTest, AQueryListsTheAccountsOrdersAndAReportedOrderComesOnTopMarked)
{
    SendBuy(false);
    CQuickReportPane* pDlg = OpenPane(0);
    ASSERT_NE(pDlg, nullptr) << "layout 0 shows the report dialog";
    CQuickReportPaneImpl* pImpl = pDlg->GetImpl();
    EXPECT_GE(pImpl->GetAccountBox().GetCount(), 1);
    EXPECT_EQ(pImpl->GetAccountBox().GetCount(), static_cast<int>(pImpl->GetAccounts().size()));
    CMutReportCtrl& orders = pImpl->GetOrderList();
    // The query is answered asynchronously, so the row count is waited for; nothing below makes
    // sense without this row, hence the ASSERT.
    ASSERT_TRUE(PumpUntil([&] { return RowCount(orders) == 1; })) << RowCount(orders);
    EXPECT_TRUE(orders.IsVirtualMode());
    EXPECT_TRUE(orders.IsWindowVisible());
    EXPECT_FALSE(pImpl->GetMatchList().IsWindowVisible());
    const COrder first = pImpl->GetOrderProvider()->GetOrder(0);
    EXPECT_EQ(std::string(first.GetSymbol()), "2330.TW");
    EXPECT_EQ(first.GetQuantity(), 1000);
    EXPECT_TRUE(pImpl->IsRowMarked(&orders, orders.GetRows()->GetAt(0))) << "the first answer marks its newest row";
    // The template draws a row from its one copy of the row's order, taken
    // again once the row stands for another order. A new list has a new
    // template.
    auto templateRow = [&] { return dynamic_cast<CQuickStockAuthQuery*>(orders.GetRecords()->GetAt(0)); };
    ASSERT_NE(templateRow(), nullptr);
    // Gives the text as the list would draw it, through the template row and its kept copy of the
    // order. Column 8 is the quantity.
    auto drawnVolume = [&](int nRow) {
        return std::string(templateRow()->GetQuickReportColumnText(pDlg, orders.GetRows()->GetAt(nRow), 8));
    };
    // Formats the same column straight from the provider's order, past the template's copy. If the
    // two texts differ, the template still holds another row's order.
    auto volumeOf = [&](int nRow) {
        COrder order = pImpl->GetOrderProvider()->GetOrder(nRow);
        return std::string(templateRow()->FormatColumnText(&order, 8));
    };
    // Kept as a string because the template that produced it will stand for other orders, and
    // perhaps be replaced, before the comparison further down.
    const std::string strFirstVolume = drawnVolume(0);
    EXPECT_EQ(strFirstVolume, volumeOf(0));

    // A second order, reported by the watcher, goes on top and is marked.
    pDlg->SendMessage(WM_TIMER, QUICKREPORT_TIMER_ORDERMARK);
    // The timer message is sent by hand, so the test need not wait for the real one. The mark has
    // to be gone here, or the mark found later on the top row would prove nothing.
    EXPECT_FALSE(pImpl->IsRowMarked(&orders, orders.GetRows()->GetAt(0))) << "the mark ends with its timer";
    // One minute later, so the second order carries a later time than the first.
    m_session.Sim().Market().SetClock(m_nOpen + 60000, 0);
    SendBuy(false, 2000);
    std::vector<int> kinds;
    // The pane hears of the new order only through the notices taken from the host, so they are
    // forwarded inside the condition on every pass. Their kinds are collected to show which notice
    // did it.
    ASSERT_TRUE(PumpUntil([&] {
        for (int nKind : ForwardNotices(pDlg))
            kinds.push_back(nKind);
        return RowCount(orders) == 2;
    })) << "the report of the new order reaches the list";
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), ZK_NOTIFY_ORDERS), kinds.end());
    EXPECT_EQ(pImpl->GetOrderProvider()->GetOrder(0).GetQuantity(), 2000) << "the new order is on top";
    EXPECT_FALSE(pImpl->GetOrderProvider()->IsRowChecked(0)) << "and unchecked";
    // Row 0 was drawn before with the order of 1000 and now stands for the one of 2000. A template
    // that remembered only the row number would still draw the old volume.
    EXPECT_EQ(drawnVolume(0), volumeOf(0)) << "the top row draws the new order";
    EXPECT_NE(drawnVolume(0), strFirstVolume);
    // Drawing row 1 right after row 0 makes the one template change its order again, this time
    // back to the first.
    EXPECT_EQ(drawnVolume(1), strFirstVolume) << "the first order moved down";
    EXPECT_TRUE(pImpl->IsRowMarked(&orders, orders.GetRows()->GetAt(0)));
    EXPECT_FALSE(pImpl->IsRowMarked(&orders, orders.GetRows()->GetAt(1)));
    PumpUntilIdle();
    SaveWindowPng(m_pPane->GetSafeHwnd(), "panes/reports/quick-report");
}

TEST_F(QuickReportPaneTest, TheMatchLayoutListsTheFillsAndTheCheckedOrdersAreCancelled)
{
    SendBuy(true);
    CQuickReportPane* pDlg = OpenPane(1);
    ASSERT_NE(pDlg, nullptr);
    CQuickReportPaneImpl* pImpl = pDlg->GetImpl();
    CMutReportCtrl& matches = pImpl->GetMatchList();
    ASSERT_TRUE(PumpUntil([&] { return RowCount(matches) >= 1; })) << "the fill of the market order";
    EXPECT_TRUE(matches.IsWindowVisible());
    EXPECT_EQ(pImpl->GetMatchProvider()->GetOrder(0).m_nMatchQty, 1000);
    // The first pane is closed before the next is opened, and the pointer cleared so that TearDown
    // does not use it again should the test stop before the next OpenPane.
    m_pPane->DestroyWindow();
    m_pPane = nullptr;

    SendBuy(false);
    pDlg = OpenPane(0);
    pImpl = pDlg->GetImpl();
    CMutReportCtrl& orders = pImpl->GetOrderList();
    // The desk now has two orders of the account, the filled one and the one resting at price 1.
    ASSERT_TRUE(PumpUntil([&] { return RowCount(orders) == 2; }));
    CQuickReportProvider* pProvider = pImpl->GetOrderProvider();
    // Finds the working order by its status 10 without assuming which row it is in. With two rows
    // the other is 1 - nWorking: if the working order is in row 1, the filled one is in row 0.
    const int nWorking = pProvider->GetOrder(0).m_nStatusCode == 10 ? 0 : 1;
    ASSERT_EQ(pProvider->GetOrder(nWorking).m_nStatusCode, 10);
    // Only the working order can be cancelled, so only it takes the check.
    pProvider->SetChecks(TRUE, TRUE);
    EXPECT_TRUE(pProvider->IsRowChecked(nWorking));
    EXPECT_FALSE(pProvider->IsRowChecked(1 - nWorking)) << "a filled order has no check";
    pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(QUICKREPORT_ID_BATCH, BN_CLICKED), 0);
    // No notices are forwarded here, so the status 30 can reach the list only through a query the
    // pane makes itself after the batch. The provider is asked for anew on every pass.
    ASSERT_TRUE(PumpUntil([&] {
        for (int i = 0; i < RowCount(orders); ++i)
            if (pImpl->GetOrderProvider()->GetOrder(i).m_nStatusCode == 30)
                return true;
        return false;
    })) << "the pane queries again and shows the order cancelled";
}

TEST_F(QuickReportPaneTest, TheChangeLinkRunsTheChangeDialogAndTheNewPriceReachesTheDesk)
{
    SendBuy(false);
    CQuickReportPane* pDlg = OpenPane(0);
    ASSERT_NE(pDlg, nullptr);
    CQuickReportPaneImpl* pImpl = pDlg->GetImpl();
    CMutReportCtrl& orders = pImpl->GetOrderList();
    ASSERT_TRUE(PumpUntil([&] { return RowCount(orders) == 1; }));
    // The list is painted at once, because the hit rectangles of the row's buttons are set by
    // drawing and are read just below.
    orders.RedrawControl();
    orders.UpdateWindow();
    // The virtual list's one template row holds the button cell last drawn.
    auto* pLinks = dynamic_cast<CMutRecItemButtons*>(orders.GetRecords()->GetAt(0)->GetItem(3));
    ASSERT_NE(pLinks, nullptr);
    // Stays empty when no framed link carries the change command, which the assertion after the
    // loop turns into a failure instead of a click at the corner of the list.
    CRect rcChange;
    // Links without a frame are passed over, since only the framed ones are drawn as buttons of
    // this order.
    for (int i = 0; i < pLinks->GetLinks()->GetSize(); ++i)
        if (pLinks->GetLinks()->GetLink(i)->m_bFramed && pLinks->GetLinks()->GetLink(i)->m_nCmdID == QUICKREPORT_CMD_MODIFYPRICE)
            rcChange = pLinks->GetLinks()->GetLink(i)->m_rcHit;
    ASSERT_FALSE(rcChange.IsRectEmpty()) << "a working order offers 改";
    ASSERT_NE(dynamic_cast<CQuickStockAuthQuery*>(orders.GetRecords()->GetAt(0)), nullptr);
    std::vector<UINT> shown;
    for (int i = 0; i < pLinks->GetLinks()->GetSize(); ++i)
        if (pLinks->GetLinks()->GetLink(i)->m_bFramed)
            shown.push_back(pLinks->GetLinks()->GetLink(i)->m_nCmdID);
    EXPECT_EQ(shown, (std::vector<UINT> {QUICKREPORT_CMD_CANCEL, QUICKREPORT_CMD_MODIFYPRICE})) << "its actions' buttons";
    // The check cell's click reaches the pane, which checks the drawn row.
    CXTPReportRow* pFirst = orders.GetRows()->GetAt(0);
    // The item comes from the template record but its place from the row, so the rectangle is that
    // of row 0. The click lands 8 pixels inside the left edge, on the check box itself.
    const CRect rcCheck = pFirst->GetItemRect(orders.GetRecords()->GetAt(0)->GetItem(2));
    Click(orders.m_hWnd, rcCheck.left + 8, rcCheck.CenterPoint().y);
    PumpUntilIdle();
    EXPECT_TRUE(pImpl->GetOrderProvider()->IsRowChecked(0)) << "a click on the check cell checks the working order";
    Click(orders.m_hWnd, rcCheck.left + 8, rcCheck.CenterPoint().y);
    PumpUntilIdle();
    EXPECT_FALSE(pImpl->GetOrderProvider()->IsRowChecked(0)) << "and a second click clears it";
    // The program runs its dialogs through the outside libraries' window calls.
    zultest::InstallAppWindowCalls();
    // The destructor takes the window calls out again on every way out of the test, including a
    // failed ASSERT, so the next test does not inherit them.
    struct CallsOff {
        ~CallsOff() { muSetWindowCalls(NULL); }
    } callsOff;

    CString strOffered;
    zultest::CDialogRun run;
    // The first function opens the dialog and does not return from the click until it is closed;
    // the second is given the dialog's window meanwhile and plays the person. Control 1002 is the
    // entry field: its offered text is kept, then 2 is typed and confirmed.
    run.Run([&] {
        orders.SetFocusedRow(orders.GetRows()->GetAt(0));
        Click(orders.m_hWnd, rcChange.CenterPoint().x, rcChange.CenterPoint().y);
        PumpUntilIdle();
        return IDOK;
    }, [&](HWND hDlg) {
        char szText[64] = {};
        ::GetWindowText(::GetDlgItem(hDlg, 1002), szText, sizeof(szText));
        strOffered = szText;
        ::SetWindowText(::GetDlgItem(hDlg, 1002), "2");
        ::SendMessage(::GetDlgItem(hDlg, IDOK), BM_CLICK, 0, 0);
    });
    // Everything after this depends on the dialog having run, so a click that missed the button
    // stops the test here.
    ASSERT_EQ(run.m_nDialogs, 1) << "the link opens the change dialog";
    EXPECT_EQ(std::atof(strOffered.GetString()), 1.0) << "it offers the order's price";
    const std::vector<CBrokerSimOrderDesk::Order> desk = m_session.Sim().GetDeskOrders(kAccount);
    ASSERT_EQ(desk.size(), 1u);
    EXPECT_EQ(std::atof(desk[0].strPrice.c_str()), 2.0) << "the desk took the new price";
    // State 10 shows that the order was changed in place and still works, not cancelled and sent
    // anew.
    EXPECT_EQ(desk[0].strState, "10");
    // The desk was right already; this waits for the list, which learns the price only from a new
    // query.
    EXPECT_TRUE(PumpUntil([&] { return pImpl->GetOrderProvider()->GetOrder(0).GetPrice() == 2.0; }))
        << "the pane queries again and shows the new price";

    // A change the person cancels sends nothing.
    run.Run([&] {
        // The rows were replaced by the new query, so they are drawn again before the click. The
        // rectangle measured earlier still fits, because the same single order is in row 0 with
        // the same buttons.
        orders.RedrawControl();
        orders.UpdateWindow();
        Click(orders.m_hWnd, rcChange.CenterPoint().x, rcChange.CenterPoint().y);
        PumpUntilIdle();
        return IDOK;
    }, [&](HWND hDlg) {
        ::SetWindowText(::GetDlgItem(hDlg, 1002), "3");
        ::SendMessage(::GetDlgItem(hDlg, IDCANCEL), BM_CLICK, 0, 0);
    });
    // The 3 typed before Cancel must not arrive, so the desk still has the 2 from the first
    // change.
    EXPECT_EQ(std::atof(m_session.Sim().GetDeskOrders(kAccount)[0].strPrice.c_str()), 2.0);
}

TEST_F(QuickReportPaneTest, TheTradeReportPaneShowsBothListsSideBySide)
{
    SendBuy(true);
    SendBuy(false);
    CTradeReportPane report(nullptr);
    ASSERT_TRUE(OpenTradeReport(report, 2));
    // Grid 0 holds the orders and grid 1 the fills. Two orders are expected because the filled one
    // is listed beside the resting one.
    ASSERT_TRUE(PumpUntil([&] { return RowCount(report.GetGrid(0)) == 2 && RowCount(report.GetGrid(1)) >= 1; }));
    EXPECT_TRUE(report.IsAcross());
    CRect rcOrders;
    CRect rcMatches;
    report.GetGrid(0).GetWindowRect(&rcOrders);
    report.GetGrid(1).GetWindowRect(&rcMatches);
    // Both rectangles are in screen coordinates and so can be compared directly: the order list
    // ends where the match list begins, or before.
    EXPECT_LE(rcOrders.right, rcMatches.left);
    EXPECT_EQ(rcOrders.Width(), rcMatches.Width()) << "fixed halves";
    PumpUntilIdle();
    SaveWindowPng(report.GetSafeHwnd(), "panes/reports/trade-report");
    // The pane is a local object, so its window is destroyed while the object still exists;
    // TearDown knows only m_pPane.
    report.DestroyWindow();
}

TEST_F(QuickReportPaneTest, BroadcastsAndLoginNoticesDecideWhenThePaneQueriesOrEmpties)
{
    SendBuy(false);
    CQuickReportPane* pDlg = OpenPane(0);
    ASSERT_NE(pDlg, nullptr);
    CQuickReportPaneImpl* pImpl = pDlg->GetImpl();
    CMutReportCtrl& orders = pImpl->GetOrderList();
    ASSERT_TRUE(PumpUntil([&] { return RowCount(orders) == 1; }));
    // Each query makes the order list's request anew; the one held here
    // keeps its address from being taken by the next.
    CTSPtr<ITSRequest> last = pImpl->OrderRequest();
    // Its own broadcast and another kind's ask for nothing.
    pDlg->SendMessage(QUICKREPORT_WM_ACCOUNT_CHANGED, reinterpret_cast<WPARAM>(pDlg->GetSafeHwnd()), 1);
    // The first parameter names the sending window and the second the kind, 1 for stocks. This one
    // comes from another window but is for kind 2, while the pane shows stocks.
    pDlg->SendMessage(QUICKREPORT_WM_ACCOUNT_CHANGED, reinterpret_cast<WPARAM>(m_hHost), 2);
    // A query would have replaced the request object at once, so an unchanged pointer shows that
    // none was made, without waiting for an answer.
    EXPECT_EQ(pImpl->OrderRequest().Get(), last.Get());
    // Another pane's query of stocks, and one without parameters, query again.
    pDlg->SendMessage(QUICKREPORT_WM_ACCOUNT_CHANGED, reinterpret_cast<WPARAM>(m_hHost), 1);
    EXPECT_NE(pImpl->OrderRequest().Get(), last.Get());
    // The newest request becomes the one to compare with. Kept at the old one, the next check
    // would pass even if the message below did nothing.
    last = pImpl->OrderRequest();
    pDlg->SendMessage(QUICKREPORT_WM_ACCOUNT_CHANGED, 0, 0);
    EXPECT_NE(pImpl->OrderRequest().Get(), last.Get());
    ASSERT_TRUE(PumpUntil([&] { return RowCount(orders) == 1; }));

    // Login code 3 with another tag is ignored; "0 " empties the accounts.
    BYTE login[ZK_NOTIFY_RECORD_SIZE] = {};
    // The login record has its tag at offset 72 and the state text at 76. Tag 17 makes the pane
    // return 0 and leave its lists alone, whatever the text says.
    ZKPPutInt(login, 72, 17);
    ZKPPutText(login, 76, 64, "0 " + DealMgr()->GetActServiceTSID());
    EXPECT_EQ(pDlg->SendMessage(MUT_WM_LOGIN_NOTIFY, 3, reinterpret_cast<LPARAM>(login)), 0);
    EXPECT_GT(pImpl->GetAccountBox().GetCount(), 0);
    // Only the tag changes, the text stays the same, so the different outcome is due to tag 18
    // alone.
    ZKPPutInt(login, 72, 18);
    EXPECT_EQ(pDlg->SendMessage(MUT_WM_LOGIN_NOTIFY, 3, reinterpret_cast<LPARAM>(login)), 1);
    EXPECT_EQ(pImpl->GetAccountBox().GetCount(), 0);
    EXPECT_EQ(RowCount(orders), 0) << "the lists are emptied";
    // Code 8, connected: the service's accounts again and a query.
    BYTE service[ZK_NOTIFY_RECORD_SIZE] = {};
    // The record for code 8 is laid out differently: the service's id in the first 32 bytes, then
    // the connected flag.
    ZKPPutText(service, 0, 32, DealMgr()->GetActServiceTSID());
    ZKPPutInt(service, 32, 1);
    EXPECT_EQ(pDlg->SendMessage(MUT_WM_LOGIN_NOTIFY, 8, reinterpret_cast<LPARAM>(service)), 1);
    EXPECT_GT(pImpl->GetAccountBox().GetCount(), 0);
    // The row returns without a new order being sent, so the connect notice must have led to a
    // query.
    EXPECT_TRUE(PumpUntil([&] { return RowCount(orders) == 1; }));
    BYTE empty[ZK_NOTIFY_RECORD_SIZE] = {};
    EXPECT_EQ(pDlg->SendMessage(MUT_WM_LOGIN_NOTIFY, 8, reinterpret_cast<LPARAM>(empty)), 0);
    // Enter and Escape keep the pane.
    pDlg->SendMessage(WM_COMMAND, IDOK);
    // A plain MFC dialog ends itself on IDOK and IDCANCEL, which would take the report page out of
    // the pane.
    pDlg->SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_TRUE(::IsWindow(pDlg->GetSafeHwnd()));
}

TEST_F(QuickReportPaneTest, AHeaderSortOrdersTheRowsAndUnsortedReturnsToTheAnswersOrder)
{
    // A minute apart, so that the order time sorts them too.
    SendBuy(false, 3000);
    m_session.Sim().Market().SetClock(m_nOpen + 60000, 0);
    SendBuy(false, 1000);
    m_session.Sim().Market().SetClock(m_nOpen + 120000, 0);
    SendBuy(false, 2000);
    CQuickReportPane* pDlg = OpenPane(0);
    ASSERT_NE(pDlg, nullptr);
    CQuickReportPaneImpl* pImpl = pDlg->GetImpl();
    CMutReportCtrl& orders = pImpl->GetOrderList();
    ASSERT_TRUE(PumpUntil([&] { return RowCount(orders) == 3; }));
    CQuickReportProvider* pProvider = pImpl->GetOrderProvider();
    // Reads the rows through the provider in the order shown, so one vector comparison checks the
    // whole order of the list.
    const auto quantities = [&] {
        std::vector<int> shown;
        for (int i = 0; i < RowCount(orders); ++i)
            shown.push_back(pProvider->GetOrder(i).GetQuantity());
        return shown;
    };
    // The order as the answer gave it, kept before any sort touches it, to compare with after the
    // sort is removed.
    const std::vector<int> answered = quantities();
    CXTPReportColumn* pQuantity = orders.GetColumns()->Find(8);
    ASSERT_NE(pQuantity, nullptr);
    NMHDR header {};
    header.hwndFrom = orders.GetSafeHwnd();
    header.idFrom = QUICKREPORT_ID_ORDERS;
    header.code = static_cast<UINT>(XTP_NM_REPORT_SORTORDERCHANGED);
    // The sort column is set first, because the handlers look at the control's current sort state.
    // The header command and the notification follow as separate messages, as the pane handles
    // both.
    const auto sortBy = [&](CXTPReportColumn* pColumn, BOOL bIncreasing) {
        orders.GetColumns()->SetSortColumn(pColumn, bIncreasing);
        pDlg->SendMessage(QUICKREPORT_WM_HEADERCMD, reinterpret_cast<WPARAM>(pColumn), 0);
        pDlg->SendMessage(WM_NOTIFY, QUICKREPORT_ID_ORDERS, reinterpret_cast<LPARAM>(&header));
    };
    sortBy(pQuantity, TRUE);
    EXPECT_EQ(quantities(), (std::vector<int> {1000, 2000, 3000}));
    sortBy(pQuantity, FALSE);
    EXPECT_EQ(quantities(), (std::vector<int> {3000, 2000, 1000}));
    CXTPReportColumn* pTime = orders.GetColumns()->Find(13);
    ASSERT_NE(pTime, nullptr);
    // Sent as 3000, 1000, 2000 one minute apart, so the time order matches neither ascending nor
    // descending quantity. A sort that ignored the time column could not pass by chance.
    sortBy(pTime, TRUE);
    EXPECT_EQ(quantities(), (std::vector<int> {3000, 1000, 2000})) << "by the order time";
    sortBy(pTime, FALSE);
    EXPECT_EQ(quantities(), (std::vector<int> {2000, 1000, 3000}));
    // No header command is sent this time: the notification alone has to make the pane notice that
    // there is no sort column left.
    orders.GetColumns()->GetSortOrder()->Clear();
    pDlg->SendMessage(WM_NOTIFY, QUICKREPORT_ID_ORDERS, reinterpret_cast<LPARAM>(&header));
    EXPECT_EQ(quantities(), answered) << "no sort column: the answer's order";
}

TEST_F(QuickReportPaneTest, TheCheckMenuSetsTheChecksAndABatchWithNoneCheckedSaysSo)
{
    SendBuy(false);
    CQuickReportPane* pDlg = OpenPane(0);
    ASSERT_NE(pDlg, nullptr);
    CQuickReportPaneImpl* pImpl = pDlg->GetImpl();
    ASSERT_TRUE(PumpUntil([&] { return RowCount(pImpl->GetOrderList()) == 1; }));
    CQuickReportProvider* pProvider = pImpl->GetOrderProvider();
    // Clicks the menu button and answers the menu that opens with nCommand. The responder lives
    // only as long as this call and has to be in place before the click, since the menu blocks
    // until it is answered.
    const auto choose = [&](UINT nCommand) {
        CScopedModalResponder menu([&](const CModalRequest& request, INT_PTR* pResult) {
            *pResult = static_cast<INT_PTR>(nCommand);
            // Only a menu is answered here; any other modal request is declined by this responder.
            return request.kind == ZUL_MODAL_MENU;
        });
        pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(QUICKREPORT_ID_CHECKMENU, BN_CLICKED), 0);
    };
    choose(58232);
    EXPECT_TRUE(pProvider->IsRowChecked(0)) << "check all";
    EXPECT_EQ(pImpl->GetCheckAll(), 1);
    // The buy is still checked from the step before, so this shows that the command clears the
    // orders of the other side and does not merely add checks.
    choose(58231);
    EXPECT_FALSE(pProvider->IsRowChecked(0)) << "the sells only: the buy is cleared";
    choose(58230);
    EXPECT_TRUE(pProvider->IsRowChecked(0)) << "the buys";
    choose(58233);
    EXPECT_FALSE(pProvider->IsRowChecked(0)) << "none";
    EXPECT_EQ(pImpl->GetCheckAll(), 0);
    // Sets the toggle to 1 again, as otherwise the relayout would have nothing to reset.
    choose(58232);
    pDlg->SendMessage(WM_COMMAND, QUICKREPORT_CMD_RELAYOUT, 0);
    EXPECT_EQ(pImpl->GetCheckAll(), 0) << "a new layout resets the header toggle";
    pDlg->SendMessage(QUICKREPORT_WM_ACCOUNT_CHANGED, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return RowCount(pImpl->GetOrderList()) == 1; }));
    // The provider is asked for again after the relayout and the new query, rather than using the
    // pointer taken before them.
    pProvider = pImpl->GetOrderProvider();
    EXPECT_FALSE(pProvider->IsRowChecked(0));

    // The boxes are recorded across the session, so the list is emptied first and the count of one
    // below belongs to this batch alone.
    CBrokerSimTradeSession::Boxes().clear();
    pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(QUICKREPORT_ID_BATCH, BN_CLICKED), 0);
    ASSERT_EQ(CBrokerSimTradeSession::Boxes().size(), 1u);
    EXPECT_EQ(CBrokerSimTradeSession::Boxes()[0], std::string(CStrUtil::LoadResourceString(37462)));
    // Gives any cancel that was sent by mistake time to take effect before the status is read.
    PumpUntilIdle();
    EXPECT_EQ(pProvider->GetOrder(0).m_nStatusCode, 10) << "nothing was cancelled";
}

TEST_F(QuickReportPaneTest, TheFuturesOrderListHasAnOrderRowPerOrderAndAReportedCancelReplacesIt)
{
    CQuickReportPane* pDlg = OpenFuturesOrders();
    ASSERT_NE(pDlg, nullptr);
    CQuickReportPaneImpl* pImpl = pDlg->GetImpl();
    CMutReportCtrl& orders = pImpl->GetOrderList();
    ASSERT_EQ(RowCount(orders), 1);
    // Unlike the stock list, each futures row is a record of its own, so the row's order and
    // buttons can be read from the record directly.
    ASSERT_FALSE(orders.IsVirtualMode());
    auto* pRow = dynamic_cast<CQuickFutOptAuthQuery*>(orders.GetRecords()->GetAt(0));
    ASSERT_NE(pRow, nullptr);
    ASSERT_NE(pRow->GetOrder(), nullptr);
    EXPECT_EQ(std::string(pRow->GetOrder()->GetAccount()), "F9801234");
    // A working order offers cancel and change, in that order.
    auto* pButtons = dynamic_cast<CMutRecItemButtons*>(pRow->GetItem(2));
    ASSERT_NE(pButtons, nullptr);
    std::vector<UINT> commands;
    for (int i = 0; i < pButtons->GetLinks()->GetSize(); ++i)
        commands.push_back(pButtons->GetLinks()->GetLink(i)->m_nCmdID);
    EXPECT_EQ(commands, (std::vector<UINT> {QUICKREPORT_CMD_CANCEL, QUICKREPORT_CMD_MODIFYPRICE}));

    // The check is set on the row's own item, at the position the provider names, and the batch
    // then collects the checked rows from the list.
    pRow->GetItem(pImpl->GetOrderProvider()->GetCheckItem())->SetChecked(TRUE);
    pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(QUICKREPORT_ID_BATCH, BN_CLICKED), 0);
    ASSERT_TRUE(PumpUntil([&] {
        ForwardNotices(pDlg);
        // The record is fetched anew on every pass because the reported order's row replaces the
        // old one; pRow from above must not be used any more.
        auto* pNow = dynamic_cast<CQuickFutOptAuthQuery*>(orders.GetRecords()->GetAt(0));
        return RowCount(orders) == 1 && pNow != nullptr && pNow->GetOrder() != nullptr
            && (pNow->GetOrder()->m_dwFlags2 & MUT_OA_CANCEL) == 0;
    })) << "the cancelled order's row takes its place, with nothing left to cancel";
    PumpUntilIdle();
    SaveWindowPng(m_pPane->GetSafeHwnd(), "panes/reports/quick-report-futures-orders");
}

TEST_F(QuickReportPaneTest, TheWebLayoutsShowTheirPageAndADirtyPaneRedrawsOnlyWhenNotDeferred)
{
    for (const auto& [nLayout, nPageKind] : {std::pair {6, 3}, std::pair {7, 4}}) {
        // On the second pass the pane of layout 6 is still open and has to go before the one of
        // layout 7 is made.
        if (m_pPane != nullptr)
            m_pPane->DestroyWindow();
        m_pPane = nullptr;
        // The returned report dialog is not used, as these layouts show the web view; the pane is
        // reached through m_pPane.
        OpenPane(nLayout);
        ASSERT_NE(m_pPane, nullptr);
        auto* pView = m_pPane->FindView<CMiniWebDlg>();
        ASSERT_NE(pView, nullptr) << nLayout;
        EXPECT_EQ(m_pPane->GetActivePage(), pView) << nLayout;
        EXPECT_TRUE(pView->IsWindowVisible()) << nLayout;
        EXPECT_EQ(pView->GetPageKind(), nPageKind) << nLayout;
        CRect rcPane;
        CRect rcView;
        m_pPane->GetClientRect(&rcPane);
        pView->GetWindowRect(&rcView);
        // Only the sizes are compared, since one rectangle is in client and the other in screen
        // coordinates.
        EXPECT_EQ(rcView.Size(), rcPane.Size()) << nLayout << ": the page fills the pane";
    }
    m_pPane->SetDirty(TRUE);
    // With TRUE the redraw is put off and the pane stays dirty, so the change is not lost; the
    // call with FALSE below draws and clears the mark.
    m_pPane->RedrawIfDirty(TRUE);
    EXPECT_TRUE(m_pPane->IsDirty());
    m_pPane->RedrawIfDirty(FALSE);
    EXPECT_FALSE(m_pPane->IsDirty());
    // Outside a main window there is no colour set: printing draws nothing.
    CClientDC dc(m_pPane);
    EXPECT_EQ(m_pPane->Print(&dc, 1), 0);
}

// The pane keeps an object of each view and gives only the layout's a
// window: five views and, for layouts 6 and 7, the web view of kind 3 or 4.
TEST_F(QuickReportPaneTest, EachLayoutShowsItsOwnViewAndOnlyThatOneHasAWindow)
{
    using Holder = CQuickReportViewHolder;
    struct Case {
        int nLayout;
        int nKind;
        size_t nViews;
    };
    // Layouts 0 and 2 share the report view and 6 and 7 the web view. The count is six only where
    // the web view exists, for instance 5 for layout 3 and 6 for layout 7.
    for (const Case& c : {Case {0, Holder::REPORT, 5}, Case {2, Holder::REPORT, 5}, Case {3, Holder::STOCK_HOLDING, 5},
             Case {4, Holder::FUTOPT_POSITIONS, 5}, Case {5, Holder::HK_STOCK_HOLDING, 5}, Case {6, Holder::HTML, 6},
             Case {7, Holder::HTML, 6}, Case {8, Holder::MINI_TRADE, 5}}) {
        EXPECT_EQ(Holder::KindOfLayout(c.nLayout), c.nKind) << c.nLayout;
        if (m_pPane != nullptr)
            m_pPane->DestroyWindow();
        OpenPane(c.nLayout);
        const std::vector<Holder>& views = m_pPane->GetViews();
        EXPECT_EQ(views.size(), c.nViews) << c.nLayout;
        int nWindows = 0;
        for (const Holder& view : views) {
            const bool bShown = view.GetWnd()->GetSafeHwnd() != NULL;
            // Counting the windows catches both a layout that shows nothing and a view of the
            // previous kind left with a window; the kind check covers which one it is.
            nWindows += bShown ? 1 : 0;
            if (bShown) {
                EXPECT_EQ(view.GetKind(), c.nKind) << c.nLayout;
            }
        }
        EXPECT_EQ(nWindows, 1) << c.nLayout;
        // The web view is the last one when there is one. For the other layouts the last holder
        // has a view of another type, Get gives null and the page kind counts as 0.
        const auto* pHtml = views.back().Get<CMiniWebDlg>();
        EXPECT_EQ(pHtml != nullptr ? pHtml->GetPageKind() : 0, c.nLayout == 6 ? 3 : c.nLayout == 7 ? 4 : 0) << c.nLayout;
    }
    // A number beyond the known layouts maps to no view.
    EXPECT_EQ(Holder::KindOfLayout(9), -1);
    m_pPane->DestroyWindow();
    m_pPane = nullptr;
    // A pane that was only constructed already has the web view of kind 3, six views in all.
    // Layout 0 has five once opened, so the views are settled on opening, not in the constructor.
    CTestQuickReportPane fresh;
    ASSERT_EQ(fresh.GetViews().size(), 6u);
    EXPECT_EQ(fresh.GetViews().back().Get<CMiniWebDlg>()->GetPageKind(), 3);
}

// Each step of a row or batch command ends the run with its own status.
TEST_F(QuickReportPaneTest, TheCommandPipelineEndsWithTheStatusOfTheStepThatStoppedIt)
{
    using Impl = CQuickReportPaneImpl;
    CQuickReportPane* pDlg = OpenPane(0);
    ASSERT_NE(pDlg, nullptr);
    Impl* pImpl = pDlg->GetImpl();
    const COrder order = OrderOf('B', 0, '\0', "S1", "N1");
    CMutReportCtrl& list = ListOf(pImpl, {order});
    LRESULT nResult = 0;
    // Without a row there is no order to act on, and the run ends before the command itself is
    // looked at.
    XTP_NM_REPORTRECORDITEM noRow = RowButton(list, -1, QUICKREPORT_CMD_CANCEL);
    EXPECT_EQ(pImpl->RunRowCommand(&noRow.hdr, &nResult), Impl::CMD_NO_ORDER);
    // Here the row is real and only the command is one the pane does not know, which gives a
    // different status from the missing row.
    XTP_NM_REPORTRECORDITEM other = RowButton(list, 0, 6950);
    EXPECT_EQ(pImpl->RunRowCommand(&other.hdr, &nResult), Impl::CMD_UNHANDLED);
    CBrokerSimTradeSession::Boxes().clear();
    // No row is checked, so the run ends after showing the message and nothing goes to the desk.
    EXPECT_EQ(pImpl->RunListCommand(pImpl->GetOrderProvider()->GetCheckItem()), Impl::CMD_NOTHING_CHECKED);
    ASSERT_EQ(CBrokerSimTradeSession::Boxes().size(), 1u);
    EXPECT_EQ(CBrokerSimTradeSession::Boxes()[0], std::string(CStrUtil::LoadResourceString(37462)));

    COrder futures = order;
    // The order differs from the plain one only in m_nDeal, and that is enough to refuse the
    // change of quantity.
    futures.m_nDeal = 1;
    struct Case {
        UINT nCmd;
        std::vector<COrder> orders;
        int nStatus;
    };
    // A price change takes a single order, so two of them are not applicable. The cancel is
    // confirmed with its one order, while 6904 is refused.
    for (const Case& c : {Case {QUICKREPORT_CMD_MODIFYPRICE, {order, order}, Impl::CMD_NOT_APPLICABLE},
             Case {QUICKREPORT_CMD_MODIFYQTY, {futures}, Impl::CMD_NOT_APPLICABLE},
             Case {6904, {order}, Impl::CMD_NOT_APPLICABLE}, Case {QUICKREPORT_CMD_CANCEL, {order}, Impl::CMD_CONFIRMED}}) {
        Impl::OrderList orders;
        orders.orders = c.orders;
        orders.bFound = TRUE;
        EXPECT_EQ(pImpl->ConfirmOrders(c.nCmd, orders).nStatus, c.nStatus) << c.nCmd;
    }
    // A change the person cancels sends nothing.
    zultest::InstallAppWindowCalls();
    struct CallsOff {
        ~CallsOff() { muSetWindowCalls(NULL); }
    } callsOff;
    // Starts at a value that the expected status is compared against, so a dialog run that never
    // reached ConfirmOrders is noticed.
    int nChange = -1;
    zultest::CDialogRun run;
    run.Run([&] {
        Impl::OrderList one;
        one.orders = {order};
        one.bFound = TRUE;
        nChange = pImpl->ConfirmOrders(QUICKREPORT_CMD_MODIFYPRICE, one).nStatus;
        return IDOK;
    }, [&](HWND hDlg) { ::SendMessage(::GetDlgItem(hDlg, IDCANCEL), BM_CLICK, 0, 0); });
    EXPECT_EQ(run.m_nDialogs, 1);
    EXPECT_EQ(nChange, Impl::CMD_CANCELLED);

    // After sending the lists are asked for again; a link the trade manager
    // asks for needs a main window, which this pane has not.
    zultest::TakePosted(pDlg->GetSafeHwnd(), QUICKREPORT_WM_ACCOUNT_CHANGED);
    // The last argument is a pair: the first value tells whether the send succeeded, the second
    // whether the trade manager wants the link opened. With {1, 0} no link is wanted and the run
    // is done; with {0, 1} it goes on to the link and stops for lack of a main window.
    EXPECT_EQ(pImpl->AfterSend(QUICKREPORT_CMD_CANCEL, {order}, {1, 0}), Impl::CMD_DONE);
    EXPECT_EQ(zultest::TakePosted(pDlg->GetSafeHwnd(), QUICKREPORT_WM_ACCOUNT_CHANGED).size(), 1u);
    EXPECT_EQ(pImpl->AfterSend(QUICKREPORT_CMD_CANCEL, {order}, {0, 1}), Impl::CMD_NO_MAINFRAME)
        << "a refused send is queried again all the same";
    // With no orders left the run ends with its own status, even though both values of the result
    // are set.
    EXPECT_EQ(pImpl->AfterSend(QUICKREPORT_CMD_CANCEL, {}, {1, 1}), Impl::CMD_NOTHING_WORKING);
    COrder linked = order;
    linked.m_nDeal = 1;
    linked.SetOrderType2(8);
    // SIM1 and F9801234 come from OrderOf, and the 1 and 8 between them are the values just set in
    // m_nDeal and the order type.
    EXPECT_EQ(Impl::TradeLinkText(linked), "Q:SIM1:1:8:F9801234:0");
}

// A futures order cancelled from its row's button reaches the desk; the
// trade manager asks for the link, which this pane cannot open.
TEST_F(QuickReportPaneTest, ARowCancelOfAFuturesOrderIsSentAndAsksForTheLink)
{
    CQuickReportPane* pDlg = OpenFuturesOrders();
    ASSERT_NE(pDlg, nullptr);
    CQuickReportPaneImpl* pImpl = pDlg->GetImpl();
    CMutReportCtrl& orders = pImpl->GetOrderList();
    ASSERT_EQ(RowCount(orders), 1);
    XTP_NM_REPORTRECORDITEM cancel = RowButton(orders, 0, QUICKREPORT_CMD_CANCEL);
    LRESULT nResult = 0;
    // The status names the last step reached, not a failure to send: the link is opened after the
    // order has gone out. The wait below proves that the desk had the cancel.
    EXPECT_EQ(pImpl->RunRowCommand(&cancel.hdr, &nResult), CQuickReportPaneImpl::CMD_NO_MAINFRAME);
    ASSERT_TRUE(PumpUntil([&] {
        ForwardNotices(pDlg);
        auto* pNow = dynamic_cast<CQuickFutOptAuthQuery*>(orders.GetRecords()->GetAt(0));
        return pNow != nullptr && pNow->GetOrder() != nullptr && (pNow->GetOrder()->m_dwFlags2 & MUT_OA_CANCEL) == 0;
    })) << "the order is cancelled at the desk and its row says so";
}

// The Hong Kong lists over the desk: a buy resting below the market and one
// that fills show in the order list, the fill in the match list, each with
// its symbol, side, price and shares; the resting one's 改 takes a lot off it
// and its 刪 ends it at the desk, and the list queried again shows each.
TEST_F(QuickReportPaneTest, TheHongKongListsShowTheDesksOrdersAndFillsAndTheRowButtonsCutAndCancelAtTheDesk)
{
    // The fixture's login has no Hong Kong account, so a second user logs in and the active
    // service is reported as connected before the pane opens.
    ASSERT_EQ(m_session.Login("HK01", "pw1234"), ZKP_LOGIN_OK);
    DealMgr()->SetConnState(2, DealMgr()->GetActServiceTSID());
    CBrokerSimMarket::Symbol quote;
    ASSERT_TRUE(m_session.Sim().Market().Find("0700.HK", &quote));
    // Two lots, so that one can be taken off later and one is still left working. With a lot of
    // 100 this is 200 shares.
    const int nShares = 2 * static_cast<int>(quote.nLotSize);
    // 1.5 lies far below the market and rests, 9999 lies far above and fills. The resting order is
    // sent first and so is the first at the desk.
    ASSERT_TRUE(SendHKBuys("HHK01", nShares, { 1.5, 9999.0 }));
    // Layout 2 shows both lists, so the orders and the fill can be checked in one pane.
    CQuickReportPane* pDlg = OpenPane(2);
    ASSERT_NE(pDlg, nullptr);
    CQuickReportPaneImpl* pImpl = pDlg->GetImpl();
    pImpl->SetKindChosen(CQuickReportPaneImpl::KIND_HK);
    pImpl->OnKindChosen();
    ASSERT_EQ(pImpl->GetKindShown(), CQuickReportPaneImpl::KIND_HK);
    CMutReportCtrl& orders = pImpl->GetOrderList();
    CMutReportCtrl& matches = pImpl->GetMatchList();
    ASSERT_TRUE(PumpUntil([&] { return RowCount(orders) == 2 && RowCount(matches) == 1; }))
        << RowCount(orders) << " orders, " << RowCount(matches) << " fills";

    const std::string buy(CStrUtil::LoadResourceString(37201));
    auto* pFill = dynamic_cast<CStockTradeRec*>(matches.GetRows()->GetAt(0)->GetRecord());
    ASSERT_NE(pFill, nullptr);
    ASSERT_NE(pFill->GetOrder(), nullptr);
    EXPECT_EQ(std::string(pFill->GetItem(2)->GetCaption(nullptr)), "0700.HK");
    EXPECT_EQ(std::string(pFill->GetItem(3)->GetCaption(nullptr)), buy);
    EXPECT_EQ(std::string(pFill->GetItem(5)->GetCaption(nullptr)), std::to_string(nShares));
    // A buy limited to 9999 fills at the market's price, so the fill has to be above zero and
    // below the limit.
    EXPECT_GT(pFill->GetOrder()->m_dPrice, 0);
    EXPECT_LT(pFill->GetOrder()->m_dPrice, 9999) << "at the market's price";

    struct {
        const char* pszPrice;
        // An empty text stands for every share, because the number depends on the lot size and is
        // known only at run time.
        const char* pszMatched;
        int nServiceState;
        std::vector<UINT> buttons;
    } cases[] = { { "1.5", "0", 10, { QUICKREPORT_CMD_CANCEL, QUICKREPORT_CMD_MODIFYPRICE } },
        { "9999", "", 40, {} } };
    // The order list's row of the order at a price, as its cell shows it.
    const auto rowAt = [&](const char* pszPrice) -> CStockTradeRec* {
        for (int i = 0; i < RowCount(orders); ++i) {
            auto* pRow = dynamic_cast<CStockTradeRec*>(orders.GetRows()->GetAt(i)->GetRecord());
            if (pRow != nullptr && std::string(pRow->GetItem(4)->GetCaption(nullptr)) == pszPrice)
                return pRow;
        }
        return nullptr;
    };
    // Names the order by the button's cell instead of the row: pRow is cleared, so the command has
    // to find the order through the item.
    const auto buttonOf = [&](CStockTradeRec* pRow, UINT nCmd) {
        XTP_NM_REPORTRECORDITEM item = RowButton(orders, 0, nCmd);
        item.pRow = nullptr;
        item.pItem = pRow->GetItem(1);
        return item;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszPrice);
        CStockTradeRec* pRow = rowAt(c.pszPrice);
        ASSERT_NE(pRow, nullptr);
        ASSERT_NE(pRow->GetOrder(), nullptr);
        EXPECT_EQ(pRow->GetOrder()->m_nStatusCode, c.nServiceState);
        EXPECT_EQ(std::string(pRow->GetItem(2)->GetCaption(nullptr)), "0700.HK");
        EXPECT_EQ(std::string(pRow->GetItem(3)->GetCaption(nullptr)), buy);
        EXPECT_EQ(std::string(pRow->GetItem(5)->GetCaption(nullptr)), std::to_string(nShares));
        EXPECT_EQ(std::string(pRow->GetItem(6)->GetCaption(nullptr)),
            *c.pszMatched == '\0' ? std::to_string(nShares) : std::string(c.pszMatched));
        auto* pButtons = dynamic_cast<CMutRecItemButtons*>(pRow->GetItem(1));
        ASSERT_NE(pButtons, nullptr);
        std::vector<UINT> commands;
        for (int i = 0; i < pButtons->GetLinks()->GetSize(); ++i)
            commands.push_back(pButtons->GetLinks()->GetLink(i)->m_nCmdID);
        EXPECT_EQ(commands, c.buttons);
    }
    // 改 takes shares off: the dialog asks how many, and the desk keeps the rest working.
    zultest::InstallAppWindowCalls();
    struct CallsOff {
        ~CallsOff() { muSetWindowCalls(NULL); }
    } callsOff;
    // Half of the two lots, which is one lot: 100 of 200 shares when the lot is 100.
    const int nLot = nShares / 2;
    ASSERT_NE(rowAt("1.5"), nullptr);
    CString strOffered;
    zultest::CDialogRun run;
    run.Run([&] {
        // The command runs inside the dialog run because it does not return until the dialog is
        // closed. The row is looked up right here, just before use.
        XTP_NM_REPORTRECORDITEM change = buttonOf(rowAt("1.5"), QUICKREPORT_CMD_MODIFYPRICE);
        LRESULT nChanged = 0;
        pImpl->RunRowCommand(&change.hdr, &nChanged);
        return IDOK;
    }, [&](HWND hDlg) {
        char szText[64] = {};
        ::GetWindowText(::GetDlgItem(hDlg, 1002), szText, sizeof(szText));
        strOffered = szText;
        ::SetWindowText(::GetDlgItem(hDlg, 1002), std::to_string(nLot).c_str());
        ::SendMessage(::GetDlgItem(hDlg, IDOK), BM_CLICK, 0, 0);
    });
    ASSERT_EQ(run.m_nDialogs, 1) << "the button opens the change dialog";
    // The same field 1002 offers the price for the stock order. Here it asks for the number of
    // shares to take off, so it has to start empty.
    EXPECT_TRUE(strOffered.IsEmpty()) << "no price is offered: " << strOffered.GetString();
    // With a lot of 100 the desk keeps 200 - 100 = 100 shares working, and the order itself stays
    // open.
    EXPECT_EQ(m_session.Sim().GetHKOrders("HHK01")[0].nWorking, nShares - nLot) << "one lot taken off at the desk";
    ASSERT_TRUE(PumpUntil([&] {
        CStockTradeRec* pRow = rowAt("1.5");
        return pRow != nullptr && pRow->GetOrder() != nullptr && pRow->GetOrder()->m_nCancelQty == nLot;
    })) << "the pane queries again and shows the lot taken off";

    ASSERT_NE(rowAt("1.5"), nullptr);
    XTP_NM_REPORTRECORDITEM cancel = buttonOf(rowAt("1.5"), QUICKREPORT_CMD_CANCEL);
    LRESULT nResult = 0;
    // The cancel has gone to the desk at this point; the status belongs to the link step after it.
    EXPECT_EQ(pImpl->RunRowCommand(&cancel.hdr, &nResult), CQuickReportPaneImpl::CMD_NO_MAINFRAME)
        << "sent, then the order's link is asked of a main window the test has not";
    const std::vector<CBrokerSimHKDesk::Order> booked = m_session.Sim().GetHKOrders("HHK01");
    ASSERT_EQ(booked.size(), 2u);
    EXPECT_TRUE(booked[0].bCancelled) << "the resting buy ended at the desk";
    EXPECT_EQ(booked[1].nMatched, nShares);
    EXPECT_TRUE(PumpUntil([&] {
        CStockTradeRec* pRow = rowAt("1.5");
        // The shares taken back add up over both commands: one lot from the change and the other
        // from the cancel, 100 + 100 = 200, which is the whole order.
        return pRow != nullptr && pRow->GetOrder() != nullptr && pRow->GetOrder()->m_nStatusCode == 30
            && std::string(pRow->GetItem(7)->GetCaption(nullptr)) == std::to_string(nShares);
    })) << "the pane queries again and shows every share taken back";
    PumpUntilIdle();
    SaveWindowPng(m_pPane->GetSafeHwnd(), "panes/reports/quick-report-hk-orders");
}

// The check menu's items and the check column's header on a list of stock
// buys, a stock sell and a futures order judged by its second side.
TEST_F(QuickReportPaneTest, TheCheckCommandsCheckBySideAndTheHeaderTogglesAll)
{
    CQuickReportPane* pDlg = OpenPane(0);
    ASSERT_NE(pDlg, nullptr);
    CQuickReportPaneImpl* pImpl = pDlg->GetImpl();
    // Rows 0 and 2 are buys and row 1 a sell. Row 3 has side S but second side B, and with type 8
    // it has to count as a buy.
    CMutReportCtrl& list = ListOf(pImpl,
        {OrderOf('B', 0, '\0', "1", "1"), OrderOf('S', 0, '\0', "2", "2"), OrderOf('B', 0, '\0', "3", "3"),
            OrderOf('S', 8, 'B', "4", "4")});
    const int nCheck = pImpl->GetOrderProvider()->GetCheckItem();
    const auto checks = [&] {
        std::vector<bool> shown;
        for (int i = 0; i < list.GetRecords()->GetCount(); ++i)
            shown.push_back(list.GetRecords()->GetAt(i)->GetItem(nCheck)->IsChecked() != FALSE);
        return shown;
    };
    struct Case {
        std::function<void()> run;
        std::vector<bool> checked;
        BYTE bToggle;
    };
    // The cases run one after another on the same list, so each starts from the checks the one
    // before left. After the buys, the sells must clear rows 0, 2 and 3 and check row 1. Only
    // checking all sets the toggle.
    for (const Case& c : {Case {[&] { pImpl->CheckBuyOrders(); }, {true, false, true, true}, 0},
             Case {[&] { pImpl->CheckSellOrders(); }, {false, true, false, false}, 0},
             Case {[&] { pImpl->CheckAllOrders(); }, {true, true, true, true}, 1},
             Case {[&] { pImpl->UncheckAllOrders(); }, {false, false, false, false}, 0}}) {
        c.run();
        EXPECT_EQ(checks(), c.checked);
        EXPECT_EQ(pImpl->GetCheckAll(), c.bToggle);
    }
    pImpl->CheckBuyOrders();
    PumpUntilIdle();
    SaveWindowPng(m_pPane->GetSafeHwnd(), "reports/quick-report-checked-buys");
    // Puts the toggle back to 0, so the first header click below checks every row and the second
    // clears them.
    pImpl->UncheckAllOrders();
    CXTPReportColumn* pCheck = list.GetColumns()->Find(nCheck);
    ASSERT_NE(pCheck, nullptr);
    const auto headerClick = [&] { pDlg->SendMessage(QUICKREPORT_WM_HEADERCMD, reinterpret_cast<WPARAM>(pCheck), 0); };
    headerClick();
    EXPECT_EQ(checks(), (std::vector<bool> {true, true, true, true}));
    headerClick();
    EXPECT_EQ(checks(), (std::vector<bool> {false, false, false, false}));
    // The third click leaves the toggle on, which gives the relayout something to reset.
    headerClick();
    pDlg->SendMessage(WM_COMMAND, QUICKREPORT_CMD_RELAYOUT, 0);
    EXPECT_EQ(pImpl->GetCheckAll(), 0) << "a new layout resets the toggle";
    CString strSymbol = "2330.TW";
    EXPECT_FALSE(m_pPane->AcceptSymbol(&strSymbol)) << "the report pane takes no symbol";
}

// The quick report knows an order by its sequence and number, the trade
// report by its sequence alone; both fall back on the number.
TEST_F(QuickReportPaneTest, TheOrderSearchOfEachPaneFindsItsOwnRows)
{
    CQuickReportPane* pDlg = OpenPane(0);
    ASSERT_NE(pDlg, nullptr);
    CQuickReportPaneImpl* pImpl = pDlg->GetImpl();
    // Two-sided order with a second symbol, placed in row 2, to show that the search compares both
    // symbols.
    COrder spread = OrderOf('B', 8, 'S', "S3", "N3");
    spread.m_nDeal = 3;
    spread.SetSymbol2("FITX2");
    CMutReportCtrl& list = ListOf(pImpl, {OrderOf('B', 8, 'B', "S1", "N1"), OrderOf('B', 8, 'B', "", "N2"), spread,
                                             OrderOf('B', 10, 'B', "S4", "N4")});
    // Made without a dialog or settings, because only its row search is used, and that works on
    // the list it is given.
    CTradeReportPaneImpl trade(nullptr, nullptr);
    struct Case {
        const char* pszSymbol2;
        int nType;
        const char* pszSeq;
        const char* pszNo;
        int nQuick;
        int nTrade;
    };
    // With S1 and X the quick report finds nothing, as the number differs, while the trade report
    // takes row 0 by its sequence. S9 with N4 matches no sequence, and both fall back on the
    // number and find row 3. An empty sequence never counts as a match, or X would find row 1.
    // Type and second symbol must agree in each case.
    for (const Case& c : {Case {"", 8, "S1", "N1", 0, 0}, Case {"", 8, "S1", "X", -1, 0}, Case {"", 8, "", "N2", 1, 1},
             Case {"", 8, "", "X", -1, -1}, Case {"FITX2", 8, "S3", "N3", 2, 2}, Case {"OTHER", 8, "S3", "X", -1, -1},
             Case {"", 10, "S1", "N1", -1, -1}, Case {"", 10, "S9", "N4", 3, 3}}) {
        EXPECT_EQ(pImpl->FindOrderRow(&list, "FITX", c.pszSymbol2, c.nType, c.pszSeq, c.pszNo), c.nQuick) << c.pszSeq << c.pszNo;
        EXPECT_EQ(trade.FindOrderRow(&list, "FITX", c.pszSymbol2, c.nType, c.pszSeq, c.pszNo), c.nTrade) << c.pszSeq << c.pszNo;
    }
    // Has the same sequence and number as the order in row 0 before it, but also its own id M1, so
    // the search must choose between them.
    COrder fill = OrderOf('B', 8, 'B', "S1", "N1");
    fill.SetClientID("M1");
    pImpl->ClearReport(&list);
    list.GetRecords()->Add(new CQuickFutOptAuthQuery(FALSE, std::make_unique<CRowCmdLinkArray>(), std::make_unique<COrder>(fill), FALSE));
    EXPECT_EQ(pImpl->FindMatchRow(&list, "FITX", "", 8, "S1", "M1"), 0);
    EXPECT_EQ(pImpl->FindMatchRow(&list, "FITX", "", 8, "S1", "N1"), -1) << "a fill is known by its own id";
    // A missing list is answered with -1, like a list without the order.
    EXPECT_EQ(pImpl->FindOrderRow(nullptr, "FITX", "", 8, "S1", "N1"), -1);
}

// The trade report's own stock order list sorts by the order time and
// date and a market order by its price type; its match list's header
// click reaches the provider and changes nothing.
TEST_F(QuickReportPaneTest, TheTradeReportSortsItsOrdersByTimeDateAndPriceType)
{
    SendBuy(false, 3000);
    m_session.Sim().Market().SetClock(m_nOpen + 60000, 0);
    SendBuy(true, 1000);
    m_session.Sim().Market().SetClock(m_nOpen + 120000, 0);
    SendBuy(false, 2000);
    // Set up by hand because the spy pane is needed, in the same order of steps as
    // OpenTradeReport.
    CSpyTradeReportPane report;
    report.GetSettings().SetLayout(2);
    ASSERT_TRUE(report.Create(&m_host));
    report.MoveWindow(0, 0, 1100, 300);
    report.ShowWindow(SW_SHOW);
    report.SetServiceState(DealMgr()->GetActServiceTSID(), TRUE);
    CQuickReportPaneImpl* pImpl = report.GetImpl();
    CMutReportCtrl& orders = pImpl->GetOrderList();
    CMutReportCtrl& matches = pImpl->GetMatchList();
    ASSERT_TRUE(PumpUntil([&] { return RowCount(orders) == 3 && RowCount(matches) >= 1; }));
    // Makes sure that the sorting below runs through the trade report's own order provider, which
    // the spy leaves in place.
    ASSERT_NE(dynamic_cast<CTradeStockAuthProvider*>(pImpl->GetOrderProvider()), nullptr);
    CQuickReportProvider* pProvider = pImpl->GetOrderProvider();
    const auto quantities = [&] {
        std::vector<int> shown;
        for (int i = 0; i < RowCount(orders); ++i)
            shown.push_back(pProvider->GetOrder(i).GetQuantity());
        return shown;
    };
    NMHDR header {};
    header.hwndFrom = orders.GetSafeHwnd();
    header.idFrom = QUICKREPORT_ID_ORDERS;
    header.code = static_cast<UINT>(XTP_NM_REPORT_SORTORDERCHANGED);
    // Finds the column by its item number, sorts as in the quick report's test and returns the
    // quantities in the order then shown.
    const auto sortBy = [&](int nItem, BOOL bIncreasing) {
        CXTPReportColumn* pColumn = orders.GetColumns()->Find(nItem);
        EXPECT_NE(pColumn, nullptr) << nItem;
        orders.GetColumns()->SetSortColumn(pColumn, bIncreasing);
        report.SendMessage(QUICKREPORT_WM_HEADERCMD, reinterpret_cast<WPARAM>(pColumn), 0);
        report.SendMessage(WM_NOTIFY, QUICKREPORT_ID_ORDERS, reinterpret_cast<LPARAM>(&header));
        return quantities();
    };
    EXPECT_EQ(sortBy(13, TRUE), (std::vector<int> {3000, 1000, 2000})) << "by the order time";
    EXPECT_EQ(sortBy(13, FALSE), (std::vector<int> {2000, 1000, 3000}));
    // Column 7 shows a price type text for the market order, and that order is the one of 1000.
    // Only its place is checked, since the two limit orders have the same price.
    EXPECT_EQ(sortBy(7, TRUE).front(), 1000) << "the market order's price type text before the prices";
    EXPECT_EQ(sortBy(7, FALSE).back(), 1000);
    // All three orders have the same date, so no order among them can be expected; the check is
    // that no row is lost.
    EXPECT_EQ(sortBy(16, TRUE).size(), 3u) << "one date";

    const auto fills = [&] {
        std::vector<int> shown;
        for (int i = 0; i < RowCount(matches); ++i)
            shown.push_back(pImpl->GetMatchProvider()->GetOrder(i).m_nMatchQty);
        return shown;
    };
    const std::vector<int> before = fills();
    CXTPReportColumn* pFill = matches.GetColumns()->Find(5);
    ASSERT_NE(pFill, nullptr);
    matches.GetColumns()->SetSortColumn(pFill, TRUE);
    report.SendMessage(QUICKREPORT_WM_HEADERCMD, reinterpret_cast<WPARAM>(pFill), 0);
    // Exactly one call: the earlier header clicks on the order list did not reach the match
    // provider, and this click reached it once.
    ASSERT_EQ(report.Spy()->m_pSpy->m_sorts.size(), 1u);
    // Item 5 is the column clicked and 1 stands for increasing, as set just above.
    EXPECT_EQ(report.Spy()->m_pSpy->m_sorts[0], std::make_pair(5, 1));
    EXPECT_EQ(fills(), before);
    EXPECT_EQ(sortBy(13, TRUE), (std::vector<int> {3000, 1000, 2000})) << "the order list keeps its own sort";
    PumpUntilIdle();
    SaveWindowPng(report.GetSafeHwnd(), "reports/trade-report-side-by-side");
    report.DestroyWindow();
}

// With a stock and a futures account the trade report shows the buttons of
// those two kinds and a click on one switches the lists to its kind; the
// quick report keeps them hidden and follows the account.
TEST_F(QuickReportPaneTest, TheTradeReportShowsTheKindButtonsOfItsAccountsKinds)
{
    CTradeReportPane report(nullptr);
    ASSERT_TRUE(OpenTradeReport(report, 0));
    PumpUntilIdle();
    CQuickReportPaneImpl* pImpl = report.GetImpl();
    ASSERT_TRUE(pImpl->HasAccountOfKind(CQuickReportPaneImpl::KIND_STOCK));
    ASSERT_TRUE(pImpl->HasAccountOfKind(CQuickReportPaneImpl::KIND_FUTOPT));
    ASSERT_FALSE(pImpl->HasAccountOfKind(CQuickReportPaneImpl::KIND_HK));
    // IsWindowVisible also needs every parent to be visible, so a button counts as shown only
    // while its pane is shown too.
    const auto shown = [](CWnd& dlg, int nID) { return ::IsWindowVisible(dlg.GetDlgItem(nID)->GetSafeHwnd()) != FALSE; };
    EXPECT_TRUE(shown(report, QUICKREPORT_ID_STOCK));
    EXPECT_TRUE(shown(report, QUICKREPORT_ID_FUTOPT));
    EXPECT_FALSE(shown(report, QUICKREPORT_ID_HK));
    EXPECT_TRUE(pImpl->GetKindButtonEntry(CQuickReportPaneImpl::KIND_FUTOPT).bVisible);
    CRect rcStock;
    CRect rcFutOpt;
    report.GetDlgItem(QUICKREPORT_ID_STOCK)->GetWindowRect(&rcStock);
    report.GetDlgItem(QUICKREPORT_ID_FUTOPT)->GetWindowRect(&rcFutOpt);
    EXPECT_LE(rcStock.right, rcFutOpt.left) << "both placed in the control row";
    // The button's handle goes along in the last parameter, as it does when Windows reports a real
    // click.
    report.SendMessage(WM_COMMAND, MAKEWPARAM(QUICKREPORT_ID_FUTOPT, BN_CLICKED),
        reinterpret_cast<LPARAM>(report.GetDlgItem(QUICKREPORT_ID_FUTOPT)->GetSafeHwnd()));
    PumpUntilIdle();
    EXPECT_EQ(pImpl->GetKindShown(), CQuickReportPaneImpl::KIND_FUTOPT);
    report.SendMessage(WM_COMMAND, 6496, 0);
    EXPECT_TRUE(shown(report, QUICKREPORT_ID_FUTOPT)) << "a relayout keeps them";
    SaveWindowPng(report.GetSafeHwnd(), "panes/reports/trade-report-kinds");
    report.DestroyWindow();

    CQuickReportPane* pQuick = OpenPane(0);
    ASSERT_NE(pQuick, nullptr);
    PumpUntilIdle();
    // The account kinds are the same as for the trade report, so the buttons are hidden because of
    // the pane and not for lack of accounts.
    for (int nID : {QUICKREPORT_ID_STOCK, QUICKREPORT_ID_FUTOPT, QUICKREPORT_ID_HK})
        EXPECT_FALSE(shown(*pQuick, nID)) << nID;
}

// The terminal's own login state names no trade service. Its logout empties
// both report panes; its next login lists the active service's accounts and
// rows again while that service stays logged in, and none once it has left.
TEST_F(QuickReportPaneTest, TheTerminalsLoginBringsBackTheAccountsOfTheServiceStillLoggedIn)
{
    SendBuy(false);
    CTradeReportPane report(nullptr);
    ASSERT_TRUE(OpenTradeReport(report, 0));
    CQuickReportPane* pQuick = OpenPane(0);
    ASSERT_NE(pQuick, nullptr);
    struct Pane {
        const char* pszName;
        CDialog* pDlg;
        CQuickReportPaneImpl* pImpl;
    };
    const Pane panes[] = { { "trade report", &report, report.GetImpl() }, { "quick report", pQuick, pQuick->GetImpl() } };
    // A pane counts as listed only with an account selected as well as its one order shown; a
    // filled box without a selection would not be enough.
    const auto listed = [&](const Pane& pane) {
        return pane.pImpl->GetAccountBox().GetCount() > 0 && pane.pImpl->GetAccountBox().GetCurSel() >= 0
            && RowCount(pane.pImpl->GetOrderList()) == 1;
    };
    for (const Pane& pane : panes)
        ASSERT_TRUE(PumpUntil([&] { return listed(pane); })) << pane.pszName;

    struct Step {
        const char* pszName;
        bool bTradeLoggedIn;
        std::vector<const char*> states;
        bool bListed;
    };
    // The second login repeats the states of the first and differs only in the trade service
    // having left, so that alone decides whether the lists come back.
    const Step steps[] = {
        { "quote logout", true, { "0 " }, false },
        { "quote login", true, { "1 ", "2 ", "3 " }, true },
        { "second quote logout", true, { "0 " }, false },
        { "quote login after the trade logout", false, { "1 ", "2 ", "3 " }, false },
    };
    for (const Step& step : steps) {
        // Set before the notices are sent, because the panes look at the trade service's state
        // when the login arrives. 2 is logged in and 0 is not.
        DealMgr()->SetConnState(step.bTradeLoggedIn ? 2 : 0, DealMgr()->GetActServiceTSID());
        for (const char* pszState : step.states) {
            BYTE login[ZK_NOTIFY_RECORD_SIZE] = {};
            ZKPPutInt(login, 72, 18);
            // The text holds only the state and no service id, unlike the record in the broadcast
            // test, so the panes cannot tell from it which service to list.
            ZKPPutText(login, 76, 64, pszState);
            for (const Pane& pane : panes)
                pane.pDlg->SendMessage(MUT_WM_LOGIN_NOTIFY, 3, reinterpret_cast<LPARAM>(login));
        }
        for (const Pane& pane : panes) {
            if (step.bListed) {
                EXPECT_TRUE(PumpUntil([&] { return listed(pane); })) << step.pszName << ", " << pane.pszName;
                continue;
            }
            // Pumping first lets a query started by mistake deliver its rows, so that the checks
            // for empty lists would see them.
            PumpUntilIdle();
            EXPECT_EQ(pane.pImpl->GetAccountBox().GetCount(), 0) << step.pszName << ", " << pane.pszName;
            EXPECT_EQ(RowCount(pane.pImpl->GetOrderList()), 0) << step.pszName << ", " << pane.pszName;
        }
    }
    report.DestroyWindow();
}
