#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimMarket.h"
#include "outside/simmarket/SimVolSurface.h"
#include "tests/outside/simmarket/ShippedUniverse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const ULONGLONG kSeed = 20240601;
// A day three months trade on, and the near month's last day.
const LONG kDay = 20240614;
const LONG kExpiry = 20240619;

struct CRow {
    LONGLONG nStrike = 0;
    int nCall = -1;
    int nPut = -1;
};

// Each month's strikes in order, with their call and put.
std::map<LONG, std::vector<CRow>> Chains(const CSimMarket& market)
{
    std::map<LONG, std::map<LONGLONG, CRow>> byStrike;
    for (int i = 0; i < market.GetCount(); ++i) {
        const CSimInstrument& series = market.GetInstrument(i);
        if (series.m_nKind != SIM_KIND_OPTION || series.m_strProduct != "TXO")
            continue;
        CRow& row = byStrike[series.m_nMonth][series.m_nStrike];
        row.nStrike = series.m_nStrike;
        (series.m_bCall ? row.nCall : row.nPut) = i;
    }
    std::map<LONG, std::vector<CRow>> chains;
    for (const auto& [month, rows] : byStrike) {
        for (const auto& [strike, row] : rows)
            chains[month].push_back(row);
    }
    return chains;
}

LONGLONG At(LONG date, int hour, int minute)
{
    return SimUtcMillis(date, (hour * 60 + minute) * 60000LL);
}

// The last trade at or before a moment; 0 without one.
LONGLONG LastPrice(const CSimDay& day, LONGLONG at, LONGLONG* pTime)
{
    LONGLONG price = 0;
    *pTime = 0;
    for (const CSimTick& tick : day.m_ticks) {
        if (tick.m_nTime > at)
            break;
        price = tick.m_nPrice;
        *pTime = tick.m_nTime;
    }
    return price;
}

// The bounds of a month's chain at one instant, for any one figure of each
// series (a quote's price, bid or ask, or the last trades): calls never rise
// and puts never fall with the strike, and no premium lies below its intrinsic
// value on the forward less a tick.
void ExpectArbitrageFree(const CSimMarket& market, const std::vector<CRow>& rows, const std::vector<LONGLONG>& calls,
    const std::vector<LONGLONG>& puts, double dForward, bool bPremium, const char* pszWhat)
{
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(testing::Message() << pszWhat << " at strike " << rows[i].nStrike);
        if (i > 0) {
            EXPECT_LE(calls[i], calls[i - 1]);
            EXPECT_GE(puts[i], puts[i - 1]);
        }
        if (!bPremium)
            continue;
        const CSimInstrument& call = market.GetInstrument(rows[i].nCall);
        const double dScale = std::pow(10.0, call.m_nDecimals);
        const double dStrike = static_cast<double>(rows[i].nStrike);
        EXPECT_GE(static_cast<double>(calls[i] + call.TickAt(calls[i])), SimIntrinsicValue(dForward, dStrike, TRUE) * dScale);
        EXPECT_GE(static_cast<double>(puts[i] + call.TickAt(puts[i])), SimIntrinsicValue(dForward, dStrike, FALSE) * dScale);
    }
}

