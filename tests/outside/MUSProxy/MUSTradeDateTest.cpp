// Trade dates of the login server's trade services: set by the trade side,
// else taken from the simulated market's calendar.
#include "outside/MUSProxy/MUSObj.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/core/Clock.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Each test runs with one trade service, "KOR", registered; "NONE" is left unregistered for the
// failing calls.
class MUSTradeDateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MUS_TSINFO info {};
        strcpy(info.szID, "KOR");
        strcpy(info.szName, "Sim broker");
        ASSERT_TRUE(MUSAddTS(&info));
    }

    void TearDown() override
    {
        // The wall clock is process-wide, so a time set by one test would reach the next without
        // this reset.
        CProcessClock::Reset();
        MUSFiniData();
    }

    static void SetLocalTime(LONG date, int nHour)
    {
        // The calendar gives milliseconds and the wall clock takes microseconds, hence the last
        // factor.
        CProcessClock::SetWall(SimUtcMillis(date, nHour * 3600LL * 1000) * 1000);
    }

    // Widened before multiplying: seconds of 2026 times 1000 do not fit in 32 bits.
    static LONG DateOf(int32_t nTime) { return SimLocalDate(static_cast<LONGLONG>(nTime) * 1000); }
};

} // namespace

TEST_F(MUSTradeDateTest, CalendarGivesTheLastTradingDay)
{
    struct {
        LONG today;
        LONG tradeDate;
        LONG prevDate;
    } cases[] = {
        { 20261221, 20261221, 20261218 }, // Monday
        { 20261219, 20261218, 20261217 }, // Saturday
        { 20261220, 20261218, 20261217 }, // Sunday
        { 20270101, 20261231, 20261230 }, // New Year's Day
        { 20270104, 20270104, 20261231 }, // the Monday after it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.today);
        SetLocalTime(c.today, 10);
        MUS_TDATE date {};
        ASSERT_TRUE(MUSGetTDate("KOR", 0, &date, NULL));
        EXPECT_EQ(DateOf(date.nTDate), c.tradeDate);
        // A trade date is the local midnight that starts the day, in seconds.
        EXPECT_EQ(SimLocalMillisOfDay(static_cast<LONGLONG>(date.nTDate) * 1000), 0);
        EXPECT_EQ(DateOf(date.nPrevTDate), c.prevDate);
    }
    // Early morning in Taipei is still that local day.
    SetLocalTime(20261221, 0);
    // Midnight in Taipei is 16:00 UTC on the 20th, a Sunday, so a calendar reading the UTC day
    // would answer 20261218.
    MUS_TDATE date {};
    ASSERT_TRUE(MUSGetTDate("KOR", 0, &date, NULL));
    EXPECT_EQ(DateOf(date.nTDate), 20261221);
}

TEST_F(MUSTradeDateTest, DateSetByTheTradeSideWinsForItsKindOnly)
{
    SetLocalTime(20261221, 10);
    MUS_TDATE set {};
    // One day past the calendar's answer, so the result shows which source it came from.
    set.nTDate = static_cast<int32_t>(SimUtcMillis(20261222, 0) / 1000);
    set.nValue = 7;
    set.nSubTT = 3;
    ASSERT_TRUE(MUSSetTDate("KOR", 2, &set));

    MUS_TDATE date {};
    ASSERT_TRUE(MUSGetTDate("KOR", 2, &date, NULL));
    EXPECT_EQ(memcmp(&date, &set, sizeof date), 0);
    // Kind 1 has no date set and falls back to the calendar.
    ASSERT_TRUE(MUSGetTDate("KOR", 1, &date, NULL));
    EXPECT_EQ(DateOf(date.nTDate), 20261221);

    EXPECT_FALSE(MUSGetTDate("NONE", 0, &date, NULL));
    // The failed call clears the record, which still held the 21st.
    EXPECT_EQ(date.nTDate, 0);
    EXPECT_FALSE(MUSSetTDate("NONE", 0, &set));
    EXPECT_FALSE(MUSGetTDate("KOR", 0, NULL, NULL));
}
