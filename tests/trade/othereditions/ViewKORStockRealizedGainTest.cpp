// The trade workspace's 已實現損益 over the brokerage test service's book:
// reached from the shipped 帳務 tabs, the seeded round trip of 2317 with
// its totals row, the filters over the held answer, the account check,
// and a cost corrected through the dialog that changes the gain by what
// the new cost takes off it.
#include "trade/othereditions/ViewKORStockRealizedGain.h"

#include "outside/muCommon/muCommon.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/test/desktop/DialogRun.h"
#include "tests/trade/editions/OrderDeskFixture.h"
#include "tests/trade/queryviews/QueryListDriving.h"
#include "trade/othereditions/GainsAvgCostDlg.h"
#include "trade/othereditions/KORStockRealizedGainsReportRec.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

namespace {

const int kGainsPlace = 5;

// The defaults make a row with no gain and no corrected cost. The rate is fixed at a positive
// "1.5", so a caller who passes a negative net gets a loss whose rate has the opposite sign.
NamedQueryRow Fields(const char* pszMarket, const char* pszOT, const char* pszNet = "0", const char* pszModified = "")
{
    NamedQueryRow fields(KORGF_FIELDS);
    fields[KORGF_TDATE] = "20261223";
    fields[KORGF_STOCKID] = "2317.TW";
    fields[KORGF_STOCKNAME] = "鴻海";
    fields[KORGF_MARKET] = pszMarket;
    fields[KORGF_OT] = pszOT;
    fields[KORGF_BS] = "S";
    fields[KORGF_NET] = pszNet;
    fields[KORGF_RETIO] = "1.5";
    fields[KORGF_MODIFYCOST] = pszModified;
    return fields;
}

class ViewKORStockRealizedGainTest : public COrderDeskTest { };

}

TEST(KORStockRealizedGainFilters, MarketAndCreditKindEntriesNarrowTheRows)
{
    // nMarket and nKind are combo box positions, not codes. The two treat a missing selection
    // differently: CB_ERR as market lets every market through, while CB_ERR as kind lets nothing
    // through.
    struct Case {
        const char* pszMarket;
        const char* pszOT;
        int nMarket;
        int nKind;
        BOOL bPasses;
    } const cases[] = {
        { "T", "1", 0, 0, TRUE },       // all and all
        { "E", "1", 0, 0, TRUE },       // the emerging market passes under all
        { "E", "1", 1, 0, FALSE },
        { "E", "1", 3, 0, TRUE },
        { "O", "1", 2, 0, TRUE },
        { "T", "1", CB_ERR, 0, TRUE },  // no market chosen: every market
        { "T", "1", 0, CB_ERR, FALSE }, // no kind chosen: nothing
        { "T", "1", 0, 1, TRUE },       // cash
        { "T", "2", 0, 1, FALSE },
        { "T", "4", 0, 2, TRUE },       // a margin kind
        { "T", "5", 0, 3, TRUE },       // a short kind
        { "T", "10", 0, 4, TRUE },
        { "T", "16", 0, 5, TRUE },      // entry 5 is request type 15
        { "T", "15", 0, 5, FALSE },
        { "T", "x", 0, 1, TRUE },       // an unreadable code is cash
    };
    // "16" passes entry 5 and "15" does not: for this entry the code in the field is one above the
    // request type it stands for.
    for (const Case& c : cases)
        EXPECT_EQ(CViewKORStockRealizedGain::PassesFilters(Fields(c.pszMarket, c.pszOT), c.nMarket, c.nKind), c.bPasses)
            << c.pszMarket << " " << c.pszOT << " " << c.nMarket << " " << c.nKind;
}

TEST(KORStockRealizedGainRows, ALossColoursNetAndRateAndTheTotalsRateNeedsACost)
{
    // The record is built from the row's address, so the row is a named local that outlives it.
    const NamedQueryRow loss = Fields("T", "1", "-120", "0");
    CKORStockRealizedGainsReportRec row(&loss);
    EXPECT_EQ(row.GetItem(KORRG_NET)->GetTextColor(), GetColor(0));
    // The rate takes its colour from the sign of the net, not from its own: here it is 1.5 while
    // the net is -120.
    EXPECT_EQ(row.GetItem(KORRG_RATE)->GetTextColor(), GetColor(0)) << "a positive rate of a loss too";
    // A corrected cost of "0" counts as none and shows dashes, while "1200" below is shown with
    // its separator.
    EXPECT_EQ(row.GetItem(KORRG_MODIFYCOST)->GetCaption(nullptr), CString("--"));
    const NamedQueryRow corrected = Fields("T", "1", "5", "1200");
    EXPECT_EQ(CKORStockRealizedGainsReportRec(&corrected).GetItem(KORRG_MODIFYCOST)->GetCaption(nullptr), CString("1,200"));

    // The totals' rate is net over cost in percent: -50 / 200 gives "-25.00". A cost of zero or
    // less leaves the rate empty and uncoloured, though a negative net is still coloured in its
    // own cell, as in the first case.
    struct Case {
        double dCost;
        double dNet;
        const char* pszRate;
        BOOL bColoured;
    } const totals[] = { { 0, -50, "", FALSE }, { -10, 5, "", FALSE }, { 200, -50, "-25.00", TRUE }, { 200, 50, "25.00", FALSE } };
    for (const Case& c : totals) {
        KORGainsTotals sums;
        sums.dCost = c.dCost;
        sums.dNet = c.dNet;
        CKORStockRealizedGainsReportRec total(sums);
        EXPECT_EQ(total.GetItem(KORRG_RATE)->GetCaption(nullptr), CString(c.pszRate)) << c.dCost;
        EXPECT_EQ(total.GetItem(KORRG_RATE)->GetTextColor() == GetColor(0), c.bColoured) << c.dCost;
        EXPECT_EQ(total.GetItem(KORRG_NET)->GetTextColor() == GetColor(0), c.dNet < 0) << c.dCost;
    }
}

