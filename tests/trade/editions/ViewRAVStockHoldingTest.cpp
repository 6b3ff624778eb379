// The stock holding view over the simulated market and the brokerage test
// service's account book: the starting book under the two-level header with
// live prices, market values and totals; what a quantity click prefills;
// holdings without quantities and empty answers.
#include "trade/editions/ViewRAVStockHolding.h"

#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/StockHoldingImport.h"
#include "outside/muTrade/muTradeConstants.h"
#include "outside/muUtil/StrUtil.h"
#include "tests/trade/editions/HoldingViewFixture.h"
#include "tests/trade/editions/OrderDeskFixture.h"
#include "trade/workspace/MutView.h"
#include "trade/editions/RAVStockHoldingRec.h"
#include "trade/reports/TreeReportHeader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

// Adds to the holding fixture one view per test, kept in m_pView. A test makes it with
// CreateView(), waits for its rows, then reads them by symbol through Row(); TearDown() destroys
// it. Holding() serves the cases that need a bare order and no window.
class ViewRAVStockHoldingTest : public CHoldingViewTest {
protected:
    // Runs after a failed ASSERT too, so a test may return early and leave its view to be
    // destroyed here. The view goes before the base fixture tears down what it was created on.
    void TearDown() override
    {
        if (m_pView != nullptr)
            m_pView->DestroyWindow();
        CHoldingViewTest::TearDown();
    }

    // This name hides the base's template of the same name, hence the qualified call; the bare
    // name would find only this member.
    void CreateView() { m_pView = CHoldingViewTest::CreateView<CViewRAVStockHolding>(); }
    // Looks through the records in order and returns the first whose order has this symbol, or
    // null. Records of another type are passed over by the cast. The pointer belongs to the
    // report, so fetch it again after a refill.
    CRAVStockHoldingRec* Row(const char* pszSymbol)
    {
        CXTPReportRecords* pRecords = m_pView->GetReport()->GetRecords();
        for (int i = 0; i < pRecords->GetCount(); ++i) {
            auto* pRow = dynamic_cast<CRAVStockHoldingRec*>(pRecords->GetAt(i));
            if (pRow != nullptr && pRow->GetOrder()->GetSymbol() == pszSymbol)
                return pRow;
        }
        return nullptr;
    }
    // Builds a sell order of 2330.TW at 600 with a unit of 1000 shares. Each pair is an index into
    // m_anExt and a number of shares, the index being a kind plus a slot, such as MUT_HOLD_CASH +
    // MUT_HOLD_PREV.
    static COrder Holding(std::initializer_list<std::pair<int, int>> shares, int nDeal = 0)
    {
        COrder order;
        order.SetSymbol("2330.TW");
        order.m_nDeal = nDeal;
        order.SetVolUnit(1000);
        order.SetSide('S');
        order.m_dPrice2 = 600;
        // Assigns and doesn't add up, so an index given twice keeps its last number.
        for (const auto& entry : shares)
            order.m_anExt[entry.first] = entry.second;
        return order;
    }

    // Null means there is nothing for TearDown() to destroy. A test whose view goes down with a
    // parent window must set it back to null.
    CViewRAVStockHolding* m_pView = nullptr;
};

