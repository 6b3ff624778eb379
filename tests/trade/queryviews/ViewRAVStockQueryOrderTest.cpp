// The trade workspace's order query views over the brokerage test service's
// desk: the securities accounts' orders listed in a virtual list over the
// held answer, the checked working order cancelled from the action button,
// a row's 改 through the change dialog, the selection menu and the check
// column's header, the state filter over the held answer, the default
// columns, the sort of the shown rows, reported orders merged without a new
// query, the account broadcasts that do not query again, a refused order's
// reply link to its reply box, and the futures and options view querying
// its own accounts.
#include "brokersim/BrokerSimRefusals.h"
#include "trade/queryviews/ViewRAVStockQueryOrder.h"

#include "base/OrderKindText.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muTrade/FutOptOIImport.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/test/desktop/DialogRun.h"
#include "platform/test/desktop/MessageSpy.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/ModalResponder.h"
#include "tests/trade/editions/OrderDeskFixture.h"
#include "trade/queryviews/OrderStateFilter.h"
#include "trade/queryviews/StockTradeTypes.h"
#include "trade/queryviews/TFXProductFilter.h"
#include "trade/queryviews/edition/RAVStockQueryOrderRec.h"
#include "trade/queryviews/edition/RAVTFXQueryOrderRec.h"
#include "trade/queryviews/edition/ViewRAVTFXQueryOrder.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/MutRecItemTextButtons.h"
#include "trade/views/ViewErrMsgBox.h"
#include "trade/workspace/MutView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>
#include <variant>

namespace {

// Adds to the desk fixture the helpers that act on a view as a person would, through combos, cell
// clicks and dialog entry, and those that read it back through GetRowOrder and FormatCell. Record
// and FutRecord build raw proxy records, so a test can merge orders into a view without placing
// them at the desk.
class ViewRAVStockQueryOrderTest : public COrderDeskTest {
protected:
    // Pumps messages until done holds or ten seconds have passed. done runs at least twice even
    // when it holds at once, so it must have no side effects; the last call decides the result, so
    // a condition that came true during the final pump still counts.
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
        // The entry is found by its item data, not its position, because the securities view has
        // four state entries and the futures view three.
        CComboBox& combo = pView->GetStateCombo();
        for (int i = 0; i < combo.GetCount(); ++i)
            if (static_cast<int>(combo.GetItemData(i)) == nFilter)
                combo.SetCurSel(i);
        // SetCurSel changes the selection without telling the parent, so CBN_SELCHANGE is sent by
        // hand; without it the view would keep its old filter. If no entry carries nFilter, the
        // notification still goes out with the selection as it was.
        pView->SendMessage(WM_COMMAND, MAKEWPARAM(ORDERSTATE_FILTER_COMBO_ID, CBN_SELCHANGE),
            reinterpret_cast<LPARAM>(combo.m_hWnd));
    }
    // Gives an empty string when the view has no title child, so a comparison fails in the test
    // instead of crashing on a null window.
    static CString TitleText(CWnd* pView)
    {
        CString strText;
        if (CWnd* pTitle = pView->GetDlgItem(VIEWTITLE_TITLE_ID))
            pTitle->GetWindowText(strText);
        return strText;
    }
    // A missing row is reported with its number but does not stop the test: the caller then gets a
    // default order. Assert the row count first where the rest depends on the row.
    static COrder OrderAt(CViewRAVStockQueryOrder* pView, int nRow)
    {
        COrder order;
        EXPECT_TRUE(pView->GetRowOrder(nRow, order)) << nRow;
        return order;
    }
    // A futures and options record of a crafted order: its key, the proxy's
    // trade-type code, the first leg's side (1 buy, 2 sell) and its state.
    static ZKP_TFX_QUERYORDER_RECORD FutRecord(const char* pszKey, int nCode, int nSide, int nState)
    {
        // Zeroed first, so each field not written below reads as 0 or empty text.
        ZKP_TFX_QUERYORDER_RECORD record {};
        // One text serves as key, order id and order number, so a merged record can be recognised
        // later by GetOrderNo.
        ZKPPutText(record.data, ZKP_TFO_KEY_OFFSET, ZKP_TFO_KEY_SIZE, pszKey);
        ZKPPutText(record.data, ZKP_TFO_OID_OFFSET, ZKP_TFO_ID_SIZE, pszKey);
        ZKPPutText(record.data, ZKP_TFO_ORDERNO_OFFSET, ZKP_TFO_ID_SIZE, pszKey);
        ZKPPutText(record.data, ZKP_TFO_ACCOUNT_OFFSET, ZKP_TFO_ID_SIZE, "F9801234");
        ZKPPutInt(record.data, ZKP_TFO_TRADETYPE_OFFSET, nCode);
        ZKPPutText(record.data, ZKP_TFO_SYMBOL_OFFSET, ZKP_TFO_SYMBOL_SIZE, "FITXA7.TF");
        ZKPPutText(record.data, ZKP_TFO_SYMBOL2_OFFSET, ZKP_TFO_SYMBOL_SIZE, "FITXB7.TF");
        // Codes 5 and 6 carry their side in the order's own field; the other codes carry it in the
        // first leg's field.
        ZKPPutInt(record.data, nCode == 5 || nCode == 6 ? ZKP_TFO_SIDE_OFFSET : ZKP_TFO_SIDE1_OFFSET, nSide);
        // 3 - nSide is the opposite side: 1 gives 2 and 2 gives 1. A spread made with side 2
        // therefore has a second leg that buys.
        ZKPPutInt(record.data, ZKP_TFO_SIDE2_OFFSET, 3 - nSide);
        ZKPPutInt(record.data, ZKP_TFO_QTY_OFFSET, 2);
        ZKPPutInt(record.data, ZKP_TFO_STATE_OFFSET, nState);
        // Only state 1 gets flag bits, so a record made with state 0 offers no buttons in its row.
        ZKPPutInt(record.data, ZKP_TFO_FLAGS_OFFSET, nState == 1 ? 3 : 0);
        return record;
    }
    // A limit buy of a near FITX contract at 1, which stays working.
    void SendWorkingFutures() { SendFutures(m_session.Sim().Market().NearFuture("FITX").c_str(), 'B', 1, 1); }
    // A click at the point of a row's 改, its change dialog answered by
    // answer; how many dialogs opened. The program runs its dialogs through
    // the outside libraries' window calls.
    int ClickChange(CXTPReportControl* pReport, CPoint point, const std::function<void(HWND)>& answer)
    {
        zultest::InstallAppWindowCalls();
        // Takes the window calls away again on leaving the function. It is declared before run, so
        // run is destroyed first, while the calls are still installed.
        struct CallsOff {
            ~CallsOff() { muSetWindowCalls(NULL); }
        } callsOff;
        zultest::CDialogRun run;
        // The click has to happen inside Run: it opens a modal dialog, and answer is handed that
        // dialog's window to fill in and close.
        run.Run([&] {
            Click(pReport->m_hWnd, point.x, point.y);
            PumpUntilIdle();
            return IDOK;
        }, answer);
        return run.m_nDialogs;
    }
    // Types the value into control 1002 and presses OK. BM_CLICK is sent, not posted, so the
    // dialog has dealt with OK by the time this returns, and a caller can ask at once whether the
    // window still exists.
    static void EnterValue(HWND hDlg, const char* pszValue)
    {
        ::SetWindowText(::GetDlgItem(hDlg, 1002), pszValue);
        ::SendMessage(::GetDlgItem(hDlg, IDOK), BM_CLICK, 0, 0);
    }
    // The row of the working (status 10) or the filled order of two.
    static int RowOf(CViewRAVStockQueryOrder* pView, bool bWorking)
    {
        // Every order whose status is not 10 counts as the filled one, so this fits only a list
        // holding one working and one filled order. The -1 for no match must be asserted away
        // before the result is used as a row.
        for (int i = 0; i < pView->GetVirtualRowCount(); ++i)
            if ((OrderAt(pView, i).m_nStatusCode == 10) == bWorking)
                return i;
        return -1;
    }
    // Formats the row's order through the view's own FormatCell, so a cell's text can be checked
    // without painting it.
    static CString Caption(CViewRAVStockQueryOrder* pView, int nRow, int nItem)
    {
        return pView->FormatCell(OrderAt(pView, nRow), nItem, nRow, 0);
    }
    // A click in the middle of row nRow's cell of item nItem, nOffset from its left when given.
    void ClickCell(CXTPReportControl* pReport, int nRow, int nItem, int nOffset = -1)
    {
        // A cell's point is put together from the column's horizontal and the row's vertical
        // extent. The row rectangles come from the control's last drawing, so the list should be
        // drawn before this is called.
        const CRect rcColumn = pReport->GetColumns()->Find(nItem)->GetRect();
        const int x = nOffset >= 0 ? rcColumn.left + nOffset : rcColumn.CenterPoint().x;
        Click(pReport->m_hWnd, x, pReport->GetRows()->GetAt(nRow)->GetRect().CenterPoint().y);
        PumpUntilIdle();
    }
    // The stock record of a crafted order: its key, side, quantity, matched
    // quantity and state.
    static ZKP_QUERYORDER_RECORD Record(const char* pszKey, int nSide, int nQty, int nMatched, int nState)
    {
        ZKP_QUERYORDER_RECORD record {};
        ZKPPutText(record.data, ZKP_QO_KEY_OFFSET, ZKP_QO_KEY_SIZE, pszKey);
        ZKPPutText(record.data, ZKP_QO_OID_OFFSET, ZKP_QO_ID_SIZE, pszKey);
        ZKPPutText(record.data, ZKP_QO_ORDERNO_OFFSET, ZKP_QO_ID_SIZE, pszKey);
        ZKPPutText(record.data, ZKP_QO_SYMBOL_OFFSET, ZKP_QO_SYMBOL_SIZE, "2330.TW");
        ZKPPutText(record.data, ZKP_QO_ACCOUNT_OFFSET, ZKP_QO_ID_SIZE, kAccount);
        ZKPPutInt(record.data, ZKP_QO_SIDE_OFFSET, nSide);
        ZKPPutInt(record.data, ZKP_QO_QTY_OFFSET, nQty);
        ZKPPutInt(record.data, ZKP_QO_QTYMATCHED_OFFSET, nMatched);
        ZKPPutInt(record.data, ZKP_QO_STATE_OFFSET, nState);
        // The flag bits are given only while something is left to match: 2 matched of 5 in state 1
        // gives 7, while 5 of 5 gives 0, as does any other state.
        ZKPPutInt(record.data, ZKP_QO_FLAGS_OFFSET, nMatched < nQty && nState == 1 ? 7 : 0);
        return record;
    }
};

}

