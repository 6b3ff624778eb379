// The trade workspace's order query views over the brokerage test service's
// desk: the securities accounts' orders listed, the checked working order
// cancelled from the action button, a row's 改 through the change dialog,
// the selection menu, the state filter's entries, the default columns, the
// account broadcasts that do not query again, a header that does not sort,
// a refused order's state link to its reply box, and the futures and
// options view querying its own accounts.
#include "trade/queryviews/ViewRAVStockQueryOrder.h"

#include "app/OrderKindText.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muTrade/FutOptOIImport.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/test/desktop/DialogRun.h"
#include "platform/user/ModalResponder.h"
#include "panes/reports/QuickReportRow.h"
#include "tests/trade/editions/OrderDeskFixture.h"
#include "trade/queryviews/OrderStateFilter.h"
#include "trade/queryviews/edition/ViewRAVTFXQueryOrder.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/MutRecItemTextButtons.h"
#include "trade/views/ViewErrMsgBox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

namespace {

class ViewRAVStockQueryOrderTest : public COrderDeskTest {
protected:
    bool PumpUntil(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            PumpUntilIdle();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    }
    // The state combo's entry of filter data nFilter selected, as a person does.
    static void SelectState(CViewRAVStockQueryOrder* pView, int nFilter)
    {
        CComboBox& combo = pView->GetStateCombo();
        for (int i = 0; i < combo.GetCount(); ++i)
            if (static_cast<int>(combo.GetItemData(i)) == nFilter)
                combo.SetCurSel(i);
        pView->SendMessage(WM_COMMAND, MAKEWPARAM(ORDERSTATE_FILTER_COMBO_ID, CBN_SELCHANGE),
            reinterpret_cast<LPARAM>(combo.m_hWnd));
    }
    static CString TitleText(CWnd* pView)
    {
        CString strText;
        if (CWnd* pTitle = pView->GetDlgItem(VIEWTITLE_TITLE_ID))
            pTitle->GetWindowText(strText);
        return strText;
    }
    static COrder* OrderAt(CXTPReportControl* pReport, int nRow)
    {
        auto* pRecord = dynamic_cast<CStockTradeRec*>(pReport->GetRecords()->GetAt(nRow));
        return pRecord != nullptr ? pRecord->GetOrder() : nullptr;
    }
};

}

TEST_F(ViewRAVStockQueryOrderTest, TodaysOrdersAreListedAndTheCheckedOneIsCancelled)
{
    SendBuy(true);
    SendBuy(false);
    auto* pView = CreateView<CViewRAVStockQueryOrder>();
    CMutReportCtrl* pReport = pView->GetReport();
    ASSERT_TRUE(WaitForRows(pReport, 2));
    EXPECT_EQ(TitleText(pView), CStrUtil::LoadResourceString(37299)) << "the title line names the view";
    int nWorking = -1;
    for (int i = 0; i < 2; ++i)
        if (OrderAt(pReport, i)->m_nStatusCode == 10)
            nWorking = i;
    ASSERT_GE(nWorking, 0);
    const int nFilled = 1 - nWorking;
    const COrder* pFilled = OrderAt(pReport, nFilled);
    EXPECT_GT(pFilled->m_dMatchPrice, 0) << "the desk's fill price is the order's average";
    CString strAverage = pReport->GetRecords()->GetAt(nFilled)->GetItem(11)->GetCaption(nullptr);
    EXPECT_FALSE(strAverage.IsEmpty() || std::atof(strAverage) == 0) << "成交均價 of the filled market buy";
    PumpUntilIdle();
    SaveWindowPng(pView->GetSafeHwnd(), "trade/query-order");
    pReport->SetItemCheck(pReport->GetRecords()->GetAt(nWorking), pView->GetCheckItem(), TRUE);
    pView->SendMessage(WM_COMMAND, MAKEWPARAM(QUERYVIEW_ACTION_ID, BN_CLICKED), 0);
    EXPECT_TRUE(PumpUntil([&] {
        for (int i = 0; i < pReport->GetRecords()->GetCount(); ++i)
            if (COrder* pOrder = OrderAt(pReport, i); pOrder != nullptr && pOrder->m_nStatusCode == 30)
                return true;
        return false;
    })) << "the view queries again and shows the order cancelled";
    pView->DestroyWindow();
}