TEST_F(ViewRAVStockHoldingTest, TheStartingBookShowsUnderItsHeaderWithPricesValuesAndTotals)
{
    LogIn();
    CreateView();
    // The rows arrive some time after the window is made. Stopping here when they don't keeps the
    // Row() calls below from dereferencing null.
    ASSERT_TRUE(WaitForRows(m_pView, 4)) << "the view queries once it is set up";

    auto* pHeader = dynamic_cast<CTreeReportHeader*>(m_pView->GetReport()->GetReportHeader());
    ASSERT_NE(pHeader, nullptr);
    EXPECT_EQ(pHeader->GetNodes().size(), 44u);
    EXPECT_EQ(pHeader->GetLevels(), 3) << "kinds over bought and sold over ordered and filled";
    EXPECT_EQ(m_pView->GetReport()->GetColumns()->GetCount(), RAVHOLD_COL_COUNT);
    // A caption is joined from the top level down: two parts for a column right under its kind,
    // three for column 5 below, and one for a value column that stands alone.
    EXPECT_EQ(pHeader->GetColumnCaption(RAVHOLD_COL_CASH_PREV),
        CStrUtil::LoadResourceString(37560) + CStrUtil::LoadResourceString(37542));
    EXPECT_EQ(pHeader->GetColumnCaption(5),
        CStrUtil::LoadResourceString(37560) + CStrUtil::LoadResourceString(37544) + CStrUtil::LoadResourceString(37546));
    EXPECT_EQ(pHeader->GetColumnCaption(RAVHOLD_COL_SHORT_VALUE), CStrUtil::LoadResourceString(37538));

    // Cash, margin and short cells count lots while odd cells count shares: 2317.TW shows 2 lots
    // and 300 shares. Nothing has traded yet, so the bare columns 15, 22 and 29 show the same
    // amounts as the previous columns of their kinds.
    struct {
        const char* symbol;
        int nColumn;
        double dShown;
    } cells[] = {
        { "2330.TW", RAVHOLD_COL_CASH_PREV, 3 },
        { "2330.TW", RAVHOLD_COL_CASH_CUR, 3 },
        { "2317.TW", RAVHOLD_COL_CASH_PREV, 2 },
        { "2317.TW", RAVHOLD_COL_ODD_PREV, 300 },
        { "2317.TW", 15, 300 },
        { "2454.TW", RAVHOLD_COL_MARGIN_PREV, 1 },
        { "2454.TW", 22, 1 },
        { "2882.TW", RAVHOLD_COL_SHORT_PREV, 2 },
        { "2882.TW", 29, 2 },
    };
    for (const auto& cell : cells) {
        CRAVStockHoldingRec* pRow = Row(cell.symbol);
        ASSERT_NE(pRow, nullptr) << cell.symbol;
        EXPECT_EQ(pRow->GetCellValue(cell.nColumn), cell.dShown) << cell.symbol << " " << cell.nColumn;
    }
    // Summed from the cells on show, so the totals checked below must agree with what the rows
    // display at whatever price the market gives.
    double dCash = 0, dMargin = 0, dShort = 0;
    for (const char* pszSymbol : { "2330.TW", "2317.TW", "2454.TW", "2882.TW" }) {
        CRAVStockHoldingRec* pRow = Row(pszSymbol);
        const double dPrice = pRow->GetOrder()->m_dPrice2;
        EXPECT_GT(dPrice, 0) << pszSymbol;
        EXPECT_EQ(pRow->GetCellValue(RAVHOLD_COL_PRICE), dPrice);
        dCash += pRow->GetCellValue(RAVHOLD_COL_CASH_VALUE);
        dMargin += pRow->GetCellValue(RAVHOLD_COL_MARGIN_VALUE);
        dShort += pRow->GetCellValue(RAVHOLD_COL_SHORT_VALUE);
    }
    // Cash value takes in the odd lot: 2 lots of 1000 plus 300 shares make 2300 shares.
    EXPECT_DOUBLE_EQ(Row("2317.TW")->GetCellValue(RAVHOLD_COL_CASH_VALUE), 2300 * Row("2317.TW")->GetOrder()->m_dPrice2);
    EXPECT_DOUBLE_EQ(Row("2454.TW")->GetCellValue(RAVHOLD_COL_MARGIN_VALUE), 1000 * Row("2454.TW")->GetOrder()->m_dPrice2);
    // The order is fixed: cash, margin, short, then the sum of the three.
    ASSERT_EQ(m_pView->GetTotals().size(), 4u);
    EXPECT_DOUBLE_EQ(m_pView->GetTotals()[0], dCash);
    EXPECT_DOUBLE_EQ(m_pView->GetTotals()[1], dMargin);
    EXPECT_DOUBLE_EQ(m_pView->GetTotals()[2], dShort);
    EXPECT_DOUBLE_EQ(m_pView->GetTotals()[3], dCash + dMargin + dShort);
    CXTListCtrl* pTotals = m_pView->GetTotalsList();
    ASSERT_NE(pTotals, nullptr);
    ASSERT_EQ(pTotals->GetItemCount(), 1);
    EXPECT_EQ(pTotals->GetItemText(0, 0), CStrUtil::LoadResourceString(37548));
    CString strCash;
    strCash.Format("%.0f", dCash);
    CString strShown = pTotals->GetItemText(0, 1);
    // The list groups digits with commas and the expected text has none, so they are taken out
    // before comparing.
    strShown.Remove(',');
    EXPECT_EQ(strShown, strCash);
    EXPECT_TRUE(pTotals->IsWindowVisible());

    // A quote repaints its holding's row alone and keeps the totals whole.
    CMutReportCtrl* pReport = m_pView->GetReport();
    // Paints whatever is pending first, so that the update rectangle read below comes from the
    // quote alone.
    pReport->UpdateWindow();
    // The symbol travels as a bare pointer in LPARAM; SendMessage returns only after the view has
    // handled it.
    m_pView->SendMessage(MUT_WM_QUOTE_NOTIFY, 3, reinterpret_cast<LPARAM>("2317.TW"));
    CRect rcUpdate;
    ASSERT_TRUE(::GetUpdateRect(pReport->m_hWnd, &rcUpdate, FALSE));
    EXPECT_EQ(rcUpdate, pReport->GetRows()->Find(Row("2317.TW"))->GetRect());
    // Added up again after the quote, because dCash, dMargin and dShort hold the values from
    // before it.
    double dAll = 0;
    for (const char* pszSymbol : { "2330.TW", "2317.TW", "2454.TW", "2882.TW" })
        for (int nColumn : { RAVHOLD_COL_CASH_VALUE, RAVHOLD_COL_MARGIN_VALUE, RAVHOLD_COL_SHORT_VALUE })
            dAll += Row(pszSymbol)->GetCellValue(nColumn);
    EXPECT_DOUBLE_EQ(m_pView->GetTotals()[3], dAll);
    EXPECT_DOUBLE_EQ(m_pView->SumCashValue() + m_pView->SumMarginValue() + m_pView->SumShortValue(), dAll);

    // The row's sell button prefills its own order.
    m_pView->OnCommandLinkClick(Row("2330.TW"), RAVHOLD_CMD_SELL);
    ASSERT_NE(m_pView->GetLastPrefill(), nullptr);
    EXPECT_EQ(m_pView->GetLastPrefill()->GetSide(), 'S');
    EXPECT_EQ(m_pView->GetLastPrefill()->GetPrice(), Row("2330.TW")->GetOrder()->m_dPrice2);
    // The cash previous cell of a holding of 3 lots prefills a sell of 3000.
    m_pView->OnHyperlinkClick(Row("2330.TW"), RAVHOLD_COL_CASH_PREV, 0);
    EXPECT_EQ(m_pView->GetLastPrefill()->GetQuantity(), 3000);
}

