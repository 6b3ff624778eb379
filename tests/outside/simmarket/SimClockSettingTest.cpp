/*
 * Feeds clock settings as strings or through ini files and checks the start and speed that Choose
 * then gives for a stated moment and the stock market's hours. A setting is first parsed or read,
 * may then take in the moment the market had reached, and only after that is asked to choose.
 * Where the wall clock is to run on, the expected start is 0 and the speed 1. All moments are UTC
 * milliseconds built from Taipei dates and times.
 */
#include "outside/simmarket/SimClockSetting.h"

#include "outside/simmarket/SimCalendar.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Taipei time on a date.
LONGLONG At(LONG nDate, int nHour, int nMinute)
{
    return SimUtcMillis(nDate, (nHour * 60LL + nMinute) * 60000);
}

// The stock market's hours.
const std::vector<CSimSession> kHours = {{9 * 60, 13 * 60 + 30}};

TEST(SimClockSetting, EachSettingStartsTheClockWhereItSays)
{
    // 2024-06-17 is a Monday, 06-14 the Friday before it.
    const struct {
        // The close is outside the session, so 13:30 already replays the day from 09:00. Before
        // the open, at 08:50 on Monday, the day to replay is still Friday, and a Saturday or New
        // Year's Day likewise goes back to the trading day before it.
        const char* pszCase;
        const char* pszClock;
        const char* pszStart;
        const char* pszSpeed;
        LONGLONG nNow;
        LONGLONG nStart;
        // A speed other than 1 needs a start even in session, which is then the present moment.
        // The wall setting drops the speed, so 5 becomes 1, but an explicit start overrides the
        // wall and keeps its speed, here 0.
        double dSpeed;
    } cases[] = {
        {"in session", "", "", "", At(20240617, 10, 0), 0, 1},
        {"the evening", "", "", "", At(20240617, 20, 0), At(20240617, 9, 0), 1},
        {"just at the close", "session", "", "", At(20240617, 13, 30), At(20240617, 9, 0), 1},
        {"before the open", "session", "", "", At(20240617, 8, 50), At(20240614, 9, 0), 1},
        {"a Saturday", "session", "", "", At(20240615, 11, 0), At(20240614, 9, 0), 1},
        {"New Year's Day", "session", "", "", At(20250101, 10, 0), At(20241231, 9, 0), 1},
        {"faster in the evening", "session", "", "60", At(20240617, 20, 0), At(20240617, 9, 0), 60},
        {"faster in session", "session", "", "2", At(20240617, 10, 0), At(20240617, 10, 0), 2},
        {"the wall in the evening", "wall", "", "5", At(20240617, 20, 0), 0, 1},
        {"a start of its own", "wall", "202406140930", "0", At(20240617, 20, 0), At(20240614, 9, 30), 0},
    };
    for (const auto& c : cases) {
        CSimClockSetting setting;
        EXPECT_TRUE(setting.Parse(c.pszClock, c.pszStart, c.pszSpeed)) << c.pszCase;
        // No case expects -1, so the expectations also show that Choose has written both results.
        LONGLONG nStart = -1;
        double dSpeed = -1;
        setting.Choose(c.nNow, kHours, &nStart, &dSpeed);
        EXPECT_EQ(nStart, c.nStart) << c.pszCase;
        EXPECT_EQ(dSpeed, c.dSpeed) << c.pszCase;
    }
}

TEST(SimClockSetting, AValueThatDoesNotParseKeepsItsDefault)
{
    // The starts fail for different reasons: "2024" is too short, 202406142561 has hour 25 and
    // minute 61, and 202413010900 has month 13. Parse reports the failure but leaves a usable
    // setting, which at 20:00 replays from 09:00 at speed 1.
    const struct {
        const char* pszClock;
        const char* pszStart;
        const char* pszSpeed;
    } cases[] = {
        {"sometimes", "", ""}, {"", "2024", ""}, {"", "202406142561", ""}, {"", "202413010900", ""},
        {"", "", "-1"}, {"", "", "fast"},
    };
    for (const auto& c : cases) {
        CSimClockSetting setting;
        EXPECT_FALSE(setting.Parse(c.pszClock, c.pszStart, c.pszSpeed)) << c.pszClock << c.pszStart << c.pszSpeed;
        LONGLONG nStart = -1;
        double dSpeed = -1;
        setting.Choose(At(20240617, 20, 0), kHours, &nStart, &dSpeed);
        EXPECT_EQ(nStart, At(20240617, 9, 0));
        EXPECT_EQ(dSpeed, 1);
    }
}

