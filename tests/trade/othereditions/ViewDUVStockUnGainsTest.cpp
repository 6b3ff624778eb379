// The trade workspace's 未實現損益 of the DUV service over the brokerage test
// service's book: reached from the shipped 帳務 tabs, the positions with the
// service's numbers and a totals row, the filters over the held answer,
// the 明細 of a position with its buys, and a buy's cost changed through
// the cost dialog, which moves the position's gain by what the test
// computes and has the view ask again.
#include "trade/othereditions/ViewDUVStockUnGains.h"

#include "outside/muTrade/Order.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/test/desktop/DialogRun.h"
#include "tests/trade/editions/OrderDeskFixture.h"
#include "tests/trade/queryviews/QueryListDriving.h"
#include "trade/othereditions/AvgCostDlg.h"
#include "trade/othereditions/UnGainsAvgCostDlg.h"
#include "trade/othereditions/ViewDUVStockUnGainsDetail.h"
#include "platform/kit/XTPReportColumn.h"
#include "platform/kit/XTPReportColumns.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace {

// The place of the page among the shipped 帳務 tabs, as ShowAccountsPage takes it.
const int kUnGainsPlace = 4;

// Makes a position record of full length with four fields set and the rest blank, enough for the
// filter and order tests to run without a service.
NamedQueryRow Position(const char* pszStock, const char* pszMarket, const char* pszOT)
{
    NamedQueryRow fields(DUVUF_FIELDS);
    fields[DUVUF_STOCKID] = pszStock;
    fields[DUVUF_MARKET] = pszMarket;
    fields[DUVUF_OT] = pszOT;
    fields[DUVUF_MARKETPRICE] = "101.5";
    return fields;
}

// The row of the grid whose symbol cell names strSymbol; -1 when none does.
int RowOf(CXTPReportControl* pReport, const char* pszSymbol, int nItem)
{
    // The first row containing the text wins, and the totals row is searched too. "2330" also
    // finds a cell that says more than the bare symbol.
    for (int i = 0; i < pReport->GetRecords()->GetCount(); ++i)
        if (RecordCaption(pReport, i, nItem).Find(pszSymbol) != -1)
            return i;
    return -1;
}

class ViewDUVStockUnGainsTest : public COrderDeskTest { };

}

TEST(DUVStockUnGainsFilters, SymbolInAnyCaseAndTheKindEntryNarrowThePositions)
{
    // Market and kind treat a missing choice in opposite ways: CB_ERR lets each position through
    // as a market but none as a kind. Entry 0 means all for both. Otherwise the kind entry must
    // match the position's, so "2" passes entry 2 and fails entry 1. The market field is "T"
    // throughout, which entry 2 does not accept.
    struct Case {
        const char* pszStock;
        const char* pszOT;
        int nMarket;
        int nKind;
        const char* pszSymbol;
        BOOL bPasses;
    } const cases[] = {
        { "2330.TW", "1", 0, 0, "", TRUE },
        { "2330.TW", "1", 0, 0, "2330", TRUE },
        { "ABC.TW", "1", 0, 0, "abc", TRUE },       // another letter case
        { "2330.TW", "1", 0, 0, "2317", FALSE },
        { "2330.TW", "1", CB_ERR, 0, "", TRUE },    // no market chosen: all
        { "2330.TW", "1", 0, CB_ERR, "", FALSE },   // no kind chosen: none
        { "2330.TW", "2", 0, 2, "", TRUE },
        { "2330.TW", "2", 0, 1, "", FALSE },
        { "2330.TW", "1", 2, 0, "", FALSE },
    };
    for (const Case& c : cases)
        EXPECT_EQ(CViewDUVStockUnGains::PassesFilters(Position(c.pszStock, "T", c.pszOT), c.nMarket, c.nKind, c.pszSymbol), c.bPasses)
            << c.pszStock << " " << c.pszOT << " " << c.nMarket << " " << c.nKind << " " << c.pszSymbol;
}

TEST(DUVStockUnGainsOrders, AnOrderOfTheListedMarketsIsAStockOrderAndAnyOtherAnEmergingOne)
{
    // One order serves both calls, so the second also shows that PrepareOrder overwrites the
    // product kind and trade type left by the first.
    COrder order;
    CViewDUVStockUnGains::PrepareOrder(Position("2330.TW", "T", "2"), order);
    EXPECT_EQ(order.GetProductKind(), 0);
    EXPECT_EQ(order.GetTradeType(), 0);
    EXPECT_DOUBLE_EQ(order.GetPrice(), 101.5);
    // The position is of kind 2, yet the order gets the type converted from 1: the kind held is
    // not carried over into the new order.
    EXPECT_EQ(order.GetOrderType(), COrderUtil::ConvertZKP_OT(1));
    CViewDUVStockUnGains::PrepareOrder(Position("6488", "X", "1"), order);
    EXPECT_EQ(order.GetProductKind(), 5);
    EXPECT_EQ(order.GetTradeType(), 9);
}

