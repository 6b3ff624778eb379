#include "platform/core/Clock.h"
#include "platform/core/OleDateTime.h"
#include "platform/core/Time.h"
#include "platform/core/TimeFunctions.h"
#include "platform/test/ChildProcess.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

// 2024-01-05 09:03:07 in Taipei (UTC+8), the zone tests run in, a Friday.
constexpr time_t kFriday = 1704416587;

class TimeTest : public testing::Test {
protected:
    void TearDown() override { CProcessClock::Reset(); }
};

TEST_F(TimeTest, ClockStandsStillWhenSetAndAdvancesBothClocks)
{
    const LONGLONG running = CProcessClock::WallMicros();
    CProcessClock::SetWall(kFriday * 1000000LL + 250000);
    LONGLONG monotonic = CProcessClock::MonotonicMicros();
    EXPECT_EQ(CProcessClock::WallMicros(), kFriday * 1000000LL + 250000);
    EXPECT_EQ(CProcessClock::MonotonicMicros(), monotonic);

    CProcessClock::Advance(1500000);
    EXPECT_EQ(CProcessClock::WallMicros(), kFriday * 1000000LL + 1750000);
    EXPECT_EQ(CProcessClock::MonotonicMicros(), monotonic + 1500000);

    // Back where it ran, however ZUL_CLOCK moved it.
    CProcessClock::Reset();
    EXPECT_NEAR(static_cast<double>(CProcessClock::WallMicros() - running) / 1e6, 0.0, 2.0);
}

TEST(ClockMoveTest, OnlyATaipeiMinuteOrSecondPinnedOrNotMovesTheClock)
{
    // 2027-01-09 11:00 in Taipei, a Saturday.
    const LONGLONG saturday = 1799463600LL * 1000000;
    const LONGLONG now = 1767225600LL * 1000000;
    const struct {
        const char* text;
        BOOL bParsed;
        LONGLONG move;
    } cases[] = {
        {"2027-01-09T11:00", TRUE, saturday - now},
        {"2027-01-09T11:00:30", TRUE, saturday + 30000000 - now},
        {"2027-01-09T11:00@1799000000", TRUE, saturday - 1799000000LL * 1000000},
        {"2027-01-09T11:00:30@0", TRUE, saturday + 30000000},
        {"2027-01-09", FALSE, 0},
        {"2027-1-09T11:00", FALSE, 0},
        {"2027-13-09T11:00", FALSE, 0},
        {"2027-02-29T11:00", FALSE, 0},
        {"2027-01-09T24:00", FALSE, 0},
        {"2027-01-09T11:60", FALSE, 0},
        {"2027-01-09T11:00:5", FALSE, 0},
        {"2027-01-09T11:00Z", FALSE, 0},
        {"2027-01-09T11:00@", FALSE, 0},
        {"2027-01-09T11:00@-5", FALSE, 0},
        {"2027-01-09T11:00@17x", FALSE, 0},
        {"", FALSE, 0},
    };
    for (const auto& c : cases) {
        LONGLONG move = -1;
        EXPECT_EQ(CProcessClock::ParseMove(c.text, now, &move), c.bParsed) << c.text;
        EXPECT_EQ(move, c.move) << c.text;
    }
}

// Writes its wall clock's seconds and its ZUL_CLOCK to ARGS[0]; with a second
// file, a second later starts itself again to write there.
ZUL_TEST_CHILD(WriteTheClock)
{
    const char* pszClock = std::getenv("ZUL_CLOCK");
    std::ofstream(args[0]) << CProcessClock::WallMicros() / 1000000 << ' ' << (pszClock != nullptr ? pszClock : "");
    if (args.size() < 2)
        return 0;
    std::this_thread::sleep_for(std::chrono::seconds(1));
    return zultest::WaitChild(zultest::SpawnChild("WriteTheClock", {args[1]}));
}