TEST(SimClockSetting, ReadsItsSectionOfTheFile)
{
    zultest::CTempFolder folder;
    const std::string path = folder.File("mu.ini");
    // The temporary stream is closed at the end of this statement, before Read opens the file. The
    // text holds a foreign section, a comment line and blanks around the start, none of which may
    // disturb the values read.
    std::ofstream(path) << "[App]\nClock=wall\n[SimMarket]\n; a comment\nStart = 202406140930 \nSpeed=0\n";
    CSimClockSetting setting;
    ASSERT_TRUE(setting.Read(path.c_str()));
    LONGLONG nStart = -1;
    double dSpeed = -1;
    setting.Choose(At(20240617, 20, 0), kHours, &nStart, &dSpeed);
    EXPECT_EQ(nStart, At(20240614, 9, 30));
    EXPECT_EQ(dSpeed, 0);

    CSimClockSetting missing;
    // A missing file is no error: Read succeeds and the defaults hold, which in session means a
    // start of 0. That 0 must replace the value left in nStart by the call above.
    EXPECT_TRUE(missing.Read(folder.File("none.ini").c_str()));
    missing.Choose(At(20240617, 10, 0), kHours, &nStart, &dSpeed);
    EXPECT_EQ(nStart, 0);
}

// A start on the day the market had reached resumes there, in a session as
// after it: the market's time never runs back. Another day, an explicit
// start or a moment already past take no notice of it.
TEST(SimClockSetting, AStartOnTheDayReachedResumesThere)
{
    zultest::CTempFolder folder;
    const std::string path = folder.File("SimMarketDay.ini");
    const struct {
        const char* pszCase;
        const char* pszStart;
        // The moment reached counts only if it lies on the day that would be replayed and after
        // that day's open. Friday 11:23 is resumed on Monday at 08:00, when Friday is still the
        // day to replay, but not on Monday evening; 08:00 on the day itself gives way to 09:00.
        LONGLONG nReached;
        LONGLONG nNow;
        LONGLONG nStart;
    } cases[] = {
        {"the same evening", "", At(20240617, 11, 23), At(20240617, 20, 0), At(20240617, 11, 23)},
        {"the next morning", "", At(20240614, 11, 23), At(20240617, 8, 0), At(20240614, 11, 23)},
        {"a day later", "", At(20240614, 11, 23), At(20240617, 20, 0), At(20240617, 9, 0)},
        {"before the open", "", At(20240617, 8, 0), At(20240617, 20, 0), At(20240617, 9, 0)},
        {"in session, later reached", "", At(20240617, 12, 0), At(20240617, 10, 0), At(20240617, 12, 0)},
        {"in session, earlier reached", "", At(20240617, 9, 30), At(20240617, 10, 0), 0},
        {"a start of its own", "202406170930", At(20240617, 11, 23), At(20240617, 20, 0), At(20240617, 9, 30)},
    };
    for (const auto& c : cases) {
        // Each case overwrites the same file, so WriteReached has to replace the former moment for
        // ReadReached to bring back this one.
        ASSERT_TRUE(CSimClockSetting::WriteReached(path.c_str(), c.nReached)) << c.pszCase;
        CSimClockSetting setting;
        EXPECT_TRUE(setting.Parse("", c.pszStart, ""));
        setting.ReadReached(path.c_str());
        LONGLONG nStart = -1;
        double dSpeed = -1;
        setting.Choose(c.nNow, kHours, &nStart, &dSpeed);
        EXPECT_EQ(nStart, c.nStart) << c.pszCase;
    }
    // Only a start outside a session, by the default, replays a day gone by.
    const struct {
        const char* pszClock;
        const char* pszStart;
        LONGLONG nNow;
        BOOL bReplays;
    } replays[] = {
        {"", "", At(20240617, 10, 0), FALSE}, {"", "", At(20240617, 13, 30), TRUE},
        {"session", "", At(20240615, 11, 0), TRUE}, {"wall", "", At(20240617, 20, 0), FALSE},
        {"", "202406170930", At(20240617, 20, 0), FALSE},
    };
    for (const auto& c : replays) {
        CSimClockSetting setting;
        EXPECT_TRUE(setting.Parse(c.pszClock, c.pszStart, ""));
        EXPECT_EQ(setting.Replays(c.nNow, kHours), c.bReplays) << c.pszClock << c.pszStart << " " << c.nNow;
    }
    // A file that is missing or says nothing useful resumes nothing.
    std::ofstream(path) << "[SimMarket]\nReached=soon\n";
    for (const std::string& file : {path, folder.File("none.ini")}) {
        CSimClockSetting setting;
        setting.ReadReached(file.c_str());
        LONGLONG nStart = -1;
        double dSpeed = -1;
        setting.Choose(At(20240617, 20, 0), kHours, &nStart, &dSpeed);
        EXPECT_EQ(nStart, At(20240617, 9, 0)) << file;
    }
}

} // namespace
