// A message result taken into orders and fills: the trading proxy's report
// texts in their order, another form of text skipped, the layouts, the
// groups and the buy and sell totals.
#include "outside/muTrade/OrderHelper.h"

#include "outside/PostProxy/PostProxy.h"
#include "outside/ZKProxy2/ZKReportText.h"
#include "outside/muTrade/DealMgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const long kRecordLength = 256;

// A result of fixed-length records, as the message server gives them.
class CResult : public IMSGData {
public:
    explicit CResult(const std::vector<CString>& texts)
    {
        for (const CString& text : texts) {
            // The record is filled with zeros first, so a text shorter than the record ends in a
            // zero byte, and a longer one is cut at the record's length.
            std::string record(kRecordLength, '\0');
            memcpy(record.data(), text.GetString(), std::min<size_t>(text.GetLength(), kRecordLength));
            m_data += record;
        }
        m_nCount = static_cast<long>(texts.size());
    }
    int GetErrorCode() const override { return 0; }
    const BYTE* GetHeader() const override { return NULL; }
    char GetKind() const override { return ZNM_RESULT_FULL; }
    long GetStatus3() const override { return 0; }
    long GetRecordCount() const override { return m_nCount; }
    long GetRecordLength() const override { return kRecordLength; }
    const BYTE* GetRecord(long nIndex) const override
    {
        // All records lie in one string, each found by multiplying its index by the fixed length.
        // The pointer is good only as long as this result lives, and an index outside the range
        // gives NULL.
        return nIndex >= 0 && nIndex < m_nCount ? reinterpret_cast<const BYTE*>(m_data.data()) + nIndex * kRecordLength
                                               : NULL;
    }

private:
    std::string m_data;
    long m_nCount = 0;
};

// Builds a report for one fixed account and day. It has no fee, tax or order type, so a test that
// needs one appends it to the returned text.
CString Report(LPCTSTR lpszStatus, LPCTSTR lpszOrderNo, LPCTSTR lpszSide, LPCTSTR lpszSymbol, LPCTSTR lpszPrice,
    LPCTSTR lpszQuantity, LPCTSTR lpszTime)
{
    CString text = ZKPReportHeader("RPT", "0012345");
    ZKPAppendReportItem(text, ZKM_RPT_STATUS, lpszStatus);
    ZKPAppendReportItem(text, ZKM_RPT_ORDERNO, lpszOrderNo);
    ZKPAppendReportItem(text, ZKM_RPT_SIDE, lpszSide);
    ZKPAppendReportItem(text, ZKM_RPT_SYMBOL, lpszSymbol);
    ZKPAppendReportItem(text, ZKM_RPT_PRICE, lpszPrice);
    ZKPAppendReportItem(text, ZKM_RPT_QUANTITY, lpszQuantity);
    ZKPAppendReportItem(text, ZKM_RPT_DATE, "20261230");
    ZKPAppendReportItem(text, ZKM_RPT_TIME, lpszTime);
    return text;
}

// Two orders, one bought in two fills and one sold unfilled, a fill line of
// another form between them.
std::vector<CString> Day()
{
    // Taken in order, A001 asks for 3000 and fills 1000 at 500 and then 2000 at 499, while A002
    // stays open. In the foreign text the literals are split after each \x escape, since a hex
    // digit directly behind it would be read as part of the escape.
    return {
        Report(ZKM_RPT_ACCEPTED, "A001", "B", "2330", "500", "3000", "090001"),
        Report(ZKM_RPT_FILLED, "A001", "B", "2330", "500", "1000", "090002"),
        "10\x06" "A001\x07" "11\x06" "500",
        Report(ZKM_RPT_ACCEPTED, "A002", "S", "1101", "40", "2000", "090003"),
        Report(ZKM_RPT_FILLED, "A001", "B", "2330", "499", "2000", "090004"),
    };
}

} // namespace

