/*
 * Posts order, query and cancel forms to a simulated brokerage and checks the XML text that comes
 * back together with what was stored. The fixture joins one market, a book that reads it and an
 * order desk that works on both, so a fill shows in the reply, in the kept order and in the book's
 * holdings or positions. A test sets the clock first, lets resting orders fill, then posts and
 * reads. Expected prices are taken from the simulated market at the same moment instead of being
 * written as literals. Later tests add a ledger over the same market and book, and start the
 * market from an ini setting with the process's wall clock moved.
 */
#include "brokersim/BrokerSimOrderDesk.h"

#include "brokersim/BrokerSimBook.h"
#include "brokersim/BrokerSimLedger.h"
#include "brokersim/BrokerSimMarket.h"
#include "brokersim/BrokerSimRefusals.h"
#include "brokersim/BrokerSimText.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimMarket.h"
#include "outside/simmarket/SimUniverse.h"
#include "platform/core/Clock.h"
#include "platform/test/TempFolder.h"
#include "tests/brokersim/ReplyAttribute.h"

#include <gtest/gtest.h>


#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// The stock account and the futures account share their digits but are two separate keys: stock
// pages are posted with this one, contract pages with the one that starts with F. Tests that send
// both, joined by a comma, expect a page to answer only for the account of its own kind.
const char kAccount[] = "9801234";
const char kFutures[] = "F9801234";
// Clock values are UTC milliseconds, so ten hours is written 10 * 60 * kMinute, which is
// 36,000,000.
const LONGLONG kMinute = 60000;

// The objects are built afresh for each test, so orders, fills and fill numbers start over.
// Trading checks are off until a test turns them on, which is why many tests can post limits and
// sales that a checked desk would refuse.
class BrokerSimOrderDeskTest : public ::testing::Test {
protected:
    // The ASSERT in here ends only SetUp, but a fatal failure in SetUp also keeps the test body
    // from running, so no test works with a start moment of zero.
    void SetUp() override
    {
        // A Monday in session, Taipei time.
        ASSERT_TRUE(SimParseLocalMinute("202612281000", &m_nOpen));
        At(m_nOpen);
    }

    // Moving the clock and filling what rests belong together: the clock goes first, so that
    // resting orders are judged at the new moment and GetOrders or Held, read right after, shows
    // them as they stand then. A test that moves the market in another way has to call FillResting
    // itself.
    void At(LONGLONG nUtcMillis)
    {
        m_market.SetClock(nUtcMillis, 0);
        m_desk.FillResting();
    }

    // A cell's place in the list is its meaning: cell 0 becomes field p0, cell 1 becomes p1, and
    // so on, with the account in u0. A cell that does not apply is passed as an empty string,
    // since leaving it out would shift all later ones. An empty list posts the account alone,
    // which is how the day's lists are asked for.
    std::string Post(const char* page, const std::string& account, const std::vector<std::string>& cells)
    {
        CBrokerSimRequest request;
        request.strPage = page;
        request.form.emplace_back("u0", account);
        for (size_t i = 0; i < cells.size(); ++i)
            request.form.emplace_back("p" + std::to_string(i), cells[i]);
        return m_desk.Answer(request);
    }

    // Trade type 0 counts board lots, 1 odd shares; order types 0 cash,
    // 1 margin, 2 short; price type 4 is the market's price.
    std::string Stock(const std::string& tradeType, const std::string& orderType, const char* side,
        const std::string& symbol, const std::string& quantity, const std::string& priceType, const std::string& price)
    {
        // The account is sent twice, as u0 by Post and as p0 here. The quantity in p5 is in the
        // unit of the trade type: "2" with trade type 0 ends up as 2,000 shares in the book, "150"
        // with trade type 1 as 150.
        return Post("eOrder.aspx", kAccount,
            { kAccount, tradeType, orderType, side, symbol, quantity, priceType, price, "", "Z1", "", "", "0" });
    }

    // Offset 0 opens, 1 closes, 2 either.
    std::string Contract(const std::string& contract, const char* side, const std::string& quantity,
        const std::string& priceType, const std::string& price, const char* offset)
    {
        // The order of cells differs from the stock page's: price type and price (p4, p5) come
        // before the quantity (p6). p8 is the time in force. p9 and p10 are the symbol and side of
        // a spread's second leg, and left empty they make this an order of a single contract.
        return Post("efOrder.aspx", kFutures,
            { kFutures, "0", contract, side, priceType, price, quantity, offset, "R", "", "", "", "Z2" });
    }

    // EXPECT is used because ASSERT can only stand in a function returning void. When there is no
    // trade the failure is recorded, 0 is returned and the calling test runs on, so a later
    // mismatch against a price of 0 comes from here.
    double Last(const std::string& symbol, LONGLONG nAt)
    {
        double dPrice = 0;
        EXPECT_TRUE(m_market.LastTrade(symbol, nAt, &dPrice)) << symbol;
        return dPrice;
    }

    // The result is a value taken at the moment of the call, so it has to be read again after each
    // order. Looking up with operator[] makes a symbol or family that is not held come back as
    // default quantities instead of failing. It covers the stock account only.
    CBrokerSimBook::Quantities Held(const char* symbol, CBrokerSimBook::Family family)
    {
        return m_book.GetHoldings(kAccount)[symbol][family];
    }

    // The moment the tests start from, ten in the morning, and not the opening of the session: the
    // stocks open at 09:00, and a test that needs the day's first trades parses that minute
    // itself.
    LONGLONG m_nOpen = 0;
    // The order of these three members matters. Members are initialised in the order they are
    // declared, the book takes the market and the desk takes both, so the market has to stand
    // first; destruction then runs the other way round.
    CBrokerSimMarket m_market;
    CBrokerSimBook m_book { m_market };
    CBrokerSimOrderDesk m_desk { m_market, m_book };
};

} // namespace

TEST_F(BrokerSimOrderDeskTest, MarketableOrdersFillAndMoveTheBookByCondition)
{
    // Five percent above the last trade makes the first case's limit marketable at whatever price
    // the path has at ten. The product need not be a valid price step, which is accepted because
    // the trading checks are off.
    double dLast = Last("2330.TW", m_nOpen);
    char above[32];
    std::snprintf(above, sizeof(above), "%.2f", dLast * 1.05);
    // The cases run against one book and the expected counts add up within a family: the second
    // row sells one lot and still expects the 2,000 shares bought by the first. Reordering the
    // rows, or adding one of the same family, changes the figures of those after it.
    struct {
        std::string tradeType, orderType;
        const char* side;
        std::string quantity, priceType, price;
        CBrokerSimBook::Family family;
        long long nBought, nSold;
    } cases[] = {
        { "0", "0", "B", "2", "0", above, CBrokerSimBook::Cash, 2000, 0 },
        { "0", "0", "S", "1", "4", "0", CBrokerSimBook::Cash, 2000, 1000 },
        { "1", "0", "B", "150", "4", "0", CBrokerSimBook::OddLot, 150, 0 },
        { "0", "1", "B", "1", "4", "0", CBrokerSimBook::Margin, 1000, 0 },
        { "0", "2", "S", "3", "4", "0", CBrokerSimBook::Short, 0, 3000 },
    };
    for (const auto& c : cases) {
        std::string answer = Stock(c.tradeType, c.orderType, c.side, "2330.TW", c.quantity, c.priceType, c.price);
        // The reply counts in the order's own unit while the book counts shares: the short sale
        // answers "3" here and gives 3,000 in nSoldFilled below.
        EXPECT_EQ(ReplyAttribute(answer, "Qmatched"), c.quantity) << answer;
        EXPECT_EQ(ReplyAttribute(answer, "State"), "40") << answer;
        EXPECT_EQ(ReplyAttribute(answer, "CanCancel"), "N") << answer;
        CBrokerSimBook::Quantities held = Held("2330.TW", c.family);
        EXPECT_EQ(held.nBoughtFilled, c.nBought) << c.tradeType << c.orderType << c.side;
        EXPECT_EQ(held.nSoldFilled, c.nSold) << c.tradeType << c.orderType << c.side;
        // An order counts as ordered when it is taken and goes on counting once filled, so for
        // these fully filled orders the ordered and filled figures agree.
        EXPECT_EQ(held.nBoughtOrdered, c.nBought);
        EXPECT_EQ(held.nSoldOrdered, c.nSold);
    }
    // The positions page shows the fills.
    CBrokerSimRequest request;
    request.strPage = "eRtPosition.aspx";
    request.form.emplace_back("u0", kAccount);
    std::string page = m_book.Answer(request);
    // Reading starts at this symbol's row, since the attribute names repeat in the rows of other
    // holdings. Attributes are written with single quotes, and the closing quote makes the match
    // exact.
    size_t row = page.find("StockID='2330.TW'");
    ASSERT_NE(row, std::string::npos) << page;
    EXPECT_EQ(ReplyAttribute(page, "Qty0Info4", row), "2000");
    EXPECT_EQ(ReplyAttribute(page, "Qty0Info5", row), "1000");
    EXPECT_EQ(ReplyAttribute(page, "Qty3Info4", row), "150");
}

// Finds a moment with a gap between the last trade and the offer, then runs limit and market
// orders against the levels read at that moment. Without the gap, a fill at the last trade and a
// fill at the offer would look the same.
TEST_F(BrokerSimOrderDeskTest, OrdersFillAgainstTheBooksOtherSideBestPriceFirst)
{
    // A moment whose last trade hit the bid, so the offer stands above it.
    std::vector<CBrokerSimMarket::Level> asks;
    std::vector<CBrokerSimMarket::Level> bids;
    LONGLONG nAt = m_nOpen;
    // Steps seven seconds at a time through the hour after ten, at most 515 looks. Two ask levels
    // are required because one case walks into the second, and a bid because two cases use it. The
    // size tests stand first in the condition so that asks[0] is read only when it exists.
    for (; nAt < m_nOpen + 60 * kMinute; nAt += 7000) {
        ASSERT_TRUE(m_market.Book("2330.TW", nAt, true, &asks));
        ASSERT_TRUE(m_market.Book("2330.TW", nAt, false, &bids));
        if (asks.size() >= 2 && !bids.empty() && asks[0].dPrice > Last("2330.TW", nAt))
            break;
    }
    ASSERT_LT(nAt, m_nOpen + 60 * kMinute) << "no trade at the bid in the first hour";
    At(nAt);
    // Level volumes are in shares and orders in lots, so 12,000 shares on offer make 12 lots, and
    // an order of 13 has to reach the next level.
    const long long nBestLots = asks[0].nVolume / 1000;
    char atBest[32];
    std::snprintf(atBest, sizeof(atBest), "%.2f", asks[0].dPrice);
    char belowBest[32];
    std::snprintf(belowBest, sizeof(belowBest), "%.2f", bids[0].dPrice);
    struct Fill {
        double dPrice;
        long long nLots;
    };
    // Fills do not use up the quoted levels. The first case takes one lot at the best offer, yet
    // the third still expects all nBestLots there before it moves to the second level. State 40 is
    // an order filled in full. State 10 is one still working, including the limit buy that got
    // nBestLots of its nBestLots + 1.
    const struct {
        const char* what;
        const char* side;
        long long nLots;
        std::string priceType, price;
        std::vector<Fill> fills;
        const char* state;
    } cases[] = {
        { "a market buy takes the offer", "B", 1, "4", "0", { { asks[0].dPrice, 1 } }, "40" },
        { "a market sell hits the bid", "S", 1, "4", "0", { { bids[0].dPrice, 1 } }, "40" },
        { "a larger market buy walks the book", "B", nBestLots + 1, "4", "0",
            { { asks[0].dPrice, nBestLots }, { asks[1].dPrice, 1 } }, "40" },
        { "a limit buy below the offer rests", "B", 1, "0", belowBest, {}, "10" },
        { "a limit buy at the offer takes only what stands there", "B", nBestLots + 1, "0", atBest,
            { { asks[0].dPrice, nBestLots } }, "10" },
        { "a buy at the limit-down price rests", "B", 1, "2", "0", {}, "10" },
        { "a sell at the limit-up price rests", "S", 1, "1", "0", {}, "10" },
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        std::string answer = Stock("0", "0", c.side, "2330.TW", std::to_string(c.nLots), c.priceType, c.price);
        EXPECT_EQ(ReplyAttribute(answer, "State"), c.state) << c.what << answer;
        // The case's index serves as the order's index as well. That holds because each case posts
        // exactly one order, the account starts with none, and orders are kept in the order they
        // came.
        const CBrokerSimOrderDesk::Order order = m_desk.GetOrders(kAccount)[i];
        ASSERT_EQ(order.fills.size(), c.fills.size()) << c.what;
        long long nMatched = 0;
        // Fills are compared by position, which also checks that the best price was taken first
        // and not merely that the totals agree.
        for (size_t f = 0; f < c.fills.size(); ++f) {
            EXPECT_DOUBLE_EQ(std::atof(order.fills[f].strPrice.c_str()), c.fills[f].dPrice) << c.what;
            EXPECT_EQ(order.fills[f].strQty, std::to_string(c.fills[f].nLots)) << c.what;
            nMatched += c.fills[f].nLots;
        }
        EXPECT_EQ(order.strMatched, std::to_string(nMatched)) << c.what;
    }
}

