// The trade workspace's 維持率試算 over the brokerage test service's book:
// the row's texts from either answer, the amount sent with two decimals,
// the dialogs' starting amounts, and the shipped tab asking the account's
// ratio and then a withdrawal trial.
#include "trade/othereditions/ViewDUVStockTransPress.h"

#include "brokersim/BrokerSimCredit.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muCommon/muCommon.h"
#include "platform/test/desktop/DialogRun.h"
#include "tests/trade/editions/OrderDeskFixture.h"
#include "tests/trade/queryviews/QueryListDriving.h"
#include "trade/othereditions/MarginCheckChoiceDlg.h"
#include "trade/queryviews/OrderStateFilter.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

// Both tests on the shipped layout pass this place to ShowAccountsPage and assert that the view
// comes back, so moving the page within the tabs means changing this number.
const int kPressPlace = 7;

class ViewDUVStockTransPressTest : public COrderDeskTest { };

}

TEST(DUVStockTransPressRow, EachAnswerFillsItsTextsAndAmountsOfNoneStayEmpty)
{
    // The fields are read by position. Mode 0 uses the first as the ratio and ignores the rest, so
    // "1" and "2" leave no trace. Mode 1 puts the first in text 1, the second in text 5 and the
    // last two in texts 2 and 3 as whole numbers, so 2500.6 becomes 2501. Blank or unreadable
    // numbers count as 0.
    struct Case {
        int nMode;
        NamedQueryRow fields;
        const char* texts[5];
    } const cases[] = {
        { 0, { "152.3", "1", "2" }, { "152.30%", "", "", "", "" } },
        { 1, { "140", "150.5", "0", "2500.6" }, { "140.00%", "0", "2501", "", "150.50%" } },
        { 1, { "", "x", "", "" }, { "0.00%", "0", "0", "", "0.00%" } },
    };
    // The expected texts begin at slot 1 of the row, hence the i - 1 below. Slot 0 does not take
    // part in the comparison.
    for (const Case& c : cases) {
        CString texts[DUVPRESS_TEXTS];
        // Mode 0 has no amounts, so this leftover must be cleared by FillRowTexts itself, since a
        // row may be filled again after a trial.
        texts[2] = "stale";
        CViewDUVStockTransPress::FillRowTexts(c.nMode, &c.fields, texts);
        for (int i = 1; i < DUVPRESS_TEXTS; ++i)
            EXPECT_EQ(texts[i], CString(c.texts[i - 1])) << c.nMode << " " << i;
    }
    // With no record at all the ratio still reads 0.00%, but the amounts and the second ratio are
    // emptied. That differs from a record of blank fields, which gives "0" and "0.00%" in the last
    // case above.
    CString none[DUVPRESS_TEXTS] = { "A", "9%", "1", "2", "", "3%" };
    CViewDUVStockTransPress::FillRowTexts(1, nullptr, none);
    EXPECT_EQ(none[1], "0.00%");
    EXPECT_TRUE(none[2].IsEmpty() && none[3].IsEmpty() && none[5].IsEmpty());

    // An amount of 0 is an empty cell, not a zero; each judged by its own value.
    const CString texts[DUVPRESS_TEXTS] = { "A", "140.00%", "0", "2501", "", "150.50%" };
    // A text's slot is also its item's index in the row. Amounts are captioned with a thousands
    // separator, while ratios pass through as they are.
    CDUVStockTransPressRec row(texts);
    EXPECT_EQ(row.GetItem(2)->GetCaption(nullptr), "");
    EXPECT_EQ(row.GetItem(3)->GetCaption(nullptr), "2,501");
    EXPECT_EQ(row.GetItem(5)->GetCaption(nullptr), "150.50%");
}

TEST(DUVStockTransPressCheck, TheAmountGoesWithTwoDecimals)
{
    CTSPtr<ITSParam> param;
    ASSERT_TRUE(ZKPCreateTSParam(&param) != 0 && param);
    // The kind goes first as plain text and the amount second, always padded to two decimals:
    // 1234.5 is sent as 1234.50.
    ASSERT_TRUE(CViewDUVStockTransPress::FillCheckParams(param.Get(), 2, 1234.5));
    EXPECT_EQ(param->GetCount(), 2);
    EXPECT_EQ(param->GetString(0), "2");
    EXPECT_EQ(param->GetString(1), "1234.50");
}

