/*
 * Checks odd-lot matches derived from board-lot minutes, a symbol, a date, sessions and a clock
 * time. The first two tests build a fixed morning of minutes and compare the whole-day result with
 * call times, prices and totals worked out by hand. The last grows random minutes tick by tick and
 * expects the incremental update, which carries its state in one trading object, to equal a fresh
 * whole-day calculation after each tick.
 */
#include "outside/simmarket/SimOddLots.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Times are seconds since midnight, so 9:10 is 33000. Calls fall every 180 seconds from a
// session's start.
const int kMorning = (9 * 60 + 10) * 60;
const int kMorningEnd = (13 * 60 + 30) * 60;
const int kAfter = (13 * 60 + 40) * 60;
const int kAfterEnd = (14 * 60 + 30) * 60;

std::vector<SimOddMinute> BoardMinutes()
{
    std::vector<SimOddMinute> minutes;
    for (int t = 9 * 3600; t < kMorningEnd; t += 60) {
        const int i = (t - 9 * 3600) / 60;
        // Minutes with i % 11 == 3 have a price but no lots, so a match that took its price from
        // an untraded minute would show up.
        minutes.push_back({t, 500 + i % 7, 499 + i % 5, i % 11 == 3 ? 0 : 10 + i % 13});
    }
    return minutes;
}

const std::vector<std::pair<int, int>> kSessions = {{kMorning, kMorningEnd}, {kAfter, kAfterEnd}};

TEST(SimOddLotsTest, TheSameDayGivesTheSameMatchesOnlyAtTheCallsThatWereReached)
{
    const auto minutes = BoardMinutes();
    const int now = 11 * 3600 + 5;
    const SimOddTrading a = SimOddLotTrading("2330.TW", 20240614, kSessions, minutes, now);
    const SimOddTrading b = SimOddLotTrading("2330.TW", 20240614, kSessions, minutes, now);
    // 6600 / 180 rounds down to 36, plus the call at the start itself: 37 matches, the last at
    // 10:58.
    ASSERT_EQ(a.matches.size(), static_cast<size_t>((11 * 3600 - kMorning) / 180 + 1));
    ASSERT_EQ(a.matches.size(), b.matches.size());
    LONGLONG nDay = 0;
    for (size_t i = 0; i < a.matches.size(); ++i) {
        const SimOddMatch& m = a.matches[i];
        EXPECT_EQ(m.nTime, kMorning + static_cast<int>(i) * 180);
        EXPECT_EQ(m.nShares, b.matches[i].nShares);
        EXPECT_GE(m.nShares, 1);
        EXPECT_LE(m.nShares, 999);
        nDay += m.nShares;
        EXPECT_EQ(m.nDayShares, nDay);
        // The last traded minute before the call gives the price; the minutes since the previous call the bar.
        int last = -1;
        int high = 0;
        int low = 1 << 30;
        for (size_t k = 0; k < minutes.size() && minutes[k].nTime < m.nTime; ++k) {
            if (minutes[k].nLots <= 0)
                continue;
            last = static_cast<int>(k);
            // The first call's bar reaches back to 9:00, before the session opens. A minute
            // stamped exactly at a call belongs to the next call's bar, as the loop stops short of
            // it.
            if (i == 0 || minutes[k].nTime >= a.matches[i - 1].nTime) {
                high = std::max(high, minutes[k].nPrice);
                low = std::min(low, minutes[k].nPrice);
            }
        }
        // Stops here before -1 could be cast to a huge index below.
        ASSERT_GE(last, 0);
        EXPECT_EQ(m.nPrice, minutes[static_cast<size_t>(last)].nPrice) << i;
        EXPECT_EQ(m.nBoardClose, minutes[static_cast<size_t>(last)].nBoardClose) << i;
        EXPECT_EQ(m.nHigh, high) << i;
        EXPECT_EQ(m.nLow, low) << i;
    }
    EXPECT_NE(SimOddLotTrading("2317.TW", 20240614, kSessions, minutes, now).matches[5].nShares
            + SimOddLotTrading("2317.TW", 20240614, kSessions, minutes, now).matches[6].nShares,
        a.matches[5].nShares + a.matches[6].nShares)
        << "another symbol draws other shares";
    // Between calls, each traded minute of a session is a simulated match.
    ASSERT_FALSE(a.simulated.empty());
    for (const SimOddMatch& m : a.simulated) {
        EXPECT_GE(m.nTime, kMorning);
        EXPECT_NE((m.nTime - kMorning) % 180, 0);
    }
}

