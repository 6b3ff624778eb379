// The brokerage's day as its Hong Kong and conditional-order desks keep it,
// with the order desk's trading checks on: a week of moments each, and a
// replayed day.
#include "brokersim/BrokerSimBook.h"
#include "brokersim/BrokerSimCondDesk.h"
#include "brokersim/BrokerSimHKDesk.h"
#include "brokersim/BrokerSimMarket.h"
#include "brokersim/BrokerSimOrderDesk.h"
#include "brokersim/BrokerSimRefusals.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/core/Clock.h"
#include "platform/test/TempFolder.h"
#include "tests/brokersim/ReplyAttribute.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

const char kHK[] = "H9800001";
const char kStock[] = "9801234";

// The code of a refused answer, empty for one taken; a refusal carries its text.
std::string RefusalOf(const std::string& answer)
{
    const std::string code = ReplyAttribute(answer, "Code");
    if (!code.empty()) {
        EXPECT_NE(answer.find(BrokerSimRefusalText(code)), std::string::npos) << answer;
    }
    return code;
}

LONGLONG Minute(const char* pszMinute)
{
    LONGLONG nAt = 0;
    EXPECT_TRUE(SimParseLocalMinute(pszMinute, &nAt)) << pszMinute;
    return nAt;
}

class BrokerSimDayRuleTest : public ::testing::Test {
protected:
    void SetUp() override { m_desk.SetTradingChecks(true); }

    // What the service does at each request before it answers.
    void Look()
    {
        m_desk.FillResting();
        m_condDesk.TriggerWaiting();
        m_hkDesk.FillWorking();
    }

    void At(LONGLONG nAt)
    {
        m_market.SetClock(nAt, 0);
        Look();
    }

    static CBrokerSimRequest Request(const char* page, const std::string& account, const std::vector<std::string>& cells)
    {
        CBrokerSimRequest request;
        request.strPage = page;
        request.form.emplace_back("u0", account);
        for (size_t i = 0; i < cells.size(); ++i)
            request.form.emplace_back("p" + std::to_string(i), cells[i]);
        return request;
    }

    // Price type "1" is the market's price.
    std::string HKOrder(const std::string& priceType, const std::string& price)
    {
        CBrokerSimMarket::Symbol quote;
        EXPECT_TRUE(m_market.Find("0700.HK", &quote));
        return m_hkDesk.Answer(
            Request("eHKOrder.aspx", kHK, { "1", "0700.HK", "0", "B", priceType, price, std::to_string(quote.nLotSize) }));
    }

    // A market buy of a board lot of 2330 once the market trades at or
    // through TRIGGER, from the side it stands on now.
    std::string SetUp(const std::string& trigger)
    {
        return m_condDesk.Answer(Request("eIOrderSet.aspx", kStock,
            { "", "", "0", "0", "B", "2330.TW", "1", "4", "", "", "", "", "", "1", trigger, "", "", "", "TSE" }));
    }

    std::string Execute(const std::string& ioid)
    {
        return m_condDesk.Answer(Request("eIExecute.aspx", kStock, { "", "", "0", ioid }));
    }

    size_t Waiting()
    {
        size_t nWaiting = 0;
        for (const auto& order : m_condDesk.GetOrders(kStock))
            nWaiting += order.strState == "0" ? 1 : 0;
        return nWaiting;
    }

    CBrokerSimMarket m_market;
    CBrokerSimBook m_book { m_market };
    CBrokerSimOrderDesk m_desk { m_market, m_book };
    CBrokerSimCondDesk m_condDesk { m_market, m_desk };
    CBrokerSimHKDesk m_hkDesk { m_market, m_book, m_desk.DayRule() };
};

} // namespace