TEST_F(ViewRAVStockQueryOrderTest, TodaysOrdersAreListedAndTheCheckedOneIsCancelled)
{
    // SendBuy(true) sends a market order, which fills at once; SendBuy(false) sends a limit order,
    // which stays working. The pair gives one order that can be cancelled and one that cannot.
    SendBuy(true);
    SendBuy(false);
    auto* pView = CreateView<CViewRAVStockQueryOrder>();
    CMutReportCtrl* pReport = pView->GetReport();
    ASSERT_TRUE(WaitForRows(pReport, 2));
    EXPECT_TRUE(pReport->IsVirtualMode());
    EXPECT_EQ(pReport->GetColumns()->GetCount(), RAVQO_ITEMS);
    EXPECT_EQ(TitleText(pView), CStrUtil::LoadResourceString(37299)) << "the title line names the view";
    // The rows are looked up by state, so the test does not depend on the order in which the
    // answer lists them.
    const int nWorking = RowOf(pView, true);
    const int nFilled = RowOf(pView, false);
    ASSERT_GE(nWorking, 0);
    ASSERT_GE(nFilled, 0);
    EXPECT_EQ(Caption(pView, nFilled, RAVQO_OPEN), "--") << "nothing open of the filled order";
    EXPECT_NE(Caption(pView, nWorking, RAVQO_OPEN), "--");
    EXPECT_EQ(Caption(pView, nFilled, RAVQO_PRICE), CStrUtil::LoadResourceString(37229)) << "a market order's price type";
    EXPECT_NE(Caption(pView, nWorking, RAVQO_SYMBOL).Find("2330"), -1);
    // Rows count from 0, so with two orders index 2 is the first one that must be refused.
    COrder past;
    EXPECT_FALSE(pView->GetRowOrder(2, past)) << "past the rows";
    PumpUntilIdle();
    SaveWindowPng(pView->GetSafeHwnd(), "trade/query-order");
    // The person ticks the working order's box and presses 刪單.
    pReport->UpdateWindow();
    // The click is aimed 8 pixels from the cell's left edge, at the box itself, not at the middle
    // of the cell.
    ClickCell(pReport, nWorking, RAVQO_CHECK, 8);
    ASSERT_TRUE(pView->IsRowChecked(nWorking)) << "the box of a cancellable order ticks";
    ClickCell(pReport, nFilled, RAVQO_CHECK, 8);
    EXPECT_FALSE(pView->IsRowChecked(nFilled)) << "the filled order's box does not";
    // The command starts the cancel and does not wait for the new list, so the result is awaited
    // by pumping below.
    pView->SendMessage(WM_COMMAND, MAKEWPARAM(QUERYVIEW_ACTION_ID, BN_CLICKED), 0);
    // Status 30 is the cancelled state. The row count is read anew on each attempt because the
    // list can be refilled while messages are pumped, and the status is looked at only after
    // GetRowOrder has succeeded.
    EXPECT_TRUE(PumpUntil([&] {
        for (int i = 0; i < pView->GetVirtualRowCount(); ++i)
            if (COrder order; pView->GetRowOrder(i, order) && order.m_nStatusCode == 30)
                return true;
        return false;
    })) << "the view queries again and shows the order cancelled";
    pView->DestroyWindow();
}