TEST_F(ViewRAVStockQueryOrderTest, ARowsChangeLinkRunsTheChangeDialogAndTheDeskTakesTheNewPrice)
{
    SendBuy(false);
    auto* pView = CreateView<CViewRAVStockQueryOrder>();
    CMutReportCtrl* pReport = pView->GetReport();
    ASSERT_TRUE(WaitForRows(pReport, 1));
    pReport->RedrawControl();
    pReport->UpdateWindow();
    auto* pLinks = dynamic_cast<CMutRecItemTextButtons*>(pReport->GetRecords()->GetAt(0)->GetItem(pView->GetCheckItem() + 1));
    ASSERT_NE(pLinks, nullptr);
    CRect rcChange;
    for (int i = 0; i < pLinks->GetLinks()->GetSize(); ++i)
        if (pLinks->GetEntry(i)->m_nCmdID == QUICKREPORT_CMD_MODIFYPRICE && pLinks->GetEntry(i)->m_bFramed)
            rcChange = pLinks->GetEntry(i)->m_rcHit;
    ASSERT_FALSE(rcChange.IsRectEmpty()) << "a working order offers 改";
    // The program runs its dialogs through the outside libraries' window calls.
    CmuApp::InstallWindowCalls();
    struct CallsOff {
        ~CallsOff() { muSetWindowCalls(NULL); }
    } callsOff;
    zultest::CDialogRun run;
    run.Run([&] {
        pReport->SetFocusedRow(pReport->GetRows()->GetAt(0));
        Click(pReport->m_hWnd, rcChange.CenterPoint().x, rcChange.CenterPoint().y);
        PumpUntilIdle();
        return IDOK;
    }, [&](HWND hDlg) {
        ::SetWindowText(::GetDlgItem(hDlg, 1002), "2");
        ::SendMessage(::GetDlgItem(hDlg, IDOK), BM_CLICK, 0, 0);
    });
    ASSERT_EQ(run.m_nDialogs, 1) << "the link opens the change dialog";
    const std::vector<CBrokerSimOrderDesk::Order> desk = m_session.Sim().GetDeskOrders(kAccount);
    ASSERT_EQ(desk.size(), 1u);
    EXPECT_EQ(std::atof(desk[0].strPrice.c_str()), 2.0);
    EXPECT_TRUE(PumpUntil([&] {
        COrder* pOrder = pReport->GetRecords()->GetCount() == 1 ? OrderAt(pReport, 0) : nullptr;
        return pOrder != nullptr && pOrder->GetPrice() == 2.0;
    })) << "the view queries again and shows the new price";
    pView->DestroyWindow();
}