TEST(OrderHelperMsgTest, ReportsBecomeOrdersWithTheirFillsAndOtherTextsAreSkipped)
{
    COrderHelper helper;
    CResult result(Day());
    ASSERT_TRUE(helper.SetMsgData(&result));
    // A null result is refused, and what was taken before it stays, as the views below show.
    EXPECT_FALSE(helper.SetMsgData(NULL));

    CGroupOrderVector orders;
    ASSERT_TRUE(helper.ViewLayoutAuthMatch(MUT_LAYOUT_BYTIME, 0, 0, orders));
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[0].order.GetOrderNo(), "A001");
    EXPECT_EQ(orders[0].order.GetSymbol(), "2330");
    EXPECT_EQ(orders[0].order.GetSide(), 'B');
    EXPECT_EQ(orders[0].order.GetQuantity(), 3000);
    EXPECT_EQ(orders[0].order.GetVolUnit(), 1000) << "a securities report counts shares of board lots";
    EXPECT_EQ(orders[0].order.m_nMatchQty, 3000);
    // The match price is the average weighted by quantity: 1498000 / 3000, about 499.33.
    EXPECT_NEAR(orders[0].order.m_dMatchPrice, (500.0 * 1000 + 499.0 * 2000) / 3000, 1e-9);
    ASSERT_EQ(orders[0].fills.size(), 2u);
    EXPECT_EQ(orders[0].fills[1].m_nMatchQty, 2000);
    EXPECT_EQ(orders[1].order.GetOrderNo(), "A002");
    EXPECT_TRUE(orders[1].fills.empty());

    // The same vector is passed again. Its size of 1 shows that a view replaces what the vector
    // held.
    ASSERT_TRUE(helper.ViewLayoutAuthMatch(MUT_LAYOUT_FILLED, 0, 1, orders));
    ASSERT_EQ(orders.size(), 1u) << "only the order that filled";

    std::vector<COrder> fills;
    ASSERT_TRUE(helper.ViewLayoutMatch(0, fills));
    ASSERT_EQ(fills.size(), 2u);
    // The fills come in time order, 090002 before 090004.
    EXPECT_LT(fills[0].m_tOrderTime, fills[1].m_tOrderTime);

    CGroupOrderMatchVector groups;
    // Both fills are buys, so grouping by side gives a single group with their 3000 shares.
    // Grouping by price parts them into 500 and 499.
    ASSERT_TRUE(helper.ViewLayoutMatchPrice(MUT_MATCHGROUP_SIDE, groups));
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].nQuantity, 3000);
    EXPECT_EQ(groups[0].nFills, 2);
    ASSERT_TRUE(helper.ViewLayoutMatchPrice(MUT_MATCHGROUP_PRICE, groups));
    EXPECT_EQ(groups.size(), 2u) << "two prices";
}

TEST(OrderHelperMsgTest, TheSummaryAddsTheFillsAndAChangeKeepsWhatFilled)
{
    COrderHelper helper;
    CAuthMatchSummary summary;
    EXPECT_FALSE(helper.AuthMatchCalcSummary(summary)) << "nothing taken";
    CResult day(Day());
    ASSERT_TRUE(helper.SetMsgData(&day));
    // Changes the unfilled A002 from 2000 at 40 to 1500 at 41 in a second result, so the helper
    // has to find the order it already holds.
    CResult change({ Report(ZKM_RPT_CHANGED, "A002", "S", "1101", "41", "1500", "090010") });
    ASSERT_TRUE(helper.SetMsgData(&change)) << "an incremental result adds to what is held";

    ASSERT_TRUE(helper.AuthMatchCalcSummary(summary));
    // 500000 + 998000 = 1498000, expected twice below: as money paid out with a minus sign in w5,
    // and as a plain amount in w9.
    const double dBought = 500.0 * 1000 + 499.0 * 2000;
    EXPECT_EQ(summary.w1, 3000);
    EXPECT_EQ(summary.w3, 1);
    EXPECT_EQ(summary.w5, -dBought);
    EXPECT_EQ(summary.w7, 2);
    EXPECT_EQ(summary.w9, dBought);
    EXPECT_EQ(summary.w11, 0);
    EXPECT_EQ(summary.w2, 0);
    EXPECT_EQ(summary.w4, 1);
    // Nothing of A002 has filled, so all of the new 1500 is open, not the 2000 first ordered.
    EXPECT_EQ(summary.w12, 1500) << "the sell order's changed quantity is still open";

    CMsgStatus status { 5, 12, 20261230 };
    helper.SetMsgStatus(status);
    CMsgStatus taken;
    helper.GetMsgStatus(taken);
    EXPECT_EQ(taken.nStatus2, 12);
    // Data and status are cleared by separate calls. After both, the status reads zero and the
    // summary fails again, as on a new helper.
    helper.CleanMsgData();
    helper.CleanMsgStatus();
    helper.GetMsgStatus(taken);
    EXPECT_EQ(taken.nStatus1 + taken.nStatus2 + taken.nStatus3, 0);
    EXPECT_FALSE(helper.AuthMatchCalcSummary(summary));
}

