#include "outside/ZNProxy/ZNSessionNotices.h"

#include "outside/ZNProxy/ZNServerClock.h"
#include "outside/simmarket/SimCalendar.h"

#include <gtest/gtest.h>

namespace {

// 2027-01-04, a Monday, at a Taipei time of the day.
LONGLONG At(int nHour, int nMinute, int nSecond, LONG nDate = 20270104)
{
    return SimUtcMillis(nDate, ((nHour * 60LL + nMinute) * 60 + nSecond) * 1000);
}

TEST(ZNSessionNotices, TheScheduledHoldHoldsTheFeedOnceADayForItsSeconds)
{
    CZNServerClock clock;
    CZNNotifier notifier(clock);
    CZNSessionNotices notices;
    ASSERT_TRUE(notices.SetScheduledHold("1030,90"));
    struct {
        LONGLONG nNow;
        BOOL bHeld;
    } const steps[] = {
        {At(10, 29, 59), FALSE},
        {At(10, 30, 0), TRUE},
        {At(10, 31, 29), TRUE},
        {At(10, 31, 30), FALSE},
        // Once a day: the same time again holds nothing.
        {At(10, 30, 10), FALSE},
        {At(10, 30, 10, 20270105), TRUE},
        // A hold that runs past midnight's day change still ends.
        {At(9, 0, 0, 20270106), FALSE},
    };
    for (const auto& step : steps) {
        notices.CheckScheduledHold(step.nNow, notifier);
        EXPECT_EQ(notices.IsFeedHeld(), step.bHeld) << SimLocalDate(step.nNow) << " " << SimLocalMillisOfDay(step.nNow);
    }
}

TEST(ZNSessionNotices, AHoldSettingThatIsNotHhmmAndSecondsHoldsNothing)
{
    CZNSessionNotices notices;
    for (const char* psz : {"", "1030", "2460,5", "1030,0", "1030,5x", "abc"})
        EXPECT_FALSE(notices.SetScheduledHold(psz)) << psz;
    EXPECT_TRUE(notices.SetScheduledHold("0000,1"));
}

} // namespace