TEST(GainsAvgCostDlgPrice, TheBoundsAreExactCents)
{
    EXPECT_EQ(CAvgCostDlg::ParsePrice("0"), 0);
    // Prices come back as whole cents, so 999999.99 becomes 99999999, and blanks around the number
    // are ignored.
    EXPECT_EQ(CAvgCostDlg::ParsePrice(" 999999.99 "), 99999999);
    // "999999.991" would fall back inside the bound if it were rounded to cents, so the third
    // decimal has to be refused. "1e3" is a number to atof but not to this parser.
    for (const char* pszText : { "-0.01", "999999.991", "1000000", "", "1e3", "12.3.4" })
        EXPECT_FALSE(CAvgCostDlg::ParsePrice(pszText).has_value()) << pszText;
}

TEST_F(ViewKORStockRealizedGainTest, TheRoundTripListsWithTotalsAndACostChangeMovesTheGain)
{
    CMutView* pTradeView = OpenShippedTradeView("ZulKORGainsTabTest");
    ASSERT_NE(pTradeView, nullptr);
    auto* pView = ShowAccountsPage<CViewKORStockRealizedGain>(pTradeView, kGainsPlace);
    ASSERT_NE(pView, nullptr) << "已實現損益 from the shipped layout";
    EXPECT_EQ(pView->GetMarketCombo().GetCount(), 3) << "no emerging market on this trade bar";
    EXPECT_EQ(pView->GetKindCombo().GetCount(), 6);

    QueryHistorySpan(pView, 20261201, 20261228);
    CMutReportCtrl* pReport = pView->GetReport();
    ASSERT_TRUE(WaitForRows(pReport, 2)) << "the sale of 2317 and the totals row";
    EXPECT_NE(RecordCaption(pReport, 0, KORRG_SYMBOL).Find("2317"), -1);
    EXPECT_EQ(RecordCaption(pReport, 0, KORRG_MARKET), CStrUtil::LoadResourceString(61237));
    EXPECT_EQ(RecordCaption(pReport, 0, KORRG_MODIFYCOST), "--") << "no cost set yet";
    EXPECT_EQ(RecordCaption(pReport, 1, KORRG_SIDE), CStrUtil::LoadResourceString(61109));
    EXPECT_EQ(RecordCaption(pReport, 1, KORRG_NET), RecordCaption(pReport, 0, KORRG_NET)) << "one trade: its own total";
    // Net and quantity are kept now, since the cost correction later changes this row. A quantity
    // of zero would make the expected new cost zero and the comparison empty, hence the check
    // below.
    const double dNet = CaptionNumber(RecordCaption(pReport, 0, KORRG_NET));
    const double dQty = CaptionNumber(RecordCaption(pReport, 0, KORRG_QTY));
    ASSERT_GT(dQty, 0);
    pView->UpdateWindow();
    SaveWindowPng(pTradeView->GetSafeHwnd(), "trade/kor-gains");

    pView->GetMarketCombo().SetCurSel(2);
    pView->SendMessage(WM_COMMAND, MAKEWPARAM(MARKETCREDIT_MARKET_ID, CBN_SELCHANGE), 0);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 1) << "not over the counter: the totals row alone";
    // With every trade filtered out the summed cost is 0, and the rule for a totals row without
    // cost leaves the rate blank.
    EXPECT_EQ(RecordCaption(pReport, 0, KORRG_RATE), "") << "no cost: no rate";
    pView->GetMarketCombo().SetCurSel(0);
    pView->SendMessage(WM_COMMAND, MAKEWPARAM(MARKETCREDIT_MARKET_ID, CBN_SELCHANGE), 0);
    ASSERT_EQ(pReport->GetRecords()->GetCount(), 2);

    // A price the service takes: the sale's cost is that price's, and the
    // gain moves by the difference.
    zultest::CDialogRun run;
    // The dialog is modal and holds up the first callable until it closes, so the typing and the
    // click are done by the second one, which gets the dialog's window.
    const INT_PTR nEnd = run.Run([&] { return pView->OpenCostDialog(pReport->GetRows()->GetAt(0)); },
        [](HWND hDlg) {
            ::SetWindowText(::GetDlgItem(hDlg, AVGCOST_PRICE_ID), "50.5");
            ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(AVGCOST_OK_ID, BN_CLICKED), 0);
        });
    EXPECT_EQ(nEnd, IDOK);
    EXPECT_TRUE(run.m_boxes.empty());
    // Needed for the expected gain: net is proceeds less cost, so replacing a cost of 50000 by
    // 50500 lowers it by 500.
    const double dOldCost = CaptionNumber(RecordCaption(pReport, 0, KORRG_COST));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The refreshed answer only arrives while messages are pumped. A timeout does not fail here
    // but at the next expectation, because CaptionNumber reads "--" as 0.
    while (RecordCaption(pReport, 0, KORRG_MODIFYCOST) == "--" && std::chrono::steady_clock::now() < deadline) {
        PumpUntilIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The service drops the fraction of the cost: 3 shares at 50.5 make 151.5 and would be stored
    // as 151.
    const double dNewCost = std::floor(50.5 * dQty);
    EXPECT_DOUBLE_EQ(CaptionNumber(RecordCaption(pReport, 0, KORRG_MODIFYCOST)), dNewCost) << "asked again after the change";
    EXPECT_DOUBLE_EQ(CaptionNumber(RecordCaption(pReport, 0, KORRG_NET)), dNet + dOldCost - dNewCost);

    // Out of bounds: told, and the dialog stays open until cancelled.
    zultest::CDialogRun bounds;
    // A refused price leaves the dialog open, so the driver has to press cancel as well; without
    // that the modal loop would not end. IDCANCEL therefore comes from the second click.
    EXPECT_EQ(bounds.Run([&] { return pView->OpenCostDialog(pReport->GetRows()->GetAt(0)); },
                  [](HWND hDlg) {
                      ::SetWindowText(::GetDlgItem(hDlg, AVGCOST_PRICE_ID), "999999.991");
                      ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(AVGCOST_OK_ID, BN_CLICKED), 0);
                      ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(AVGCOST_CANCEL_ID, BN_CLICKED), 0);
                  }),
        IDCANCEL);
    // Asserted rather than expected, because the next line indexes the first box.
    ASSERT_EQ(bounds.m_boxes.size(), 1u);
    EXPECT_NE(bounds.m_boxes[0].Find("999999.99"), -1);

    // Another account chosen: no trades of the asked one under it.
    SelectHistoryAccount(pView, -1);
    PumpUntilIdle();
    // The answer is not asked for again; its rows are hidden because they belong to an account
    // that is no longer selected.
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 1) << "the totals row alone";
    pTradeView->DestroyWindow();
}

