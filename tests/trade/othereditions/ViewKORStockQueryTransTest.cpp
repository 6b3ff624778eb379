// The trade workspace's 對帳單 of the KOR service over the brokerage test
// service's book: reached from the shipped 帳務 tabs, the span's
// transactions with the eleven totals, the trade-kind filter over the held
// answer, and the cells a transaction's fields make.
#include "trade/othereditions/ViewKORStockQueryTrans.h"

#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/StrUtil.h"
#include "tests/trade/editions/OrderDeskFixture.h"
#include "tests/trade/queryviews/QueryListDriving.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The index ShowAccountsPage passes to SelectSubTab within the 帳務 tab. If the shipped layout puts
// another class at this place, the helper's dynamic_cast gives NULL and the ASSERT_NE after it
// stops the test.
const int kStatementPlace = 2;

// One sale of 2317 whose four figures the caller chooses. The kind codes have fixed defaults that
// tests overwrite afterwards when the code itself is under test, such as KORTF_OT "17" or KORTF_TT
// "1".
NamedQueryRow Fields(const char* pszQty, const char* pszPrice, const char* pszFee, const char* pszNet)
{
    NamedQueryRow fields(KORTF_FIELDS);
    fields[KORTF_TDATE] = "20261223";
    fields[KORTF_STOCKID] = "2317.TW";
    fields[KORTF_OT] = "1";
    fields[KORTF_TT] = "0";
    fields[KORTF_BS] = "S";
    fields[KORTF_QTY] = pszQty;
    fields[KORTF_PRICE] = pszPrice;
    fields[KORTF_F2] = pszFee;
    fields[KORTF_NET] = pszNet;
    return fields;
}

class ViewKORStockQueryTransTest : public COrderDeskTest { };

}

TEST(KORStockQueryTransRows, AFeeWithoutValueShowsDashesYetCountsAndAnEmptyFactorMakesNoAmount)
{
    struct Case {
        const char* pszQty;
        const char* pszPrice;
        const char* pszFee;
        const char* pszNet;
        const char* pszFeeCell;
        double dAmount;
        BOOL bNetColoured;
    } const cases[] = {
        { "1000", "50.5", "72", "-50572", "72", 50500, TRUE },
        { "1000", "", "", "10", "--", 0, FALSE },
        { "", "50", "0", "0", "--", 0, FALSE },
        { "10", "3", "-5", "5", "--", 30, FALSE },
    };
    // In the first case 1000 x 50.5 gives the amount 50500. An empty quantity or price makes the
    // amount 0 whatever the other factor is.
    for (const Case& c : cases) {
        const NamedQueryRow fields = Fields(c.pszQty, c.pszPrice, c.pszFee, c.pszNet);
        CKORStockQueryTransRec row(fields);
        EXPECT_EQ(row.GetItem(KORQT_FEE)->GetCaption(nullptr), CString(c.pszFeeCell)) << c.pszFee;
        EXPECT_DOUBLE_EQ(CKORStockQueryTransRec::Figure(fields, KORQT_AMOUNT), c.dAmount) << c.pszQty << "x" << c.pszPrice;
        // atof reads an empty text as 0 and "-5" as -5, so a fee whose cell shows dashes still
        // goes into the sum with its own value.
        EXPECT_DOUBLE_EQ(CKORStockQueryTransRec::Figure(fields, KORQT_FEE), std::atof(c.pszFee)) << "summed as it is";
        // Compares two truth values: the net has colour 0 exactly in the case where it is
        // negative.
        EXPECT_EQ(row.GetItem(KORQT_NET)->GetTextColor() == GetColor(0), c.bNetColoured) << c.pszNet;
    }
    NamedQueryRow dayTrade = Fields("1", "1", "1", "1");
    dayTrade[KORTF_OT] = "17";
    EXPECT_EQ(CKORStockQueryTransRec(dayTrade).GetItem(KORQT_KIND)->GetCaption(nullptr), CStrUtil::LoadResourceString(48010));

    KORTransTotals totals {};
    // The totals array starts at KORQT_QTY, so an item's slot is its number less KORQT_QTY. The
    // braces above set the other slots to zero.
    totals[KORQT_NET - KORQT_QTY] = -3;
    CKORStockQueryTransRec total(totals);
    EXPECT_EQ(total.GetItem(KORQT_SYMBOL)->GetCaption(nullptr), CStrUtil::LoadResourceString(61109));
    EXPECT_EQ(total.GetItem(KORQT_PRICE)->GetCaption(nullptr), CString()) << "a price is not summed";
    EXPECT_EQ(total.GetItem(KORQT_NET)->GetTextColor(), GetColor(0));
}