// ZUL_CLOCK set for a program moves its clock there; what the program
// starts keeps the same moved time rather than starting it over.
TEST(ClockMoveTest, AMovedClockRunsOnInTheProgramsAProgramStarts)
{
    zultest::CTempFolder folder;
    const char* pszBefore = std::getenv("ZUL_CLOCK");
    const std::string before = pszBefore != nullptr ? pszBefore : "";
    setenv("ZUL_CLOCK", "2027-01-09T11:00:30", 1);
    const pid_t child = zultest::SpawnChild("WriteTheClock", {folder.File("child"), folder.File("grandchild")});
    setenv("ZUL_CLOCK", "2027-01-09T25:00", 1);
    const pid_t wrong = zultest::SpawnChild("WriteTheClock", {folder.File("wrong")});
    if (pszBefore != nullptr)
        setenv("ZUL_CLOCK", before.c_str(), 1);
    else
        unsetenv("ZUL_CLOCK");
    ASSERT_EQ(zultest::WaitChild(child), 0);
    EXPECT_EQ(zultest::WaitChild(wrong), 2) << "a clock that is no time is taken";
    EXPECT_FALSE(std::filesystem::exists(folder.File("wrong")));

    long long childSeconds = 0;
    long long grandchildSeconds = 0;
    std::string childClock;
    std::string grandchildClock;
    std::istringstream(zultest::ReadAll(folder.File("child"))) >> childSeconds >> childClock;
    std::istringstream(zultest::ReadAll(folder.File("grandchild"))) >> grandchildSeconds >> grandchildClock;
    // 2027-01-09 11:00:30 in Taipei.
    EXPECT_NEAR(static_cast<double>(childSeconds), 1799463630.0, 5.0);
    EXPECT_EQ(childClock.rfind("2027-01-09T11:00:30@", 0), 0u) << childClock;
    EXPECT_EQ(grandchildClock, childClock);
    EXPECT_GE(grandchildSeconds - childSeconds, 1);
    EXPECT_LE(grandchildSeconds - childSeconds, 5);
}

TEST_F(TimeTest, CurrentTimeFollowsTheProcessClock)
{
    CProcessClock::SetWall(kFriday * 1000000LL + 500000);
    EXPECT_EQ(CTime::GetCurrentTime().GetTime(), kFriday);
    EXPECT_EQ(COleDateTime::GetCurrentTime(), COleDateTime(2024, 1, 5, 9, 3, 7));

    SYSTEMTIME local{}, utc{};
    GetLocalTime(&local);
    GetSystemTime(&utc);
    EXPECT_EQ(local.wHour, 9);
    EXPECT_EQ(local.wDayOfWeek, 5);
    EXPECT_EQ(local.wMilliseconds, 500);
    EXPECT_EQ(utc.wHour, 1);

    FILETIME now{}, localNow{};
    GetSystemTimeAsFileTime(&now);
    FileTimeToLocalFileTime(&now, &localNow);
    SYSTEMTIME fromFile{};
    ASSERT_TRUE(FileTimeToSystemTime(&localNow, &fromFile));
    EXPECT_EQ(fromFile.wHour, 9);
    EXPECT_EQ(fromFile.wSecond, 7);
    EXPECT_EQ(CompareFileTime(&now, &localNow), -1);
    FILETIME back{};
    LocalFileTimeToFileTime(&localNow, &back);
    EXPECT_EQ(CompareFileTime(&now, &back), 0);
    EXPECT_EQ(CTime(now).GetTime(), kFriday);
}