TEST(DUVStockTransPressOrders, AReportedOrderIsKeptByItsProductAndState)
{
    // The order stays the same through all the cases, so a different outcome can come from nothing
    // but the product and state chosen.
    COrder order;
    order.SetTradeType(0);
    order.SetQuantity(1000);
    order.m_nResult = 1;
    // An order of trade type 0 passes products 4 and 0 but not 2. With result 1 it counts as open,
    // so the refused state drops it even where the product fits.
    const struct {
        int nProduct;
        int nState;
        BOOL bKept;
    } cases[] = { { 4, ORDERSTATE_ALL, TRUE }, { 0, ORDERSTATE_ALL, TRUE }, { 2, ORDERSTATE_ALL, FALSE },
        { 4, ORDERSTATE_OPEN, TRUE }, { 4, ORDERSTATE_REFUSED, FALSE } };
    for (const auto& c : cases)
        EXPECT_EQ(CViewDUVStockTransPress::PassesOrderFilters(order, c.nProduct, c.nState), c.bKept)
            << c.nProduct << " " << c.nState;
}

TEST_F(ViewDUVStockTransPressTest, AnOrderTheServerReportsIsFetchedAndKeptUnshown)
{
    CMutView* pTradeView = OpenShippedTradeView("ZulDUVPressOrdersTest");
    ASSERT_NE(pTradeView, nullptr);
    auto* pView = ShowAccountsPage<CViewDUVStockTransPress>(pTradeView, kPressPlace);
    ASSERT_NE(pView, nullptr);
    PumpUntilIdle();
    SendBuy(false);
    // The order is copied out, as its two ids are needed below. It has to follow SendBuy, because
    // back() needs a desk that holds an order.
    const CBrokerSimOrderDesk::Order placed = m_session.Sim().GetDeskOrders(kAccount).back();
    // The notice is built by hand at the record's own offsets. Starting from zeros leaves whatever
    // is not put below blank.
    std::vector<BYTE> notice(ZK_NOTIFY_RECORD_SIZE, 0);
    ZKPPutText(notice.data(), ZK_NOTIFY_TSID_OFFSET, ZK_NOTIFY_TSID_SIZE, DealMgr()->GetActServiceTSID());
    ZKPPutText(notice.data(), ZK_NOTIFY_ACCOUNT_OFFSET, ZK_NOTIFY_ACCOUNT_SIZE, kAccount);
    // The count has to agree with the ids that follow: one order, one id at the start of the id
    // list.
    ZKPPutInt(notice.data(), ZK_NOTIFY_ORDER_COUNT_OFFSET, 1);
    ZKPPutText(notice.data(), ZK_NOTIFY_ORDER_IDS_OFFSET, ZK_NOTIFY_ORDER_ID_SIZE, placed.strOID.c_str());
    // The same notice is handed over twice to show that an order already held is replaced and not
    // added again. Nothing is pumped before the checks, so the order must have been fetched by the
    // time the second call returns.
    ASSERT_TRUE(pView->OnOrderNotify(notice.data()));
    ASSERT_TRUE(pView->OnOrderNotify(notice.data()));
    ASSERT_EQ(pView->GetReportedOrders().size(), 1u) << "a newer report of the order takes its place";
    EXPECT_EQ(pView->GetReportedOrders()[0].GetOrderNo(), CString(placed.strOrderNo.c_str()));
    EXPECT_EQ(pView->GetReportedOrders()[0].GetSymbol(), "2330.TW");
    EXPECT_FALSE(pView->GetReportedOrders()[0].m_strAccountName.IsEmpty()) << "named as the account choice lists it";
    EXPECT_EQ(pView->GetReport()->GetRecords()->GetCount(), 0) << "the row shows no order";
    pTradeView->DestroyWindow();
}