TEST_F(ViewRAVStockQueryOrderTest, ARowsChangeButtonRunsTheChangeDialogAndTheDeskTakesTheNewPrice)
{
    SendBuy(false);
    auto* pView = CreateView<CViewRAVStockQueryOrder>();
    CMutReportCtrl* pReport = pView->GetReport();
    ASSERT_TRUE(WaitForRows(pReport, 1));
    // The click below uses the button's m_rcHit, so the row has to be drawn before that rectangle
    // is read.
    pReport->RedrawControl();
    pReport->UpdateWindow();
    // In virtual mode the control draws its rows from one shared record, record 0. With a single
    // row listed, the hit rectangles kept in its items belong to that row.
    auto* pButtons = dynamic_cast<CMutRecItemTextButtons*>(pReport->GetRecords()->GetAt(0)->GetItem(RAVQO_BUTTONS));
    ASSERT_NE(pButtons, nullptr);
    ASSERT_EQ(pButtons->GetLinks()->GetSize(), 3);
    // Of the three links in the cell, entry 1 is 改. Its command id and frame are asserted first,
    // so the click cannot land on another button or on one that is not offered.
    const CRowCmdText* pChange = pButtons->GetEntry(1);
    ASSERT_EQ(pChange->m_nCmdID, static_cast<UINT>(RAVQO_CMD_MODIFYPRICE));
    ASSERT_TRUE(pChange->m_bFramed) << "a working order offers 改";
    ASSERT_EQ(ClickChange(pReport, pChange->m_rcHit.CenterPoint(), [](HWND hDlg) { EnterValue(hDlg, "2"); }), 1)
        << "the button opens the change dialog";
    // The desk is asked directly before the view is, which separates the change reaching the
    // service from the view showing it.
    const std::vector<CBrokerSimOrderDesk::Order> desk = m_session.Sim().GetDeskOrders(kAccount);
    ASSERT_EQ(desk.size(), 1u);
    // The desk holds the price as text, so it is compared as a number: "2" and "2.00" both pass.
    EXPECT_EQ(std::atof(desk[0].strPrice.c_str()), 2.0);
    EXPECT_TRUE(PumpUntil([&] {
        COrder order;
        return pView->GetVirtualRowCount() == 1 && pView->GetRowOrder(0, order) && order.GetPrice() == 2.0;
    })) << "the view queries again and shows the new price";
    pView->DestroyWindow();
}

TEST_F(ViewRAVStockQueryOrderTest, ARefusedOrdersReplyLinkOpensTheReplyBoxWithTheDesksCodeAndMessage)
{
    // With trading checks on, the desk holds orders to the day's price limits. The other tests
    // leave this alone and rely on the same low limit order being accepted and staying open.
    m_session.Sim().SetTradingChecks(true);
    SendBuy(false, false);
    const std::vector<CBrokerSimOrderDesk::Order> desk = m_session.Sim().GetDeskOrders(kAccount);
    ASSERT_EQ(desk.size(), 1u);
    ASSERT_EQ(desk[0].strCode, "E26") << "a limit of 1 lies under the day's limit-down";
    auto* pView = CreateView<CViewRAVStockQueryOrder>();
    CMutReportCtrl* pReport = pView->GetReport();
    ASSERT_TRUE(WaitForRows(pReport, 1));
    EXPECT_EQ(OrderAt(pView, 0).m_nResult, 0) << "listed as refused";
    EXPECT_EQ(Caption(pView, 0, RAVQO_OPEN), "--");
    EXPECT_TRUE(pView->IsLinkCell(RAVQO_REPLY, 0));
    EXPECT_FALSE(pView->IsLinkCell(RAVQO_MATCHED, 0));
    // The refused filter must keep this row, and the steps below then work on the filtered list,
    // where the order is still row 0.
    SelectState(pView, ORDERSTATE_REFUSED);
    ASSERT_EQ(pView->GetVirtualRowCount(), 1);
    pReport->RedrawControl();
    pReport->UpdateWindow();
    XTP_REPORTRECORDITEM_METRICS metrics;
    XTP_REPORTRECORDITEM_DRAWARGS args {};
    args.pControl = pReport;
    args.pRow = pReport->GetRows()->GetAt(0);
    args.pColumn = pReport->GetColumns()->Find(RAVQO_REPLY);
    // Called for its effect on the item, not for metrics, which is never read: the colour belongs
    // to the row being drawn, so the shared item must be prepared for row 0 before GetTextColor is
    // asked.
    pReport->GetRecords()->GetAt(0)->GetItemMetrics(&args, &metrics);
    EXPECT_EQ(pReport->GetRecords()->GetAt(0)->GetItem(RAVQO_REPLY)->GetTextColor(), RGB(255, 0, 0))
        << "a refused order's reply is red";
    CString strShown;
    zultest::CDialogRun run;
    run.Run([&] {
        // Clicks 4 pixels from the left, on the link's text; the middle of the cell may lie beyond
        // a short text.
        ClickCell(pReport, 0, RAVQO_REPLY, 4);
        return IDOK;
    }, [&](HWND hDlg) {
        // The text has to be copied out while the box is open. The click on OK below closes it,
        // and strShown is compared only after Run has returned.
        char text[512] = {};
        ::GetWindowText(::GetDlgItem(hDlg, 1121), text, sizeof(text));
        strShown = text;
        SaveWindowPng(hDlg, "trade/query-order-refused");
        ::SendMessage(::GetDlgItem(hDlg, IDOK), BM_CLICK, 0, 0);
    });
    ASSERT_EQ(run.m_nDialogs, 1) << "the reply link opens the reply box";
    // The desk keeps its text as the reply carries it; the box shows it read.
    EXPECT_EQ(strShown, CViewErrMsgBox::FormatPair("E26", BrokerSimRefusalUtf8("E26").c_str()));
    pView->DestroyWindow();
}

TEST_F(ViewRAVStockQueryOrderTest, TheSelectionMenuAndTheCheckHeaderCheckOnlyTheCancellableOrders)
{
    SendBuy(true);
    SendBuy(false);
    auto* pView = CreateView<CViewRAVStockQueryOrder>();
    ASSERT_TRUE(WaitForRows(pView->GetReport(), 2));
    const int nWorking = RowOf(pView, true);
    const int nFilled = RowOf(pView, false);
    // The person picks an item of the menu under the button.
    UINT nPick = 0;
    // Stands in for the person at every modal request: a menu returns nPick, anything else is
    // cancelled. nPick is captured by reference, so each step only has to set it before pressing
    // the button.
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        *result = request.kind == ZUL_MODAL_MENU ? static_cast<INT_PTR>(nPick) : IDCANCEL;
        return true;
    });
    // Each step starts from what the previous one left, so their order matters. The expected state
    // alternates from an unchecked start, which means each of the four commands has to change the
    // working row.
    struct {
        UINT nCmd;
        bool bWorkingChecked;
    } steps[] = {{58230, true}, {58231, false}, {58232, true}, {58233, false}};
    for (const auto& step : steps) {
        nPick = step.nCmd;
        pView->SendMessage(WM_COMMAND, MAKEWPARAM(QUERYVIEW_SELECTMENU_ID, BN_CLICKED), 0);
        EXPECT_EQ(pView->IsRowChecked(nWorking) != FALSE, step.bWorkingChecked) << step.nCmd;
        EXPECT_FALSE(pView->IsRowChecked(nFilled)) << "the filled order is never checked, " << step.nCmd;
    }
    CXTPReportColumn* pCheck = pView->GetReport()->GetColumns()->Find(RAVQO_CHECK);
    // The steps above end with the working order unchecked, so the first header click has to check
    // it. The message is sent straight to the view with the column as its parameter, without a
    // mouse click on the header.
    pView->SendMessage(MUT_WM_HEADERCLICKED, reinterpret_cast<WPARAM>(pCheck), 0);
    EXPECT_TRUE(pView->IsRowChecked(nWorking)) << "the first header click checks";
    EXPECT_FALSE(pView->IsRowChecked(nFilled));
    pView->SendMessage(MUT_WM_HEADERCLICKED, reinterpret_cast<WPARAM>(pCheck), 0);
    EXPECT_FALSE(pView->IsRowChecked(nWorking)) << "the second unchecks";
    pView->DestroyWindow();
}