TEST_F(TimeTest, TimeFromFieldsAndBack)
{
    CTime time(2024, 1, 5, 9, 3, 7);
    EXPECT_EQ(time.GetTime(), kFriday);
    EXPECT_EQ(time.GetYear(), 2024);
    EXPECT_EQ(time.GetMonth(), 1);
    EXPECT_EQ(time.GetDay(), 5);
    EXPECT_EQ(time.GetHour(), 9);
    EXPECT_EQ(time.GetMinute(), 3);
    EXPECT_EQ(time.GetSecond(), 7);
    EXPECT_EQ(time.GetDayOfWeek(), 6);

    SYSTEMTIME st{};
    ASSERT_TRUE(time.GetAsSystemTime(st));
    EXPECT_EQ(CTime(st), time);

    // Fields past their range roll over; years before 1900 are rejected.
    EXPECT_EQ(CTime(2024, 13, 1, 0, 0, 0), CTime(2025, 1, 1, 0, 0, 0));
    EXPECT_EQ(CTime(2024, 3, 0, 0, 0, 0), CTime(2024, 2, 29, 0, 0, 0));
    EXPECT_EQ(CTime(1899, 1, 1, 0, 0, 0).GetTime(), -1);

    SYSTEMTIME utcFields = {2024, 1, 5, 5, 1, 3, 7, 0};
    FILETIME fileTime{};
    ASSERT_TRUE(SystemTimeToFileTime(&utcFields, &fileTime));
    EXPECT_EQ(CTime(fileTime), time);
    SYSTEMTIME bad = {2023, 2, 0, 29, 0, 0, 0, 0};
    EXPECT_FALSE(SystemTimeToFileTime(&bad, &fileTime));
}

TEST_F(TimeTest, FormatKnowsMsvcCodes)
{
    struct Case {
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {"%Y-%m-%d %H:%M:%S", "2024-01-05 09:03:07"},
        {"%#m/%#d %#H:%#M", "1/5 9:3"},
        {"%y %b %B %a %A", "24 Jan January Fri Friday"},
        {"%j %#j %p %I", "005 5 AM 09"},
        {"%c|%x|%X", "01/05/24 09:03:07|01/05/24|09:03:07"},
        {"%#x", "Friday, January 5, 2024"},
        {"100%%", "100%"},
        {"", ""},
    };
    CTime time(kFriday);
    for (const Case& c : cases)
        EXPECT_STREQ(time.Format(c.format), c.expected) << c.format;
    EXPECT_STREQ(time.FormatGmt("%H:%M"), "01:03");
    EXPECT_STREQ((time + CTimeSpan(0, 5, 0, 0)).Format("%I %p"), "02 PM");
}

TEST_F(TimeTest, TimeSpanPartsArithmeticAndFormat)
{
    CTimeSpan span(3, 4, 5, 6);
    EXPECT_EQ(span.GetTotalSeconds(), 3 * 86400 + 4 * 3600 + 5 * 60 + 6);
    EXPECT_EQ(span.GetDays(), 3);
    EXPECT_EQ(span.GetTotalHours(), 76);
    EXPECT_EQ(span.GetHours(), 4);
    EXPECT_EQ(span.GetTotalMinutes(), 76 * 60 + 5);
    EXPECT_EQ(span.GetMinutes(), 5);
    EXPECT_EQ(span.GetSeconds(), 6);
    EXPECT_STREQ(span.Format("%D days %H:%M:%S %%"), "3 days 04:05:06 %");

    CTime late(2024, 1, 6, 0, 0, 0);
    CTime early(2024, 1, 5, 23, 0, 0);
    EXPECT_EQ((late - early).GetTotalSeconds(), 3600);
    EXPECT_EQ(early + CTimeSpan(0, 1, 0, 0), late);
    EXPECT_TRUE(early < late);
    CTime moved = late;
    moved -= CTimeSpan(1, 0, 0, 0);
    EXPECT_EQ(moved.GetDay(), 5);
}