TEST_F(BrokerSimOrderDeskTest, ARestingOrderFillsAtItsLimitOnceTheMarketTradesThroughIt)
{
    // The first trade after the open below the open's last trade.
    CSimUniverse universe;
    ASSERT_TRUE(universe.LoadDefault());
    // A second market over the default universe gives access to the day's ticks. The test depends
    // on it following the same path as the fixture's market; otherwise the moment found below
    // would not be the one at which the desk fills.
    CSimMarket market(universe, 1, 20261228);
    std::shared_ptr<const CSimDay> day = market.GetDay(market.Find("2330.TW"), 20261228);
    ASSERT_NE(day, nullptr);
    double dNow = Last("2330.TW", m_nOpen);
    LONGLONG nLater = 0;
    double dLower = 0;
    // Tick prices are whole hundredths, so 123450 stands for 1234.50. The loop stops at the first
    // trade after ten below the price at ten. If there is none, dLower is left at the day's last
    // price, and the check on nLater stops the test before that value is used.
    for (const CSimTick& tick : day->m_ticks) {
        dLower = static_cast<double>(tick.m_nPrice) / 100;
        if (tick.m_nTime > m_nOpen && dLower < dNow) {
            nLater = tick.m_nTime;
            break;
        }
    }
    ASSERT_NE(nLater, 0) << "the path never traded below the open";
    char limit[32];
    std::snprintf(limit, sizeof(limit), "%.2f", dLower);

    // The limit equals a price the market has yet to reach, so the order is accepted and rests.
    // The book counts its 1,000 shares as ordered at once, before anything is filled.
    std::string answer = Stock("0", "0", "B", "2330.TW", "1", "0", limit);
    EXPECT_EQ(ReplyAttribute(answer, "Qmatched"), "0") << answer;
    EXPECT_EQ(ReplyAttribute(answer, "State"), "10");
    EXPECT_EQ(Held("2330.TW", CBrokerSimBook::Cash).nBoughtOrdered, 1000);

    // Just before the price was reached, it still rests.
    At(nLater - 1);
    EXPECT_EQ(m_desk.GetOrders(kAccount)[0].strMatched, "0");
    // One millisecond after the previous step, at the exact time of the tick. The pair of steps
    // pins the fill to the trade that reaches the limit, neither earlier nor later.
    At(nLater);
    CBrokerSimOrderDesk::Order order = m_desk.GetOrders(kAccount)[0];
    EXPECT_EQ(order.strMatched, "1");
    EXPECT_EQ(Held("2330.TW", CBrokerSimBook::Cash).nBoughtFilled, 1000);
    EXPECT_EQ(Held("2330.TW", CBrokerSimBook::Cash).nBoughtOrdered, 1000) << "the day's orders keep the filled one";

    // A filled order can no longer be cancelled.
    std::string cancel = Post("eMultiCancelOrder.aspx", kAccount,
        { "p", kAccount + std::string("|20261228|0|0|") + order.strOID + "|" + order.strOrderNo });
    // The cancel page reports failure per row through ErrCode, while a single order's reply
    // carries its result in Code.
    EXPECT_NE(cancel.find("ErrCode='E409'"), std::string::npos) << cancel;
}

TEST_F(BrokerSimOrderDeskTest, NothingFillsOutsideTheSessionNorOnADayAfterTheOrders)
{
    // Ten hours after ten in the morning is 20:00, when the session is over. The orders posted now
    // belong to a day that has ended, so they are kept with nothing matched.
    LONGLONG nEvening = m_nOpen + 10 * 60 * kMinute;
    At(nEvening);
    std::string answer = Stock("0", "0", "B", "2330.TW", "1", "4", "0");
    EXPECT_EQ(ReplyAttribute(answer, "Qmatched"), "0") << answer;
    // The symbol lacks its market suffix. Without trading checks the desk keeps such an order, and
    // having no trades to match, it stays at zero.
    std::string unknown = Stock("0", "0", "B", "2330", "1", "4", "0");
    EXPECT_EQ(ReplyAttribute(unknown, "Qmatched"), "0") << unknown;

    // A sell at the next morning's first trade, sent the evening before.
    CSimUniverse universe;
    ASSERT_TRUE(universe.LoadDefault());
    CSimMarket market(universe, 1, 20261229);
    std::shared_ptr<const CSimDay> day = market.GetDay(market.Find("2330.TW"), 20261229);
    ASSERT_TRUE(day != nullptr && !day->m_ticks.empty());
    char limit[32];
    std::snprintf(limit, sizeof(limit), "%.2f", static_cast<double>(day->m_ticks.front().m_nPrice) / 100);
    // The limit is the next morning's first traded price, so this sell would be marketable there
    // if it were still alive. That makes the zero expected at 09:05 depend on the order's day and
    // not on its price.
    EXPECT_EQ(ReplyAttribute(Stock("0", "0", "S", "2330.TW", "2", "0", limit), "Qmatched"), "0");

    // The orders' day was over when they came: the next morning fills none.
    LONGLONG nNextOpen = 0;
    ASSERT_TRUE(SimParseLocalMinute("202612290905", &nNextOpen));
    At(nNextOpen);
    std::vector<CBrokerSimOrderDesk::Order> orders = m_desk.GetOrders(kAccount);
    ASSERT_EQ(orders.size(), 3u);
    for (const auto& order : orders)
        EXPECT_EQ(order.strMatched, "0") << order.strOrderNo;
    // The starting book already holds this symbol, but the bought and sold figures count only
    // fills, so they stay at zero.
    EXPECT_EQ(Held("2330.TW", CBrokerSimBook::Cash).nBoughtFilled, 0);
    EXPECT_EQ(Held("2330.TW", CBrokerSimBook::Cash).nSoldFilled, 0);
}

// A buy limit under the day's every price never fills; one above the day's
// low fills at the price of the trade that reached it, off the grid as the
// limit may be.
TEST_F(BrokerSimOrderDeskTest, ALimitFillsOnlyAtAPriceTheMarketTraded)
{
    CSimUniverse universe;
    ASSERT_TRUE(universe.LoadDefault());
    CSimMarket market(universe, 1, 20261228);
    std::shared_ptr<const CSimDay> day = market.GetDay(market.Find("2330.TW"), 20261228);
    ASSERT_TRUE(day != nullptr && !day->m_ticks.empty());
    LONGLONG nLow = LLONG_MAX;
    for (const CSimTick& tick : day->m_ticks)
        nLow = std::min(nLow, tick.m_nPrice);
    LONGLONG nOpen = 0;
    LONGLONG nClose = 0;
    ASSERT_TRUE(SimParseLocalMinute("202612280900", &nOpen));
    ASSERT_TRUE(SimParseLocalMinute("202612281329", &nClose));
    At(nOpen + 1);
    // Prices are in hundredths, so the two limits lie one dollar below and one dollar above the
    // day's low. With a low of 1200.00 they are 1199.00, which no trade reaches, and 1201.00,
    // which at least the low itself does. They are posted in this order, so orders[0] is the one
    // that must stay unfilled.
    for (LONGLONG nLimit : { nLow - 100, nLow + 100 }) {
        char limit[32];
        std::snprintf(limit, sizeof(limit), "%.2f", static_cast<double>(nLimit) / 100);
        Stock("0", "0", "B", "2330.TW", "1", "0", limit);
    }
    // The clock jumps from just after 09:00 to 13:29 in one step. The price may have touched the
    // limit in between and moved away again, so the desk has to consider the trades it passed over
    // and not just the latest one.
    At(nClose);
    const std::vector<CBrokerSimOrderDesk::Order> orders = m_desk.GetOrders(kAccount);
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[0].strMatched, "0") << "a limit under the day's every price, " << orders[0].strPrice;
    // This must be an ASSERT, because fills[0] below exists only when the order was matched.
    ASSERT_EQ(orders[1].strMatched, "1") << orders[1].strPrice;
    const double dFill = std::atof(orders[1].fills[0].strPrice.c_str());
    EXPECT_LE(dFill, orders[1].dLimit);
    bool bTraded = false;
    // The fill price is turned back into whole hundredths before it is compared. Rounding is
    // needed since a price read from decimal text, times 100, may fall a hair short of the
    // integer.
    for (const CSimTick& tick : day->m_ticks)
        bTraded = bTraded || std::llround(dFill * 100) == tick.m_nPrice;
    EXPECT_TRUE(bTraded) << dFill << " is no price the day traded";
}