TEST_F(ViewRAVStockQueryOrderTest, TheStateAndTradeTypeFiltersShowTheirOrdersOfTheHeldAnswer)
{
    SendBuy(false);
    auto* pView = CreateView<CViewRAVStockQueryOrder>();
    ASSERT_TRUE(WaitForRows(pView->GetReport(), 1));
    ASSERT_EQ(pView->GetStateCombo().GetCount(), 4);
    EXPECT_EQ(pView->GetStateCombo().GetCurSel(), 0);

    // A market order fills at once.
    SendBuy(true);
    // The view does not know of the second order until it asks again, so the query button is
    // pressed before two rows are expected.
    pView->SendMessage(WM_COMMAND, MAKEWPARAM(VIEWTITLE_QUERY_ID, BN_CLICKED), 0);
    ASSERT_TRUE(WaitForRows(pView->GetReport(), 2));
    // Taken once both orders are listed, so any request made by the filter changes below would
    // show in the comparison at the end.
    const size_t nQueries = m_session.Sim().GetRequestCount();
    SelectState(pView, ORDERSTATE_UNFILLED);
    ASSERT_EQ(pView->GetVirtualRowCount(), 1);
    EXPECT_EQ(OrderAt(pView, 0).m_nMatchQty, 0) << "the filled order is not in the unfilled list";
    SelectState(pView, ORDERSTATE_REFUSED);
    EXPECT_EQ(pView->GetVirtualRowCount(), 0) << "brokersim accepted both";
    SelectState(pView, ORDERSTATE_OPEN);
    EXPECT_EQ(pView->GetVirtualRowCount(), 1);
    SelectState(pView, ORDERSTATE_ALL);
    EXPECT_EQ(pView->GetVirtualRowCount(), 2) << "a filter change refills from the held answer";

    CComboBox& types = pView->GetTradeTypeCombo();
    ASSERT_GE(types.GetCount(), 5);
    EXPECT_EQ(static_cast<int>(types.GetItemData(types.GetCurSel())), 4) << "every trade type at first";
    // Position and item data are separate here: the assertion confirms that position 2 carries
    // data 2 before the view is told of the change.
    types.SetCurSel(2);
    ASSERT_EQ(static_cast<int>(types.GetItemData(2)), 2);
    pView->SendMessage(WM_COMMAND, MAKEWPARAM(STOCK_TRADETYPE_COMBO_ID, CBN_SELCHANGE), reinterpret_cast<LPARAM>(types.m_hWnd));
    EXPECT_EQ(pView->GetVirtualRowCount(), 0) << "no short sales";
    types.SetCurSel(1);
    pView->SendMessage(WM_COMMAND, MAKEWPARAM(STOCK_TRADETYPE_COMBO_ID, CBN_SELCHANGE), reinterpret_cast<LPARAM>(types.m_hWnd));
    EXPECT_EQ(pView->GetVirtualRowCount(), 2) << "both are cash orders";
    // A query posted by a filter change would go out only when messages run, so they are pumped
    // before the counts are compared.
    PumpUntilIdle();
    EXPECT_EQ(m_session.Sim().GetRequestCount(), nQueries) << "filters ask nothing of the service";
    pView->DestroyWindow();
}

TEST_F(ViewRAVStockQueryOrderTest, AReportedOrderIsMergedAndACompletedOneLeavesTheUnfilledList)
{
    auto* pView = CreateView<CViewRAVStockQueryOrder>();
    // With no orders placed, the row count stays 0 before and after the answer, so HasAnswer is
    // what tells the two apart. Waiting for it also keeps a late first answer from replacing the
    // merged records.
    ASSERT_TRUE(PumpUntil([&] { return pView->HasAnswer() != FALSE; })) << "the first query answered";
    ASSERT_EQ(pView->GetVirtualRowCount(), 0);
    EXPECT_FALSE(pView->AddOrderRecord(nullptr));

    const ZKP_QUERYORDER_RECORD working = Record("K1", 1, 5, 0, 1);
    EXPECT_TRUE(pView->AddOrderRecord(&working));
    const ZKP_QUERYORDER_RECORD other = Record("K2", 2, 3, 0, 1);
    EXPECT_TRUE(pView->AddOrderRecord(&other));
    ASSERT_EQ(pView->GetVirtualRowCount(), 2);
    EXPECT_EQ(OrderAt(pView, 0).GetOrderNo(), "K2") << "a new order comes first";
    // The same key K1 with 2 of 5 now matched. It must replace the earlier version where that
    // stands, so K1 stays in row 1 below K2.
    const ZKP_QUERYORDER_RECORD part = Record("K1", 1, 5, 2, 1);
    EXPECT_TRUE(pView->AddOrderRecord(&part));
    ASSERT_EQ(pView->GetVirtualRowCount(), 2) << "a newer version takes the old one's place";
    // The record counts in trading units and the order in shares, hence the factor: with a unit of
    // 1000, 2 matched becomes 2000.
    EXPECT_EQ(OrderAt(pView, 1).m_nMatchQty, 2 * OrderAt(pView, 1).GetVolUnit());

    // K1 with 2 of 5 matched and K2 with 0 of 3 both still count as unfilled, so this filter hides
    // neither.
    SelectState(pView, ORDERSTATE_UNFILLED);
    ASSERT_EQ(pView->GetVirtualRowCount(), 2);
    // With 5 of 5 matched the order is merged but no longer passes the filter. AddOrderRecord
    // reports that with FALSE, so a false result here does not mean that the record was ignored.
    const ZKP_QUERYORDER_RECORD done = Record("K1", 1, 5, 5, 1);
    EXPECT_FALSE(pView->AddOrderRecord(&done)) << "the completed order does not pass";
    ASSERT_EQ(pView->GetVirtualRowCount(), 1) << "the list is refilled without it";
    EXPECT_EQ(OrderAt(pView, 0).GetOrderNo(), "K2");
    pView->DestroyWindow();
}