TEST(KORStockQueryTransKinds, TheAllEntryPassesEveryKindAndNoEntryNone)
{
    NamedQueryRow oddLot = Fields("1", "1", "1", "1");
    oddLot[KORTF_TT] = "1";
    EXPECT_TRUE(CViewKORStockQueryTrans::PassesKind(oddLot, KORQUERYTRANS_ALL_KINDS));
    EXPECT_TRUE(CViewKORStockQueryTrans::PassesKind(oddLot, 1));
    EXPECT_FALSE(CViewKORStockQueryTrans::PassesKind(oddLot, 0));
    // CB_ERR is what a combo box reports when nothing is selected. It has to stay distinct from
    // KORQUERYTRANS_ALL_KINDS, or a missing choice would list everything.
    EXPECT_FALSE(CViewKORStockQueryTrans::PassesKind(oddLot, CB_ERR));
}

TEST_F(ViewKORStockQueryTransTest, TheSpansTransactionsListWithTheirTotals)
{
    // The buy goes in before the query, as the count of deals and the search for 2330 below both
    // rely on it.
    SendBuy();
    CMutView* pTradeView = OpenShippedTradeView("ZulKORTransTabTest");
    ASSERT_NE(pTradeView, nullptr);
    auto* pView = ShowAccountsPage<CViewKORStockQueryTrans>(pTradeView, kStatementPlace);
    ASSERT_NE(pView, nullptr) << "對帳單 from the shipped layout";
    EXPECT_EQ(pView->GetKindCombo().GetCount(), 4) << "no emerging market on this trade bar";

    size_t nDeals = 0;
    // yyyymmdd texts of equal length sort as dates do, so plain string comparison works. Both ends
    // are included, matching the span asked for below.
    for (const CBrokerSimBook::PastFill& fill : m_session.Sim().Book().GetFills(kAccount))
        nDeals += fill.strDate >= "20261201" && fill.strDate <= "20261228" ? 1 : 0;
    ASSERT_GT(nDeals, 1u) << "the seeded round trip and today's buy";
    QueryHistorySpan(pView, 20261201, 20261228);
    CMutReportCtrl* pReport = pView->GetReport();
    const int nRows = static_cast<int>(nDeals) + 1;
    ASSERT_TRUE(WaitForRows(pReport, nRows)) << "a row a transaction and the totals row";
    double dQty = 0;
    double dNet = 0;
    BOOL bToday = FALSE;
    // Stops one short of the last record, which is the totals row; adding it in would double the
    // sums.
    for (int i = 0; i + 1 < nRows; ++i) {
        dQty += CaptionNumber(RecordCaption(pReport, i, KORQT_QTY));
        dNet += CaptionNumber(RecordCaption(pReport, i, KORQT_NET));
        bToday = bToday || (RecordCaption(pReport, i, KORQT_DATE) == "2026/12/28" && RecordCaption(pReport, i, KORQT_SYMBOL).Find("2330") != -1);
    }
    EXPECT_TRUE(bToday) << "today's buy of 2330";
    EXPECT_EQ(RecordCaption(pReport, nRows - 1, KORQT_SYMBOL), CStrUtil::LoadResourceString(61109));
    EXPECT_DOUBLE_EQ(CaptionNumber(RecordCaption(pReport, nRows - 1, KORQT_QTY)), dQty);
    EXPECT_DOUBLE_EQ(CaptionNumber(RecordCaption(pReport, nRows - 1, KORQT_NET)), dNet);
    pView->UpdateWindow();
    SaveWindowPng(pTradeView->GetSafeHwnd(), "trade/kor-trans");

    // SetCurSel sends no CBN_SELCHANGE, so the notification is sent by hand. The filter runs
    // within that SendMessage, which is why the counts are checked without waiting.
    pView->GetKindCombo().SetCurSel(2);
    pView->SendMessage(WM_COMMAND, MAKEWPARAM(KORQUERYTRANS_KIND_ID, CBN_SELCHANGE), 0);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 1) << "no after-hours deal: the totals row alone";
    // The totals follow the filtered rows, not the whole answer.
    EXPECT_EQ(RecordCaption(pReport, 0, KORQT_QTY), "0");
    pView->GetKindCombo().SetCurSel(0);
    pView->SendMessage(WM_COMMAND, MAKEWPARAM(KORQUERYTRANS_KIND_ID, CBN_SELCHANGE), 0);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), nRows);
    pTradeView->DestroyWindow();
}