TEST_F(ViewDUVStockTransPressTest, TheShippedTabShowsTheRatioAndAWithdrawalTrial)
{
    CMutView* pTradeView = OpenShippedTradeView("ZulDUVPressTabTest");
    ASSERT_NE(pTradeView, nullptr);
    auto* pView = ShowAccountsPage<CViewDUVStockTransPress>(pTradeView, kPressPlace);
    ASSERT_NE(pView, nullptr) << "維持率試算 from the shipped layout";
    CMutReportCtrl* pReport = pView->GetReport();
    EXPECT_FALSE(pReport->GetColumns()->Find(4)->IsVisible()) << "column 4 is never shown";

    pView->SendMessage(WM_COMMAND, MAKEWPARAM(VIEWTITLE_QUERY_ID, BN_CLICKED), 0);
    ASSERT_TRUE(WaitForRows(pReport, 1));
    // Kept as text, to be compared with the ratio after the trial and again after the second plain
    // query.
    const CString strRatio = RecordCaption(pReport, 0, 1);
    // The expected ratio is worked out here from the same fills and market that the service holds,
    // then formatted like the cell, so the two can be compared as text.
    const CBrokerSimCredit booked(m_session.Sim().Book().GetFills(kAccount), m_session.Sim().Market());
    CString strBooked;
    strBooked.Format("%.2f%%", booked.GetFigures().Ratio());
    EXPECT_EQ(strRatio, strBooked) << "the book's margin and short positions, as every credit page tells them";
    EXPECT_EQ(RecordCaption(pReport, 0, 5), "") << "no trial yet";

    // The first dialog starts at 0 with six decimals, the second at 0.
    for (const bool bChoice : { false, true }) {
        zultest::CDialogRun run;
        CString strStart;
        run.Run([&] {
            // Both dialogs are constructed in each round, but just the one picked by bChoice is
            // run.
            CMarginCheckChoiceDlg choice(pView);
            CMarginCheckAmountDlg amount(pView);
            return muDoModal(bChoice ? static_cast<CDialog*>(&choice) : &amount);
        },
            [&](HWND hDlg) {
                // The starting amount has to be read before the cancel below, which ends the
                // dialog.
                char szText[32] = {};
                ::GetWindowText(::GetDlgItem(hDlg, MARGINCHECK_AMOUNT_ID), szText, sizeof szText);
                strStart = szText;
                ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            });
        EXPECT_EQ(strStart, bChoice ? "0" : "0.000000");
    }

    // StartCheck returns before the answer is in. Text 5 is filled by a trial's answer and was
    // empty until now, so the loop below takes its first content as the sign of arrival.
    ASSERT_TRUE(pView->StartCheck(1, 1000));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (RecordCaption(pReport, 0, 5).IsEmpty() && std::chrono::steady_clock::now() < deadline) {
        // Pumping lets this thread handle its window messages between the short sleeps; sleeping
        // alone would leave the row unchanged.
        PumpUntilIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Withdrawn, the ratio falls below what a deposit of the same would give.
    EXPECT_LT(CaptionNumber(RecordCaption(pReport, 0, 1)), CaptionNumber(RecordCaption(pReport, 0, 5)));
    EXPECT_LT(CaptionNumber(RecordCaption(pReport, 0, 1)), CaptionNumber(strRatio));
    pView->UpdateWindow();
    SaveWindowPng(pTradeView->GetSafeHwnd(), "trade/duv-press");

    // A plain query again: no trial figures.
    pView->SendMessage(WM_COMMAND, MAKEWPARAM(VIEWTITLE_QUERY_ID, BN_CLICKED), 0);
    // A fresh deadline, because the trial may have used up part of the first one. This loop waits
    // the other way round, for text 5 to become empty again.
    const auto again = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!RecordCaption(pReport, 0, 5).IsEmpty() && std::chrono::steady_clock::now() < again) {
        PumpUntilIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(RecordCaption(pReport, 0, 5), "");
    // A trial books nothing, so the plain query must give back exactly the ratio read at the
    // start.
    EXPECT_EQ(RecordCaption(pReport, 0, 1), strRatio);
    pTradeView->DestroyWindow();
}
