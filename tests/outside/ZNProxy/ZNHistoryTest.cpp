/*
 * Checks the history calls of the library against an independently built market with the same seed
 * and date, so expected bars are computed rather than written down. The clock starts on a Monday,
 * and history is expected to end the Friday before. Requests that should succeed go through one
 * helper that copies the bars and frees the library's buffer, while refused requests call the
 * library directly. Two further tests move the simulated clock over midnight and read the history
 * notices posted to a window; a derived fixture only changes the starting moment, so that a
 * weekend follows.
 */
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimMarket.h"
#include "outside/simmarket/SimUniverse.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/test/desktop/PostedMessages.h"
#include "platform/user/Window.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <set>
#include <utility>
#include <vector>

namespace {

// A Monday, so that the day before in history is a Friday.
const LONG kToday = 20240617;
// The connection and the comparison market must both use this seed, otherwise their prices and
// volumes differ and the bar by bar comparisons fail.
const ULONGLONG kSeed = 7;

// Records a test failure if the call is refused, so use it only for requests that must succeed. An
// empty answer counts as success and gives an empty vector. The bars are copied before the
// library's buffer is freed, so the result outlives it.
std::vector<ZNHistBar> History(LPCSTR code, int kind, int date, int time, int serial, int count, BOOL backward,
    BOOL inclusive)
{
    ZNHistBar* bars = nullptr;
    int n = -1;
    EXPECT_TRUE(ZNGetHistory(code, kind, date, time, serial, count, backward, inclusive, &bars, &n));
    std::vector<ZNHistBar> out(bars, bars + n);
    ZNFreeBuffer(bars);
    return out;
}

// Built on first use and then shared by the tests, since both objects are function statics. The
// universe is declared before the market that is constructed from it, and statics are destroyed in
// reverse order, so the market never outlives it.
CSimMarket& Market()
{
    static CSimUniverse universe;
    static BOOL loaded = universe.LoadDefault();
    EXPECT_TRUE(loaded);
    static CSimMarket market(universe, kSeed, kToday);
    return market;
}

class ZNHistoryTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(ZNSimConnect(kSeed, Start()));
    }

    // SetUp runs after construction, so this virtual call reaches the override of a derived
    // fixture and a test group can pick its own starting moment. The default is 10:00 on the
    // market's date.
    virtual LONGLONG Start() const { return SimUtcMillis(kToday, 10 * 3600000LL); }

    void TearDown() override
    {
        ZNFini();
        CHeadlessDesktop::TearDown();
    }
};

// The kind-10 records a window is posted, as (code, history kind), sorted.
std::vector<std::pair<std::string, int>> HistoryPosts(HWND hWnd, LONG nDate)
{
    // The sync comes before the queue is read, so that the records due from earlier clock steps
    // have been posted.
    ZNSimSync();
    std::vector<std::pair<std::string, int>> posts;
    for (const MSG& msg : zultest::TakePosted(hWnd, ZN_WM_NOTIFY)) {
        BYTE record[ZN_NOTIFY_SIZE];
        int kind = -1;
        // Records of other kinds are fetched and dropped here, so one call uses up everything the
        // window was posted, not only the history records.
        if (!ZNGetNotify(msg.lParam, record, &kind) || kind != ZNS_HistDataChange)
            continue;
        ZNSymbolNotify notify;
        memcpy(&notify, record, sizeof(notify));
        EXPECT_EQ(notify.m_nDate, nDate);
        posts.emplace_back(notify.m_szCode, notify.m_nFrequency);
    }
    // Pairs sort by code and then by kind, so callers can compare with a fixed list whatever order
    // the records were posted in.
    std::sort(posts.begin(), posts.end());
    return posts;
}

} // namespace