// Hong Kong trades 09:30 to 12:00 and 13:00 to 16:00: before a session of a
// trading day an order waits as a pre-order, after the day's last session, in
// the evening, on the holiday and the Saturday none is taken (E36); a limit
// under every price works only to its day's end, a market order fills at a
// trade of its own day's sessions, and each trading day 昨餘 is the last
// day's 今餘.
TEST_F(BrokerSimDayRuleTest, TheHongKongDeskKeepsTheDayRuleOverAWeekOfMoments)
{
    const struct {
        const char* pszMinute;
        bool bTaken;
        bool bPreOrder;
    } moments[] = {
        { "202701011000", false, false }, // New Year's Day
        { "202701040900", true, true }, { "202701041000", true, false }, { "202701041230", true, true },
        { "202701041630", false, false }, { "202701042000", false, false }, { "202701050900", true, true },
        { "202701051000", true, false }, { "202701051630", false, false },
        { "202701091100", false, false }, // Saturday
        { "202701111000", true, false },
    };
    long long nTodayLeft = -1; // the last trading day's 今餘 of 0700
    std::string lastDay;
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.pszMinute);
        const LONGLONG nAt = Minute(moment.pszMinute);
        At(nAt);
        const std::string tradingDay = std::to_string(m_market.TradingDay());
        const CBrokerSimBook::Quantities held = m_book.GetHKHoldings(kHK)["0700.HK"][CBrokerSimBook::Cash];
        if (tradingDay != lastDay && nTodayLeft >= 0) {
            EXPECT_EQ(held.nPrevious, nTodayLeft) << "昨餘 is the last day's 今餘";
            EXPECT_EQ(held.nBoughtOrdered + held.nBoughtFilled, 0) << "the day's counts start at nothing";
        }
        CBrokerSimMarket::Symbol quote;
        ASSERT_TRUE(m_market.Find("0700.HK", &quote));
        char under[32];
        std::snprintf(under, sizeof(under), "%.3f", quote.dRefPrice / 2);
        for (const std::string& answer : { HKOrder("0", under), HKOrder("1", "") }) {
            EXPECT_EQ(RefusalOf(answer), moment.bTaken ? "" : "E36") << answer;
            if (moment.bTaken) {
                EXPECT_EQ(ReplyAttribute(answer, "Type"), moment.bPreOrder ? "1" : "0") << answer;
            }
        }
        Look();
        const LONG today = SimLocalDate(nAt);
        for (const auto& order : m_hkDesk.GetOrders(kHK)) {
            const LONG day = std::atol(order.strDate.c_str());
            if (nAt >= SimUtcMillis(day, 16 * 3600000LL)) {
                EXPECT_EQ(order.nWorking, 0) << order.strOrderNo << " of " << day << " has ended";
            }
            if (order.strPriceType == "0") {
                EXPECT_EQ(order.nMatched, 0) << order.strOrderNo << ": a limit under the day's prices";
            } else if (day < today || (day == today && !moment.bPreOrder)) {
                EXPECT_GT(order.nMatched, 0) << order.strOrderNo << " of " << day;
            }
        }
        const CBrokerSimBook::Quantities after = m_book.GetHKHoldings(kHK)["0700.HK"][CBrokerSimBook::Cash];
        nTodayLeft = after.nPrevious + after.nBoughtFilled - after.nSoldFilled;
        lastDay = tradingDay;
    }
    // Every fill is of its order's day, in a session.
    CBrokerSimRequest fills = Request("eHKHisMatch.aspx", kHK, { "", "20270101", "20270111" });
    const std::string page = m_hkDesk.Answer(fills);
    size_t nFills = 0;
    for (size_t at = page.find("<Row"); at != std::string::npos; at = page.find("<Row", at + 1), ++nFills) {
        const std::string row = page.substr(at, page.find("/>", at) - at);
        const std::string date = ReplyAttribute(row, "TDate");
        const int nTime = std::atoi(ReplyAttribute(row, "MatchTime").c_str());
        EXPECT_TRUE((nTime >= 93000 && nTime < 120000) || (nTime >= 130000 && nTime < 160000)) << row;
        const std::string oid = ReplyAttribute(row, "OID");
        for (const auto& order : m_hkDesk.GetOrders(kHK))
            if (order.strOID == oid) {
                EXPECT_EQ(order.strDate, date) << row;
            }
    }
    EXPECT_EQ(nFills, 6u) << "each market order filled once: " << page;
}