// Needs a fixture that can send orders, so it has no m_pView or Row(); the test finds its row and
// destroys its view by itself.
class ViewRAVStockHoldingAfterBuyTest : public COrderDeskTest {};

TEST_F(ViewRAVStockHoldingAfterBuyTest, AFilledBuyShowsAsBothOrderedAndFilled)
{
    // The buy goes out before the view is made, so the view's first query already finds it in the
    // book.
    SendBuy(true);
    auto* pView = CreateView<CViewRAVStockHolding>();
    ASSERT_TRUE(WaitForRows(pView, 4));
    CRAVStockHoldingRec* pRow = nullptr;
    for (int i = 0; i < pView->GetReport()->GetRecords()->GetCount(); ++i)
        if (auto* pRec = dynamic_cast<CRAVStockHoldingRec*>(pView->GetReport()->GetRecords()->GetAt(i));
            pRec != nullptr && pRec->GetOrder()->GetSymbol() == "2330.TW")
            pRow = pRec;
    ASSERT_NE(pRow, nullptr);
    EXPECT_EQ(pRow->GetCellValue(RAVHOLD_COL_CASH_PREV + 1), 1) << "bought, ordered";
    EXPECT_EQ(pRow->GetCellValue(RAVHOLD_COL_CASH_BF), 1) << "bought, filled";
    // The 3 lots of the starting book plus the 1 bought. The lot shows under both ordered and
    // filled but counts once; counting both would give 5.
    EXPECT_EQ(pRow->GetCellValue(RAVHOLD_COL_CASH_CUR), 4);
    pView->DestroyWindow();
}

TEST_F(ViewRAVStockHoldingTest, OnlyAnotherViewsBroadcastToTheActiveTabOrAPlainRequeryQueriesAgain)
{
    LogIn();
    CreateView();
    ASSERT_TRUE(WaitForRows(m_pView, 4));
    // Taken once the rows are in, so the view's own first query is not counted as a new one.
    const size_t nQueries = m_session.Sim().GetRequestCount();
    // WPARAM names the sending window. Neither the host nor the view itself as sender may set off
    // a query here.
    m_pView->SendMessage(VIEWTITLE_WM_ACCOUNT_CHANGED, reinterpret_cast<WPARAM>(m_hHost), 1);
    m_pView->SendMessage(VIEWTITLE_WM_ACCOUNT_CHANGED, reinterpret_cast<WPARAM>(m_pView->GetSafeHwnd()), 1);
    // Gives a query that was wrongly started the chance to reach the simulator before the count is
    // compared.
    PumpUntilIdle();
    EXPECT_EQ(m_session.Sim().GetRequestCount(), nQueries) << "the view is no trade view's tab";
    // With no sender and no flag this is the plain requery, which does query again.
    m_pView->SendMessage(VIEWTITLE_WM_ACCOUNT_CHANGED, 0, 0);
    // The request may go out later than one idle pump, so the loop pumps until the count moves,
    // for 10 seconds at most.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (m_session.Sim().GetRequestCount() == nQueries && std::chrono::steady_clock::now() < deadline)
        PumpUntilIdle();
    EXPECT_GT(m_session.Sim().GetRequestCount(), nQueries);
}