void CheckChainAt(CSimMarket& market, const std::vector<CRow>& rows, LONGLONG at)
{
    const size_t n = rows.size();
    std::vector<CSimOptionQuote> calls(n), puts(n);
    for (size_t i = 0; i < n; ++i) {
        ASSERT_TRUE(market.GetOptionQuote(rows[i].nCall, at, calls[i]));
        ASSERT_TRUE(market.GetOptionQuote(rows[i].nPut, at, puts[i]));
    }
    const double dForward = calls[0].m_input.m_dUnderlying;
    const auto side = [n](const std::vector<CSimOptionQuote>& quotes, LONGLONG CSimOptionQuote::*pField) {
        std::vector<LONGLONG> out(n);
        for (size_t i = 0; i < n; ++i)
            out[i] = quotes[i].*pField;
        return out;
    };
    ExpectArbitrageFree(market, rows, side(calls, &CSimOptionQuote::m_nPrice), side(puts, &CSimOptionQuote::m_nPrice),
        dForward, true, "price");
    ExpectArbitrageFree(market, rows, side(calls, &CSimOptionQuote::m_nAsk), side(puts, &CSimOptionQuote::m_nAsk), dForward,
        true, "ask");
    ExpectArbitrageFree(market, rows, side(calls, &CSimOptionQuote::m_nBid), side(puts, &CSimOptionQuote::m_nBid), dForward,
        false, "bid");

    const CSimInstrument& first = market.GetInstrument(rows[0].nCall);
    const double dScale = std::pow(10.0, first.m_nDecimals);
    const LONGLONG nMinimum = first.TickAt(0);
    for (size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(testing::Message() << "strike " << rows[i].nStrike);
        const CSimOptionQuote& call = calls[i];
        const CSimOptionQuote& put = puts[i];
        // One forward, rate and time for the whole month.
        EXPECT_EQ(call.m_input.m_dUnderlying, dForward);
        EXPECT_EQ(put.m_input.m_dUnderlying, dForward);
        EXPECT_EQ(call.m_input.m_dVolatility, put.m_input.m_dVolatility);
        for (const CSimOptionQuote* pQuote : {&call, &put}) {
            EXPECT_LE(pQuote->m_nBid, pQuote->m_nPrice);
            EXPECT_LE(pQuote->m_nPrice, pQuote->m_nAsk);
            EXPECT_LT(pQuote->m_nBid, pQuote->m_nAsk);
            EXPECT_TRUE(first.IsOnGrid(pQuote->m_nPrice) && first.IsOnGrid(pQuote->m_nAsk) && first.IsOnGrid(pQuote->m_nBid));
            // Far out of the money the price rests at the minimum tick.
            if (pQuote->m_dFair * dScale < nMinimum / 2.0) {
                EXPECT_EQ(pQuote->m_nPrice, nMinimum);
                continue;
            }
            // The volatility the price implies is the surface's, within what the
            // price's rounding to its grid moves it; where 5 points of
            // volatility move the price less than that, the price says nothing.
            const double dVega = SimOptionValues(pQuote->m_input).m_dVega;
            const double dRounding = first.TickAt(pQuote->m_nPrice) / 2.0 / dScale;
            if (dVega * 0.05 < dRounding)
                continue;
            double dImplied = 0;
            ASSERT_TRUE(SimImpliedVolatility(pQuote->m_input, pQuote->m_dFair, &dImplied));
            EXPECT_NEAR(dImplied, pQuote->m_input.m_dVolatility, 1e-6);
            // Rounded to or below the value without volatility, it implies none.
            if (!SimImpliedVolatility(pQuote->m_input, pQuote->m_nPrice / dScale, &dImplied)) {
                CSimOptionInput flat = pQuote->m_input;
                flat.m_dVolatility = 0;
                EXPECT_LE(pQuote->m_nPrice / dScale, SimOptionPrice(flat) + 1e-9);
                continue;
            }
            // Between the volatilities of the value half a tick either side.
            double dAbove = 0, dBelow = 0;
            ASSERT_TRUE(SimImpliedVolatility(pQuote->m_input, pQuote->m_dFair + dRounding, &dAbove));
            if (!SimImpliedVolatility(pQuote->m_input, pQuote->m_dFair - dRounding, &dBelow))
                dBelow = 0;
            EXPECT_GE(dImplied, dBelow - 1e-9);
            EXPECT_LE(dImplied, dAbove + 1e-9);
        }
        // Put-call parity on the forward holds within the spreads.
        const double dParity =
            std::exp(-call.m_input.m_dRate * call.m_input.m_dYears) * (dForward - static_cast<double>(rows[i].nStrike)) * dScale;
        EXPECT_LE(static_cast<double>(call.m_nBid - put.m_nAsk), dParity + 1e-6);
        EXPECT_GE(static_cast<double>(call.m_nAsk - put.m_nBid), dParity - 1e-6);
    }
    // The smile runs smoothly across the strikes: lower strikes dearer in volatility.
    for (size_t i = 1; i < n; ++i)
        EXPECT_LT(calls[i].m_input.m_dVolatility, calls[i - 1].m_input.m_dVolatility + 0.02);
    EXPECT_GT(calls.front().m_input.m_dVolatility, calls.back().m_input.m_dVolatility);

    // A month's series all traded last at one moment, so that the chain of last
    // prices keeps the same bounds.
    std::vector<LONGLONG> lastCalls(n), lastPuts(n);
    LONGLONG nTradedAt = -1;
    for (size_t i = 0; i < n; ++i) {
        for (const bool bCall : {true, false}) {
            const std::shared_ptr<const CSimDay> day = market.GetDay(bCall ? rows[i].nCall : rows[i].nPut, SimLocalDate(at));
            ASSERT_TRUE(day);
            LONGLONG nTime = 0;
            (bCall ? lastCalls : lastPuts)[i] = LastPrice(*day, at, &nTime);
            if (nTradedAt < 0)
                nTradedAt = nTime;
            EXPECT_EQ(nTime, nTradedAt) << rows[i].nStrike;
        }
    }
    if (nTradedAt <= 0)
        return;
    CSimOptionQuote then;
    ASSERT_TRUE(market.GetOptionQuote(rows[0].nCall, nTradedAt, then));
    ExpectArbitrageFree(market, rows, lastCalls, lastPuts, then.m_input.m_dUnderlying, true, "last");
}

} // namespace

