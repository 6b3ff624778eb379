/*
 * Asks CSimDataSeries for its numbered series over a simulated market and checks the records
 * against the market's daily bars and option quotes and against one another. A series is chosen by
 * number, and a record carries a date or a minute with a row of values whose meaning depends on
 * that number. The past is asked for by spans of days; the running day is asked for up to a
 * moment, as one record or minute by minute. The fixed seed and kToday make all of this
 * repeatable.
 */
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimDataSeries.h"
#include "tests/outside/simmarket/ShippedUniverse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

const ULONGLONG kSeed = 20240601;
const LONG kToday = 20240614;

// Returns the lowest symbol number of that kind, or -1 when the market has none.
int FirstOfKind(const CSimMarket& market, int kind)
{
    for (int i = 0; i < market.GetCount(); ++i) {
        if (market.GetInstrument(i).m_nKind == kind)
            return i;
    }
    return -1;
}

// A refused request is recorded as a failure under the series number, and the test goes on with
// whatever records came back. The name matters to series such as 27 and 41, which look up
// something besides the symbol.
std::vector<CSimSeriesRecord> Days(CSimDataSeries& series, int nSeries, int symbol, LONG from, LONG to,
    const char* name = "")
{
    std::vector<CSimSeriesRecord> out;
    EXPECT_TRUE(series.GetDays(nSeries, symbol, name, from, to, out)) << nSeries;
    return out;
}

} // namespace

TEST(SimDataSeries, AnyRequestOrderGivesTheSameRecords)
{
    CSimMarket market(ShippedUniverse(), kSeed, kToday);
    const int stock = market.Find("2330.TW");
    const int option = FirstOfKind(market, SIM_KIND_OPTION);
    // Both objects read the same market, so a difference between them can only come from the order
    // and the spans of the requests.
    CSimDataSeries forward(market), backward(market);
    const int numbers[] = {1, 2, 5, 7, 11, 17, 25, 60, 61};
    std::vector<std::vector<CSimSeriesRecord>> a, b;
    for (int n : numbers) {
        a.push_back(Days(forward, n, stock, 20231001, 20231231));
        a.push_back(Days(forward, n, stock, 20240101, 20240610));
    }
    a.push_back(Days(forward, 22, option, 20240101, 20240610));
    // The option is asked for from May here and from January above. The shorter answer must equal
    // the end of the longer one, so a record may not depend on where the request began.
    b.push_back(Days(backward, 22, option, 20240501, 20240610));
    // Runs through the numbers backwards and asks for the later span first, the exact reverse of
    // the order above.
    for (int i = static_cast<int>(std::size(numbers)) - 1; i >= 0; --i) {
        b.push_back(Days(backward, numbers[i], stock, 20240101, 20240610));
        b.push_back(Days(backward, numbers[i], stock, 20231001, 20231231));
    }
    for (size_t i = 0; i < std::size(numbers); ++i) {
        // Since b was filled in reverse, its last entry answers a's first. Both lists hold 19
        // entries: for i = 0, a[0] meets b[18] and a[1] meets b[17]. The option's entry sits at
        // the end of a and at the start of b.
        EXPECT_EQ(a[2 * i], b[b.size() - 1 - 2 * i]) << numbers[i];
        EXPECT_EQ(a[2 * i + 1], b[b.size() - 2 - 2 * i]) << numbers[i];
        EXPECT_FALSE(a[2 * i].empty());
    }
    const std::vector<CSimSeriesRecord>& later = a.back();
    ASSERT_FALSE(b[0].empty());
    EXPECT_EQ(std::vector<CSimSeriesRecord>(later.end() - static_cast<long>(b[0].size()), later.end()), b[0]);
}