// What a day's fills pay or bring in counts their fees and taxes: a buy pays
// them on top of its cost, a sale receives less by them.
TEST(OrderHelperMsgTest, TheNetAmountOfFillsIncludesTheirFeesAndTaxes)
{
    CString bought = Report(ZKM_RPT_FILLED, "N001", "B", "2330", "500", "2000", "090001");
    ZKPAppendReportItem(bought, ZKM_RPT_FEE, "1425");
    ZKPAppendReportItem(bought, ZKM_RPT_TAX, "0");
    CString sold = Report(ZKM_RPT_FILLED, "N002", "S", "2317", "100", "1000", "090002");
    ZKPAppendReportItem(sold, ZKM_RPT_FEE, "143");
    ZKPAppendReportItem(sold, ZKM_RPT_TAX, "300");
    COrderHelper helper;
    CResult day({ bought, sold });
    ASSERT_TRUE(helper.SetMsgData(&day));
    CAuthMatchSummary summary;
    ASSERT_TRUE(helper.AuthMatchCalcSummary(summary));
    EXPECT_EQ(summary.w9, 500.0 * 2000) << "the amount is the fills' value alone";
    // The fee adds to what the buy pays, giving -1001425, while the sale brings in 100000 - 143 -
    // 300 = 99557.
    EXPECT_EQ(summary.w5, -(500.0 * 2000 + 1425));
    EXPECT_EQ(summary.w6, 100.0 * 1000 - 143 - 300);
}

// A fill whose report gives no fee or tax is estimated at the trade
// manager's rates once a view has had them read; one that gives them keeps
// its own.
TEST(OrderHelperMsgTest, AFillWithoutItsFeeAndTaxIsEstimatedOnceTheRatesAreRead)
{
    // Sells for 1000000 with neither fee nor tax in the report, beside a buy that states both, if
    // only a tax of 0.
    const CString sold = Report(ZKM_RPT_FILLED, "N003", "S", "2317", "100", "10000", "090003");
    CString bought = Report(ZKM_RPT_FILLED, "N004", "B", "2330", "500", "2000", "090004");
    ZKPAppendReportItem(bought, ZKM_RPT_FEE, "1000");
    ZKPAppendReportItem(bought, ZKM_RPT_TAX, "0");
    COrderHelper helper;
    CResult day({ sold, bought });
    ASSERT_TRUE(helper.SetMsgData(&day));
    CAuthMatchSummary summary;
    ASSERT_TRUE(helper.AuthMatchCalcSummary(summary));
    EXPECT_EQ(summary.w6, 100.0 * 10000) << "no rates read: nothing is taken off";
    // The specs are static, shared by all helpers, and are set before InitTaxAndFee has the rates
    // read.
    COrderHelper::SetFeeSpec("");
    COrderHelper::SetTaxSpec("");
    DealMgr()->InitTaxAndFee();
    CAuthMatchSummary estimated;
    // No report is taken in again between the two summaries, so the estimate is made when the
    // summary is computed, not when a fill arrives.
    ASSERT_TRUE(helper.AuthMatchCalcSummary(estimated));
    // The sale now loses an estimated fee of 1425 and tax of 3000, leaving 995575. The buy's
    // stated fee of 1000 is used as it is.
    EXPECT_EQ(estimated.w6, 100.0 * 10000 - 1425 - 3000);
    EXPECT_EQ(estimated.w5, -(500.0 * 2000 + 1000)) << "the buy's own fee";
    // The trade manager's session ends with the test, and its rates with it.
    DealMgr()->Term();
}