TEST_F(ViewRAVStockQueryOrderTest, ARefusedOrdersStateLinkOpensTheReplyBoxWithTheDesksCodeAndMessage)
{
    m_session.Sim().SetTradingChecks(true);
    SendBuy(false, false);
    const std::vector<CBrokerSimOrderDesk::Order> desk = m_session.Sim().GetDeskOrders(kAccount);
    ASSERT_EQ(desk.size(), 1u);
    ASSERT_EQ(desk[0].strCode, "E26") << "a limit of 1 lies under the day's limit-down";
    auto* pView = CreateView<CViewRAVStockQueryOrder>();
    CMutReportCtrl* pReport = pView->GetReport();
    ASSERT_TRUE(WaitForRows(pReport, 1));
    EXPECT_EQ(OrderAt(pReport, 0)->m_nResult, 0) << "listed as refused";
    SelectState(pView, ORDERSTATE_REFUSED);
    ASSERT_EQ(pReport->GetRecords()->GetCount(), 1);
    pReport->RedrawControl();
    pReport->UpdateWindow();
    const CPoint ptState(pReport->GetColumns()->Find(12)->GetRect().CenterPoint().x,
        pReport->GetRows()->GetAt(0)->GetRect().CenterPoint().y);
    CString strShown;
    zultest::CDialogRun run;
    run.Run([&] {
        Click(pReport->m_hWnd, ptState.x, ptState.y);
        PumpUntilIdle();
        return IDOK;
    }, [&](HWND hDlg) {
        char text[512] = {};
        ::GetWindowText(::GetDlgItem(hDlg, 1121), text, sizeof(text));
        strShown = text;
        SaveWindowPng(hDlg, "trade/query-order-refused");
        ::SendMessage(::GetDlgItem(hDlg, IDOK), BM_CLICK, 0, 0);
    });
    ASSERT_EQ(run.m_nDialogs, 1) << "the state link opens the reply box";
    EXPECT_EQ(strShown, CViewErrMsgBox::FormatPair("E26", desk[0].strCodeMsg.c_str()));
    pView->DestroyWindow();
}

TEST_F(ViewRAVStockQueryOrderTest, TheSelectionMenuChecksOnlyTheCancellableOrdersOfItsSide)
{
    SendBuy(true);
    SendBuy(false);
    auto* pView = CreateView<CViewRAVStockQueryOrder>();
    CMutReportCtrl* pReport = pView->GetReport();
    ASSERT_TRUE(WaitForRows(pReport, 2));
    auto checked = [&](bool bWorking) {
        for (int i = 0; i < 2; ++i)
            if ((OrderAt(pReport, i)->m_nStatusCode == 10) == bWorking)
                return pReport->GetRecords()->GetAt(i)->GetItem(pView->GetCheckItem())->IsChecked() != FALSE;
        return false;
    };
    // The person picks an item of the menu under the button.
    UINT nPick = 0;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        *result = request.kind == ZUL_MODAL_MENU ? static_cast<INT_PTR>(nPick) : IDCANCEL;
        return true;
    });
    struct {
        UINT nCmd;
        bool bWorkingChecked;
    } steps[] = {{58230, true}, {58231, false}, {58232, true}, {58233, false}};
    for (const auto& step : steps) {
        nPick = step.nCmd;
        pView->SendMessage(WM_COMMAND, MAKEWPARAM(QUERYVIEW_SELECTMENU_ID, BN_CLICKED), 0);
        EXPECT_EQ(checked(true), step.bWorkingChecked) << step.nCmd;
        EXPECT_FALSE(checked(false)) << "the filled order is never checked, " << step.nCmd;
    }
    pView->DestroyWindow();
}

TEST_F(ViewRAVStockQueryOrderTest, TheFuturesAndOptionsViewTakesOnlyItsAccounts)
{
    auto* pView = CreateView<CViewRAVTFXQueryOrder>();
    PumpUntilIdle();
    CComboBox* pCombo = pView->GetAccountCombo();
    ASSERT_NE(pCombo, nullptr);
    EXPECT_GT(pCombo->GetCount(), 0);
    TSAccountRecord stock;
    stock.m_nType = 1;
    TSAccountRecord futures;
    futures.m_nType = 2;
    EXPECT_FALSE(pView->AcceptAccount(&stock));
    EXPECT_TRUE(pView->AcceptAccount(&futures));
    EXPECT_EQ(pView->GetReport()->GetColumns()->GetCount(), 17);
    EXPECT_EQ(TitleText(pView), CStrUtil::LoadResourceString(37299));
    SaveWindowPng(pView->GetSafeHwnd(), "trade/query-order-futopt");
    pView->DestroyWindow();
}