TEST(SimDataSeries, EveryRowKeepsItsBounds)
{
    CSimMarket market(ShippedUniverse(), kSeed, kToday);
    CSimDataSeries series(market);
    const int stock = market.Find("2330.TW");
    // The span ends the day before kToday, so it holds finished days only.
    const LONG from = 20230101, to = 20240613;
    std::vector<CSimBar> bars;
    ASSERT_TRUE(market.GetDailyBars(stock, from, to, bars));
    // All series are asked for the same span, so that row i of each can be read beside bars[i].
    const auto margin = Days(series, 1, stock, from, to);
    const auto foreign = Days(series, 2, stock, from, to);
    const auto trusts = Days(series, 3, stock, from, to);
    const auto all = Days(series, 5, stock, from, to);
    const auto brokers = Days(series, 6, stock, from, to);
    const auto lending = Days(series, 7, stock, from, to);
    const auto dayTrade = Days(series, 8, stock, from, to);
    const auto sides = Days(series, 11, stock, from, to);
    const auto trades = Days(series, 12, stock, from, to);
    const auto large = Days(series, 17, stock, from, to);
    const auto small = Days(series, 18, stock, from, to);
    const auto share = Days(series, 20, stock, from, to);
    const auto grossSides = Days(series, 60, stock, from, to);
    // The loop pairs rows by position, so a missing or an extra day would shift the comparisons;
    // the dates are compared again in each row.
    ASSERT_EQ(margin.size(), bars.size());
    for (size_t i = 0; i < bars.size(); ++i) {
        const double volume = static_cast<double>(bars[i].m_nVolume);
        SCOPED_TRACE(bars[i].m_nDate);
        EXPECT_EQ(margin[i].m_nDate, bars[i].m_nDate);
        EXPECT_GE(margin[i].m_dValue[0], 0);
        EXPECT_GE(margin[i].m_dValue[1], 0);
        // These two values are percentages from 0 to 100, whereas series 6 and 20 below give
        // fractions from 0 to 1.
        for (int k : {2, 3}) {
            EXPECT_GE(margin[i].m_dValue[k], 0);
            EXPECT_LE(margin[i].m_dValue[k], 100);
        }
        for (const auto* p : {&foreign, &trusts, &all}) {
            EXPECT_GE((*p)[i].m_dValue[1], 0);
            EXPECT_GE((*p)[i].m_dValue[2], 0);
            EXPECT_LE((*p)[i].m_dValue[2], 100);
        }
        // The first value of series 5 is the sum of those of series 2, 3 and 4. These are net
        // figures and may be negative: 300, -100 and 50 give 250. Series 4 is fetched for the
        // single day.
        EXPECT_DOUBLE_EQ(all[i].m_dValue[1] >= 0 ? all[i].m_dValue[0] : 0,
            foreign[i].m_dValue[0] + trusts[i].m_dValue[0] + Days(series, 4, stock, bars[i].m_nDate, bars[i].m_nDate)[0].m_dValue[0]);
        for (int k : {0, 1}) {
            EXPECT_GE(brokers[i].m_dValue[k], 0);
            EXPECT_LE(brokers[i].m_dValue[k], 1);
        }
        EXPECT_GE(lending[i].m_dValue[2], 0);
        EXPECT_DOUBLE_EQ(dayTrade[i].m_dValue[1], volume);
        // The two sides share out the whole volume of the bar, with nothing left over.
        EXPECT_DOUBLE_EQ(sides[i].m_dValue[0] + sides[i].m_dValue[1], volume);
        EXPECT_GE(trades[i].m_dValue[0], 0);
        EXPECT_GE(trades[i].m_dValue[1], 0);
        // Series 17 and 18 split the two sides of series 11 but hold them in the opposite order.
        // With sides of 400 and 600, the first values of 17 and 18 add up to 600 and their second
        // values to 400.
        EXPECT_DOUBLE_EQ(large[i].m_dValue[0] + small[i].m_dValue[0], sides[i].m_dValue[1]);
        EXPECT_DOUBLE_EQ(large[i].m_dValue[1] + small[i].m_dValue[1], sides[i].m_dValue[0]);
        EXPECT_GE(share[i].m_dValue[0], 0);
        EXPECT_LE(share[i].m_dValue[0], 1);
        // Series 60 holds two pairs of gross amounts, neither of which may be negative. The first
        // pair's difference is the net figure of series 2 and the second pair's that of series 3,
        // so 500 and 200 stand for a net 300.
        EXPECT_DOUBLE_EQ(grossSides[i].m_dValue[0] - grossSides[i].m_dValue[1], foreign[i].m_dValue[0]);
        EXPECT_DOUBLE_EQ(grossSides[i].m_dValue[2] - grossSides[i].m_dValue[3], trusts[i].m_dValue[0]);
        for (int k = 0; k < 4; ++k)
            EXPECT_GE(grossSides[i].m_dValue[k], 0);
    }
}