TEST_F(BrokerSimOrderDeskTest, FuturesFillsOpenAndCloseTheBooksPositions)
{
    std::string fitx = m_market.NearFuture("FITX");
    std::string fimtx = m_market.NearFuture("FIMTX");
    std::string call = m_market.NearCall("TXO");
    ASSERT_FALSE(fitx.empty());
    ASSERT_FALSE(call.empty());
    CBrokerSimBook::Positions start = m_book.GetPositions(kFutures);
    // The size is checked before the look-ups below, since looking up a missing key with
    // operator[] would add it and change the count.
    ASSERT_EQ(start.size(), 4u);
    // Positions are keyed by contract and side, and a spread held as a unit has both months joined
    // by a slash as its contract. The extra parentheses are needed: the preprocessor does not
    // treat braces as grouping, so the comma inside the key would split the macro's arguments.
    EXPECT_EQ((start[{ fitx + "/" + m_market.NextFuture("FITX"), 'B' }].nQty), 1) << "a spread of two months";
    EXPECT_EQ((start[{ fitx, 'B' }].nQty), 2);
    EXPECT_EQ((start[{ fimtx, 'S' }].nQty), 1);
    EXPECT_EQ((start[{ call, 'B' }].nQty), 3);

    std::vector<CBrokerSimMarket::Level> asks;
    ASSERT_TRUE(m_market.Book(fitx, m_nOpen, true, &asks));
    ASSERT_FALSE(asks.empty());
    // The offer is read before the order goes in, because it is the price a market buy is expected
    // to pay.
    const double dAsk = asks[0].dPrice;
    double dCost = start[{ fitx, 'B' }].dAvgPrice;
    std::string answer = Contract(fitx, "B", "1", "4", "0", "2");
    EXPECT_EQ(ReplyAttribute(answer, "Qmatched"), "1") << answer;
    CBrokerSimBook::Position held = m_book.GetPositions(kFutures)[{ fitx, 'B' }];
    EXPECT_EQ(held.nQty, 3);
    // Adding to a position averages the price by quantity. Two held at 20000 and one bought at
    // 20030 give (40000 + 20030) / 3 = 20010.
    EXPECT_DOUBLE_EQ(held.dAvgPrice, (2 * dCost + dAsk) / 3);

    // Selling four closes the three held and opens one short.
    Contract(fitx, "S", "4", "4", "0", "2");
    // Offset 2 lets one order do both: three of the four contracts close the long position, whose
    // entry disappears instead of staying at zero, and the fourth opens a short. The count is
    // taken first because the look-up after it may insert a key.
    CBrokerSimBook::Positions after = m_book.GetPositions(kFutures);
    EXPECT_EQ(after.count({ fitx, 'B' }), 0u);
    EXPECT_EQ((after[{ fitx, 'S' }].nQty), 1);
    // A closing order closes no more than is held.
    Contract(fimtx, "B", "3", "4", "0", "1");
    // One short was held and three were bought with the closing offset. One contract closes it and
    // the remaining two open nothing, so neither side is left.
    EXPECT_EQ(m_book.GetPositions(kFutures).count({ fimtx, 'S' }), 0u);
    EXPECT_EQ(m_book.GetPositions(kFutures).count({ fimtx, 'B' }), 0u);

    // The day's fills, one a filled order; a resting one is none.
    Contract(fitx, "B", "1", "0", "1", "0");
    std::string fills = Post("efMatch.aspx", kFutures, {});
    EXPECT_EQ(ReplyAttribute(fills, "CommID"), fitx) << fills;
    EXPECT_EQ(ReplyAttribute(fills, "BS"), "B");
    EXPECT_EQ(ReplyAttribute(fills, "QtyMatch"), "1");
    EXPECT_DOUBLE_EQ(std::atof(ReplyAttribute(fills, "PriceMatch").c_str()), dAsk);
    EXPECT_EQ(ReplyAttribute(fills, "MatchTime"), "100000");
    // Three orders have filled by now, the buy, the sell of four and the closing buy. The sell
    // both closed and opened but is still one row, and the buy limited to 1 adds none.
    size_t nRows = 0;
    for (size_t at = fills.find("<Row"); at != std::string::npos; at = fills.find("<Row", at + 1))
        ++nRows;
    EXPECT_EQ(nRows, 3u);
}

TEST_F(BrokerSimOrderDeskTest, ClosingFillsAreKeptAsClosedPositionsInTheirDateRange)
{
    std::string fitx = m_market.NearFuture("FITX");
    std::string fimtx = m_market.NearFuture("FIMTX");
    CBrokerSimBook::Positions start = m_book.GetPositions(kFutures);
    double dShort = start[{ fimtx, 'S' }].dAvgPrice;
    // An opening fill closes nothing.
    Contract(fitx, "B", "1", "4", "0", "0");
    EXPECT_TRUE(m_book.GetClosed(kFutures).empty());
    Contract(fimtx, "B", "1", "4", "0", "1");
    // The expected gain is worked out from the last trade, so the test relies on the market buy
    // having been filled at that very price at ten o'clock.
    double dFimtx = Last(fimtx, m_nOpen);
    std::vector<CBrokerSimBook::Closed> closed = m_book.GetClosed(kFutures);
    ASSERT_EQ(closed.size(), 1u);
    // A closed position carries the side of the trade that closed it: a buy ends a short. The page
    // below gives the same side as BS and the side of the original position as OrgBS.
    EXPECT_EQ(closed[0].cSide, 'B');
    EXPECT_EQ(closed[0].nQty, 1);
    EXPECT_DOUBLE_EQ(closed[0].dOpenPrice, dShort);
    // A short position gains what the price fell, 50 NTD a point.
    EXPECT_NEAR(closed[0].dGain, (dShort - dFimtx) * 50, 1e-6);
    EXPECT_EQ(closed[0].strDate, "20261228");
    EXPECT_EQ(closed[0].strTime, "100000");

    CBrokerSimRequest request;
    request.strPage = "efClosedPosition.aspx";
    request.form = { { "u0", kFutures }, { "p0", "20261228" }, { "p1", "20261228" } };
    std::string page = m_book.Answer(request);
    EXPECT_EQ(ReplyAttribute(page, "CommID"), fimtx) << page;
    EXPECT_EQ(ReplyAttribute(page, "BS"), "B");
    EXPECT_EQ(ReplyAttribute(page, "MatchTime"), "20261228 100000");
    EXPECT_EQ(ReplyAttribute(page, "OrgBS"), "S");
    // The tolerance is wider than the one used on the book's own figure, leaving room for a gain
    // printed as a whole amount.
    EXPECT_NEAR(std::atof(ReplyAttribute(page, "Gain").c_str()), (dShort - dFimtx) * 50, 0.5);
    // Both ends of a range count, as the request for 20261228 to 20261228 above has shown. Ranges
    // lying wholly after or before the closing day list nothing, and empty or "0" bounds set no
    // limit at all.
    struct {
        const char* from;
        const char* to;
        bool bListed;
    } ranges[] = { { "20261229", "20261231", false }, { "20261201", "20261227", false }, { "", "", true },
        { "0", "0", true } };
    for (const auto& r : ranges) {
        request.form = { { "u0", kFutures }, { "p0", r.from }, { "p1", r.to } };
        EXPECT_EQ(m_book.Answer(request).find("<Row") != std::string::npos, r.bListed) << r.from << "-" << r.to;
    }
    request.form = { { "u0", "F0000000" } };
    EXPECT_EQ(m_book.Answer(request).find("<Row"), std::string::npos) << "another account closed nothing";
}

TEST_F(BrokerSimOrderDeskTest, TheFuturesPositionsPageValuesEachContractBySide)
{
    std::string fitx = m_market.NearFuture("FITX");
    CBrokerSimRequest request;
    request.strPage = "efPosition.aspx";
    request.form.emplace_back("u0", kFutures);
    std::string page = m_book.Answer(request);
    // The closing quote keeps this from matching the spread, whose CommID starts with the same
    // contract and goes on with a slash.
    size_t row = page.find("CommID='" + fitx + "'");
    ASSERT_NE(row, std::string::npos) << page;
    // The search found an attribute in the middle of the row. Going back to the row's start lets
    // attributes written before CommID be read, and keeps those of the previous row out.
    row = page.rfind("<Row", row);
    EXPECT_EQ(ReplyAttribute(page, "ProductType", row), "0");
    EXPECT_EQ(ReplyAttribute(page, "BS", row), "B");
    EXPECT_EQ(ReplyAttribute(page, "Qty", row), "2");
    EXPECT_EQ(ReplyAttribute(page, "BQty", row), "2");
    EXPECT_EQ(ReplyAttribute(page, "SQty", row), "0");
    EXPECT_EQ(ReplyAttribute(page, "Currency", row), "NTD");
    double dAvg = std::atof(ReplyAttribute(page, "AvgPrice", row).c_str());
    double dCurrent = std::atof(ReplyAttribute(page, "CurPrice", row).c_str());
    EXPECT_DOUBLE_EQ(dCurrent, Last(fitx, m_nOpen));
    // 200 NTD a point.
    EXPECT_NEAR(std::atof(ReplyAttribute(page, "Gain", row).c_str()), (dCurrent - dAvg) * 200 * 2, 0.5);
    EXPECT_GT(std::atof(ReplyAttribute(page, "Deposit", row).c_str()), 0);
    size_t option = page.find("ProductType='1'");
    ASSERT_NE(option, std::string::npos) << page;
    EXPECT_EQ(ReplyAttribute(page, "Qty", option), "3");
    EXPECT_NE(page.find("BS='S'"), std::string::npos);

    CBrokerSimRequest quota;
    quota.strPage = "eQuota.aspx";
    quota.form.emplace_back("p0", "2330");
    // The quota page is asked by symbol and without an account. The bare number is resolved to the
    // listed symbol with its suffix, and an unknown one gives an empty Data element instead of an
    // error code.
    std::string quotaPage = m_book.Answer(quota);
    EXPECT_EQ(ReplyAttribute(quotaPage, "StockID"), "2330.TW") << quotaPage;
    EXPECT_EQ(ReplyAttribute(quotaPage, "MarginQty"), "999999");
    quota.form[0].second = "NOSUCH";
    EXPECT_NE(m_book.Answer(quota).find("<Data />"), std::string::npos);
}

TEST(BrokerSimMarket, TheClockIsOneGivenOrTheTerminalsMarkets)
{
    // The text is a minute and a speed joined by a comma. Both parts must be present, the minute
    // must be complete, and the speed may be zero or a fraction but not negative.
    struct {
        const char* text;
        bool bParsed;
    } clocks[] = { { "202612281000,0", true }, { "202612281000,2.5", true }, { "202612281000", false },
        { "202612281000,", false }, { "202612281000,-1", false }, { "20261228,1", false }, { "x,1", false } };
    for (const auto& c : clocks) {
        LONGLONG nStart = 0;
        double dSpeed = -1;
        EXPECT_EQ(CBrokerSimMarket::ParseClock(c.text, &nStart, &dSpeed), c.bParsed) << c.text;
    }

    const zultest::CTempFolder folder;
    const std::string path = folder.File("mu.ini");
    CBrokerSimMarket market;
    // The stream is a temporary, so it is closed and its text written out by the end of this
    // statement, before the setting is read. Opening it again further down truncates the file,
    // which leaves only the bad speed in it.
    std::ofstream(path) << "[SimMarket]\nClock=session\nStart=202612281000\nSpeed=0\n";
    ASSERT_TRUE(market.ReadClockSetting(path));
    LONGLONG nStart = 0;
    ASSERT_TRUE(SimParseLocalMinute("202612281000", &nStart));
    EXPECT_EQ(market.Now(), nStart);
    EXPECT_EQ(market.LocalTime("%Y%m%d %H%M%S"), "20261228 100000");
    std::ofstream(path) << "[SimMarket]\nSpeed=fast\n";
    // A setting that cannot be read must leave the market as it was: the clock still gives the
    // start taken from the earlier, valid file.
    EXPECT_FALSE(market.ReadClockSetting(path));
    EXPECT_EQ(market.Now(), nStart);
}