TEST(SimOddLotsTest, TheAfterHoursSessionMatchesAtTheDaysLastPriceOnceTheClockGetsThere)
{
    const auto minutes = BoardMinutes();
    const SimOddTrading day = SimOddLotTrading("2330.TW", 20240614, kSessions, minutes, kAfterEnd);
    // 87 morning calls, the last at 13:28; the afternoon adds 17, ending at 14:28 because 14:30 is
    // not on the 180-second step.
    const size_t nMorning = static_cast<size_t>((kMorningEnd - kMorning) / 180 + 1);
    ASSERT_EQ(day.matches.size(), nMorning + static_cast<size_t>((kAfterEnd - kAfter) / 180 + 1));
    EXPECT_EQ(day.matches.back().nTime, kAfter + (kAfterEnd - kAfter) / 180 * 180);
    EXPECT_EQ(day.matches.back().nPrice, minutes.back().nPrice);
    EXPECT_TRUE(SimOddLotTrading("2330.TW", 20240614, kSessions, {}, kAfterEnd).matches.empty())
        << "no board-lot trade, no odd-lot price";
}

TEST(SimOddLotsTest, BroughtUpTickByTickItEqualsTheWholeDayWorkedOut)
{
    std::mt19937 random(20240614);
    std::vector<SimOddMinute> minutes;
    SimOddTrading day;
    int now = 9 * 3600;
    for (int nTick = 0; nTick < 6000 && now < kAfterEnd + 600; ++nTick) {
        const unsigned nRoll = random() % 100;
        if (minutes.empty() || nRoll < 8) {
            // A new minute, now and then past a gap, once in a while behind the last.
            const int nLast = minutes.empty() ? 9 * 3600 : minutes.back().nTime;
            const int nStep = nRoll < 1 ? -60 : nRoll < 2 ? 240 : 60;
            minutes.push_back({std::max(9 * 3600, nLast + nStep), 0, 0, 0});
        }
        // Taken afresh each tick, since push_back may move the elements. The last minute is
        // changed in place, so results already drawn from it can change too.
        SimOddMinute& minute = minutes.back();
        minute.nPrice = 500 + static_cast<int>(random() % 20);
        minute.nBoardClose = minute.nPrice - 1;
        minute.nLots += random() % 4 == 0 ? 0 : 1 + static_cast<LONGLONG>(random() % 9);
        // A roll of 50 sets the clock back by over six minutes, so the update must also drop
        // matches that are no longer reached.
        now = std::max(now, minute.nTime) + static_cast<int>(random() % 7) - (nRoll == 50 ? 400 : 0);
        // The same object goes on with another symbol, whose shares differ, so nothing kept for
        // the first may remain.
        const std::string_view symbol = nTick < 3000 ? "2330.TW" : "2317.TW";
        SimOddLotTradingUpdate(symbol, 20240614, kSessions, minutes, now, day);
        const SimOddTrading whole = SimOddLotTrading(symbol, 20240614, kSessions, minutes, now);
        ASSERT_EQ(day.matches, whole.matches) << nTick;
        ASSERT_EQ(day.simulated, whole.simulated) << nTick;
    }
    EXPECT_GT(day.matches.size(), 100U);
    // The copy still holds afternoon matches, which must vanish once only the morning session is
    // passed.
    SimOddTrading other = day;
    SimOddLotTradingUpdate("2330.TW", 20240614, {{kMorning, kMorningEnd}}, minutes, now, other);
    EXPECT_EQ(other.matches, SimOddLotTrading("2330.TW", 20240614, {{kMorning, kMorningEnd}}, minutes, now).matches)
        << "other sessions, all worked out again";
}

} // namespace