TEST(SimDataSeries, ContractsOptionsAndNamedEntries)
{
    CSimMarket market(ShippedUniverse(), kSeed, kToday);
    CSimDataSeries series(market);
    const int future = FirstOfKind(market, SIM_KIND_FUTURE);
    const int option = FirstOfKind(market, SIM_KIND_OPTION);
    const int index = market.Find("TSE.TW");
    const int stock = market.Find("2330.TW");
    const CSimInstrument& contract = market.GetInstrument(future);
    const auto interest = Days(series, 22, future, contract.m_nListed, kToday - 1);
    ASSERT_GT(interest.size(), 10u);
    // A listing date may fall on a closed day, so the first record belongs to the first trading
    // day from there on. Open interest starts that day at zero.
    EXPECT_EQ(interest.front().m_nDate, SimTradingDayOnOrAfter(contract.m_nListed));
    EXPECT_EQ(interest.front().m_dValue[0], 0.0);
    for (const CSimSeriesRecord& r : interest)
        EXPECT_GE(r.m_dValue[0], 0);
    CSimBar futureBar, indexBar;
    ASSERT_TRUE(market.GetDailyBar(future, 20240612, futureBar));
    ASSERT_TRUE(market.GetDailyBar(index, 20240612, indexBar));
    const auto basis = Days(series, 23, future, 20240612, 20240612);
    ASSERT_EQ(basis.size(), 1u);
    // The index's close is in hundredths and the future's in whole points, hence the division. A
    // future at 22180 and an index at 2215000 give a basis of 22180 - 22150 = 30.
    EXPECT_NEAR(basis[0].m_dValue[0], static_cast<double>(futureBar.m_nClose) - indexBar.m_nClose / 100.0, 1e-9);

    // The implied volatility re-prices the option near the market's own.
    const auto implied = Days(series, 37, option, 20240612, 20240612);
    const auto model = Days(series, 29, option, 20240612, 20240612);
    ASSERT_EQ(implied.size(), 1u);
    EXPECT_NEAR(implied[0].m_dValue[0], model[0].m_dValue[0], 0.05);
    // From 3 to 12 June 2024 there are eight weekdays, five in the first week and three in the
    // second, and each of these series must have a record for all eight.
    for (int n = 28; n <= 40; ++n)
        EXPECT_EQ(Days(series, n, option, 20240603, 20240612).size(), 8u) << n;
    // The option figures are the market's own quote at the close: its surface,
    // and Black's greeks on its forward.
    CSimOptionQuote quote;
    ASSERT_TRUE(market.GetOptionQuote(option, CSimDataSeries::CloseOf(market.GetInstrument(option), 20240612), quote));
    EXPECT_DOUBLE_EQ(model[0].m_dValue[0], quote.m_input.m_dVolatility);
    EXPECT_DOUBLE_EQ(Days(series, 35, option, 20240612, 20240612)[0].m_dValue[0], quote.m_dFair);
    // With the forward held fixed, the interest rate acts only through discounting, so the value's
    // sensitivity to it is minus the years left times the fair value. With 0.1 years and a fair
    // value of 200 that is -20.
    EXPECT_DOUBLE_EQ(Days(series, 34, option, 20240612, 20240612)[0].m_dValue[0], -quote.m_input.m_dYears * quote.m_dFair);

    // What a symbol lacks and what a name does not know.
    std::vector<CSimSeriesRecord> none;
    EXPECT_FALSE(series.GetDays(6, index, "", 20240101, 20240610, none));
    EXPECT_FALSE(series.GetDays(22, stock, "", 20240101, 20240610, none));
    EXPECT_FALSE(series.GetDays(41, stock, "NOSUCH", 20240101, 20240610, none));
    EXPECT_FALSE(series.GetDays(27, stock, "NOSUCH.TW,1", 20240101, 20240610, none));
    // The refused requests share one vector, which must still be empty: a refusal adds no records.
    EXPECT_TRUE(none.empty());
    const auto indexBuys = Days(series, 2, index, 20240603, 20240607);
    ASSERT_EQ(indexBuys.size(), 5u);
    EXPECT_EQ(indexBuys[0].m_dValue[1], 0.0);
    // The name picks another symbol's figures, so the future's own data plays no part: the records
    // are the stock's closes, turned from hundredths into whole units. Row 2 is Wednesday 5 June.
    const auto named = Days(series, 27, future, 20240603, 20240607, "2330.TW,1");
    std::vector<CSimBar> bars;
    market.GetDailyBars(stock, 20240603, 20240607, bars);
    ASSERT_EQ(named.size(), bars.size());
    EXPECT_DOUBLE_EQ(named[2].m_dValue[0], bars[2].m_nClose / 100.0);
    const auto figure = Days(series, 41, stock, 20240603, 20240607, "M1B");
    ASSERT_EQ(figure.size(), 5u);
    EXPECT_GT(figure[0].m_dValue[0], 0);
}