TEST(OrderStateFilterTest, EachEntryPassesItsOrders)
{
    // Quantity 5, state 1 accepted, 0 not yet, 2 refused.
    struct {
        int nState;
        int nCancelled;
        int nMatched;
        bool bAll, bOpen, bRefused, bUnfilled;
    } cases[] = {
        {1, 0, 0, true, true, false, true},
        {1, 0, 2, true, true, false, true},
        {1, 0, 5, true, false, false, false},
        {1, 5, 0, true, false, false, true},
        {1, 3, 2, true, false, false, true},
        {0, 0, 0, true, false, true, false},
        {2, 0, 0, true, true, true, false},
    };
    for (const auto& c : cases) {
        COrder order;
        order.SetQuantity(5);
        order.m_nResult = c.nState;
        order.m_nCancelQty = c.nCancelled;
        order.m_nMatchQty = c.nMatched;
        const auto label = ::testing::Message() << "state " << c.nState << " cancelled " << c.nCancelled << " matched " << c.nMatched;
        EXPECT_EQ(PassesOrderStateFilter(ORDERSTATE_ALL, order) != FALSE, c.bAll) << label;
        EXPECT_EQ(PassesOrderStateFilter(ORDERSTATE_OPEN, order) != FALSE, c.bOpen) << label;
        EXPECT_EQ(PassesOrderStateFilter(ORDERSTATE_REFUSED, order) != FALSE, c.bRefused) << label;
        EXPECT_EQ(PassesOrderStateFilter(ORDERSTATE_UNFILLED, order) != FALSE, c.bUnfilled) << label;
        EXPECT_TRUE(PassesOrderStateFilter(7, order)) << "unknown data passes everything";
    }
}

TEST(ViewQueryOrderListTest, ASpreadHasARowForItsSecondLegAndASingleLegOrderNone)
{
    const int kItems = 17;
    auto* pSpread = new COrder;
    pSpread->SetTradeType(MUT_TT_FUTURES_COMBO);
    pSpread->m_nDeal = 6;
    pSpread->SetSymbol("FITXA7.TF");
    pSpread->SetSymbol2("FITXB7.TF");
    pSpread->SetSide('B');
    pSpread->m_cSide2 = 'S';
    CQuickReportRow spread(1, FALSE, kItems, 1, 2, nullptr, pSpread);
    CViewQueryOrderList::AddLegRow(&spread, *pSpread, kItems);
    ASSERT_EQ(spread.GetChilds()->GetCount(), 1);
    CXTPReportRecord* pLeg = spread.GetChilds()->GetAt(0);
    ASSERT_EQ(pLeg->GetItemCount(), kItems);
    for (int i = 0; i < kItems; ++i) {
        if (i != 3 && i != 4) {
            EXPECT_TRUE(CString(pLeg->GetItem(i)->GetCaption(nullptr)).IsEmpty()) << "only the symbol and side: " << i;
        }
    }
    EXPECT_EQ(CString(pLeg->GetItem(4)->GetCaption(nullptr)), GetLegSideText(pSpread, 'S', 7)) << "the second leg sells";
    EXPECT_NE(CString(pLeg->GetItem(3)->GetCaption(nullptr)).Find("FITX"), -1);

    auto* pSingle = new COrder;
    pSingle->SetTradeType(MUT_TT_FUTURES);
    pSingle->SetSymbol("FITXA7.TF");
    CQuickReportRow single(1, FALSE, kItems, 1, 2, nullptr, pSingle);
    CViewQueryOrderList::AddLegRow(&single, *pSingle, kItems);
    EXPECT_EQ(single.GetChilds()->GetCount(), 0);
}