TEST_F(ViewKORStockRealizedGainTest, AChangeTheServiceRefusesIsToldAndNoSuccess)
{
    CMutView* pTradeView = OpenShippedTradeView("ZulKORGainsRefusalTest");
    ASSERT_NE(pTradeView, nullptr);
    auto* pView = ShowAccountsPage<CViewKORStockRealizedGain>(pTradeView, kGainsPlace);
    ASSERT_NE(pView, nullptr);
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    ZKP_ACCOUNT_INFO account {};
    // The dialog is made directly here instead of through OpenCostDialog, so the test fills the
    // account itself. The && keeps object.Get() from being used when there is no object.
    ASSERT_TRUE(object && pView->FillRequestAccount(object.Get(), account));
    // No sale of 2317 on that day: the service refuses the change.
    NamedQueryRow fields = Fields("T", "1");
    fields[KORGF_TDATE] = "20261201";
    // The dialog gets a row the report never listed, which is how a request for a sale that does
    // not exist can be sent at all.
    CGainsAvgCostDlg dialog(pView, fields, account);
    zultest::CDialogRun run;
    // 12.5 is within the price bounds, so the dialog's own check lets it through and the refusal
    // comes from the service. The dialog then closes by itself with IDCANCEL, although OK was
    // clicked and cancel was not.
    EXPECT_EQ(run.Run([&] { return muDoModal(&dialog); },
                  [](HWND hDlg) {
                      ::SetWindowText(::GetDlgItem(hDlg, AVGCOST_PRICE_ID), "12.5");
                      ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(AVGCOST_OK_ID, BN_CLICKED), 0);
                  }),
        IDCANCEL);
    // Exactly one box: the refusal, with no success message beside it.
    ASSERT_EQ(run.m_boxes.size(), 1u);
    EXPECT_NE(run.m_boxes[0].Find("E101"), -1) << "the service's code";
    pTradeView->DestroyWindow();
}