// A conditional order is set up at any hour and waits over its day: the day
// of the session it was set up for. An execute is sent only in the symbol's
// session, else refused E36 and it waits on; at its day's close it has
// ended; a trigger the market reaches sends it as the session trades.
TEST_F(BrokerSimDayRuleTest, TheConditionalDeskKeepsTheDayRuleOverAWeekOfMoments)
{
    // A trigger no price reaches, and one Tuesday's first trade reaches.
    const std::string never = "0.01";
    double dFirst = 0;
    ASSERT_TRUE(m_market.TradedThrough(
        "2330.TW", SimUtcMillis(20270105, 0), SimUtcMillis(20270106, 0), true, 1e12, &dFirst));
    char tuesday[32];
    std::snprintf(tuesday, sizeof(tuesday), "%.2f", dFirst);
    const struct {
        const char* pszMinute;
        bool bSends;
        size_t nWaiting; // after its own set-ups
    } moments[] = {
        { "202701011000", false, 2 }, // New Year's Day: both wait for Monday
        { "202701040930", true, 3 }, { "202701041331", false, 2 }, { "202701042000", false, 4 },
        { "202701050930", true, 5 }, { "202701051331", false, 2 },
        { "202701091100", false, 2 }, // Saturday: those for Wednesday have ended
        { "202701110930", true, 3 },
    };
    std::string reached;
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.pszMinute);
        At(Minute(moment.pszMinute));
        const std::string executed = ReplyAttribute(SetUp(never), "IOID");
        EXPECT_FALSE(executed.empty());
        EXPECT_FALSE(ReplyAttribute(SetUp(never), "IOID").empty());
        const size_t nOrders = m_desk.GetOrders(kStock).size();
        const std::string answer = Execute(executed);
        EXPECT_EQ(RefusalOf(answer), moment.bSends ? "" : "E36") << answer;
        EXPECT_EQ(m_desk.GetOrders(kStock).size(), nOrders + (moment.bSends ? 1 : 0)) << "only a sent one reaches the desk";
        EXPECT_EQ(Waiting(), moment.nWaiting);
        if (std::string(moment.pszMinute) == "202701042000")
            reached = ReplyAttribute(SetUp(tuesday), "IOID");
    }
    for (const auto& order : m_condDesk.GetOrders(kStock)) {
        if (order.strIOID != reached)
            continue;
        EXPECT_EQ(order.strState, "1") << "Tuesday's first trade sent it";
        ASSERT_GE(order.actions.size(), 2u);
        EXPECT_EQ(order.actions[1].strTime.substr(0, 8), "20270105");
        for (const auto& sent : m_desk.GetOrders(kStock))
            if (sent.strOrderNo == order.strOrderNo) {
                EXPECT_EQ(sent.strCode, "0");
            }
    }
    for (const auto& order : m_condDesk.GetOrders(kStock))
        if (order.strState == "4") {
            EXPECT_EQ(order.actions.back().strStateMsg, "\xA4\x77\xA5\xA2\xAE\xC4") << "已失效";
        }
}

// Started by the terminal's setting outside a session, the market replays
// the last trading day: neither desk takes an order of it.
TEST_F(BrokerSimDayRuleTest, WhileTheMarketReplaysADayNeitherDeskSendsAnOrder)
{
    const zultest::CTempFolder folder;
    const std::string ini = folder.File("mu.ini");
    std::ofstream(ini) << "[SimMarket]\nClock=session\n";
    struct CWallBack {
        ~CWallBack() { CProcessClock::Reset(); }
    } wallBack;
    CProcessClock::SetWall(Minute("202701091100") * 1000);
    ASSERT_TRUE(m_market.ReadClockSetting(ini));
    ASSERT_TRUE(m_market.Replays());
    Look();
    EXPECT_EQ(RefusalOf(HKOrder("1", "")), "E36");
    const std::string ioid = ReplyAttribute(SetUp("0.01"), "IOID");
    ASSERT_FALSE(ioid.empty()) << "a set-up waits";
    EXPECT_EQ(RefusalOf(Execute(ioid)), "E36");
    EXPECT_TRUE(m_desk.GetOrders(kStock).empty());
}