TEST_F(BrokerSimOrderDeskTest, OneOrderIsAskedByItsNumberAndDateAndLookedUpByName)
{
    // A buy limited to 1 is far below the market and stays working, while the market order after
    // it fills at once. Together they give one order in each of the two states the look-ups below
    // have to tell apart.
    const std::string first = ReplyAttribute(Stock("0", "0", "B", "2330.TW", "2", "0", "1"), "OrderNo");
    const std::string second = ReplyAttribute(Stock("0", "0", "B", "2330.TW", "1", "4", "0"), "OrderNo");
    const std::string today = m_market.LocalTime("%Y%m%d");

    // p1 is the date and p3 the order number, and both have to match. The subrows tell the order's
    // history: action 0 is the order itself and action 5 its fill.
    const std::string one = Post("eQueryAll.aspx", kAccount, { "", today, "", second, "0" });
    EXPECT_EQ(ReplyAttribute(one, "OrderNo"), second) << one;
    EXPECT_EQ(one.find(first), std::string::npos) << "only the order asked";
    EXPECT_NE(one.find("<Subrow Action='0'"), std::string::npos);
    EXPECT_NE(one.find("<Subrow Action='5'"), std::string::npos);
    EXPECT_EQ(ReplyAttribute(Post("eQueryAll.aspx", kAccount, { "", "20000103", "", second, "0" }), "OrderNo"), "")
        << "another day's";

    // This form of the query puts "1,", the number, a dash and the date into p3. It is answered by
    // a single Data element with a code and a message, not by rows, and an order that is not found
    // gives E404.
    struct {
        std::string key;
        const char* code;
        const char* message;
    } lookUps[] = { { "1," + first + "-" + today, "0", "委託中" }, { "1," + second + "-" + today, "0", "完全成交" },
        { "1," + first + "-20000103", "E404", "查無此筆委託" } };
    for (const auto& c : lookUps) {
        const std::string answer = Post("eQueryAll.aspx", kAccount, { "0", "0", "0", c.key, "0" });
        EXPECT_EQ(answer.find("<Row"), std::string::npos) << answer;
        EXPECT_NE(answer.find("<Data OrderNo="), std::string::npos) << answer;
        EXPECT_EQ(ReplyAttribute(answer, "Code"), c.code) << c.key;
        std::string message;
        // BrokerSimRecode takes the target encoding first and the source second. The reply's
        // message is Big5 while the literals here are UTF-8, so it is converted before the
        // comparison.
        ASSERT_TRUE(BrokerSimRecode("UTF-8", "BIG5", ReplyAttribute(answer, "Msg"), &message)) << c.key;
        EXPECT_EQ(message, c.message) << c.key;
    }
}

TEST_F(BrokerSimOrderDeskTest, TheOrderListsAnswerEachAccountsOrdersWithTheirActions)
{
    const std::string working = Stock("0", "0", "B", "2330.TW", "2", "0", "1");
    const std::string orderNo = ReplyAttribute(working, "OrderNo");
    Stock("0", "0", "B", "2330.TW", "1", "4", "0");
    // The cancel row leaves the date and the third identifier empty, so the order number alone has
    // to find the order.
    Post("eMultiCancelOrder.aspx", kAccount, { "", std::string(kAccount) + "||0|0||" + orderNo + "|2330.TW|B|" });
    Contract(m_market.NearFuture("FITX"), "S", "1", "4", "0", "2");

    // Both accounts go to each page in one field. The stock pages must leave out the contract and
    // the futures pages must leave out the shares, though the desk keeps them all.
    const std::string both = std::string(kAccount) + "," + kFutures;
    const std::string orders = Post("eQueryAll.aspx", both, {});
    // The stock account's two orders, cancelled and filled; no contract.
    EXPECT_EQ(ReplyAttribute(orders, "State"), "30") << orders;
    EXPECT_NE(orders.find("State='40'"), std::string::npos) << orders;
    EXPECT_EQ(orders.find("CommID="), std::string::npos) << orders;
    EXPECT_NE(orders.find("<Subrow Action='0'"), std::string::npos);
    EXPECT_NE(orders.find("<Subrow Action='4'"), std::string::npos) << "the cancellation";
    EXPECT_NE(orders.find("<Subrow Action='5'"), std::string::npos) << "the fill";
    EXPECT_EQ(ReplyAttribute(orders, "CreateTime").size(), 18u) << "yyyymmdd hhmmssmmm";

    const std::string fills = Post("eMatch.aspx", both, {});
    EXPECT_EQ(ReplyAttribute(fills, "OMID"), "M000001") << fills;
    EXPECT_EQ(ReplyAttribute(fills, "Qmatched"), "1");
    EXPECT_EQ(ReplyAttribute(fills, "MatchTime").size(), 9u) << "hhmmssmmm";
    EXPECT_FALSE(ReplyAttribute(fills, "StockName").empty());
    EXPECT_NE(ReplyAttribute(fills, "Fee"), "0");

    const std::string contracts = Post("efQueryAll.aspx", both, {});
    EXPECT_EQ(ReplyAttribute(contracts, "AID"), kFutures) << contracts;
    EXPECT_EQ(ReplyAttribute(contracts, "State"), "40");
    EXPECT_EQ(ReplyAttribute(contracts, "BS"), "S");
    const std::string futureFills = Post("efMatch.aspx", both, {});
    // Fill numbers run on across stocks and futures: the stock fill took the first and this one
    // the second. The cancelled order, never having filled, used none up.
    EXPECT_EQ(ReplyAttribute(futureFills, "OMID"), "M000002") << futureFills;
}

TEST_F(BrokerSimOrderDeskTest, AMarketableSpreadFillsBothLegsAtTheirLastTrades)
{
    const std::string first = m_market.NearFuture("FITX");
    const std::string second = m_market.NearCall("TXO");
    ASSERT_FALSE(second.empty());
    const double dLeg1 = Last(first, m_nOpen);
    const double dLeg2 = Last(second, m_nOpen);
    // Both legs bought: the package costs their sum.
    auto spread = [&](double dLimit) {
        // Four decimals carry the sum of an index price and an option premium without rounding it
        // below the true total, which would make the order that is meant to fill rest instead.
        char limit[32];
        std::snprintf(limit, sizeof(limit), "%.4f", dLimit);
        return Post("efOrder.aspx", kFutures, { kFutures, "0", first, "B", "0", limit, "1", "0", "R", second, "B", "", "Z2" });
    };
    CBrokerSimBook::Positions start = m_book.GetPositions(kFutures);

    // One point short of the sum of the two last trades is not marketable, so nothing fills and no
    // row with a second contract shows up. The same order limited to the exact sum then fills.
    std::string resting = spread(dLeg1 + dLeg2 - 1);
    EXPECT_EQ(ReplyAttribute(resting, "Qmatched"), "0") << resting;
    EXPECT_EQ(Post("efMatch.aspx", kFutures, {}).find("CommID2"), std::string::npos);

    std::string filled = spread(dLeg1 + dLeg2);
    EXPECT_EQ(ReplyAttribute(filled, "Qmatched"), "1") << filled;
    CBrokerSimBook::Positions after = m_book.GetPositions(kFutures);
    // Both legs open (offset 0).
    EXPECT_EQ((after[{ first, 'B' }].nQty), (start[{ first, 'B' }].nQty) + 1);
    EXPECT_EQ((after[{ second, 'B' }].nQty), (start[{ second, 'B' }].nQty) + 1);
    // Contract fills move positions only; they must not leak into the share holdings kept under
    // the same account key.
    EXPECT_EQ(m_book.GetHoldings(kFutures).count(first), 0u) << "no shares";
    const std::string fills = Post("efMatch.aspx", kFutures, {});
    const size_t at = fills.find("CommID2");
    ASSERT_NE(at, std::string::npos) << fills;
    const size_t row = fills.rfind("<Row", at);
    EXPECT_DOUBLE_EQ(std::atof(ReplyAttribute(fills, "PriceMatch", row).c_str()), dLeg1);
    EXPECT_DOUBLE_EQ(std::atof(ReplyAttribute(fills, "PriceMatch2", row).c_str()), dLeg2);
    EXPECT_EQ(ReplyAttribute(fills, "BS2", row), "B");
}

TEST_F(BrokerSimOrderDeskTest, WithItsTradingChecksTheDeskRefusesLimitsOutsideTheDayAndCashSellsOfSharesNotHeld)
{
    // The checks have to be on before the orders below are posted. With them off, the desk takes
    // the same out-of-range limits and oversized sales.
    m_desk.SetTradingChecks(true);
    double dDown = 0;
    double dUp = 0;
    ASSERT_TRUE(m_market.DayLimits("2330.TW", m_nOpen, &dDown, &dUp));
    const double dLast = Last("2330.TW", m_nOpen);
    // Makes sure that the last trade lies within the day's range, since the cases take one step
    // outside each end as refused and the ends themselves as accepted.
    ASSERT_LE(dDown, dLast);
    ASSERT_GE(dUp, dLast);
    auto price = [](double dPrice) {
        char text[32];
        std::snprintf(text, sizeof(text), "%.2f", dPrice);
        return std::string(text);
    };
    // The starting book holds 3,000 shares of 2330 for cash and 2454 on
    // margin only.
    struct {
        const char* what;
        const char* symbol;
        std::string tradeType, orderType;
        const char* side;
        std::string quantity, priceType, price;
        const char* code;
    } cases[] = {
        { "a buy above the limit-up", "2330.TW", "0", "0", "B", "1", "0", price(dUp + 1), "E26" },
        { "a buy below the limit-down", "2330.TW", "0", "0", "B", "1", "0", price(dDown - 1), "E26" },
        { "a sell at the limit-up", "2330.TW", "0", "0", "S", "1", "0", price(dUp), "0" },
        { "a buy at the limit-down", "2330.TW", "0", "0", "B", "1", "0", price(dDown), "0" },
        { "a market buy", "2330.TW", "0", "0", "B", "1", "4", "0", "0" },
        { "a cash sell of 999 lots", "2330.TW", "0", "0", "S", "999", "4", "0", "E27" },
        { "a cash sell of what is left unoffered", "2330.TW", "0", "0", "S", "3", "4", "0", "0" },
        { "one lot more", "2330.TW", "0", "0", "S", "1", "4", "0", "E27" },
        { "a margin sell of 999 lots", "2330.TW", "0", "1", "S", "999", "4", "0", "0" },
        { "a short sale of 999 lots", "2330.TW", "0", "2", "S", "999", "4", "0", "0" },
        { "the holdings views' sell of a margin line", "2454.TW", "0", "5", "S", "1", "4", "0", "0" },
    };
    // The order of the cases carries the count. From 3 lots, the sell at the limit-up offers 1 and
    // the market buy adds 1, so 3 are left to offer. The sale of 999 is refused and takes nothing
    // from that, the sale of 3 uses it up, and one lot more is refused. Resting sells therefore
    // count against the holding, and resting buys do not add to it.
    for (const auto& c : cases) {
        const std::string answer = Stock(c.tradeType, c.orderType, c.side, c.symbol, c.quantity, c.priceType, c.price);
        EXPECT_EQ(ReplyAttribute(answer, "Code"), c.code) << c.what << ": " << answer;
        EXPECT_FALSE(ReplyAttribute(answer, "OrderNo").empty()) << c.what << ": a refused order is numbered and kept";
        if (std::string(c.code) != "0") {
            EXPECT_EQ(ReplyAttribute(answer, "State"), "90") << c.what;
            EXPECT_FALSE(ReplyAttribute(answer, "CodeMsg").empty()) << c.what;
            EXPECT_EQ(ReplyAttribute(answer, "CanCancel"), "N") << c.what;
        }
    }
    // One lot offered at the limit-up and three sold at the market make 4,000. The refused cash
    // sales are absent, and so are the margin and short sales, which belong to other families.
    EXPECT_EQ(Held("2330.TW", CBrokerSimBook::Cash).nSoldOrdered, 4000) << "a refusal offers nothing";
    EXPECT_EQ(m_desk.GetOrders(kAccount).size(), std::size(cases));

    // The list and the named look-up give the refusal's code and message.
    const CBrokerSimOrderDesk::Order refused = m_desk.GetOrders(kAccount).front();
    CBrokerSimRequest request;
    request.strPage = "eQueryAll.aspx";
    // The form is written by hand with fields missing between p1 and p3, which works because the
    // desk looks fields up by name.
    request.form = { { "u0", kAccount }, { "p1", refused.strTDate }, { "p3", refused.strOrderNo } };
    std::string answer = m_desk.Answer(request);
    EXPECT_EQ(ReplyAttribute(answer, "Code"), "E26") << answer;
    EXPECT_EQ(ReplyAttribute(answer, "State"), "90") << answer;
    request.form = { { "u0", kAccount }, { "p3", "1," + refused.strOrderNo + "-" + refused.strTDate } };
    answer = m_desk.Answer(request);
    EXPECT_EQ(ReplyAttribute(answer, "Code"), "E26") << answer;
    EXPECT_EQ(ReplyAttribute(answer, "Msg"), refused.strCodeMsg) << answer;

    // A batch gives a refused row its error and takes the rest.
    answer = Post("eMultiOrder.aspx", kAccount,
        { "2", kAccount + std::string("|0|0|0|B|2330.TW|1|0|5000"), kAccount + std::string("|0|0|0|B|2330.TW|1|4|0") });
    // The first row's limit of 5000 lies above the day's range and is answered with ErrCode in its
    // own row. The second row is still processed and fills, so one refusal does not stop a batch.
    EXPECT_NE(answer.find("ErrCode='E26'"), std::string::npos) << answer;
    EXPECT_NE(answer.find("State='40'"), std::string::npos) << answer;
}