TEST_F(ViewRAVStockHoldingTest, TheChosenAccountIsTheSecuritiesViewsLastOne)
{
    LogIn();
    CreateView();
    ASSERT_TRUE(WaitForRows(m_pView, 4));
    // These are static and outlive a test. Starting from empty shows that the selection wrote the
    // value, and "F1" is a marker that would reveal a write to the wrong one.
    CDealMgr::strViewAccLastTradeID.Empty();
    CDealMgr::strViewAccLastTradeIDFutOpt = "F1";
    CComboBox* pAccounts = m_pView->GetAccountCombo();
    ASSERT_NE(m_pView->GetCurAccountData(), nullptr);
    // Sends the combo's own notification without changing the selection, so the handler stores the
    // account that is already current.
    m_pView->SendMessage(WM_COMMAND, MAKEWPARAM(VIEWTITLE_COMBO_ID, CBN_SELCHANGE), reinterpret_cast<LPARAM>(pAccounts->m_hWnd));
    EXPECT_EQ(CDealMgr::strViewAccLastTradeID, m_pView->GetCurAccountData()->m_strID);
    EXPECT_EQ(CDealMgr::strViewAccLastTradeIDFutOpt, "F1") << "the futures views' stays";
    // Emptied again so that the next test doesn't start with this account.
    CDealMgr::strViewAccLastTradeID.Empty();
    CDealMgr::strViewAccLastTradeIDFutOpt.Empty();
}