TEST_F(ViewRAVStockQueryOrderTest, TheDefaultColumnsAndButtonsFollowTheAccountCountAndTheService)
{
    auto* pView = CreateView<CViewRAVStockQueryOrder>();
    CXTPReportColumns* pColumns = pView->GetReport()->GetColumns();
    auto* pAccounts = static_cast<CComboBox*>(pView->GetDlgItem(VIEWTITLE_COMBO_ID));
    ASSERT_NE(pAccounts, nullptr);
    ASSERT_EQ(pAccounts->GetCount(), 1) << "the one securities account";
    EXPECT_FALSE(pColumns->Find(RAVQO_ACCOUNT)->IsVisible()) << "one account needs no account column";
    EXPECT_FALSE(pColumns->Find(RAVQO_ROW)->IsVisible());
    EXPECT_FALSE(pColumns->Find(RAVQO_DATE)->IsVisible()) << "the order date";
    EXPECT_TRUE(pColumns->Find(RAVQO_TIMEINFORCE)->IsVisible()) << "the condition on a real service";
    // The second argument is the button's position in the cell, 1 for 改 and 2 for 改量, and the last
    // holds the order's flags. The result 1 means offered and -1 not offered; 5 lacks the bit of
    // value 2 that 7 has, and 改 goes with it.
    EXPECT_EQ(pView->QueryButtonState(RAVQO_BUTTONS, 2, nullptr, 7), 1) << "改量 on a real service";
    EXPECT_EQ(pView->QueryButtonState(RAVQO_BUTTONS, 1, nullptr, 5), -1) << "no 改 without its flag";
    EXPECT_EQ(pView->QueryButtonState(RAVQO_DETAIL, 0, nullptr, 0x100), 1);
    EXPECT_EQ(pView->QueryButtonState(RAVQO_DETAIL, 0, nullptr, 0), -1);

    // The second account exists only as a combo entry. The column states are not worked out again
    // by themselves, so ApplyDefaultColumnStates is called after both the account and the service
    // type have changed.
    pAccounts->AddString("9805678");
    DealMgr()->SetTradeSimType(1);
    pView->ApplyDefaultColumnStates();
    EXPECT_EQ(pView->QueryButtonState(RAVQO_BUTTONS, 2, nullptr, 7), -1) << "no 改量 on a simulated service";
    // The service type is set on the shared manager, so it is put back at once. The columns keep
    // the states applied while it was 1, which is why they can still be checked below.
    DealMgr()->SetTradeSimType(0);
    EXPECT_TRUE(pColumns->Find(RAVQO_ACCOUNT)->IsVisible()) << "two accounts";
    EXPECT_FALSE(pColumns->Find(RAVQO_TIMEINFORCE)->IsVisible()) << "no condition on a simulated service";
    pView->DestroyWindow();
}

TEST_F(ViewRAVStockQueryOrderTest, ItsOwnBroadcastAndOneToAViewNotShownAsATabDoNotQueryAgain)
{
    SendBuy(false);
    auto* pView = CreateView<CViewRAVStockQueryOrder>();
    ASSERT_TRUE(WaitForRows(pView->GetReport(), 1));
    PumpUntilIdle();
    const size_t nQueries = m_session.Sim().GetRequestCount();
    // The message carries the sender's window in wParam and the account kind in lParam. Here the
    // sender is the view itself; in the next line it is the host, whose news a view that is not
    // shown as a tab leaves alone.
    pView->SendMessage(VIEWTITLE_WM_ACCOUNT_CHANGED, reinterpret_cast<WPARAM>(pView->GetSafeHwnd()), 1);
    pView->SendMessage(VIEWTITLE_WM_ACCOUNT_CHANGED, reinterpret_cast<WPARAM>(m_hHost), 1);
    PumpUntilIdle();
    EXPECT_EQ(m_session.Sim().GetRequestCount(), nQueries);
    // Without a sender the same message does query. This also shows that the two messages above
    // reached a working handler and were turned down by it, not lost.
    pView->SendMessage(VIEWTITLE_WM_ACCOUNT_CHANGED, 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return m_session.Sim().GetRequestCount() > nQueries; })) << "a plain re-query";
    pView->DestroyWindow();
}

// The user's own answer tells the other views, once, through the trade
// side's stock manager, with the view's window and the securities kind; the
// view's first, silent query tells nobody, and its own echo asks nothing.
TEST_F(ViewRAVStockQueryOrderTest, AUsersAnswerTellsTheOtherViewsAndASilentOneDoesNot)
{
    // The stock manager is shared by the whole process, so it is created, and finished at the end,
    // only if it has no window yet; one made elsewhere is left running.
    const bool bOwnManager = StockMgr()->GetSafeHwnd() == NULL;
    if (bOwnManager) {
        ASSERT_TRUE(StockMgr()->Create(nullptr, 0));
    }
    HWND hOther = zultest::CreatePlainWindow(WS_OVERLAPPED);
    CMessageSpy spy(hOther);
    // A plain window with a spy on it plays the part of another open view and records what the
    // manager sends round.
    StockMgr()->AddNotifyWnd(hOther);
    SendBuy(false);
    auto* pView = CreateView<CViewRAVStockQueryOrder>();
    ASSERT_TRUE(WaitForRows(pView->GetReport(), 1));
    PumpUntilIdle();
    EXPECT_EQ(spy.Count(VIEWTITLE_WM_ACCOUNT_CHANGED), 0) << "the first query is the view's own";

    const size_t nQueries = m_session.Sim().GetRequestCount();
    pView->SendMessage(WM_COMMAND, MAKEWPARAM(VIEWTITLE_QUERY_ID, BN_CLICKED), 0);
    EXPECT_TRUE(PumpUntil([&] { return spy.Count(VIEWTITLE_WM_ACCOUNT_CHANGED) > 0; }));
    // After the first broadcast the queue is run dry, so a second one would be counted by the
    // exact check that follows.
    PumpUntilIdle();
    ASSERT_EQ(spy.Count(VIEWTITLE_WM_ACCOUNT_CHANGED), 1);
    for (const CSpiedMessage& told : spy.Messages()) {
        if (told.message == VIEWTITLE_WM_ACCOUNT_CHANGED) {
            EXPECT_EQ(told.wParam, reinterpret_cast<WPARAM>(pView->GetSafeHwnd()));
            EXPECT_EQ(told.lParam, 1);
        }
    }
    // The one extra request is the button's own query. The broadcast also comes back to the view
    // that caused it, and it must not answer that with another.
    EXPECT_EQ(m_session.Sim().GetRequestCount(), nQueries + 1) << "the echo does not query again";
    // The window is taken off the notify list before it is destroyed, so the manager does not keep
    // a dead handle.
    StockMgr()->RemoveNotifyWnd(hOther);
    pView->DestroyWindow();
    ::DestroyWindow(hOther);
    if (bOwnManager)
        StockMgr()->Fini();
}