TEST(DUVStockUnGainsCost, TheChangeCarriesTheBuysKeysAndLeavesAnUnknownKindOut)
{
    // The trade date is left blank and the kind is one the dialog does not know, to show what is
    // sent in place of each.
    NamedQueryRow buy(DUVDF_FIELDS);
    buy[DUVDF_STOCKID] = "2330.TW";
    buy[DUVDF_OT] = "10";
    buy[DUVDF_ORDERNO] = "H0007";
    buy[DUVDF_PRICE] = "500.00";
    CTSPtr<ITSParam> param;
    ASSERT_NE(ZKPCreateTSParam(&param), 0);
    ASSERT_TRUE(CUnGainsAvgCostDlg::FillUnGainsParams(param.Get(), buy, "480.5"));
    // The count stays at six although the kind is blank. The parameters are read by position, so
    // an omitted one would shift the order number and the cost after it.
    EXPECT_EQ(param->GetCount(), 6);
    EXPECT_EQ(param->GetString(1), CString("00000000")) << "no trade date";
    EXPECT_EQ(param->GetString(2), CString()) << "a kind outside cash, margin and short";
    EXPECT_EQ(param->GetString(3), CString("H0007"));
    EXPECT_EQ(param->GetString(5), CString("480.5"));
}

TEST_F(ViewDUVStockUnGainsTest, PositionsListWithTotalsAndABuysCostChangeMovesTheGain)
{
    // The buy goes in before the view asks, so that it is already part of the position and shows
    // up in the detail as today's.
    SendBuy();
    CMutView* pTradeView = OpenShippedTradeView("ZulDUVUnGainsTabTest");
    ASSERT_NE(pTradeView, nullptr);
    auto* pView = ShowAccountsPage<CViewDUVStockUnGains>(pTradeView, kUnGainsPlace);
    ASSERT_NE(pView, nullptr) << "未實現損益 from the shipped layout";
    pView->SendMessage(WM_COMMAND, MAKEWPARAM(VIEWTITLE_QUERY_ID, BN_CLICKED), 0);
    CMutReportCtrl* pReport = pView->GetReport();
    // One deadline is shared by every wait of this test, including those inside the dialogs, so
    // ten seconds must cover them all together.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is tested before the clock and once more on return, so a wait begun after the
    // deadline still succeeds if its condition already holds.
    auto pumpUntil = [&](const std::function<bool()>& done) {
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            PumpUntilIdle();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    };
    // More than one row, since the totals row comes last and at least one position must stand
    // above it.
    ASSERT_TRUE(pumpUntil([&] { return pReport->GetRecords()->GetCount() > 1; }));
    const int nRows = pReport->GetRecords()->GetCount();
    const int nRow = RowOf(pReport, "2330", DUVUG_SYMBOL);
    ASSERT_GE(nRow, 0) << "the position of 2330";
    EXPECT_EQ(RecordCaption(pReport, nRows - 1, DUVUG_MARKETPRICE), CStrUtil::LoadResourceString(61109));
    double dNet = 0;
    // Stops short of the last row, which would otherwise add the total to itself.
    for (int i = 0; i + 1 < nRows; ++i)
        dNet += CaptionNumber(RecordCaption(pReport, i, DUVUG_NET));
    EXPECT_DOUBLE_EQ(CaptionNumber(RecordCaption(pReport, nRows - 1, DUVUG_NET)), dNet);
    // The service's gain is net of the sale's fee and tax, and says so beside
    // the 未實現損益明細's gain before them.
    EXPECT_NEAR(CaptionNumber(RecordCaption(pReport, nRow, DUVUG_NET)),
        CaptionNumber(RecordCaption(pReport, nRow, DUVUG_INCOME)) - CaptionNumber(RecordCaption(pReport, nRow, DUVUG_AMT)), 1);
    // The income is what a sale would bring after fee and tax, so it must lie below the market
    // amount.
    EXPECT_LT(CaptionNumber(RecordCaption(pReport, nRow, DUVUG_INCOME)),
        CaptionNumber(RecordCaption(pReport, nRow, DUVUG_MARKETAMT)));
    EXPECT_EQ(CString(pReport->GetColumns()->Find(DUVUG_NET)->GetCaption()), "淨損益");
    pView->UpdateWindow();
    SaveWindowPng(pTradeView->GetSafeHwnd(), "trade/duv-ungains");

    // SetCurSel does not notify the parent window, so the CBN_SELCHANGE is sent by hand. The
    // checks follow without pumping, which means the filter works on the answer already held and
    // asks nothing.
    pView->GetKindCombo().SetCurSel(3);
    pView->SendMessage(WM_COMMAND, MAKEWPARAM(MARKETCREDIT_KIND_ID, CBN_SELCHANGE), 0);
    EXPECT_EQ(RowOf(pReport, "2330", DUVUG_SYMBOL), -1) << "a cash position is no short one";
    pView->GetKindCombo().SetCurSel(0);
    pView->SendMessage(WM_COMMAND, MAKEWPARAM(MARKETCREDIT_KIND_ID, CBN_SELCHANGE), 0);
    // The full list must be back before going on, because nRow is used again below as an index
    // into it.
    ASSERT_EQ(pReport->GetRecords()->GetCount(), nRows);

    // The buys behind 2330 in the detail; one buy's cost changed there.
    const double dPositionNet = CaptionNumber(RecordCaption(pReport, nRow, DUVUG_NET));
    double dOldAmt = 0;
    double dQty = 0;
    // The handlers take the dialogs in the order they come up: the detail, the cost dialog opened
    // from it, then the detail again once the cost is changed.
    zultest::CDialogRun run;
    const INT_PTR nEnd = run.Run([&] { return pView->OnRowCommand(pReport->GetRows()->GetAt(nRow), DUVUG_DETAIL_LINK_ID); },
        std::vector<std::function<void(HWND)>> {
            [&](HWND hDlg) {
                // FromHandlePermanent gives null for a window without a lasting object, so the
                // cast yields either the real dialog or null, never a temporary wrapper.
                auto* pDetail = dynamic_cast<CViewDUVStockUnGainsDetail*>(CWnd::FromHandlePermanent(hDlg));
                ASSERT_NE(pDetail, nullptr);
                CMutReportCtrl* pBuys = pDetail->GetReport();
                // The detail asks for its buys on opening, so its rows count for nothing until
                // that question is answered.
                ASSERT_TRUE(pumpUntil([&] { return !pDetail->IsPending(); }));
                ASSERT_GE(pBuys->GetRecords()->GetCount(), 3) << "the seeded buy, today's and the totals row";
                // Asked twice, the first question is dropped and only one answer fills the rows.
                const int nBuys = pBuys->GetRecords()->GetCount();
                ASSERT_TRUE(pDetail->Query());
                ASSERT_TRUE(pDetail->Query());
                EXPECT_TRUE(pDetail->IsPending());
                ASSERT_TRUE(pumpUntil([&] { return !pDetail->IsPending(); }));
                // Gives a late answer to the dropped question the chance to arrive; if it were
                // still taken, the row count would differ below.
                PumpUntilIdle();
                EXPECT_EQ(pBuys->GetRecords()->GetCount(), nBuys);
                SaveWindowPng(hDlg, "trade/duv-ungains-detail");
                // Amount and quantity of the first buy are noted before its cost changes, as the
                // expected move of the gain is computed from them.
                dOldAmt = CaptionNumber(RecordCaption(pBuys, 0, DUVD_AMT));
                dQty = CaptionNumber(RecordCaption(pBuys, 0, DUVD_QTY));
                pDetail->OpenCostDialog(pBuys->GetRows()->GetAt(0));
            },
            [](HWND hCost) {
                ::SetWindowText(::GetDlgItem(hCost, AVGCOST_PRICE_ID), "100.25");
                ::SendMessage(hCost, WM_COMMAND, MAKEWPARAM(AVGCOST_OK_ID, BN_CLICKED), 0);
            },
            [&](HWND hDlg) {
                auto* pDetail = dynamic_cast<CViewDUVStockUnGainsDetail*>(CWnd::FromHandlePermanent(hDlg));
                ASSERT_NE(pDetail, nullptr);
                EXPECT_TRUE(pDetail->IsChanged());
                ASSERT_TRUE(pumpUntil([&] { return !pDetail->IsPending(); }));
                EXPECT_EQ(CaptionNumber(RecordCaption(pDetail->GetReport(), 0, DUVD_MODIFYCOST)), 100.25) << "asked again";
                ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(DUVUNGAINSDETAIL_CLOSE_ID, BN_CLICKED), 0);
            } });
    EXPECT_EQ(nEnd, IDOK) << "closed after a change the service took";
    EXPECT_TRUE(run.m_boxes.empty());
    // The new amount is cut to whole units: 1000 shares at 100.25 make 100250, while 3 shares make
    // 300.75 and count as 300.
    const double dNewAmt = std::floor(100.25 * dQty);
    ASSERT_TRUE(pumpUntil([&] {
        // The row is looked up afresh each time, because the list is refilled and may for a moment
        // hold no such position.
        const int nAgain = RowOf(pReport, "2330", DUVUG_SYMBOL);
        return nAgain >= 0 && CaptionNumber(RecordCaption(pReport, nAgain, DUVUG_NET)) != dPositionNet;
    })) << "the view asked again";
    const int nAgain = RowOf(pReport, "2330", DUVUG_SYMBOL);
    // A lower cost raises the gain by the same amount. Were the buy 1000 shares for 500000, the
    // new cost of 100250 would lift the net by 399750.
    EXPECT_NEAR(CaptionNumber(RecordCaption(pReport, nAgain, DUVUG_NET)), dPositionNet + dOldAmt - dNewAmt, 1.0)
        << "the gain moves by the cost taken off (the position's cost is floored once)";
    pTradeView->DestroyWindow();
}