TEST_F(ViewRAVStockQueryOrderTest, TheStateFilterShowsItsOrdersOfTheHeldAnswer)
{
    SendBuy(false);
    auto* pView = CreateView<CViewRAVStockQueryOrder>();
    CMutReportCtrl* pReport = pView->GetReport();
    ASSERT_TRUE(WaitForRows(pReport, 1));
    ASSERT_EQ(pView->GetStateCombo().GetCount(), 4);
    EXPECT_EQ(pView->GetStateCombo().GetCurSel(), 0);

    // A market order fills at once.
    SendBuy(true);
    pView->SendMessage(WM_COMMAND, MAKEWPARAM(VIEWTITLE_QUERY_ID, BN_CLICKED), 0);
    ASSERT_TRUE(WaitForRows(pReport, 2));
    SelectState(pView, ORDERSTATE_UNFILLED);
    ASSERT_EQ(pReport->GetRecords()->GetCount(), 1);
    EXPECT_EQ(OrderAt(pReport, 0)->m_nMatchQty, 0) << "the filled order is not in the unfilled list";
    SelectState(pView, ORDERSTATE_REFUSED);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 0) << "brokersim accepted both";
    SelectState(pView, ORDERSTATE_OPEN);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 1);
    SelectState(pView, ORDERSTATE_ALL);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 2) << "a filter change refills from the held answer";

    auto* pFutOpt = CreateView<CViewRAVTFXQueryOrder>();
    EXPECT_EQ(pFutOpt->GetStateCombo().GetCount(), 3) << "no unfilled entry for futures and options";
    pFutOpt->DestroyWindow();
    pView->DestroyWindow();
}

TEST_F(ViewRAVStockQueryOrderTest, TheDefaultColumnsFollowTheAccountCountAndTheService)
{
    auto* pView = CreateView<CViewRAVStockQueryOrder>();
    CXTPReportColumns* pColumns = pView->GetReport()->GetColumns();
    auto* pAccounts = static_cast<CComboBox*>(pView->GetDlgItem(VIEWTITLE_COMBO_ID));
    ASSERT_NE(pAccounts, nullptr);
    ASSERT_EQ(pAccounts->GetCount(), 1) << "the one securities account";
    EXPECT_FALSE(pColumns->Find(0)->IsVisible()) << "one account needs no account column";
    EXPECT_FALSE(pColumns->Find(16)->IsVisible()) << "the order date";
    EXPECT_TRUE(pColumns->Find(6)->IsVisible()) << "the condition on a real service";

    pAccounts->AddString("9805678");
    DealMgr()->SetTradeSimType(1);
    pView->ApplyDefaultColumns();
    DealMgr()->SetTradeSimType(0);
    EXPECT_TRUE(pColumns->Find(0)->IsVisible()) << "two accounts";
    EXPECT_FALSE(pColumns->Find(6)->IsVisible()) << "no condition on a simulated service";
    pView->DestroyWindow();
}

TEST_F(ViewRAVStockQueryOrderTest, ItsOwnBroadcastAndOneToAViewNotShownAsATabDoNotQueryAgain)
{
    SendBuy(false);
    auto* pView = CreateView<CViewRAVStockQueryOrder>();
    ASSERT_TRUE(WaitForRows(pView->GetReport(), 1));
    PumpUntilIdle();
    const size_t nQueries = m_session.Sim().GetRequestCount();
    pView->SendMessage(VIEWTITLE_WM_ACCOUNT_CHANGED, reinterpret_cast<WPARAM>(pView->GetSafeHwnd()), 1);
    pView->SendMessage(VIEWTITLE_WM_ACCOUNT_CHANGED, reinterpret_cast<WPARAM>(m_hHost), 1);
    PumpUntilIdle();
    EXPECT_EQ(m_session.Sim().GetRequestCount(), nQueries);
    pView->SendMessage(VIEWTITLE_WM_ACCOUNT_CHANGED, 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return m_session.Sim().GetRequestCount() > nQueries; })) << "a plain re-query";
    pView->DestroyWindow();
}