TEST_F(TimeTest, OleDateValuesFollowOleRules)
{
    struct Case {
        int year, month, day, hour, minute, second;
        DATE expected;
    };
    const Case cases[] = {
        {1899, 12, 30, 0, 0, 0, 0.0},     {1899, 12, 30, 12, 0, 0, 0.5}, {1899, 12, 29, 6, 0, 0, -1.25},
        {1899, 12, 29, 18, 0, 0, -1.75},  {1900, 1, 1, 0, 0, 0, 2.0},    {2024, 1, 5, 18, 0, 0, 45296.75},
        {100, 1, 1, 0, 0, 0, -657434.0},
    };
    for (const Case& c : cases) {
        COleDateTime date(c.year, c.month, c.day, c.hour, c.minute, c.second);
        ASSERT_EQ(date.GetStatus(), COleDateTime::valid);
        EXPECT_DOUBLE_EQ(date.m_dt, c.expected) << c.year << "-" << c.month << "-" << c.day;
        COleDateTime back(c.expected);
        EXPECT_EQ(back.GetYear(), c.year);
        EXPECT_EQ(back.GetMonth(), c.month);
        EXPECT_EQ(back.GetDay(), c.day);
        EXPECT_EQ(back.GetHour(), c.hour);
        EXPECT_EQ(back.GetMinute(), c.minute);
    }
    COleDateTime friday(2024, 1, 5, 9, 3, 7);
    EXPECT_EQ(friday.GetDayOfWeek(), 6);
    EXPECT_EQ(friday.GetDayOfYear(), 5);
    EXPECT_EQ(COleDateTime(2024, 12, 31, 0, 0, 0).GetDayOfYear(), 366);
    EXPECT_EQ(COleDateTime(kFriday), friday);

    SYSTEMTIME st{};
    ASSERT_TRUE(friday.GetAsSystemTime(st));
    EXPECT_EQ(st.wDayOfWeek, 5);
    EXPECT_EQ(COleDateTime(st), friday);
    DOUBLE variant = 0;
    ASSERT_TRUE(SystemTimeToVariantTime(&st, &variant));
    EXPECT_DOUBLE_EQ(variant, friday.m_dt);
    SYSTEMTIME fromVariant{};
    ASSERT_TRUE(VariantTimeToSystemTime(-1.25, &fromVariant));
    EXPECT_EQ(fromVariant.wDay, 29);
    EXPECT_EQ(fromVariant.wHour, 6);
}

TEST_F(TimeTest, SetDateTimeRejectsFieldsOutOfRange)
{
    struct Case {
        int year, month, day, hour, minute, second;
    };
    const Case invalid[] = {
        {2023, 2, 29, 0, 0, 0}, {2024, 13, 1, 0, 0, 0}, {2024, 0, 1, 0, 0, 0}, {2024, 1, 1, 24, 0, 0},
        {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, 60}, {99, 1, 1, 0, 0, 0},   {10000, 1, 1, 0, 0, 0},
    };
    for (const Case& c : invalid) {
        COleDateTime date;
        EXPECT_EQ(date.SetDateTime(c.year, c.month, c.day, c.hour, c.minute, c.second), 1) << c.year << "-" << c.month;
        EXPECT_EQ(date.GetStatus(), COleDateTime::invalid);
        EXPECT_EQ(date.GetYear(), -1);
        EXPECT_STREQ(date.Format("%Y"), "Invalid DateTime");
    }
    COleDateTime date;
    EXPECT_EQ(date.SetDate(2024, 2, 29), 0);
    EXPECT_EQ(date.SetTime(23, 59, 59), 0);
    EXPECT_EQ(date.GetDay(), 30);
    EXPECT_EQ(date.GetYear(), 1899);

    date.SetStatus(COleDateTime::null);
    EXPECT_STREQ(date.Format(), "");
}