TEST_F(BrokerSimOrderDeskTest, WithoutItsTradingChecksTheDeskTakesAnyPriceAndSale)
{
    // The fixture leaves the checks off, so a limit far under the day's range and a sale of 999
    // lots from a holding of 3 are both accepted.
    EXPECT_EQ(ReplyAttribute(Stock("0", "0", "B", "2330.TW", "1", "0", "1"), "Code"), "0");
    EXPECT_EQ(ReplyAttribute(Stock("0", "0", "S", "2330.TW", "999", "4", "0"), "Code"), "0");
}

TEST_F(BrokerSimOrderDeskTest, ThePastOrdersPagesListEachKindsOrdersOfTheirDays)
{
    Stock("0", "0", "B", "2330.TW", "1", "4", "0");
    Contract(m_market.NearFuture("FITX"), "S", "1", "4", "0", "2");
    // The next weekday: the orders are of the day before.
    At(m_nOpen + 24 * 60 * kMinute);
    const std::string both = std::string(kAccount) + "," + kFutures;
    // Both ends of the range count, and an empty start means no lower bound. The orders were made
    // on the 28th, so a range of the 29th alone finds none; a null account marks that case. Each
    // page also has to pick its own kind out of the two accounts.
    const struct {
        const char* pszPage;
        const char* pszFrom;
        const char* pszTo;
        const char* pszAccount;
    } cases[] = {
        { "eQueryHisOrder.aspx", "20261228", "20261229", kAccount },
        { "eQueryHisOrder.aspx", "", "20261228", kAccount },
        { "eQueryHisOrder.aspx", "20261229", "20261229", nullptr },
        { "efQueryHisOrder.aspx", "20261228", "20261228", kFutures },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pszPage) + " " + c.pszFrom + "-" + c.pszTo);
        const std::string rows = Post(c.pszPage, both, { c.pszFrom, c.pszTo });
        EXPECT_EQ(ReplyAttribute(rows, "AID"), c.pszAccount != nullptr ? c.pszAccount : "") << rows;
        if (c.pszAccount != nullptr) {
            EXPECT_EQ(ReplyAttribute(rows, "TDate"), "20261228");
        }
    }
}

TEST_F(BrokerSimOrderDeskTest, OrdersNoBrokerageTakesAreRefusedWithTheirCodeAndItsChineseText)
{
    m_desk.SetTradingChecks(true);
    char offGrid[32];
    // Adding 1.3 to a traded price lands between two steps of the price grid while staying inside
    // the day's range, so the refusal must be for the step (E31) and not for the range (E26).
    std::snprintf(offGrid, sizeof(offGrid), "%.1f", Last("2330.TW", m_nOpen) + 1.3);
    const struct {
        const char* what;
        std::string tradeType, orderType, side, price, code, text;
    } cases[] = {
        { "side X", "0", "0", "X", "0", "E28", "買賣別錯誤" },
        { "order type 9", "0", "9", "B", "0", "E29", "委託種類錯誤" },
        { "trade type -1", "-1", "0", "B", "0", "E30", "交易類別錯誤" },
        { "a limit off the tick grid", "0", "0", "B", offGrid, "E31", "委託價格不符升降單位" },
    };
    for (const auto& c : cases) {
        // Only the last case is about the price. The others pass "0", which is turned into a
        // market order here so that no price check can answer before the check under test.
        const std::string answer = Stock(c.tradeType, c.orderType, c.side.c_str(), "2330.TW", "1",
            c.price == "0" ? "4" : "0", c.price);
        EXPECT_EQ(ReplyAttribute(answer, "Code"), c.code) << c.what << ": " << answer;
        std::string big5;
        ASSERT_TRUE(BrokerSimRecode("BIG5", "UTF-8", c.text, &big5));
        EXPECT_NE(answer.find(big5), std::string::npos) << c.what << ": " << answer;
    }
    for (const auto& order : m_desk.GetOrders(kAccount))
        EXPECT_EQ(order.strState, "90") << "nothing refused works: " << order.strOrderNo;
    // A futures order of no side is refused as well.
    EXPECT_EQ(ReplyAttribute(Contract(m_market.NearFuture("FITX"), "X", "1", "4", "0", "0"), "Code"), "E28");
}

TEST_F(BrokerSimOrderDeskTest, OrdersOfSymbolsAndCodesTheHomeBrokerageDoesNotKnowAreRefused)
{
    m_desk.SetTradingChecks(true);
    const std::string fitx = m_market.NearFuture("FITX");
    const std::string call = m_market.NearCall("TXO");
    char onGrid[32];
    std::snprintf(onGrid, sizeof(onGrid), "%.2f", Last("2330.TW", m_nOpen));
    // A hair off the grid, and the same hair in a finer digit.
    const std::string offByThousandth = std::string(onGrid) + "1";
    // Digits are appended to text with two decimals: 1000.00 becomes 1000.001 and 1000.0001. A
    // check that first rounded to hundredths would let both through.
    const std::string offByTenThousandth = std::string(onGrid) + "01";
    auto stock = [&](const std::string& symbol, const std::string& priceType, const std::string& price) {
        return std::vector<std::string> { kAccount, "0", "0", "B", symbol, "1", priceType, price, "", "Z1", "", "", "0" };
    };
    auto future = [&](const std::string& symbol, const std::string& priceType, const std::string& offset,
                      const std::string& timeInForce, const std::string& symbol2 = std::string(),
                      const std::string& side2 = std::string()) {
        return std::vector<std::string> { kFutures, "0", symbol, "B", priceType, priceType == "4" ? "0" : "20000", "1",
            offset, timeInForce, symbol2, side2, "", "Z2" };
    };
    // Strings holding a NUL are built with an explicit length, since a plain literal would be cut
    // at the NUL and turn into a valid symbol. A bad character in a symbol gives E22, as any
    // unknown symbol does, while one in the time in force gives E21 instead of the E35 for an
    // unknown value.
    const struct {
        const char* what;
        bool bFutures;
        std::vector<std::string> cells;
        const char* code;
    } cases[] = {
        { "a limit of a symbol no market lists", false, stock("9999.TW", "0", onGrid), "E22" },
        { "a market order of it", false, stock("9999.TW", "4", "0"), "E22" },
        { "a futures contract on the stock page", false, stock(fitx, "4", "0"), "E22" },
        { "a path for a symbol", false, stock("../2330.TW", "4", "0"), "E22" },
        { "a Hong Kong share on the stock page", false, stock("0700.HK", "4", "0"), "E22" },
        { "stock price type -1", false, stock("2330.TW", "-1", onGrid), "E33" },
        { "stock price type 9", false, stock("2330.TW", "9", onGrid), "E33" },
        { "stock price type NaN", false, stock("2330.TW", "NaN", onGrid), "E33" },
        { "a limit a thousandth off the grid", false, stock("2330.TW", "0", offByThousandth), "E31" },
        { "a limit a ten-thousandth off the grid", false, stock("2330.TW", "0", offByTenThousandth), "E31" },
        { "futures price type 9", true, future(fitx, "9", "0", "R"), "E33" },
        { "futures price type -1", true, future(fitx, "-1", "0", "R"), "E33" },
        { "futures price type NaN", true, future(fitx, "NaN", "0", "R"), "E33" },
        { "offset -1", true, future(fitx, "4", "-1", "I"), "E34" },
        { "offset 9", true, future(fitx, "4", "9", "I"), "E34" },
        { "offset NaN", true, future(fitx, "4", "NaN", "I"), "E34" },
        { "no time in force", true, future(fitx, "4", "0", ""), "E35" },
        { "time in force Z", true, future(fitx, "4", "0", "Z"), "E35" },
        { "time in force RR", true, future(fitx, "4", "0", "RR"), "E35" },
        { "a share on the futures page", true, future("2330.TW", "4", "0", "I"), "E22" },
        { "a spread of an unknown second leg", true, future(fitx, "0", "0", "R", "XXX202701.TF", "S"), "E22" },
        { "a spread of a share as second leg", true, future(fitx, "0", "0", "R", "2330.TW", "S"), "E22" },
        { "a spread whose second leg has no side", true, future(fitx, "0", "0", "R", call, "X"), "E28" },
        // A control character would be kept, a NUL ending the text where it is read as a C string.
        { "a symbol holding a NUL", false, stock(std::string("2330.TW\0x", 9), "4", "0"), "E22" },
        { "a symbol ending in a line feed", false, stock("2330.TW\n", "4", "0"), "E22" },
        { "a contract holding a NUL", true, future(fitx + std::string("\0junk", 5), "4", "0", "R"), "E22" },
        { "a second leg holding a DEL", true, future(fitx, "0", "0", "R", call + "\x7f", "S"), "E22" },
        { "a time in force holding a NUL", true, future(fitx, "4", "0", std::string("R\0", 2)), "E21" },
    };
    for (const auto& c : cases) {
        const std::string answer
            = Post(c.bFutures ? "efOrder.aspx" : "eOrder.aspx", c.bFutures ? kFutures : kAccount, c.cells);
        EXPECT_EQ(ReplyAttribute(answer, "Code"), c.code) << c.what << ": " << answer;
        // Compares the bytes of the reply with the text the refusal table gives for the code, so
        // code and message are checked as a pair.
        EXPECT_NE(answer.find(BrokerSimRefusalText(c.code)), std::string::npos) << c.what << ": " << answer;
    }
    for (const char* account : { kAccount, kFutures })
        for (const auto& order : m_desk.GetOrders(account))
            EXPECT_EQ(order.strState, "90") << "nothing refused works: " << order.strOrderNo << " at " << order.strPrice;

    // What the pages know is taken.
    EXPECT_EQ(ReplyAttribute(Post("eOrder.aspx", kAccount, stock("2330.TW", "0", onGrid)), "Code"), "0");
    EXPECT_EQ(ReplyAttribute(Post("eOrder.aspx", kAccount, stock("0050.TW", "4", "0")), "Code"), "0");
    for (const char* timeInForce : { "R", "I", "F" })
        for (const char* offset : { "0", "1", "2" })
            EXPECT_EQ(ReplyAttribute(Post("efOrder.aspx", kFutures, future(fitx, "4", offset, timeInForce)), "Code"), "0")
                << offset << timeInForce;
    EXPECT_EQ(ReplyAttribute(Post("efOrder.aspx", kFutures, future(call, "4", "0", "I")), "Code"), "0");

    // Without its trading checks, as the in-process tests run it, the desk
    // takes any symbol, but still no code it does not know.
    m_desk.SetTradingChecks(false);
    EXPECT_EQ(ReplyAttribute(Post("eOrder.aspx", kAccount, stock("9999.TW", "4", "0")), "Code"), "0");
    EXPECT_EQ(ReplyAttribute(Post("efOrder.aspx", kFutures, future(fitx, "4", "0", "Z")), "Code"), "E35");
}