TEST_F(ViewRAVStockQueryOrderTest, AClickOnAHeaderThatDoesNotSortLeavesTheRowsAsTheyAre)
{
    SendBuy(true);
    SendBuy(false);
    auto* pView = CreateView<CViewRAVStockQueryOrder>();
    CMutReportCtrl* pReport = pView->GetReport();
    ASSERT_TRUE(WaitForRows(pReport, 2));
    pReport->UpdateWindow();
    const auto shownOrders = [&] {
        std::vector<COrder*> shown;
        for (int i = 0; i < pReport->GetRows()->GetCount(); ++i)
            shown.push_back(static_cast<CStockTradeRec*>(pReport->GetRows()->GetAt(i)->GetRecord())->GetOrder());
        return shown;
    };
    const auto clickHeader = [&](int nItem) {
        const CRect rc = pReport->GetColumns()->Find(nItem)->GetRect();
        const LPARAM point = MAKELPARAM(rc.CenterPoint().x, pReport->GetHeaderRect().CenterPoint().y);
        pReport->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, point);
        pReport->SendMessage(WM_LBUTTONUP, 0, point);
        PumpUntilIdle();
    };
    const std::vector<COrder*> answered = shownOrders();
    ASSERT_FALSE(pReport->GetColumns()->Find(3)->IsSortable()) << "the 刪/改 column";
    clickHeader(3);
    EXPECT_EQ(pReport->GetColumns()->GetSortOrder()->GetCount(), 0);
    EXPECT_EQ(shownOrders(), answered);

    ASSERT_TRUE(pReport->GetColumns()->Find(12)->IsSortable()) << "the state column";
    clickHeader(12);
    ASSERT_EQ(pReport->GetColumns()->GetSortOrder()->GetCount(), 1);
    EXPECT_EQ(pReport->GetColumns()->GetSortOrder()->GetAt(0), pReport->GetColumns()->Find(12));
    pView->DestroyWindow();
}

TEST_F(ViewRAVStockQueryOrderTest, TheFuturesViewMergesAReportedOrderWithoutANewQuery)
{
    auto* pView = CreateView<CViewRAVTFXQueryOrder>();
    ASSERT_TRUE(PumpUntil([&] { return !pView->GetTimeText().IsEmpty(); })) << "the first query answered";
    ASSERT_EQ(pView->GetReport()->GetRecords()->GetCount(), 0);

    COrder order;
    order.SetProductKind(5);
    order.SetMarket(COrderUtil::Transform(5));
    order.SetAccount("F9801234");
    order.SetOrderKind(5);
    order.SetSide('B');
    order.SetSymbol(m_session.Sim().Market().NearFuture("FITX").c_str());
    order.SetQuantity(1);
    order.SetPriceType(0);
    order.SetPrice(1);
    order.SetTimeInForce('R');
    CPtrArray orders;
    orders.Add(&order);
    int nCount = 0;
    ASSERT_TRUE(DealMgr()->SendOrder(orders, MUT_AUTH_NEW, &nCount, NULL));
    const CBrokerSimOrderDesk::Order placed = m_session.Sim().GetDeskOrders("F9801234").back();

    std::vector<BYTE> notice(ZK_NOTIFY_RECORD_SIZE, 0);
    ZKPPutText(notice.data(), ZK_NOTIFY_TSID_OFFSET, ZK_NOTIFY_TSID_SIZE, DealMgr()->GetActServiceTSID());
    ZKPPutText(notice.data(), ZK_NOTIFY_ACCOUNT_OFFSET, ZK_NOTIFY_ACCOUNT_SIZE, "F9801234");
    ZKPPutInt(notice.data(), ZK_NOTIFY_ORDER_COUNT_OFFSET, 1);
    ZKPPutText(notice.data(), ZK_NOTIFY_ORDER_IDS_OFFSET, ZK_NOTIFY_ORDER_ID_SIZE, placed.strOID.c_str());
    ASSERT_TRUE(pView->OnOrderNotify(notice.data()));
    ASSERT_EQ(pView->GetReport()->GetRecords()->GetCount(), 1) << "listed at once, with no query to wait for";
    EXPECT_EQ(OrderAt(pView->GetReport(), 0)->GetOrderNo(), CString(placed.strOrderNo.c_str()));
    ASSERT_TRUE(pView->OnOrderNotify(notice.data()));
    EXPECT_EQ(pView->GetAnswer().size(), 1u) << "a newer version takes the old one's place";
    pView->DestroyWindow();
}
