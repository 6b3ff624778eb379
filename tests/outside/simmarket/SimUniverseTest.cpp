/*
 * Checks how a universe derives the market's opening hours and the start of a replayed day from
 * its sessions. The table builds small universes from a first instrument, futures products and one
 * product of another exchange; the shipped and the empty universe follow. Times are minutes of the
 * day, so 525 is 08:45.
 */
#include "outside/simmarket/SimUniverse.h"

#include "tests/outside/simmarket/ShippedUniverse.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Pairs can be compared as whole vectors, and a failed check prints them readably.
std::vector<std::pair<int, int>> Minutes(const std::vector<CSimSession>& sessions)
{
    std::vector<std::pair<int, int>> minutes;
    for (const CSimSession& session : sessions)
        minutes.emplace_back(session.m_nStart, session.m_nEnd);
    return minutes;
}

// The market's hours are its first instrument's sessions widened by the
// futures exchange's products' (never by another exchange's), overlapping
// or touching sessions made one.
TEST(SimUniverse, TheMarketHoursJoinTheFirstInstrumentsAndTheFuturesSessions)
{
    using Minutes_t = std::vector<std::pair<int, int>>;
    // In the third case 700-790 bridges the gap between 720 and 780, so three sessions become
    // 570-960. In the fourth 540-600 and 600-660 only touch and still join, while 900-960 stays
    // apart.
    const struct {
        std::vector<CSimSession> first;
        std::vector<std::vector<CSimSession>> taifex;
        std::vector<CSimSession> other;
        Minutes_t hours;
    } cases[] = {
        {{{540, 810}}, {{{525, 825}}}, {{570, 960}}, {{525, 825}}},
        {{{540, 810}}, {}, {{570, 960}}, {{540, 810}}},
        {{{570, 720}, {780, 960}}, {{{700, 790}}}, {}, {{570, 960}}},
        {{{540, 600}}, {{{600, 660}}, {{900, 960}}}, {}, {{540, 660}, {900, 960}}},
    };
    for (const auto& c : cases) {
        CSimUniverse universe;
        universe.m_instruments.resize(1);
        universe.m_instruments[0].m_sessions = c.first;
        for (const auto& sessions : c.taifex) {
            universe.m_products.emplace_back();
            universe.m_products.back().m_sessions = sessions;
        }
        // This product comes last in each case. If its 570-960 counted in the first case, the
        // hours would end at 960 instead of 825.
        universe.m_products.emplace_back();
        universe.m_products.back().m_strExchange = "HKFE";
        universe.m_products.back().m_sessions = c.other;
        EXPECT_EQ(Minutes(universe.MarketHours()), c.hours);
    }
    EXPECT_TRUE(CSimUniverse().MarketHours().empty());
    const Minutes_t taipei = {{8 * 60 + 45, 13 * 60 + 45}};
    EXPECT_EQ(Minutes(ShippedUniverse().MarketHours()), taipei) << "stocks 09:00-13:30, futures 08:45-13:45";
    EXPECT_EQ(ShippedUniverse().ReplayOpen(), 9 * 60) << "a replayed day starts where the stocks' quotes begin";
    // Without an instrument there is no opening minute, and -1 says so, since 0 would be midnight.
    EXPECT_EQ(CSimUniverse().ReplayOpen(), -1);
}

} // namespace