TEST(SimOptionChain, TheSurfaceIsSmoothBoundedAndLeansAgainstTheMove)
{
    CSimVolSurface surface;
    surface.m_dNear = 0.15;
    surface.m_dFar = 0.25;
    surface.m_dTermYears = 0.5;
    surface.m_dSkew = -0.2;
    surface.m_dSmile = 0.1;
    surface.m_dLean = 2;
    EXPECT_TRUE(surface.Fault().empty());
    EXPECT_DOUBLE_EQ(surface.Volatility(100, 100, 0, 1), 0.15);
    EXPECT_NEAR(surface.Volatility(100, 100, 100, 1), 0.25, 1e-12);
    EXPECT_DOUBLE_EQ(surface.Volatility(100, 100, 0.5, 1), 0.25 - 0.1 * std::exp(-1.0));
    // The underlying up 1% lowers the level by about 2%.
    EXPECT_NEAR(surface.AtTheMoney(0.5, 1.01) / surface.AtTheMoney(0.5, 1), std::pow(1.01, -2.0), 1e-12);
    double dBefore = surface.Volatility(50, 100, 0.1, 1);
    for (double dStrike = 51; dStrike <= 200; ++dStrike) {
        const double v = surface.Volatility(dStrike, 100, 0.1, 1);
        EXPECT_LT(std::fabs(v - dBefore), 0.01) << dStrike;
        EXPECT_GT(v, surface.AtTheMoney(0.1, 1) * (1 - 0.2));
        EXPECT_LT(v, surface.AtTheMoney(0.1, 1) * (1 + 0.2 + 0.1));
        dBefore = v;
    }
    EXPECT_GT(surface.Volatility(90, 100, 0.1, 1), surface.Volatility(110, 100, 0.1, 1));
    surface.m_dSkew = -1;
    EXPECT_FALSE(surface.Fault().empty());
}

// The whole chain of a day, at four moments, and of the near month's last day.
TEST(SimOptionChain, EveryStrikeOfEveryMonthKeepsTheBoundsOfAMarketWithoutArbitrage)
{
    for (const LONG date : {kDay, kExpiry}) {
        CSimMarket market(ShippedUniverse(), kSeed, date);
        const auto chains = Chains(market);
        ASSERT_EQ(chains.size(), 3u);
        for (const auto& [month, rows] : chains) {
            ASSERT_EQ(rows.size(), 17u);
            for (const LONGLONG at : {At(date, 8, 46), At(date, 10, 0), At(date, 12, 30), At(date, 13, 44)}) {
                SCOPED_TRACE(testing::Message() << "month " << month << " at " << SimLocalMillisOfDay(at) / 60000);
                CheckChainAt(market, rows, at);
            }
        }
    }
}

// Every trade of an option is its quote's price at its moment, and its book
// the quote's bid and offer.
TEST(SimOptionChain, TradesAndBooksAreTheQuoteOfTheirMoment)
{
    CSimMarket market(ShippedUniverse(), kSeed, kDay);
    int nTrades = 0;
    for (const auto& [month, rows] : Chains(market)) {
        for (const CRow& row : {rows.front(), rows[rows.size() / 2], rows.back()}) {
            const std::shared_ptr<const CSimDay> day = market.GetDay(row.nCall, kDay);
            ASSERT_TRUE(day);
            ASSERT_EQ(day->m_quotes.size(), day->m_ticks.size());
            for (size_t i = 0; i < day->m_ticks.size(); ++i) {
                CSimOptionQuote quote;
                ASSERT_TRUE(market.GetOptionQuote(row.nCall, day->m_ticks[i].m_nTime, quote));
                ASSERT_EQ(day->m_ticks[i].m_nPrice, quote.m_nPrice) << month << " " << row.nStrike;
                ASSERT_EQ(day->m_quotes[i].first, quote.m_nBid);
                ASSERT_EQ(day->m_quotes[i].second, quote.m_nAsk);
                ++nTrades;
            }
        }
    }
    EXPECT_GT(nTrades, 9 * 50);
}

TEST(SimOptionChain, TheSameSeedGivesTheSameChain)
{
    CSimMarket market(ShippedUniverse(), kSeed, kDay);
    CSimMarket again(ShippedUniverse(), kSeed, kDay);
    CSimMarket other(ShippedUniverse(), kSeed + 1, kDay);
    const auto chains = Chains(market);
    ASSERT_EQ(chains.size(), Chains(again).size());
    int nDiffer = 0;
    const LONGLONG at = At(kDay, 11, 0);
    for (const auto& [month, rows] : chains) {
        for (const CRow& row : rows) {
            for (const int symbol : {row.nCall, row.nPut}) {
                ASSERT_EQ(market.GetInstrument(symbol).m_strCode, again.GetInstrument(symbol).m_strCode);
                CSimOptionQuote a, b;
                ASSERT_TRUE(market.GetOptionQuote(symbol, at, a));
                ASSERT_TRUE(again.GetOptionQuote(symbol, at, b));
                EXPECT_EQ(a.m_dFair, b.m_dFair);
                EXPECT_EQ(a.m_nBid, b.m_nBid);
                EXPECT_EQ(a.m_nAsk, b.m_nAsk);
                EXPECT_EQ(market.GetDay(symbol, kDay)->m_ticks, again.GetDay(symbol, kDay)->m_ticks);
            }
        }
    }
    // Another seed walks another market.
    for (const auto& [month, rows] : Chains(other)) {
        CSimOptionQuote a, b;
        ASSERT_TRUE(market.GetOptionQuote(chains.at(month).front().nCall, at, a));
        ASSERT_TRUE(other.GetOptionQuote(rows.front().nCall, at, b));
        nDiffer += a.m_input.m_dUnderlying != b.m_input.m_dUnderlying;
    }
    EXPECT_EQ(nDiffer, 3);
}