TEST_F(TimeTest, ParseDateTimeTakesTheSystemsFormsOnly)
{
    struct Case {
        const char* text;
        bool accepted;
        int year, month, day, hour, minute, second;
    };
    const Case cases[] = {
        {"2024/01/05", true, 2024, 1, 5, 0, 0, 0},
        {"2024-1-5", true, 2024, 1, 5, 0, 0, 0},
        {"2024/01/05 13:45:10", true, 2024, 1, 5, 13, 45, 10},
        {" 2024-01-05 09:30 ", true, 2024, 1, 5, 9, 30, 0},
        {"13:45:10", true, 1899, 12, 30, 13, 45, 10},
        {"20240105", false, 0, 0, 0, 0, 0, 0},
        {"2024/13/01", false, 0, 0, 0, 0, 0, 0},
        {"2024/02/30", false, 0, 0, 0, 0, 0, 0},
        {"2024/01-05", false, 0, 0, 0, 0, 0, 0},
        {"2024/01/05 25:00:00", false, 0, 0, 0, 0, 0, 0},
        {"2024/01/05 junk", false, 0, 0, 0, 0, 0, 0},
        {"abc", false, 0, 0, 0, 0, 0, 0},
        {"", false, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        COleDateTime date(2000, 1, 1, 0, 0, 0);
        EXPECT_EQ(date.ParseDateTime(c.text), c.accepted) << '"' << c.text << '"';
        if (!c.accepted) {
            EXPECT_EQ(date.GetStatus(), COleDateTime::invalid) << c.text;
            continue;
        }
        EXPECT_EQ(date, COleDateTime(c.year, c.month, c.day, c.hour, c.minute, c.second)) << c.text;
    }
    COleDateTime date;
    ASSERT_TRUE(date.ParseDateTime("2024/01/05 13:45:10", VAR_DATEVALUEONLY));
    EXPECT_EQ(date, COleDateTime(2024, 1, 5, 0, 0, 0));
    ASSERT_TRUE(date.ParseDateTime("2024/01/05 13:45:10", VAR_TIMEVALUEONLY));
    EXPECT_EQ(date, COleDateTime(1899, 12, 30, 13, 45, 10));
}

TEST_F(TimeTest, OleFormatShowsWhatTheValueHolds)
{
    COleDateTime full(2024, 1, 5, 13, 4, 5);
    EXPECT_STREQ(full.Format("%Y%m%d %H%M%S %a"), "20240105 130405 Fri");
    EXPECT_STREQ(full.Format(), "2024/01/05 13:04:05");
    EXPECT_STREQ(full.Format(VAR_DATEVALUEONLY), "2024/01/05");
    EXPECT_STREQ(full.Format(VAR_TIMEVALUEONLY), "13:04:05");
    EXPECT_STREQ(COleDateTime(2024, 1, 5, 0, 0, 0).Format(), "2024/01/05");
    EXPECT_STREQ(COleDateTime(1899, 12, 30, 8, 0, 0).Format(), "08:00:00");
    EXPECT_STREQ(COleDateTime(1850, 7, 4, 0, 0, 0).Format("%Y-%m-%d %A"), "1850-07-04 Thursday");
}

TEST_F(TimeTest, OleArithmeticRunsStraightAcrossDayZero)
{
    COleDateTime morning(1899, 12, 29, 6, 0, 0);
    COleDateTime evening(1899, 12, 29, 18, 0, 0);
    // -1.75 is later than -1.25: the fraction runs forward within a day.
    EXPECT_TRUE(evening > morning);
    EXPECT_EQ(morning + COleDateTimeSpan(0, 12, 0, 0), evening);
    EXPECT_EQ(evening + COleDateTimeSpan(0, 12, 0, 0), COleDateTime(1899, 12, 30, 6, 0, 0));
    EXPECT_EQ(COleDateTime(1899, 12, 30, 6, 0, 0) - COleDateTimeSpan(1, 0, 0, 0), morning);

    COleDateTimeSpan between = COleDateTime(1899, 12, 30, 6, 0, 0) - evening;
    EXPECT_DOUBLE_EQ(between.m_span, 0.5);
    EXPECT_EQ(between.GetTotalHours(), 12);

    COleDateTime a(2024, 1, 5, 9, 0, 0);
    COleDateTime b(2024, 3, 1, 10, 30, 15);
    COleDateTimeSpan span = b - a;
    EXPECT_EQ(span.GetDays(), 56);
    EXPECT_EQ(span.GetHours(), 1);
    EXPECT_EQ(span.GetMinutes(), 30);
    EXPECT_EQ(span.GetSeconds(), 15);
    EXPECT_EQ(span.GetTotalMinutes(), 56 * 1440 + 90);
    EXPECT_EQ(span.GetTotalDays(), 56);
    EXPECT_STREQ(span.Format("%D %H:%M:%S"), "56 01:30:15");
    EXPECT_EQ(a + span, b);

    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    EXPECT_EQ((invalid + span).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ((b - invalid).GetStatus(), COleDateTimeSpan::invalid);
}

} // namespace