TEST_F(ZNHistoryTest, DaysMinutesAndTicksEndTheDayBeforeTheMarketsDate)
{
    const int symbol = Market().Find("2330.TW");
    const LONG friday = 20240614;
    struct {
        // A first date of 0 means that it is not known up front. For minutes it follows from the
        // number of days kept, which is checked further down through the set of dates.
        int m_nKind;
        LONG m_nFirst;
    } const cases[] = {
        {ZN_HIST_DAYS, Market().GetAnchor()},
        {ZN_HIST_MINUTES, 0},
        {ZN_HIST_TICKS, 20240613},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_nKind);
        int count = 0, first = 0, last = 0;
        ASSERT_TRUE(ZNGetHistoryInfo("2330.TW", c.m_nKind, &count, &first, &last));
        EXPECT_EQ(last, friday);
        if (c.m_nFirst != 0) {
            EXPECT_EQ(first, c.m_nFirst);
        }
        // Date -1 stands for the newest end of the history. Ten bars more than exist are asked
        // for, and exactly the existing ones must come. Although the anchor is excluded, the
        // newest bar is still there, because -1 names no bar that could be left out.
        const std::vector<ZNHistBar> all = History("2330.TW", c.m_nKind, -1, 0, 0, count + 10, TRUE, FALSE);
        ASSERT_EQ(static_cast<int>(all.size()), count);
        EXPECT_EQ(all.front().m_nDate, first);
        EXPECT_EQ(all.back().m_nDate, friday);
    }

    // Sixty trading days of minutes, each the market's own.
    int minutes = 0, first = 0;
    ASSERT_TRUE(ZNGetHistoryInfo("2330.TW", ZN_HIST_MINUTES, &minutes, &first, nullptr));
    // A set keeps one entry for each date and orders them, so its size is the number of days and
    // its first element the oldest day.
    std::set<int> days;
    for (const ZNHistBar& bar : History("2330.TW", ZN_HIST_MINUTES, -1, 0, 0, minutes, TRUE, TRUE))
        days.insert(bar.m_nDate);
    EXPECT_EQ(days.size(), static_cast<size_t>(ZN_HIST_MINUTE_DAYS));
    EXPECT_EQ(*days.begin(), first);

    const std::shared_ptr<const CSimDay> day = Market().GetDay(symbol, friday);
    ASSERT_TRUE(day);
    // Asking for as many bars as Friday has minutes must give Friday alone. One bar too many or
    // too few in the library's day would shift the whole comparison.
    const std::vector<ZNHistBar> lastMinutes =
        History("2330.TW", ZN_HIST_MINUTES, -1, 0, 0, static_cast<int>(day->m_minutes.size()), TRUE, TRUE);
    ASSERT_EQ(lastMinutes.size(), day->m_minutes.size());
    for (size_t i = 0; i < lastMinutes.size(); ++i) {
        const CSimBar& minute = day->m_minutes[i];
        EXPECT_EQ(lastMinutes[i].m_nDate, friday);
        // The market counts minutes from midnight while history tells the time as HHMMSS. Minute
        // 545 gives 545 / 60 = 9, so 90000, and 545 % 60 = 5, so 500, together 90500.
        EXPECT_EQ(lastMinutes[i].m_nTime, minute.m_nTime / 60 * 10000 + minute.m_nTime % 60 * 100);
        EXPECT_EQ(lastMinutes[i].m_nSerial, static_cast<int>(i));
        EXPECT_EQ(lastMinutes[i].m_nClose, minute.m_nClose);
        EXPECT_EQ(lastMinutes[i].m_nVolume, minute.m_nVolume);
    }
    const std::vector<ZNHistBar> lastTicks = History("2330.TW", ZN_HIST_TICKS, -1, 0, 0, 1, TRUE, TRUE);
    ASSERT_EQ(lastTicks.size(), 1u);
    // Serials count from 0 within a day, so the last tick's serial is the day's number of ticks
    // less one.
    EXPECT_EQ(lastTicks[0].m_nSerial, static_cast<int>(day->m_ticks.size()) - 1);
    EXPECT_EQ(lastTicks[0].m_nClose, day->m_ticks.back().m_nPrice);

    CSimBar daily;
    ASSERT_TRUE(Market().GetDailyBar(symbol, friday, daily));
    const std::vector<ZNHistBar> newest = History("2330.TW", ZN_HIST_DAYS, -1, 0, 0, 1, FALSE, FALSE);
    ASSERT_EQ(newest.size(), 1u);
    EXPECT_EQ(newest[0].m_nOpen, daily.m_nOpen);
    EXPECT_EQ(newest[0].m_nHigh, daily.m_nHigh);
    EXPECT_EQ(newest[0].m_nLow, daily.m_nLow);
    EXPECT_EQ(newest[0].m_nClose, daily.m_nClose);
    EXPECT_EQ(newest[0].m_nVolume, daily.m_nVolume);
}