TEST_F(BrokerSimOrderDeskTest, ABatchIsTakenUpToItsBoundAndRefusedWholeBeyondIt)
{
    // The first cell gives the number of rows and each further cell is one row. The limit of 1
    // keeps the orders resting, which the cancellation at the end of the test needs.
    auto batch = [this](size_t nRows) {
        std::vector<std::string> cells { std::to_string(nRows) };
        for (size_t i = 0; i < nRows; ++i)
            cells.push_back(kAccount + std::string("|0|0|0|B|2330.TW|1|0|1"));
        return Post("eMultiOrder.aspx", kAccount, cells);
    };
    const std::string taken = batch(1000);
    EXPECT_EQ(m_desk.GetOrders(kAccount).size(), 1000u) << taken.substr(0, 300);
    // One row above the bound refuses the whole request with a single E32. The count staying at
    // 1,000 shows that the first 1,000 rows were not taken before the excess was noticed.
    const std::string refused = batch(1001);
    EXPECT_EQ(ReplyAttribute(refused, "Code"), "E32") << refused.substr(0, 300);
    EXPECT_EQ(m_desk.GetOrders(kAccount).size(), 1000u) << "nothing of a refused batch is kept";

    // Every row of a batch cancel finds its order.
    std::vector<std::string> cancel { "1000" };
    for (const auto& order : m_desk.GetOrders(kAccount))
        cancel.push_back(kAccount + std::string("|||||") + order.strOrderNo);
    Post("eMultiCancelOrder.aspx", kAccount, cancel);
    for (const auto& order : m_desk.GetOrders(kAccount))
        ASSERT_EQ(order.strState, "30") << order.strOrderNo;
}

TEST(BrokerSimRefusals, EachCodeHasOneTextInTheScriptTheLanguageGives)
{
    EXPECT_EQ(BrokerSimScriptOfLang(2), BrokerSimScript::Simplified);
    EXPECT_EQ(BrokerSimScriptOfLang(0), BrokerSimScript::Traditional);
    EXPECT_EQ(BrokerSimScriptOfLang(1), BrokerSimScript::Traditional);
    EXPECT_EQ(BrokerSimRefusalUtf8("E26"), "委託價格超過當日漲跌停範圍");
    // The script is a setting shared by the whole process. Both texts are therefore fetched first
    // and the setting is put back before anything is compared, so a failing check cannot leave
    // later tests with simplified text.
    BrokerSimSetScript(BrokerSimScript::Simplified);
    const std::string simplified = BrokerSimRefusalUtf8("E26");
    const std::string carried = BrokerSimRefusalText("E26");
    BrokerSimSetScript(BrokerSimScript::Traditional);
    EXPECT_EQ(simplified, "委托价格超过当日涨跌停范围");
    std::string traditional;
    ASSERT_TRUE(BrokerSimRecode("BIG5", "UTF-8", "委託價格超過當日漲跌停範圍", &traditional));
    // The choice of script changes only the UTF-8 text. The text carried in replies stays
    // traditional Big5 even while the simplified script is set.
    EXPECT_EQ(carried, traditional) << "Big5 has no place for the simplified text";
    EXPECT_EQ(BrokerSimRefusalText("E999"), "");
}

namespace {

// A figure of the futures account's equity history row: F1 the balance, F5
// the equity.
long long Equity(CBrokerSimLedger& ledger, const std::string& account, const char* pszFigure = "F1")
{
    CBrokerSimRequest request;
    request.strPage = "efHisEquity.aspx";
    request.form.emplace_back("u0", account);
    std::string figure = ReplyAttribute(ledger.Answer(request), pszFigure);
    // Figures are printed with thousands separators, at which atoll would stop: "1,234,567" would
    // read as 1. A missing figure gives an empty string and so comes back as 0.
    figure.erase(std::remove(figure.begin(), figure.end(), ','), figure.end());
    return std::atoll(figure.c_str());
}

// The market started by the terminal's own setting (Clock=session) with the
// wall clock moved to a minute; the wall clock goes back at the end.
class CSessionSettingStart {
public:
    // The setting names no start and no speed, so where the market stands is decided by the wall
    // clock at the moment the file is read.
    explicit CSessionSettingStart(CBrokerSimMarket& market) : m_market(market)
    {
        std::ofstream(m_ini) << "[SimMarket]\nClock=session\n";
    }
    // The wall clock belongs to the process, so it is put back even when an ASSERT leaves the test
    // early.
    ~CSessionSettingStart() { CProcessClock::Reset(); }
    CSessionSettingStart(const CSessionSettingStart&) = delete;
    CSessionSettingStart& operator=(const CSessionSettingStart&) = delete;

    bool At(const char* pszMinute)
    {
        LONGLONG nAt = 0;
        if (!SimParseLocalMinute(pszMinute, &nAt))
            return false;
        // The parsed minute is in milliseconds and is multiplied by 1000 for SetWall. The wall
        // clock has to be moved before the setting is read, because reading it decides whether the
        // market runs live or replays; a later move needs another call of At.
        CProcessClock::SetWall(nAt * 1000);
        return m_market.ReadClockSetting(m_ini);
    }

private:
    CBrokerSimMarket& m_market;
    // The folder has to be declared before the path, which is built from it during initialisation.
    // The file goes away with this object, so At must not be called on a copy of the path kept
    // elsewhere.
    const zultest::CTempFolder m_folder;
    const std::string m_ini = m_folder.File("mu.ini");
};

} // namespace