TEST_F(ViewRAVStockHoldingTest, AQuantityClickPrefillsTheOrderOfItsKind)
{
    // Where each kind starts in m_anExt; adding a MUT_HOLD_ slot gives the index.
    const int C = MUT_HOLD_CASH, O = MUT_HOLD_ODD, M = MUT_HOLD_MARGIN, S = MUT_HOLD_SHORT;
    struct {
        const char* name;
        COrder row;
        int nColumn;
        // Decides whether today's filled buys count as available. For 5000 held, 2000 bought and
        // 6000 in sell orders, TRUE gives 5000 + 2000 - 6000 = 1000; FALSE gives 5000 - 6000 =
        // -1000, which becomes 0.
        BOOL bDayTrade;
        // 11 for the odd lot case and 0 for the others.
        int nTradeType;
        // Previous balances keep their kind's condition, 5 for margin and 6 for short. The day's
        // trades take the opposite one: margin bought sells with 6, short sold buys with 5.
        int nCondition;
        // The short columns prefill a buy; the others, even the symbol column, a sell.
        char cSide;
        // In shares, after opposing orders are taken off. Margin and short drop to whole lots:
        // 3500 - 1000 = 2500 gives 2000, and 2500 - 400 = 2100 gives 2000. Odd lots stay exact at
        // 350.
        int nQuantity;
    } cases[] = {
        { "available 1000 with the mark", Holding({ { C + MUT_HOLD_PREV, 5000 }, { C + MUT_HOLD_BF, 2000 }, { C + MUT_HOLD_SO, 6000 } }),
            RAVHOLD_COL_CASH_PREV, TRUE, 0, 0, 'S', 1000 },
        { "negative without the mark", Holding({ { C + MUT_HOLD_PREV, 5000 }, { C + MUT_HOLD_BF, 2000 }, { C + MUT_HOLD_SO, 6000 } }),
            RAVHOLD_COL_CASH_PREV, FALSE, 0, 0, 'S', 0 },
        { "odd lots in shares", Holding({ { O + MUT_HOLD_PREV, 350 } }), RAVHOLD_COL_ODD_PREV, FALSE, 11, 0, 'S', 350 },
        { "margin less its sells", Holding({ { M + MUT_HOLD_PREV, 3500 }, { M + MUT_HOLD_SO, 1000 } }),
            RAVHOLD_COL_MARGIN_PREV, FALSE, 0, 5, 'S', 2000 },
        { "margin bought over short", Holding({ { M + MUT_HOLD_BF, 3000 }, { S + MUT_HOLD_SO, 1000 } }),
            RAVHOLD_COL_MARGIN_BF, FALSE, 0, 6, 'S', 2000 },
        { "short to cover", Holding({ { S + MUT_HOLD_PREV, 2500 }, { S + MUT_HOLD_BO, 400 } }),
            RAVHOLD_COL_SHORT_PREV, FALSE, 0, 6, 'B', 2000 },
        { "short sold over margin", Holding({ { S + MUT_HOLD_SF, 4000 }, { M + MUT_HOLD_BO, 1000 } }),
            RAVHOLD_COL_SHORT_SF, FALSE, 0, 5, 'B', 3000 },
        { "the symbol has no rule", Holding({ { C + MUT_HOLD_PREV, 5000 } }), RAVHOLD_COL_SYMBOL, FALSE, 0, 0, 'S', 0 },
        { "emerging lots in shares", Holding({ { C + MUT_HOLD_PREV, 2000 } }, 5), RAVHOLD_COL_CASH_PREV, FALSE, 0, 0, 'S', 2000 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A static function of the row and the column, so these cases need no login, window or
        // rows.
        COrder order = CViewRAVStockHolding::BuildClickOrder(c.row, c.nColumn, 7, c.bDayTrade);
        EXPECT_EQ(order.GetTradeType(), c.nTradeType);
        EXPECT_EQ(order.GetOrderType(), c.nCondition);
        EXPECT_EQ(order.GetSide(), c.cSide);
        EXPECT_EQ(order.GetQuantity(), c.nQuantity);
        // The price comes from the row's m_dPrice2, which Holding() sets to 600, even where the
        // quantity is 0.
        EXPECT_EQ(order.GetPrice(), 600);
    }
}

TEST_F(ViewRAVStockHoldingTest, LinksFollowTheHoldingAndEmptyAnswersLeaveNothing)
{
    const int M = MUT_HOLD_MARGIN, S = MUT_HOLD_SHORT;
    // Only the larger of margin bought and short sold gets a link: 3000 against 1000 links the
    // margin cell, the reverse links the short cell, and 2000 against 2000 links neither. The last
    // two fields are the link counts expected in those two columns.
    struct {
        int nMarginBF;
        int nShortSF;
        int nLinks19;
        int nLinks28;
    } links[] = { { 3000, 1000, 1, 0 }, { 1000, 3000, 0, 1 }, { 2000, 2000, 0, 0 } };
    for (const auto& l : links) {
        CRAVStockHoldingRec row(new COrder(Holding({ { M + MUT_HOLD_BF, l.nMarginBF }, { S + MUT_HOLD_SF, l.nShortSF } })), FALSE);
        EXPECT_EQ(row.GetItem(RAVHOLD_COL_MARGIN_BF)->GetHyperlinksCount(), l.nLinks19);
        EXPECT_EQ(row.GetItem(RAVHOLD_COL_SHORT_SF)->GetHyperlinksCount(), l.nLinks28);
        // The order was made with new for this pass and is freed here, so the row's order must not
        // be read after this line.
        delete row.GetOrder();
    }
    // Holds shares but has no price yet, so its values must come out as 0.
    COrder unpriced = Holding({ { MUT_HOLD_CASH + MUT_HOLD_PREV, 1000 }, { M + MUT_HOLD_CUR, 2500 } });
    unpriced.m_dPrice2 = 0;
    EXPECT_EQ(CViewRAVStockHolding::GetCashValue(unpriced), 0);
    EXPECT_EQ(CViewRAVStockHolding::GetMarginValue(unpriced), 0);
    unpriced.m_dPrice2 = 10;
    // 2500 shares count as 2 lots: 2000 * 10 = 20000, where the full number would give 25000.
    EXPECT_EQ(CViewRAVStockHolding::GetMarginValue(unpriced), 20000) << "the odd remainder is dropped";

    // There is no login in this test; the rows come from the answers handed to FillRows().
    CreateView();
    CTSPtr<CGivenHoldings> holdings = CTSPtr<CGivenHoldings>::Adopt(new CGivenHoldings);
    // Of the three entries only the last brings a quantity. The first has none and the second
    // can't be read; neither gets a row, nor do they make FillRows() fail or stop it before the
    // third.
    holdings->Add("2330.TW", -1, 0);
    holdings->AddUnread();
    holdings->Add("2317.TW", MUT_HOLD_CASH + MUT_HOLD_PREV, 1000);
    ASSERT_TRUE(m_pView->FillRows(holdings.Get()));
    EXPECT_EQ(m_pView->GetReport()->GetRecords()->GetCount(), 1) << "a holding of no quantity has no row";
    EXPECT_NE(Row("2317.TW"), nullptr);

    // An empty answer still succeeds and replaces the earlier row. The totals become empty, not
    // four zeros.
    CTSPtr<CGivenHoldings> none = CTSPtr<CGivenHoldings>::Adopt(new CGivenHoldings);
    ASSERT_TRUE(m_pView->FillRows(none.Get()));
    EXPECT_EQ(m_pView->GetReport()->GetRecords()->GetCount(), 0);
    EXPECT_TRUE(m_pView->GetTotals().empty());
    // The list's visibility is checked after a layout pass. With no totals the list still exists,
    // but is empty and hidden.
    m_pView->UpdateLayout();
    ASSERT_NE(m_pView->GetTotalsList(), nullptr);
    EXPECT_EQ(m_pView->GetTotalsList()->GetItemCount(), 0);
    EXPECT_FALSE(m_pView->GetTotalsList()->IsWindowVisible());
}

// The export button takes its place 3 pixels from the right edge at every
// layout, and hides when the view is too narrow to keep it off the query
// button; the export writes the table's shown columns.
TEST_F(ViewRAVStockHoldingTest, TheExportButtonKeepsToTheRightOfTheTitleAndGivesWayToTheQueryButton)
{
    LogIn();
    CreateView();
    ASSERT_TRUE(WaitForRows(m_pView, 4));
    CWnd* pExport = m_pView->GetDlgItem(VIEWREPORT_EXPORT_ID);
    ASSERT_NE(pExport, nullptr);
    // Measures anew at each call, since the button moves with every layout. GetWindowRect gives
    // screen coordinates, which are turned into the view's own to compare with its client width.
    const auto placed = [&] {
        CRect rc;
        pExport->GetWindowRect(&rc);
        m_pView->ScreenToClient(&rc);
        return rc;
    };
    CRect rcClient;
    m_pView->GetClientRect(&rcClient);
    EXPECT_TRUE(pExport->IsWindowVisible());
    EXPECT_EQ(placed().Size(), CSize(26, 26));
    EXPECT_EQ(placed().right, rcClient.right - 3);

    // The view is laid out again within this call, so nothing is pumped before the check. The
    // right edge is expected at 900 - 3 = 897, which takes the client area to be as wide as the
    // window.
    m_pView->MoveWindow(0, 0, 900, 500);
    EXPECT_TRUE(pExport->IsWindowVisible());
    EXPECT_EQ(placed().right, 900 - 3);
    m_pView->MoveWindow(0, 0, 120, 500);
    EXPECT_FALSE(pExport->IsWindowVisible()) << "it would cover the query button";

    std::vector<int> columns;
    m_pView->GetExportColumns(columns);
    // Without this an empty list would pass the loop below unchecked.
    ASSERT_FALSE(columns.empty());
    for (int nColumn : columns)
        EXPECT_TRUE(m_pView->GetReport()->GetColumns()->Find(nColumn) != nullptr) << nColumn;
}

TEST_F(ViewRAVStockHoldingTest, TheShippedStockGroupShowsTheHoldingsAsItsFourthTab)
{
    LogIn();
    CMutView* pTradeView = OpenShippedTradeView("ZulHoldingTabTest");
    ASSERT_NE(pTradeView, nullptr);
    // Tabs count from 0, so 3 is the fourth.
    pTradeView->SelectTab(3);
    // FromHandlePermanent returns only an object already attached to the handle, never a temporary
    // wrapper, so the cast sees the view's real class. A null result stays null through the cast
    // and fails the ASSERT.
    m_pView = dynamic_cast<CViewRAVStockHolding*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd()));
    ASSERT_NE(m_pView, nullptr) << "即時庫存 is made by its class name";
    ASSERT_TRUE(WaitForRows(m_pView, 4));
    // Paints the filled rows at once, so that the picture saved next shows them.
    m_pView->UpdateWindow();
    SaveWindowPng(pTradeView->GetSafeHwnd(), "trade/holdings");
    // This view is a child of the trade view and goes down with it. Cleared first so that
    // TearDown() doesn't destroy it a second time.
    m_pView = nullptr;
    pTradeView->DestroyWindow();
}

}
