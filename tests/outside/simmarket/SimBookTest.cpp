#include "outside/simmarket/SimBook.h"
#include "outside/simmarket/SimDay.h"
#include "outside/simmarket/SimMarket.h"
#include "tests/outside/simmarket/ShippedUniverse.h"

#include <gtest/gtest.h>

namespace {

const ULONGLONG kSeed = 20240601;
const LONG kDay = 20240614;

} // namespace

// Buyers queue deeper while a share trades above its reference and sellers
// while it trades below, so that the market's book totals, and an index's
// figures summed from its members' books, lean as the market moves.
TEST(SimBook, TheBooksSidesLeanWithTheDaysMove)
{
    CSimMarket market(ShippedUniverse(), kSeed, kDay);
    double dUp[2] = {};
    double dDown[2] = {};
    for (int symbol = 0; symbol < market.GetCount(); ++symbol) {
        const CSimInstrument& instrument = market.GetInstrument(symbol);
        const std::shared_ptr<const CSimDay> day = market.GetDay(symbol, kDay);
        if (instrument.m_nKind != SIM_KIND_STOCK || !day || day->m_daily.m_nRef <= 0)
            continue;
        CSimBook book(market, symbol, kDay);
        CSimEvent event;
        for (size_t tick = 0; tick < day->m_ticks.size(); ++tick) {
            book.Trade(instrument, *day, tick, event);
            const double dMove = static_cast<double>(day->m_ticks[tick].m_nPrice - day->m_daily.m_nRef)
                / static_cast<double>(day->m_daily.m_nRef);
            if (dMove > -0.01 && dMove < 0.01)
                continue;
            double* pSums = dMove > 0 ? dUp : dDown;
            for (int level = 0; level < SIM_BOOK_LEVELS; ++level) {
                pSums[0] += static_cast<double>(event.m_bid[level].m_nVolume);
                pSums[1] += static_cast<double>(event.m_ask[level].m_nVolume);
            }
        }
    }
    ASSERT_GT(dUp[0] + dUp[1], 0) << "no share traded a percent above its reference";
    ASSERT_GT(dDown[0] + dDown[1], 0) << "no share traded a percent below its reference";
    EXPECT_GT(dUp[0], 1.1 * dUp[1]) << "bids over asks above the reference";
    EXPECT_GT(dDown[1], 1.1 * dDown[0]) << "asks over bids below the reference";
}