TEST(SimDataSeries, TodaySoFarAndItsMinutes)
{
    CSimMarket market(ShippedUniverse(), kSeed, kToday);
    CSimDataSeries series(market);
    const int stock = market.Find("2330.TW");
    const LONGLONG noon = SimUtcMillis(kToday, 12 * 3600 * 1000LL);
    CSimSeriesRecord sofar, whole;
    ASSERT_TRUE(series.GetDaySoFar(11, stock, "", kToday, noon, sofar));
    // At 14:00 trading is over, so this record covers the whole day and must exceed the one taken
    // at noon.
    ASSERT_TRUE(series.GetDaySoFar(11, stock, "", kToday, SimUtcMillis(kToday, 14 * 3600 * 1000LL), whole));
    EXPECT_EQ(sofar.m_nDate, kToday);
    EXPECT_LT(sofar.m_dValue[0] + sofar.m_dValue[1], whole.m_dValue[0] + whole.m_dValue[1]);
    // At 08:00 nothing has traded, so there is no record to give. Series 1 is refused even at
    // noon: it has no figure for a day still running.
    EXPECT_FALSE(series.GetDaySoFar(11, stock, "", kToday, SimUtcMillis(kToday, 8 * 3600 * 1000LL), sofar));
    EXPECT_FALSE(series.GetDaySoFar(1, stock, "", kToday, noon, sofar));

    std::vector<CSimSeriesRecord> minutes;
    ASSERT_TRUE(series.GetMinutes(11, stock, kToday, noon, minutes));
    ASSERT_FALSE(minutes.empty());
    double inner = 0, outer = 0;
    for (const CSimSeriesRecord& m : minutes) {
        // A minute is labelled by its start, counted from midnight. Up to noon the labels run from
        // 540, which is 09:00, to 719; 720 would be a minute that has not begun.
        EXPECT_GE(m.m_nTime, 540);
        EXPECT_LT(m.m_nTime, 720);
        inner += m.m_dValue[0];
        outer += m.m_dValue[1];
    }
    // Fetched again because the refused calls above were given the same record to fill.
    ASSERT_TRUE(series.GetDaySoFar(11, stock, "", kToday, noon, sofar));
    EXPECT_DOUBLE_EQ(inner, sofar.m_dValue[0]);
    EXPECT_DOUBLE_EQ(outer, sofar.m_dValue[1]);
    EXPECT_FALSE(series.GetMinutes(1, stock, kToday, noon, minutes));
}

// Every contract's open interest stays near a multiple of its day's volume
// through its life: it builds up, holds and unwinds, and never runs away.
TEST(SimDataSeries, OpenInterestStaysNearAMultipleOfTheDaysVolume)
{
    CSimMarket market(ShippedUniverse(), kSeed, kToday);
    CSimDataSeries series(market);
    int nContracts = 0;
    for (int symbol = 0; symbol < market.GetCount() && nContracts < 200; ++symbol) {
        const CSimInstrument& contract = market.GetInstrument(symbol);
        if (contract.m_nKind != SIM_KIND_FUTURE && contract.m_nKind != SIM_KIND_OPTION)
            continue;
        ++nContracts;
        SCOPED_TRACE(std::string(contract.m_strCode));
        // The contract's usual daily volume is the yardstick. With 1000 a day, open interest may
        // never pass 2000, and between 30 and 80 percent of the contract's life it must be at
        // least 500.
        const double mean = static_cast<double>(contract.m_nDailyVolume);
        const double life = SimDayNumber(contract.m_nExpiry) - SimDayNumber(contract.m_nListed);
        const LONG to = std::min<LONG>(kToday - 1, contract.m_nExpiry);
        // Contracts with no past beyond their listing day are left out. This also keeps life above
        // zero for the division below, since a span that ends after the listing implies an expiry
        // after it.
        if (to <= contract.m_nListed)
            continue;
        for (const CSimSeriesRecord& r : Days(series, 22, symbol, contract.m_nListed, to)) {
            const double progress = (SimDayNumber(r.m_nDate) - SimDayNumber(contract.m_nListed)) / life;
            EXPECT_GE(r.m_dValue[0], 0) << r.m_nDate;
            EXPECT_LE(r.m_dValue[0], 2 * mean) << r.m_nDate;
            if (progress > 0.3 && progress < 0.8) {
                EXPECT_GE(r.m_dValue[0], 0.5 * mean) << r.m_nDate;
            }
        }
        // Today's figure moves from yesterday's by the volume so far.
        const auto today = Days(series, 22, symbol, kToday, kToday);
        if (!today.empty() && kToday < contract.m_nExpiry) {
            EXPECT_LE(today[0].m_dValue[0], 2 * mean);
        }
    }
    // Makes sure the loop met enough contracts for its checks to mean something.
    EXPECT_GT(nContracts, 20);
}