// A week at the brokerage by its clock: in session each order is taken, at the
// close, in the evening, on the Saturday and the holiday none is (E36), the
// futures still trading a quarter of an hour after the stocks; after their
// close the positions keep the day's last prices, and in the evening, on the
// Saturday and the holiday, where the terminal's setting replays the last
// trading day, the account's figures stay those of its close; each morning
// the last day's resting order has ended, 昨餘 is the last day's 今餘, the
// day's list holds only the day's orders, and the futures account's balance
// is the start with the realised gains less the fees and taxes, each day's
// equity history row telling what moved it.
TEST_F(BrokerSimOrderDeskTest, AWeekOfMomentsKeepsTheDayRule)
{
    m_desk.SetTradingChecks(true);
    CBrokerSimLedger ledger(m_market, m_book);
    // The desk belongs to the fixture and outlives the ledger, which the callback holds by
    // reference. Orders may therefore be posted only while this test's body runs.
    m_desk.SetAvailableMargin([&ledger](const std::string& account) { return ledger.Available(account); });
    CSessionSettingStart start(m_market);
    // Chosen once, at the fixture's start moment, and used for the whole week, so that the
    // positions followed from day to day are those of one contract.
    const std::string fitx = m_market.NearFuture("FITX");
    // Replayed moments start the market by the terminal's setting; the
    // others stand it at the minute, live.
    const struct {
        const char* pszMinute;
        bool bStocks;
        bool bFutures;
        bool bReplays;
    } moments[] = {
        { "202612311350", false, false, false },
        { "202701011000", false, false, true }, // New Year's Day
        { "202701040930", true, true, false }, { "202701041331", false, true, false },
        { "202701041350", false, false, false }, { "202701042000", false, false, true },
        { "202701050930", true, true, false }, { "202701051331", false, true, false },
        { "202701051350", false, false, false }, { "202701052000", false, false, true },
        { "202701060930", true, true, false }, { "202701061331", false, true, false },
        { "202701061350", false, false, false }, { "202701062000", false, false, true },
        { "202701070930", true, true, false }, { "202701071331", false, true, false },
        { "202701071350", false, false, false }, { "202701072000", false, false, true },
        { "202701080930", true, true, false }, { "202701081331", false, true, false },
        { "202701081350", false, false, false }, { "202701082000", false, false, true },
        { "202701091100", false, false, true }, // Saturday
    };
    // Minus one means that no day has been seen yet, so the first moment skips the comparison with
    // a day before. Zero would not do, as it is a possible holding.
    long long nTodayLeft = -1; // the last trading day's 今餘 of 2330
    std::string lastDay;
    long long nDayStart = CBrokerSimLedger::kBalance; // the balance the day began with
    long long nBalance = CBrokerSimLedger::kBalance; // at the last moment
    // The account's figures: the equity history's balance, margin, floating
    // gain, equity and what is free, and the holding's value.
    const char* const kFigures[] = { "F1", "F2", "F4", "F5", "F6" };
    auto figuresNow = [&] {
        std::vector<std::string> figures;
        for (const char* pszFigure : kFigures)
            figures.push_back(std::to_string(Equity(ledger, kFutures, pszFigure)));
        CBrokerSimRequest request;
        request.strPage = "eRtPosition.aspx";
        request.form.emplace_back("u0", kAccount);
        const std::string holdings = m_book.Answer(request);
        figures.push_back(ReplyAttribute(holdings, "AMT", holdings.find("StockID='2330.TW'")));
        return figures;
    };
    // The first moment of the table is a live one, so this is filled before the first replay
    // compares against it.
    std::vector<std::string> liveFigures; // at the last live moment

    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.pszMinute);
        LONGLONG nAt = 0;
        ASSERT_TRUE(SimParseLocalMinute(moment.pszMinute, &nAt));
        if (moment.bReplays) {
            ASSERT_TRUE(start.At(moment.pszMinute));
            ASSERT_TRUE(m_market.Replays());
            // Starting the market through its setting does not touch the desk, unlike the
            // fixture's At, so the resting orders have to be brought up to the new moment here.
            m_desk.FillResting();
            // Nothing traded since the last live moment, after the close:
            // the replay's moving price values nothing.
            EXPECT_EQ(figuresNow(), liveFigures) << "帳戶餘額, 保證金, 未平倉損益, 權益數, 可用餘額, 庫存市值";
        } else {
            At(nAt);
        }
        // During a replay this is the day being replayed, so an evening or a holiday does not
        // count as a new day and the carry-over checks wait for the next morning.
        const std::string day = std::to_string(m_market.TradingDay());
        const CBrokerSimBook::Quantities held = Held("2330.TW", CBrokerSimBook::Cash);
        // These checks have to run before this moment's orders are posted, while the new day's
        // bought counts are still zero.
        if (day != lastDay && nTodayLeft >= 0) {
            EXPECT_EQ(held.nPrevious, nTodayLeft) << "昨餘 is the last day's 今餘";
            EXPECT_EQ(held.nBoughtOrdered + held.nBoughtFilled, 0) << "the day's counts start at nothing";
            const std::string past = Post("eQueryHisOrder.aspx", kAccount, { lastDay, lastDay });
            EXPECT_EQ(past.find("State='10'"), std::string::npos) << "the last day's orders have ended: " << past;
        }
        // A resting buy at the limit-down price of the market's day, a market
        // buy, and a FITX buy that opens and a sell that closes.
        double dDown = 0;
        double dUp = 0;
        ASSERT_TRUE(m_market.DayLimits("2330.TW", m_market.Now(), &dDown, &dUp));
        char limitDown[32];
        std::snprintf(limitDown, sizeof(limitDown), "%.2f", dDown);
        const size_t nBefore = m_desk.GetOrders(kAccount).size();
        for (const std::string& answer : { Stock("0", "0", "B", "2330.TW", "1", "0", limitDown),
                 Stock("0", "0", "B", "2330.TW", "1", "4", "0") })
            EXPECT_EQ(ReplyAttribute(answer, "Code"), moment.bStocks ? "0" : "E36") << answer;
        EXPECT_EQ(m_desk.GetOrders(kAccount).size(), nBefore + 2) << "refused or not, each order is kept";
        // The elements of a braced list are evaluated from left to right, so the opening buy goes
        // in before the closing sell and the sell has something to close.
        for (const std::string& answer :
            { Contract(fitx, "B", "1", "4", "0", "0"), Contract(fitx, "S", "1", "4", "0", "1") })
            EXPECT_EQ(ReplyAttribute(answer, "Code"), moment.bFutures ? "0" : "E36") << answer;
        // The day's list: only the day's orders.
        const std::string list = Post("eQueryAll.aspx", kAccount, { "0", "", "", "" });
        // The searched text is eight characters long, and so is the date after it, hence both
        // eights. The leading space keeps attributes whose names merely end in TDate from
        // matching.
        for (size_t at = list.find(" TDate='"); at != std::string::npos; at = list.find(" TDate='", at + 1))
            EXPECT_EQ(list.substr(at + 8, 8), day) << list;
        // The positions are valued at the day's last trade, its close once the session is over.
        CBrokerSimMarket::Symbol quote;
        ASSERT_TRUE(m_market.Find(fitx, &quote));
        const std::string positions = m_book.ContractsPage(kFutures);
        EXPECT_DOUBLE_EQ(std::atof(ReplyAttribute(positions, "CurPrice", positions.find("CommID='" + fitx + "'")).c_str()),
            quote.dPriceNow);
        // The balance is where the last day's ended with what the day's row
        // of the equity history tells moved it.
        if (day != lastDay)
            nDayStart = nBalance;
        // On a new day the start is the balance read at the previous moment, taken just before it
        // is overwritten. F7 is money paid in or out, F8 the realised gains, F9 the fees and F10
        // the tax, so the balance must be the start plus the first two less the last two.
        nBalance = Equity(ledger, kFutures);
        EXPECT_EQ(nBalance,
            nDayStart + Equity(ledger, kFutures, "F7") + Equity(ledger, kFutures, "F8")
                - Equity(ledger, kFutures, "F9") - Equity(ledger, kFutures, "F10"));
        lastDay = day;
        // Taken after this moment's orders, since their fills change the figures. Replayed moments
        // are left out so that several in a row are all held against the same live close.
        if (!moment.bReplays)
            liveFigures = figuresNow();
        const CBrokerSimBook::Quantities after = Held("2330.TW", CBrokerSimBook::Cash);
        // Filled shares alone move the holding: 3,000 with one lot bought at the market leave
        // 4,000, while the buy resting at the limit-down adds nothing. The next trading day has to
        // begin with this number.
        nTodayLeft = after.nPrevious + after.nBoughtFilled - after.nSoldFilled;
    }
    // Every fill moved the balance: the gains the closes realised, less the fees and taxes.
    double dMoved = 0;
    for (const auto& closed : m_book.GetClosed(kFutures))
        dMoved += closed.dGain;
    long long nFees = 0;
    for (const auto& order : m_desk.GetOrders(kFutures))
        for (const auto& fill : order.fills)
            nFees += std::atoll(fill.strFee.c_str()) + std::atoll(fill.strTax.c_str());
    EXPECT_GT(nFees, 0);
    // Nothing was paid in or out during the week, so the start, the closed gains, the fees and the
    // taxes account for the whole balance.
    EXPECT_EQ(Equity(ledger, kFutures), CBrokerSimLedger::kBalance + std::llround(dMoved) - nFees);
}

// An opening futures order that would hold more margin than the account has
// free is refused; a closing one, or one the margin covers, is taken.
TEST_F(BrokerSimOrderDeskTest, AnOpeningOrderBeyondTheFreeMarginIsRefused)
{
    m_desk.SetTradingChecks(true);
    CBrokerSimLedger ledger(m_market, m_book);
    m_desk.SetAvailableMargin([&ledger](const std::string& account) { return ledger.Available(account); });
    const std::string fitx = m_market.NearFuture("FITX");
    const double dOne = m_book.Deposit(fitx, 'B', 1, 0);
    ASSERT_GT(dOne, 0);
    const long long nFree = ledger.Available(kFutures);
    // The division is cut down to the number of contracts the free margin covers, and one is
    // added. With 1,000,000 free and 300,000 a contract that gives 3 + 1 = 4: four are refused,
    // and three, posted further down, are taken.
    const long long nTooMany = static_cast<long long>(static_cast<double>(nFree) / dOne) + 1;
    const std::string refused = Contract(fitx, "B", std::to_string(nTooMany), "4", "0", "0");
    EXPECT_EQ(ReplyAttribute(refused, "Code"), "E37") << refused;
    std::string big5;
    ASSERT_TRUE(BrokerSimRecode("BIG5", "UTF-8", "可用保證金不足", &big5));
    EXPECT_NE(refused.find(big5), std::string::npos);
    EXPECT_EQ(ReplyAttribute(Contract(fitx, "B", std::to_string(nTooMany - 1), "4", "0", "0"), "Code"), "0");
    // The account holds long positions now: selling them closes, whatever the margin.
    EXPECT_EQ(ReplyAttribute(Contract(fitx, "S", "2", "4", "0", "1"), "Code"), "0");
}

// Each futures and options fill pays the transaction tax on its value at the
// contract's point value, a spread's on each leg, and the fee and the tax
// leave the account's balance with what a close realised.
TEST_F(BrokerSimOrderDeskTest, EveryContractFillPaysItsTaxAndMovesTheBalance)
{
    CBrokerSimLedger ledger(m_market, m_book);
    const std::string fitx = m_market.NearFuture("FITX");
    const std::string next = m_market.NextFuture("FITX");
    const std::string fimtx = m_market.NearFuture("FIMTX");
    const std::string txo = m_market.NearCall("TXO");
    const std::string cdo = m_market.NearCall("CDO");
    ASSERT_FALSE(next.empty() || txo.empty() || cdo.empty());
    // The tax is two per hundred thousand of the contract value for futures and one per thousand
    // of the premium value for options.
    const double kFutures2 = 0.00002;
    const double kOptions = 0.001;
    const struct {
        const char* what;
        std::string contract;
        const char* side;
        long long nQty;
        const char* offset;
        double dPoint;
        double dRate;
        std::string contract2; // a spread's second leg, sold
    } cases[] = {
        { "a FITX buy opens", fitx, "B", 2, "0", 200, kFutures2, "" },
        { "a FITX sell opens a short beside the long", fitx, "S", 1, "0", 200, kFutures2, "" },
        { "a mini buy closes the short", fimtx, "B", 1, "1", 50, kFutures2, "" },
        { "a TXO call sale closes two", txo, "S", 2, "1", 50, kOptions, "" },
        { "a stock option buy opens", cdo, "B", 3, "0", 2000, kOptions, "" },
        { "a calendar spread opens both months", fitx, "B", 2, "0", 200, kFutures2, next },
    };
    // The running balance starts from the ledger's present figure and is carried through all
    // cases, so a wrong amount in one case also shows in those after it.
    double dExpected = static_cast<double>(Equity(ledger, kFutures));
    double dGains = 0;
    long long nFees = 0;
    long long nTaxes = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before the order, because a close can remove the position and with it the opening
        // price needed for the gain.
        const CBrokerSimBook::Positions before = m_book.GetPositions(kFutures);
        const std::string answer = c.contract2.empty()
            ? Contract(c.contract, c.side, std::to_string(c.nQty), "4", "0", c.offset)
            : Post("efOrder.aspx", kFutures,
                { kFutures, "0", c.contract, c.side, "4", "0", std::to_string(c.nQty), c.offset, "R", c.contract2, "S", "",
                    "Z2" });
        ASSERT_EQ(ReplyAttribute(answer, "Qmatched"), std::to_string(c.nQty)) << answer;
        // The page lists the day's fills from earlier cases too, so each fill's row is found below
        // by its own number.
        const std::string fills = Post("efMatch.aspx", kFutures, {});
        const CBrokerSimOrderDesk::Order order = m_desk.GetOrders(kFutures).back();
        for (const auto& fill : order.fills) {
            const double dPrice = std::atof(fill.strPrice.c_str());
            const double dQty = std::atof(fill.strQty.c_str());
            // Price times point value times quantity times rate, rounded to a whole amount. Two
            // futures at 20000 with 200 a point make 8,000,000, and the tax is 160. A spread's
            // second leg is rounded by itself and then added, which can differ by one from
            // rounding the sum.
            long long nTax = std::llround(dPrice * c.dPoint * dQty * c.dRate);
            if (!c.contract2.empty())
                nTax += std::llround(std::atof(fill.strPrice2.c_str()) * c.dPoint * dQty * c.dRate);
            EXPECT_GT(nTax, 0);
            const size_t row = fills.rfind("<Row", fills.find("OMID='" + fill.strOMID + "'"));
            ASSERT_NE(row, std::string::npos) << fills;
            EXPECT_EQ(ReplyAttribute(fills, "Tax", row), std::to_string(nTax));
            // The fee is 50 for each contract of the quantity, and a spread pays it once for the
            // pair, unlike the tax, which is charged on both legs.
            EXPECT_EQ(ReplyAttribute(fills, "Fee", row), std::to_string(50 * std::llround(dQty)));
            nTaxes += nTax;
            nFees += 50 * std::llround(dQty);
            dExpected -= static_cast<double>(nTax + 50 * std::llround(dQty));
            if (std::string(c.offset) == "1") {
                // A closing order trades against the opposite side, so that side's average price
                // is the opening price. The sign follows the side held: a long call opened at 100
                // and sold at 110 gains 10 * 50 * 2 = 1,000 for two, while a short gains when the
                // price falls.
                const char cHeld = c.side[0] == 'B' ? 'S' : 'B';
                const double dOpen = before.at({ c.contract, cHeld }).dAvgPrice;
                const double dGain = std::round((dPrice - dOpen) * c.dPoint * dQty * (cHeld == 'B' ? 1 : -1));
                dGains += dGain;
                dExpected += dGain;
            }
        }
        EXPECT_EQ(Equity(ledger, kFutures), std::llround(dExpected)) << "帳戶餘額";
    }
    // The day's row of the equity history tells what moved the balance.
    CBrokerSimRequest withdraw;
    withdraw.strPage = "efWithdrawApply.aspx";
    withdraw.form = { { "u0", kFutures }, { "p0", "NTD" }, { "p1", "30000" }, { "p2", "8120012" },
        { "p3", "00123456789012" } };
    ASSERT_EQ(ReplyAttribute(ledger.Answer(withdraw), "Code"), "0");
    // The withdrawal comes off the balance and shows as a negative amount in F7. The gains, fees
    // and taxes of the same row must stay what the trades made them.
    EXPECT_EQ(Equity(ledger, kFutures), std::llround(dExpected) - 30000);
    EXPECT_EQ(Equity(ledger, kFutures, "F7"), -30000) << "存提款";
    EXPECT_EQ(Equity(ledger, kFutures, "F8"), std::llround(dGains)) << "平倉損益";
    EXPECT_EQ(Equity(ledger, kFutures, "F9"), nFees) << "手續費";
    EXPECT_EQ(Equity(ledger, kFutures, "F10"), nTaxes) << "交易稅";
}