// The trade view keeps the list's last answer: a list made anew in it shows
// those orders before its own query is answered.
TEST_F(ViewRAVStockQueryOrderTest, AListMadeAnewInItsTradeViewShowsItsLastAnswerAtOnce)
{
    SendBuy(false);
    SendBuy(false);
    CMutView* pTradeView = OpenShippedTradeView("ZulQueryOrderStateTest");
    ASSERT_NE(pTradeView, nullptr);
    pTradeView->SelectTab(0);
    auto* pShown = dynamic_cast<CViewRAVStockQueryOrder*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd()));
    ASSERT_NE(pShown, nullptr) << "委託查詢 is the securities group's first tab";
    ASSERT_TRUE(WaitForRows(pShown, 2));
    PumpUntilIdle();

    auto* pView = new CViewRAVStockQueryOrder;
    // The new list is a child of the same trade view, which is where the kept answer is found.
    ASSERT_TRUE(pView->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 1200, 500), pTradeView, 0xE901));
    pView->SetTradeType(0);
    pView->SendMessage(WM_INITIALUPDATE);
    // No messages are pumped after WM_INITIALUPDATE, so the two rows come from the kept answer and
    // not from the new list's own query.
    EXPECT_EQ(pView->GetVirtualRowCount(), 2);
    pView->DestroyWindow();
    pTradeView->DestroyWindow();
}

TEST_F(ViewRAVStockQueryOrderTest, AHeaderThatDoesNotSortLeavesTheRowsAndASortedColumnOrdersThem)
{
    SendBuy(true);
    SendBuy(false);
    auto* pView = CreateView<CViewRAVStockQueryOrder>();
    CMutReportCtrl* pReport = pView->GetReport();
    ASSERT_TRUE(WaitForRows(pReport, 2));
    pReport->UpdateWindow();
    const auto shownOrders = [&] {
        std::vector<CString> shown;
        for (int i = 0; i < pView->GetVirtualRowCount(); ++i)
            shown.push_back(OrderAt(pView, i).m_strOrderSeq);
        return shown;
    };
    // Presses and releases at one point, which the control takes as a click and not as a column
    // drag. The horizontal position comes from the column and the vertical one from the header.
    const auto clickHeader = [&](int nItem) {
        const CRect rc = pReport->GetColumns()->Find(nItem)->GetRect();
        const LPARAM point = MAKELPARAM(rc.CenterPoint().x, pReport->GetHeaderRect().CenterPoint().y);
        pReport->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, point);
        pReport->SendMessage(WM_LBUTTONUP, 0, point);
        PumpUntilIdle();
    };
    const std::vector<CString> answered = shownOrders();
    ASSERT_FALSE(pReport->GetColumns()->Find(RAVQO_BUTTONS)->IsSortable()) << "the 刪/改 column";
    clickHeader(RAVQO_BUTTONS);
    EXPECT_EQ(pReport->GetColumns()->GetSortOrder()->GetCount(), 0);
    EXPECT_EQ(shownOrders(), answered);

    ASSERT_TRUE(pReport->GetColumns()->Find(RAVQO_OPEN)->IsSortable());
    clickHeader(RAVQO_OPEN);
    ASSERT_EQ(pReport->GetColumns()->GetSortOrder()->GetCount(), 1);
    // The direction of a first click is read, not assumed. Going up, the filled order with nothing
    // open comes first, so row 0 is not the working one; going down, it is. bUp keeps its value,
    // so the second click is held to the reverse.
    const bool bUp = pView->GetSortDirection() > 0;
    EXPECT_EQ(OrderAt(pView, 0).m_nStatusCode == 10, !bUp) << "by what is open";
    clickHeader(RAVQO_OPEN);
    EXPECT_EQ(OrderAt(pView, 0).m_nStatusCode == 10, bUp) << "the other way";
    pView->DestroyWindow();
}

TEST(RAVStockQueryOrderRecTest, TheCellsOfAnOrder)
{
    COrder order;
    // 3000 shares less 1000 matched leaves 2000 open, which the cell shows in the order's own
    // unit: with a unit of 1000, a 2 followed by the unit's name.
    order.SetQuantity(3000);
    order.m_nQty2 = 3000;
    order.m_nMatchQty = 1000;
    order.m_nResult = 1;
    order.SetPriceType(4);
    order.SetTimeInForce('I');
    const CString strUnit = order.GetVolUnitTypeString();
    // Falls back to 1 when the unit is not positive, so the division below cannot be by zero.
    const int nUnit = order.GetVolUnit() > 0 ? order.GetVolUnit() : 1;
    CString strOpen;
    strOpen.Format("%d%s", 2000 / nUnit, strUnit.GetString());
    struct {
        int nResult;
        int nColumn;
        CString strText;
    } cases[] = {
        {1, RAVQO_ROW, "5"},
        {1, RAVQO_OPEN, strOpen},
        {0, RAVQO_OPEN, "--"},
        {1, RAVQO_PRICE, CStrUtil::LoadResourceString(37229)},
        {1, RAVQO_TIMEINFORCE, CStrUtil::LoadResourceString(37283)},
        {1, RAVQO_CHECK, ""},
        {1, RAVQO_DETAIL, ""},
    };
    // The row index passed is 4 and the number cell expects "5", since rows count from 0 and are
    // shown from 1. Only m_nResult changes between cases: with 0 the open quantity becomes "--"
    // although 2000 shares are unmatched.
    for (const auto& c : cases) {
        order.m_nResult = c.nResult;
        EXPECT_EQ(CRAVStockQueryOrderRec::CellText(order, c.nColumn, 4), c.strText) << c.nColumn << " state " << c.nResult;
    }
    order.m_nMatchQty = 3000;
    order.m_nResult = 1;
    EXPECT_EQ(CRAVStockQueryOrderRec::CellText(order, RAVQO_OPEN, 0), "--") << "nothing open";
    // A price now takes the place of the price type's name, padded to the order's decimals: 12.5
    // with two decimals gives "12.50".
    order.SetPrice(12.5);
    order.m_nPriceDecimals = 2;
    EXPECT_EQ(CRAVStockQueryOrderRec::CellText(order, RAVQO_PRICE, 0), "12.50");
}

// Board lots and fixed-price orders count lots; odd lots and emerging stocks
// count shares, and each trade type is named, not read as a price kind.
TEST_F(ViewRAVStockQueryOrderTest, RowQuantitiesAndTradeTypesFollowTheTradeType)
{
    struct {
        int nTradeType;
        int nShares;
        const char* pszQuantity;
        const char* pszTradeType;
    } cases[] = {
        {0, 3000, "3張", "整股"},
        {2, 2000, "2張", "盤後"},
        {1, 500, "500股", "零股"},
        {11, 37, "37股", "盤中零股"},
        {9, 500, "500股", "興櫃"},
    };
    for (const auto& c : cases) {
        COrder order;
        order.m_nDeal = 0;
        order.SetMarket(MUT_MARKET_STOCK);
        order.SetSymbol(c.nTradeType == 9 ? "6588.TW" : "2330.TW");
        order.SetTradeType(c.nTradeType);
        order.SetQuantity(c.nShares);
        // The quantity, m_nQty2 and the matched quantity are all the same number, so one expected
        // text serves both the quantity and the matched column.
        order.m_nQty2 = c.nShares;
        order.m_nMatchQty = c.nShares;
        order.m_nResult = 1;
        EXPECT_EQ(CRAVStockQueryOrderRec::CellText(order, RAVQO_QTY, 0), c.pszQuantity) << c.nTradeType;
        EXPECT_EQ(CRAVStockQueryOrderRec::CellText(order, RAVQO_MATCHED, 0), c.pszQuantity) << c.nTradeType;
        EXPECT_EQ(CRAVStockQueryOrderRec::CellText(order, RAVQO_TRADETYPE, 0), c.pszTradeType) << c.nTradeType;
    }
}