TEST_F(ZNHistoryTest, AnchorsSelectBeforeOrAfterWithOrWithoutTheAnchorBar)
{
    const std::vector<ZNHistBar> days = History("2330.TW", ZN_HIST_DAYS, -1, 0, 0, 20, TRUE, TRUE);
    const std::vector<ZNHistBar> ticks = History("2330.TW", ZN_HIST_TICKS, -1, 0, 0, 20, TRUE, TRUE);
    ASSERT_EQ(days.size(), 20u);
    ASSERT_EQ(ticks.size(), 20u);
    // Anchored at bar 10 of the newest 20, four bars asked for: the index of the first bar that comes.
    struct {
        // Bars come oldest first in both directions. Backward with the anchor gives 7, 8, 9, 10;
        // without it 6 to 9. Forward with it gives 10 to 13; without it 11 to 14. All of these
        // stay inside the 20 bars held.
        BOOL m_bBackward;
        BOOL m_bInclusive;
        size_t m_nFirst;
    } const cases[] = {
        {TRUE, TRUE, 7},
        {TRUE, FALSE, 6},
        {FALSE, TRUE, 10},
        {FALSE, FALSE, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_bBackward << c.m_bInclusive);
        for (const auto* bars : {&days, &ticks}) {
            const int kind = bars == &days ? ZN_HIST_DAYS : ZN_HIST_TICKS;
            const ZNHistBar& anchor = (*bars)[10];
            // Date, time and serial are passed together, because ticks of one day need more than
            // the date to tell them apart.
            const std::vector<ZNHistBar> got =
                History("2330.TW", kind, anchor.m_nDate, anchor.m_nTime, anchor.m_nSerial, 4, c.m_bBackward, c.m_bInclusive);
            ASSERT_EQ(got.size(), 4u);
            for (size_t i = 0; i < got.size(); ++i) {
                EXPECT_EQ(got[i].m_nDate, (*bars)[c.m_nFirst + i].m_nDate);
                EXPECT_EQ(got[i].m_nSerial, (*bars)[c.m_nFirst + i].m_nSerial);
            }
        }
    }
    // A day that does not trade anchors between its neighbours; the ends give what is left.
    const std::vector<ZNHistBar> weekend = History("2330.TW", ZN_HIST_DAYS, 20240608, 0, 0, 2, FALSE, TRUE);
    ASSERT_EQ(weekend.size(), 2u);
    // The anchor, 8 June, is a Saturday without a bar, so the inclusive request begins with Monday
    // the 10th.
    EXPECT_EQ(weekend[0].m_nDate, 20240610);
    // Nothing follows the newest bar, and that is an empty success, not a refusal.
    EXPECT_TRUE(History("2330.TW", ZN_HIST_DAYS, 20240614, 0, 0, 5, FALSE, FALSE).empty());
    // Only three bars exist up to and including this date, so a request for five is cut to three.
    EXPECT_EQ(History("2330.TW", ZN_HIST_DAYS, 20100106, 0, 0, 5, TRUE, TRUE).size(), 3u);
    EXPECT_TRUE(History("2330.TW", ZN_HIST_DAYS, -1, 0, 0, 0, TRUE, TRUE).empty());

    ZNHistBar* bars = nullptr;
    int count = 0;
    // An unknown code and an unknown kind are refused, and the outputs are left as a null buffer
    // and a zero count, so there is nothing to free.
    EXPECT_FALSE(ZNGetHistory("NOSUCH.TW", ZN_HIST_DAYS, -1, 0, 0, 5, TRUE, TRUE, &bars, &count));
    EXPECT_FALSE(ZNGetHistory("2330.TW", 3, -1, 0, 0, 5, TRUE, TRUE, &bars, &count));
    EXPECT_EQ(bars, nullptr);
    EXPECT_EQ(count, 0);
}

TEST_F(ZNHistoryTest, ADayStartNamesEveryHistoryKindOfTheSubscribedCodes)
{
    const HWND hWnd = zultest::CreatePlainWindow();
    ASSERT_TRUE(ZNSInit(hWnd, 1, "ZUL", "1", 3));
    ASSERT_NE(ZNAddQuote("2330.TW,2317.TW", 0, 0), 0u);
    // From 10:00 this leads to 23:00 of the same Monday, when no history notice is due yet. The
    // two hours after it lead to 01:00 on Tuesday, past the start of the new day.
    ZNSimAdvance(13 * 3600000LL);
    EXPECT_TRUE(HistoryPosts(hWnd, 0).empty());
    ZNSimAdvance(2 * 3600000LL);
    const std::vector<std::pair<std::string, int>> expected = {
        {"2317.TW", 1}, {"2317.TW", 2}, {"2317.TW", 8}, {"2330.TW", 1}, {"2330.TW", 2}, {"2330.TW", 8}};
    EXPECT_EQ(HistoryPosts(hWnd, 20240618), expected);

    // The new day's history holds the day before.
    int last = 0;
    ASSERT_TRUE(ZNGetHistoryInfo("2330.TW", ZN_HIST_DAYS, nullptr, nullptr, &last));
    EXPECT_EQ(last, kToday);
    ZNSFini();
    DestroyWindow(hWnd);
}

// Starts on Friday at 20:00, so each step of 24 hours crosses exactly one midnight and ends at
// 20:00 of the next date.
class ZNHistoryWeekendTest : public ZNHistoryTest {
protected:
    LONGLONG Start() const override { return SimUtcMillis(20240614, 20 * 3600000LL); }
};

TEST_F(ZNHistoryWeekendTest, DaysWithoutTradingLeaveTheHistoryAsItWas)
{
    const HWND hWnd = zultest::CreatePlainWindow();
    ASSERT_TRUE(ZNSInit(hWnd, 1, "ZUL", "1", 3));
    ASSERT_NE(ZNAddQuote("2330.TW", 0, 0), 0u);
    // Saturday makes Friday history; Sunday and Monday add nothing; Tuesday adds Monday.
    const std::pair<LONG, size_t> days[] = {{20240615, 3}, {20240616, 0}, {20240617, 0}, {20240618, 3}};
    // One code with three history kinds gives 3 posts on a day that adds history and 0 otherwise.
    // HistoryPosts also checks that each record carries the date of the row.
    for (const auto& [date, posts] : days) {
        ZNSimAdvance(24 * 3600000LL);
        EXPECT_EQ(HistoryPosts(hWnd, date).size(), posts) << date;
    }
    ZNSFini();
    DestroyWindow(hWnd);
}