// The market runs live while either the stocks or the futures trade: started
// by the terminal's setting in the futures' quarter hours before the stocks'
// open and after their close, the brokerage takes a futures order and refuses
// a stock order by its own session; once both are over the market replays.
TEST_F(BrokerSimOrderDeskTest, TheMarketRunsLiveWhileTheFuturesTrade)
{
    m_desk.SetTradingChecks(true);
    CSessionSettingStart start(m_market);
    // The four minutes lie on either side of the two sessions' edges. At 08:50 and 13:31 only the
    // futures trade, at 10:00 both do, and at 13:46 both are over, so the market replays and the
    // two orders are refused alike.
    const struct {
        const char* pszMinute;
        bool bReplays;
        const char* pszStock;
        const char* pszFutures;
    } cases[] = {
        {"202701080850", false, "E36", "0"},
        {"202701081000", false, "0", "0"},
        {"202701081331", false, "E36", "0"},
        {"202701081346", true, "E36", "E36"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszMinute);
        ASSERT_TRUE(start.At(c.pszMinute));
        EXPECT_EQ(m_market.Replays(), c.bReplays);
        if (c.bReplays) {
            EXPECT_EQ(m_market.LocalTime("%H%M"), "0900") << "the replay starts at the stocks' open";
        }
        EXPECT_EQ(ReplyAttribute(Stock("0", "0", "B", "2330.TW", "1", "4", "0"), "Code"), c.pszStock);
        EXPECT_EQ(ReplyAttribute(Contract(m_market.NearFuture("FITX"), "B", "1", "4", "0", "0"), "Code"), c.pszFutures);
    }
}

// Started by the terminal's setting outside a session, the market replays the
// last trading day: the brokerage takes no order while it does, and the
// replayed day's own orders, whose session is over, have ended unfilled
// below the day's every price.
TEST_F(BrokerSimOrderDeskTest, WhileTheMarketReplaysADayNoOrderIsTaken)
{
    m_desk.SetTradingChecks(true);
    CSessionSettingStart start(m_market);
    // An ASSERT inside a lambda leaves only the lambda, so the caller goes on after a failure.
    // FillResting is called here because starting the market by its setting does not do it.
    auto wallAt = [&](const char* pszMinute) {
        ASSERT_TRUE(start.At(pszMinute));
        m_desk.FillResting();
    };
    // Friday in session: the wall clock, no replay; a buy under the day's limit-down rests.
    wallAt("202701081000");
    ASSERT_FALSE(m_market.Replays());
    double dDown = 0;
    double dUp = 0;
    ASSERT_TRUE(m_market.DayLimits("2330.TW", m_market.Now(), &dDown, &dUp));
    char limit[32];
    std::snprintf(limit, sizeof(limit), "%.2f", dDown);
    EXPECT_EQ(ReplyAttribute(Stock("0", "0", "B", "2330.TW", "1", "0", limit), "State"), "10");
    // The wall clock goes from Saturday back to Friday evening and then on to Monday morning.
    // Friday's order has to read as ended at each of them, including when the replay stands at an
    // hour of Friday at which the order was once working.
    for (const char* pszMinute : { "202701091100", "202701082000", "202701111000" }) {
        SCOPED_TRACE(pszMinute);
        wallAt(pszMinute);
        const bool bReplays = std::string(pszMinute) != "202701111000";
        EXPECT_EQ(m_market.Replays(), bReplays);
        if (bReplays) {
            EXPECT_EQ(m_market.LocalTime("%Y%m%d"), "20270108") << "the market replays Friday";
        }
        EXPECT_EQ(ReplyAttribute(Stock("0", "0", "B", "2330.TW", "1", "4", "0"), "Code"), bReplays ? "E36" : "0");
        EXPECT_EQ(ReplyAttribute(Contract(m_market.NearFuture("FITX"), "B", "1", "4", "0", "0"), "Code"),
            bReplays ? "E36" : "0");
        // Index 0 is the order that rested on Friday; the ones posted in this loop come after it.
        // Its end shows as state 30, the same state a cancelled order has.
        const CBrokerSimOrderDesk::Order friday = m_desk.GetOrders(kAccount)[0];
        EXPECT_EQ(friday.strState, "30") << "Friday's order has ended";
        EXPECT_EQ(friday.strMatched, "0");
    }
}

// While the market replays a day gone by, every page that values the
// accounts prices them at the close the market traded live, as a clock
// standing past the close does: the futures account's money, an option's
// floating gain, the stock holdings' value and the credit's ratios.
TEST_F(BrokerSimOrderDeskTest, WhileTheMarketReplaysEveryValuationKeepsTheClose)
{
    CBrokerSimLedger ledger(m_market, m_book);
    LONGLONG nAt = 0;
    ASSERT_TRUE(SimParseLocalMinute("202701081000", &nAt));
    At(nAt);
    const std::string fitx = m_market.NearFuture("FITX");
    const std::string txo = m_market.NearCall("TXO");
    // One filled order of each sort, cash, margin, short, future and option, gives each page read
    // below a row to value. The ASSERT matters, as a missing fill would show up later as a missing
    // row.
    for (const std::string& answer : { Stock("0", "0", "B", "2330.TW", "2", "4", "0"),
             Stock("0", "1", "B", "2330.TW", "1", "4", "0"), Stock("0", "2", "S", "2882.TW", "3", "4", "0"),
             Contract(fitx, "B", "2", "4", "0", "0"), Contract(txo, "B", "3", "4", "0", "0") })
        ASSERT_EQ(ReplyAttribute(answer, "State"), "40") << answer;

    auto ask = [&](const char* page, const char* account, bool bWholeForm = false) {
        CBrokerSimRequest request;
        request.strPage = page;
        request.form.emplace_back("u0", account);
        if (bWholeForm)
            request.form.emplace_back("u6", "");
        // Each page is served by one of three answerers, so the ledger is asked first, then the
        // book's history pages, and the book's own pages take the rest.
        if (CBrokerSimLedger::Serves(page))
            return ledger.Answer(request);
        return CBrokerSimBook::ServesHistory(page) ? m_book.AnswerHistory(request) : m_book.Answer(request);
    };
    const struct {
        const char* what;
        const char* page;
        const char* account;
        bool bWholeForm;
        std::string row; // where the figure's row starts; empty: the first
        const char* attribute;
    } figures[] = {
        { "帳戶權益's 權益數", "efHisEquity.aspx", kFutures, false, "", "F5" },
        { "帳戶權益's 可用餘額", "efHisEquity.aspx", kFutures, false, "", "F6" },
        { "帳戶權益's 保證金", "efHisEquity.aspx", kFutures, false, "", "F2" },
        { "帳戶權益's 未平倉損益", "efHisEquity.aspx", kFutures, false, "", "F4" },
        { "期權未平倉's future", "efPosition.aspx", kFutures, false, "CommID='" + fitx + "'", "Gain" },
        { "期權未平倉's option", "efPosition.aspx", kFutures, false, "CommID='" + txo + "'", "Gain" },
        { "即時庫存's value", "eRtPosition.aspx", kAccount, false, "StockID='2330.TW'", "AMT" },
        { "即時庫存's short value", "eRtPosition.aspx", kAccount, false, "StockID='2882.TW'", "AMT" },
        { "庫存損益's market value", "eUnGains2.aspx", kAccount, false, "StockID='2330.TW'", "MarketAmt" },
        { "未實現損益's gain", "eUnGains.aspx", kAccount, false, "StockID='2882.TW'", "Benefit" },
        { "整戶維持率", "eCredit.aspx", kAccount, true, "", "Info0" },
        { "信用維持率", "eCreditAll.aspx", kAccount, false, "", "Info0" },
        { "融券 position's ratio", "ePositionList.aspx", kAccount, false, "StockID='2882.TW'", "Retio" },
    };
    auto read = [&] {
        std::vector<std::string> values;
        for (const auto& figure : figures) {
            const std::string answer = ask(figure.page, figure.account, figure.bWholeForm);
            // An empty row text means reading from the start of the reply. A row that is not found
            // gives the words "no row", so that it can be told from a row whose attribute is
            // empty.
            const size_t nRow = figure.row.empty() ? 0 : answer.find(figure.row);
            values.push_back(nRow == std::string::npos ? "no row" : ReplyAttribute(answer, figure.attribute, nRow));
        }
        return values;
    };
    // The clock standing past the day's last session.
    ASSERT_TRUE(SimParseLocalMinute("202701081350", &nAt));
    At(nAt);
    // The reference figures come from a clock set directly to 13:50, five minutes after the
    // futures' close, with no replay involved.
    const std::vector<std::string> atTheClose = read();
    double dClose = 0;
    // 13:44:59.999 is the last millisecond before the futures stop at 13:45, so the last trade at
    // that time is the day's close.
    ASSERT_TRUE(m_market.LastTrade(fitx, SimUtcMillis(20270108, 13 * 3600000LL + 44 * 60000LL + 59999), &dClose));

    CSessionSettingStart start(m_market);
    // After the close on Friday, Friday evening, Saturday, and Monday before the open: four
    // moments at which the market replays Friday, all held against the same reference.
    for (const char* pszMinute : { "202701081350", "202701082000", "202701091100", "202701110830" }) {
        SCOPED_TRACE(pszMinute);
        ASSERT_TRUE(start.At(pszMinute));
        ASSERT_TRUE(m_market.Replays());
        double dReplayed = 0;
        ASSERT_TRUE(m_market.LastTrade(fitx, m_market.Now(), &dReplayed));
        // If the replay happened to stand at the closing price, pricing by the replay and pricing
        // by the close would agree and the comparison below would show nothing.
        ASSERT_NE(dReplayed, dClose) << "the replay trades away from the close";
        const std::vector<std::string> values = read();
        for (size_t i = 0; i < values.size(); ++i) {
            // Two empty answers would compare as equal, so the figure must first be shown to
            // exist.
            EXPECT_FALSE(values[i].empty() || values[i] == "no row") << figures[i].what;
            EXPECT_EQ(values[i], atTheClose[i]) << figures[i].what;
        }
    }
}