// The desk's order type tells a financing or short-sale order from a cash
// one; a fill that comes before its order tells it too.
TEST(OrderHelperMsgTest, TheOrderTypeTellsTheCreditKind)
{
    // Types 1 and 3 give kind 5, types 2 and 4 give kind 6, and both "0" and a report without the
    // item give 0.
    const struct {
        LPCTSTR lpszType;
        int nKind;
    } cases[] = { { "1", 5 }, { "3", 5 }, { "2", 6 }, { "4", 6 }, { "0", 0 }, { "", 0 } };
    for (const auto& c : cases) {
        COrderHelper helper;
        CString accepted = Report(ZKM_RPT_ACCEPTED, "C001", "B", "2330", "500", "1000", "090001");
        CString fill = Report(ZKM_RPT_FILLED, "C002", "S", "2317", "100", "1000", "090002");
        // For the last case the item is left out of the report altogether, not added with an empty
        // value.
        if (*c.lpszType != '\0') {
            ZKPAppendReportItem(accepted, ZKM_RPT_ORDERTYPE, c.lpszType);
            ZKPAppendReportItem(fill, ZKM_RPT_ORDERTYPE, c.lpszType);
        }
        ASSERT_TRUE(helper.AddReportText(accepted));
        // C002 never has an accepted report, so its order exists only through this fill and must
        // take its kind from it.
        ASSERT_TRUE(helper.AddReportText(fill));
        CGroupOrderVector orders;
        ASSERT_TRUE(helper.ViewLayoutAuthMatch(MUT_LAYOUT_BYTIME, 0, 0, orders));
        ASSERT_EQ(orders.size(), 2u);
        for (const CGroupOrder& order : orders)
            EXPECT_EQ(order.order.GetOrderKind(), c.nKind) << c.lpszType << " " << order.order.GetOrderNo();
        // C002 comes second by time. Its order and the fill under it both have to carry the kind.
        EXPECT_EQ(orders[1].fills.front().GetOrderKind(), c.nKind) << c.lpszType;
    }
}

TEST(OrderHelperMsgTest, AnOrderIsUnfilledPartOrAllFilledAsItsReportsSay)
{
    COrderHelper helper;
    const std::vector<CString> day = Day();
    // nReports counts the texts of the day taken so far, not those of one step. An nSecond of 0
    // stands for the steps before A002 has arrived.
    struct Step {
        size_t nReports;
        int nFirst, nSecond;
    } const steps[] = {
        { 1, MUT_STATE_UNFILLED, 0 },
        { 2, MUT_STATE_PARTFILLED, 0 },
        { 4, MUT_STATE_PARTFILLED, MUT_STATE_UNFILLED },
        { 5, MUT_STATE_FILLED, MUT_STATE_UNFILLED },
    };
    size_t nTaken = 0;
    for (const Step& step : steps) {
        // Hands in only the texts not yet taken, so no fill is given twice. The third step brings
        // the foreign text and A002's acceptance, neither of which changes A001.
        CResult result(std::vector<CString>(day.begin() + static_cast<long>(nTaken), day.begin() + static_cast<long>(step.nReports)));
        nTaken = step.nReports;
        ASSERT_TRUE(helper.SetMsgData(&result));
        CGroupOrderVector orders;
        ASSERT_TRUE(helper.ViewLayoutAuthMatch(MUT_LAYOUT_BYTIME, 0, 0, orders));
        ASSERT_GE(orders.size(), 1u);
        // A001 goes from 0 to 1000 and then to 3000 filled out of 3000, which makes it unfilled,
        // part filled and filled in turn.
        EXPECT_EQ(orders[0].order.m_nStateCode, step.nFirst) << step.nReports << " reports";
        if (step.nSecond != 0) {
            ASSERT_EQ(orders.size(), 2u);
            EXPECT_EQ(orders[1].order.m_nStateCode, step.nSecond);
        }
    }
    // Raises A001 to 5000 after 3000 have filled, so a finished order goes back to part filled.
    CResult change({ Report(ZKM_RPT_CHANGED, "A001", "B", "2330", "500", "5000", "090010") });
    ASSERT_TRUE(helper.SetMsgData(&change));
    CGroupOrderVector orders;
    ASSERT_TRUE(helper.ViewLayoutAuthMatch(MUT_LAYOUT_BYTIME, 0, 0, orders));
    EXPECT_EQ(orders[0].order.m_nStateCode, MUT_STATE_PARTFILLED) << "a larger order is open again";

    COrderHelper late;
    // With no accepted report the ordered quantity is unknown, and an order known only by its fill
    // counts as filled.
    CResult fillOnly({ Report(ZKM_RPT_FILLED, "B001", "S", "2330", "500", "1000", "090001") });
    ASSERT_TRUE(late.SetMsgData(&fillOnly));
    ASSERT_TRUE(late.ViewLayoutAuthMatch(MUT_LAYOUT_BYTIME, 0, 0, orders));
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].order.m_nStateCode, MUT_STATE_FILLED) << "a fill whose order came before the records";
}
