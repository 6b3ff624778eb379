/*
 * Drives a real month calendar window with clicks, keys and messages and checks the date it
 * selects, the notices it sends its parent and how its day grid is drawn. The fixture puts an MCN
 * recorder on the parent, then creates the calendar; two tests wrap that window in a
 * CMonthCalCtrl, while the locale test makes its own. Input takes effect while the queue is
 * pumped, so results are read after PumpUntilIdle.
 */
#include "tests/platform/controls/ControlParent.h"

#include "platform/gdi/Drawing.h"
#include "platform/kernel/Locale.h"
#include "platform/mfc/MonthCalCtrl.h"
#include "platform/user/Input.h"

#include <gtest/gtest.h>

namespace {

SYSTEMTIME Date(WORD year, WORD month, WORD day)
{
    SYSTEMTIME st = {};
    st.wYear = year;
    st.wMonth = month;
    st.wDay = day;
    return st;
}

class MonthCalCtrlTest : public CControlParentTest {
protected:
    void SetUp() override
    {
        CControlParentTest::SetUp();
        // Both codes the tests expect, MCN_SELCHANGE and MCN_SELECT, carry an NMSELCHANGE, so one
        // cast serves them. The date is copied because the record belongs to the sender.
        m_onMessage = [this](HWND, UINT message, WPARAM, LPARAM lParam) {
            if (message != WM_NOTIFY)
                return;
            const auto* notice = reinterpret_cast<const NMSELCHANGE*>(lParam);
            m_notices2.push_back({notice->nmhdr.code, notice->stSelStart});
        };
        // 168 by 136 pixels: seven columns of 24, and six rows of 16 under the 40 pixels of
        // headings.
        m_calendar = Control(MONTHCAL_CLASS, "", 0, {10, 10, 178, 146}, 12);
    }

    struct Notice {
        UINT code;
        SYSTEMTIME date;
    };
    HWND m_calendar = nullptr;
    std::vector<Notice> m_notices2;
};

TEST_F(MonthCalCtrlTest, ClickingADaySelectsItAndNotifies)
{
    CMonthCalCtrl calendar;
    ASSERT_TRUE(calendar.SubclassWindow(m_calendar));
    SYSTEMTIME start = Date(2024, 6, 10);
    ASSERT_TRUE(calendar.SetCurSel(&start));
    // Setting the date from code sends no notice, so the two counted below come from the click.
    EXPECT_TRUE(m_notices2.empty());
    // June 2024 starts on a Saturday; with Sunday first the grid opens on 26 May.
    // Cells are 24 wide and 16 high under 40 pixels of title and day names.
    Click(m_calendar, 3 * 24 + 5, 40 + 2 * 16 + 5);
    // Column 3 of row 2 is 17 days after 26 May, which is 12 June.
    PumpUntilIdle();
    SYSTEMTIME got = {};
    ASSERT_TRUE(calendar.GetCurSel(&got));
    EXPECT_EQ(got.wMonth, 6);
    EXPECT_EQ(got.wDay, 12);
    ASSERT_EQ(m_notices2.size(), 2U);
    EXPECT_EQ(m_notices2[0].code, MCN_SELCHANGE);
    EXPECT_EQ(m_notices2[1].code, MCN_SELECT);
    EXPECT_EQ(m_notices2[1].date.wDay, 12);
    // The fixture made the window, so the wrapper lets go of it before it goes out of scope.
    calendar.UnsubclassWindow();
}

TEST_F(MonthCalCtrlTest, NavigationMovesTheSelectionWithinTheRange)
{
    CMonthCalCtrl calendar;
    ASSERT_TRUE(calendar.SubclassWindow(m_calendar));
    SYSTEMTIME start = Date(2024, 1, 31);
    calendar.SetCurSel(&start);
    SYSTEMTIME high = Date(2024, 3, 5);
    // A null lower limit leaves the early side open.
    EXPECT_TRUE(calendar.SetRange(nullptr, &high));
    SYSTEMTIME outside = Date(2024, 4, 1);
    EXPECT_FALSE(calendar.SetCurSel(&outside));

    // Five pixels in from the right edge, in the title: the next-month arrow. 31 January has no
    // match in February, so the day drops to 29 in the leap year 2024.
    Click(m_calendar, 178 - 10 - 5, 10);

    PumpUntilIdle();
    SYSTEMTIME got = {};
    calendar.GetCurSel(&got);
    EXPECT_EQ(got.wMonth, 2);
    EXPECT_EQ(got.wDay, 29);
    SetFocus(m_calendar);
    // A month on would be 29 March, past the limit, so the selection stops at 5 March.
    PressKey(m_calendar, VK_NEXT);
    PumpUntilIdle();
    calendar.GetCurSel(&got);
    EXPECT_EQ(got.wMonth, 3);
    EXPECT_EQ(got.wDay, 5);
    m_notices2.clear();
    // Already on the last allowed day, so nothing moves and no notice is sent.
    PressKey(m_calendar, VK_RIGHT);
    PumpUntilIdle();
    EXPECT_TRUE(m_notices2.empty());
    // A week back from 5 March is 27 February. A key sends MCN_SELCHANGE without the MCN_SELECT
    // that followed the click.
    PressKey(m_calendar, VK_UP);
    PumpUntilIdle();
    calendar.GetCurSel(&got);
    EXPECT_EQ(got.wMonth, 2);
    EXPECT_EQ(got.wDay, 27);
    ASSERT_EQ(m_notices2.size(), 1U);
    EXPECT_EQ(m_notices2[0].code, MCN_SELCHANGE);
    calendar.UnsubclassWindow();
}

// The day names and the first day of the week come from the thread's locale;
// the day numbers under them do not change with it.
TEST_F(MonthCalCtrlTest, DayNamesAndTheFirstDayFollowTheThreadLocale)
{
    struct Drawn {
        LRESULT firstDay;
        std::vector<COLORREF> names;
        std::vector<COLORREF> days;
    };
    auto draw = [this](LCID lcid) {
        EXPECT_TRUE(SetThreadLocale(lcid));
        HWND calendar = Control(MONTHCAL_CLASS, "", 0, {200, 10, 368, 146}, 13);
        Drawn drawn;
        drawn.firstDay = LOWORD(SendMessage(calendar, MCM_GETFIRSTDAYOFWEEK, 0, 0));
        // The locale's own first day has been read, so both calendars now start on day 6, Sunday;
        // otherwise the day numbers would stand in different columns.
        SendMessage(calendar, MCM_SETFIRSTDAYOFWEEK, 0, 6);
        SYSTEMTIME day = Date(2024, 6, 10);
        SendMessage(calendar, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&day));
        InvalidateRect(calendar, nullptr, TRUE);
        PumpUntilIdle();
        HDC hdc = GetDC(calendar);
        // Rows 22 to 39 hold the day names, and 40 to 71 the first two weeks.
        for (int y = 22; y < 40; ++y)
            for (int x = 0; x < 168; ++x)
                drawn.names.push_back(GetPixel(hdc, x, y));
        for (int y = 40; y < 72; ++y)
            for (int x = 0; x < 168; ++x)
                drawn.days.push_back(GetPixel(hdc, x, y));
        ReleaseDC(calendar, hdc);
        DestroyWindow(calendar);
        return drawn;
    };
    const Drawn english = draw(1033);
    const Drawn chinese = draw(2052);
    SetThreadLocale(1033);
    EXPECT_EQ(english.firstDay, 6);
    EXPECT_EQ(chinese.firstDay, 0);
    EXPECT_NE(english.names, chinese.names);
    EXPECT_EQ(english.days, chinese.days);
}

} // namespace