TEST_F(ViewRAVStockQueryOrderTest, TheFuturesAndOptionsViewTakesOnlyItsAccounts)
{
    auto* pView = CreateView<CViewRAVTFXQueryOrder>();
    PumpUntilIdle();
    CComboBox* pCombo = pView->GetAccountCombo();
    ASSERT_NE(pCombo, nullptr);
    EXPECT_GT(pCombo->GetCount(), 0);
    // The two accounts differ only in their type, 1 for securities and 2 for futures, so the type
    // alone has to decide whether the view takes them.
    TSAccountRecord stock;
    stock.m_nType = 1;
    TSAccountRecord futures;
    futures.m_nType = 2;
    EXPECT_FALSE(pView->AcceptAccount(&stock));
    EXPECT_TRUE(pView->AcceptAccount(&futures));
    EXPECT_EQ(pView->GetReport()->GetColumns()->GetCount(), TFXQO_ITEMS);
    EXPECT_EQ(TitleText(pView), CStrUtil::LoadResourceString(37299));
    EXPECT_EQ(pView->GetStateCombo().GetCount(), 3) << "no unfilled entry for futures and options";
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
    // Open asks for a state other than 0 and a remainder: 5 less 3 cancelled less 2 matched is 0,
    // so that order is not open. Unfilled ignores cancelling and asks for state 1 with matched
    // below 5, so the same order passes it. State 2 counts as both open and refused, state 0 as
    // refused only.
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

TEST_F(ViewRAVStockQueryOrderTest, TheFuturesViewMergesAReportedOrderWithoutANewQuery)
{
    auto* pView = CreateView<CViewRAVTFXQueryOrder>();
    ASSERT_TRUE(PumpUntil([&] { return !pView->GetTimeText().IsEmpty(); })) << "the first query answered";
    ASSERT_EQ(pView->GetReport()->GetRecords()->GetCount(), 0);

    // Placed after the first query was answered, so the view can learn of this order only from the
    // notice built below.
    SendWorkingFutures();
    const CBrokerSimOrderDesk::Order placed = m_session.Sim().GetDeskOrders("F9801234").back();

    // The notice names the order by service, account and order id alone; no price or quantity is
    // written into it, yet the row must show both the order's number and its price.
    std::vector<BYTE> notice(ZK_NOTIFY_RECORD_SIZE, 0);
    ZKPPutText(notice.data(), ZK_NOTIFY_TSID_OFFSET, ZK_NOTIFY_TSID_SIZE, DealMgr()->GetActServiceTSID());
    ZKPPutText(notice.data(), ZK_NOTIFY_ACCOUNT_OFFSET, ZK_NOTIFY_ACCOUNT_SIZE, "F9801234");
    ZKPPutInt(notice.data(), ZK_NOTIFY_ORDER_COUNT_OFFSET, 1);
    ZKPPutText(notice.data(), ZK_NOTIFY_ORDER_IDS_OFFSET, ZK_NOTIFY_ORDER_ID_SIZE, placed.strOID.c_str());
    ASSERT_TRUE(pView->OnOrderNotify(notice.data()));
    ASSERT_EQ(pView->GetVirtualRowCount(), 1) << "listed at once, with no query to wait for";
    COrder listed;
    int nLeg = -1;
    ASSERT_TRUE(pView->GetRowOrder(0, listed, nLeg));
    EXPECT_EQ(listed.GetOrderNo(), CString(placed.strOrderNo.c_str()));
    EXPECT_EQ(nLeg, 0);
    EXPECT_EQ(pView->FormatCell(listed, TFXQO_PRICE, 0, 0), "1") << "the price as the contract gives it";
    // The same notice a second time must find the listed order and replace it, not add a second
    // row.
    ASSERT_TRUE(pView->OnOrderNotify(notice.data()));
    EXPECT_EQ(pView->GetVirtualRowCount(), 1) << "a newer version takes the old one's place";
    pView->DestroyWindow();
}

// 期權委託查詢's 改 runs the futures change dialog, which refuses a
// contract's price of 0 and keeps the dialog open, and the desk takes the
// price OK gives.
TEST_F(ViewRAVStockQueryOrderTest, AFuturesRowsChangeButtonRunsTheFuturesDialogAndTheDeskTakesTheNewPrice)
{
    // Placed before the view is made, so its first query already lists the order and no notice is
    // needed.
    SendWorkingFutures();
    auto* pView = CreateView<CViewRAVTFXQueryOrder>();
    CMutReportCtrl* pReport = pView->GetReport();
    ASSERT_TRUE(PumpUntil([&] { return pView->GetVirtualRowCount() == 1; }));
    pReport->RedrawControl();
    pReport->UpdateWindow();
    auto* pButtons = dynamic_cast<CMutRecItemTextButtons*>(pReport->GetRecords()->GetAt(0)->GetItem(TFXQO_BUTTONS));
    ASSERT_NE(pButtons, nullptr);
    const CRowCmdText* pChange = pButtons->GetEntry(1);
    ASSERT_EQ(pChange->m_nCmdID, static_cast<UINT>(RAVQO_CMD_MODIFYPRICE));
    // Both entries go into one dialog: the 0 is refused with the window still open, then the 2
    // closes it. That is why a single dialog is counted.
    ASSERT_EQ(ClickChange(pReport, pChange->m_rcHit.CenterPoint(), [](HWND hDlg) {
        EnterValue(hDlg, "0");
        EXPECT_TRUE(::IsWindow(hDlg)) << "a contract's price of 0 keeps the dialog open";
        EnterValue(hDlg, "2");
    }), 1) << "the button opens the change dialog";
    const std::vector<CBrokerSimOrderDesk::Order> desk = m_session.Sim().GetDeskOrders(kFutAccount);
    ASSERT_EQ(desk.size(), 1u);
    EXPECT_EQ(std::atof(desk[0].strPrice.c_str()), 2.0);
    pView->DestroyWindow();
}

TEST_F(ViewRAVStockQueryOrderTest, AFuturesSpreadTakesTwoRowsThatMoveTogetherAndOnlyTheFirstActs)
{
    auto* pView = CreateView<CViewRAVTFXQueryOrder>();
    ASSERT_TRUE(PumpUntil([&] { return pView->HasAnswer() != FALSE; })) << "the first query answered";
    ASSERT_EQ(pView->GetVirtualRowCount(), 0);
    // Code 5 makes a single-leg order and code 7 a spread. The spread's first leg sells, so its
    // second leg buys, and T3 has state 0, which the view treats as refused.
    const ZKP_TFX_QUERYORDER_RECORD single = FutRecord("T1", 5, 1, 1);
    const ZKP_TFX_QUERYORDER_RECORD spread = FutRecord("T2", 7, 2, 1);
    const ZKP_TFX_QUERYORDER_RECORD refused = FutRecord("T3", 5, 1, 0);
    // Each merged order goes on top of the list. The rows become 0 for T3, 1 and 2 for the spread
    // T2, and 3 for T1.
    for (const ZKP_TFX_QUERYORDER_RECORD* pRecord : {&single, &spread, &refused})
        EXPECT_TRUE(pView->MergeOrderRecord(pRecord));
    ASSERT_EQ(pView->GetVirtualRowCount(), 4) << "the spread takes a row per leg";
    // Newest first: T3, then the spread's two rows, then T1.
    COrder order;
    int nLeg = -1;
    ASSERT_TRUE(pView->GetRowOrder(2, order, nLeg));
    EXPECT_EQ(nLeg, 1);
    EXPECT_EQ(order.GetOrderNo(), "T2");
    EXPECT_TRUE(pView->FormatCell(order, TFXQO_ORDERNO, 1, 1).IsEmpty()) << "the second leg's row has no number";
    EXPECT_NE(pView->FormatCell(order, TFXQO_SYMBOL, 1, 1).Find("FITX"), -1);
    EXPECT_EQ(pView->FormatCell(order, TFXQO_SIDE, 1, 1), COrderUtil::FormatBSString('B')) << "the second leg buys";
    // The second leg's row hands out no data, so a command taken from it has no order to work on.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(pView->GetRowData(2))) << "nothing to act on in a leg's row";
    EXPECT_EQ(pView->QueryButtonState(TFXQO_BUTTONS, 0, nullptr, 3), 1);
    EXPECT_EQ(pView->QueryButtonState(TFXQO_BUTTONS, 0, nullptr, 0), -1);
    // Toggling the second leg's row must change nothing. Toggling row 1 then checks the order
    // through its first row alone, so the spread is not picked twice.
    pView->ToggleRowCheck(2);
    EXPECT_FALSE(pView->IsRowChecked(2));
    pView->ToggleRowCheck(1);
    EXPECT_TRUE(pView->IsRowChecked(1)) << "the spread's first row checks";
    EXPECT_FALSE(pView->IsRowChecked(2)) << "its second row never does";
    EXPECT_TRUE(pView->IsLinkCell(TFXQO_REPLY, 0)) << "the refused order's reply";
    EXPECT_FALSE(pView->IsLinkCell(TFXQO_REPLY, 1));

    // Sorted by order number: T1, the spread's two rows together, T3.
    CMutReportCtrl* pReport = pView->GetReport();
    CXTPReportColumn* pNumber = pReport->GetColumns()->Find(TFXQO_ORDERNO);
    // The control is told its sort column first, then the view gets the header message and
    // SortRows puts the rows in that order.
    pReport->GetColumns()->SetSortColumn(pNumber, TRUE);
    pView->SendMessage(MUT_WM_HEADERCLICKED, reinterpret_cast<WPARAM>(pNumber), 0);
    pView->SortRows();
    ASSERT_EQ(pView->GetVirtualRowCount(), 4);
    // T2 lies in the middle whichever way the numbers run, so its two rows are 1 and 2 in both
    // directions; only row 0 depends on the direction.
    const char* pszOrder = pView->GetSortDirection() > 0 ? "T1" : "T3";
    ASSERT_TRUE(pView->GetRowOrder(0, order, nLeg));
    EXPECT_EQ(order.GetOrderNo(), pszOrder);
    for (int nRow : {1, 2}) {
        ASSERT_TRUE(pView->GetRowOrder(nRow, order, nLeg));
        EXPECT_EQ(order.GetOrderNo(), "T2") << nRow;
        EXPECT_EQ(nLeg, nRow - 1);
    }
    // Row numbers count orders, not rows: T2 is the second order, index 1 from 0, and both of its
    // rows carry that number.
    EXPECT_EQ(pView->GetRowNumber(2), 1) << "a leg's row keeps its order's number";

    // The single-leg futures entry hides the spread's two rows; every kind shows them again.
    CComboBox& products = pView->GetProductCombo();
    SelectComboData(products, 5);
    pView->SendMessage(WM_COMMAND, MAKEWPARAM(TFXPRODUCT_COMBO_ID, CBN_SELCHANGE), reinterpret_cast<LPARAM>(products.m_hWnd));
    EXPECT_EQ(pView->GetVirtualRowCount(), 2);
    SelectComboData(products, 7);
    pView->SendMessage(WM_COMMAND, MAKEWPARAM(TFXPRODUCT_COMBO_ID, CBN_SELCHANGE), reinterpret_cast<LPARAM>(products.m_hWnd));
    EXPECT_EQ(pView->GetVirtualRowCount(), 4);
    // The refused filter: only T3.
    CComboBox& states = pView->GetStateCombo();
    // Position 2 is the last of this view's three states. The product filter is back on every kind
    // by now, so the refused filter alone brings the four rows down to one.
    states.SetCurSel(2);
    pView->SendMessage(WM_COMMAND, MAKEWPARAM(ORDERSTATE_FILTER_COMBO_ID, CBN_SELCHANGE), reinterpret_cast<LPARAM>(states.m_hWnd));
    ASSERT_EQ(pView->GetVirtualRowCount(), 1);
    ASSERT_TRUE(pView->GetRowOrder(0, order, nLeg));
    EXPECT_EQ(order.GetOrderNo(), "T3");
    pView->DestroyWindow();
}

TEST(RAVTFXQueryOrderRecTest, TheCellsOfAFuturesOrder)
{
    COrder order;
    order.SetQuantity(2);
    order.m_nQty2 = 2;
    order.SetPriceType(4);
    // -1 stands for decimals not known. A price is then written with six places, so 1.5 gives
    // "1.500000".
    order.m_nPriceDecimals = -1;
    EXPECT_EQ(CRAVTFXQueryOrderRec::CellText(order, TFXQO_PRICE, 0, 0), CStrUtil::LoadResourceString(37229))
        << "a market order without a price";
    order.SetPrice(1.5);
    EXPECT_EQ(CRAVTFXQueryOrderRec::CellText(order, TFXQO_PRICE, 0, 0), "1.500000") << "no decimals: six";
    // Nothing has been cancelled, which shows as "--" and not as 0, while the full quantity of 2
    // is still open.
    EXPECT_EQ(CRAVTFXQueryOrderRec::CellText(order, TFXQO_CANCELLED, 0, 0), "--");
    EXPECT_EQ(CRAVTFXQueryOrderRec::CellText(order, TFXQO_OPEN, 0, 0), "2");
    // Index 6 is shown as 7. The last argument is the leg: the second leg's cell stays empty, so
    // the number appears once per order.
    EXPECT_EQ(CRAVTFXQueryOrderRec::CellText(order, TFXQO_ROW, 6, 0), "7");
    EXPECT_TRUE(CRAVTFXQueryOrderRec::CellText(order, TFXQO_ROW, 6, 1).IsEmpty());
}
