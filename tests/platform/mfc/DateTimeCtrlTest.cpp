/*
 * Tests the date and time picker by messages, through its wrapper class and by simulated input.
 * The parent's message hook sorts what the picker reports into changed times and other
 * notification codes. Tests set a starting time, send keys or clicks, pump the queue and compare
 * the last reported time with the expected one. The last test compares drawn pixels, because the
 * names of months and days show only in the painting.
 */
#include "tests/platform/controls/ControlParent.h"

#include "platform/core/OleDateTime.h"
#include "platform/core/Time.h"
#include "platform/gdi/Drawing.h"
#include "platform/kernel/Locale.h"
#include "platform/mfc/DateTimeCtrl.h"
#include "platform/user/Input.h"

#include <gtest/gtest.h>

namespace {

// The weekday and the milliseconds stay zero, and SameTime leaves both out.
SYSTEMTIME Time(WORD year, WORD month, WORD day, WORD hour = 0, WORD minute = 0, WORD second = 0)
{
    SYSTEMTIME st = {};
    st.wYear = year;
    st.wMonth = month;
    st.wDay = day;
    st.wHour = hour;
    st.wMinute = minute;
    st.wSecond = second;
    return st;
}

class DateTimeCtrlTest : public CControlParentTest {
protected:
    void SetUp() override
    {
        CControlParentTest::SetUp();
        // A change notice is kept with its time, while other notices are kept by code only, so
        // drop-down and close-up can be checked apart from the dates.
        m_onMessage = [this](HWND, UINT message, WPARAM, LPARAM lParam) {
            if (message != WM_NOTIFY)
                return;
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header->code == DTN_DATETIMECHANGE)
                m_changes.push_back(reinterpret_cast<const NMDATETIMECHANGE*>(lParam)->st);
            else
                m_codes.push_back(header->code);
        };
    }
    // The rectangle gives a picker 160 wide and 24 high; the click positions and the pixel loops
    // below rely on this size.
    HWND Picker(DWORD style = 0) { return Control(DATETIMEPICK_CLASS, "", style, {10, 10, 170, 34}, 11); }

    std::vector<SYSTEMTIME> m_changes;
    std::vector<UINT> m_codes;
};

// The picker works out the weekday and Time() does not, so comparing whole structures would fail
// on equal times.
bool SameTime(const SYSTEMTIME& a, const SYSTEMTIME& b)
{
    return a.wYear == b.wYear && a.wMonth == b.wMonth && a.wDay == b.wDay && a.wHour == b.wHour &&
        a.wMinute == b.wMinute && a.wSecond == b.wSecond;
}

TEST_F(DateTimeCtrlTest, SetTimeAndGetTimeRoundTripThroughEachType)
{
    CDateTimeCtrl picker;
    // DTS_SHOWNONE allows the picker to hold no date, which the null time below needs.
    ASSERT_TRUE(picker.SubclassWindow(Picker(DTS_SHOWNONE)));
    SYSTEMTIME st = Time(2024, 2, 29, 13, 45, 10);
    EXPECT_TRUE(picker.SetTime(&st));
    SYSTEMTIME got = {};
    EXPECT_EQ(picker.GetTime(&got), static_cast<DWORD>(GDT_VALID));
    EXPECT_TRUE(SameTime(got, st));
    // The weekday was not set by the test; 29 February 2024 is a Thursday, which is 4 when
    // counting from Sunday as 0.
    EXPECT_EQ(got.wDayOfWeek, 4);

    EXPECT_TRUE(picker.SetTime(COleDateTime(2025, 12, 31, 23, 59, 58)));
    COleDateTime ole;
    EXPECT_TRUE(picker.GetTime(ole));
    EXPECT_EQ(ole.GetYear(), 2025);
    EXPECT_EQ(ole.GetSecond(), 58);

    const CTime when(2023, 7, 1, 8, 30, 0);
    EXPECT_TRUE(picker.SetTime(&when));
    CTime back;
    EXPECT_EQ(picker.GetTime(back), static_cast<DWORD>(GDT_VALID));
    EXPECT_EQ(back.GetTime(), when.GetTime());

    // 2023 is no leap year, so this date does not exist and must be refused.
    SYSTEMTIME bad = Time(2023, 2, 29);
    EXPECT_FALSE(picker.SetTime(&bad));
    EXPECT_TRUE(picker.SetTime(static_cast<LPSYSTEMTIME>(nullptr)));
    EXPECT_EQ(picker.GetTime(&got), static_cast<DWORD>(GDT_NONE));
    // Times set by the program send no change notice; only the user's edits do.
    EXPECT_TRUE(m_changes.empty());
    // Detaches the object from the window before the object goes out of scope.
    picker.UnsubclassWindow();
}

TEST_F(DateTimeCtrlTest, KeysEditFieldsWithinTheRangeAndNotify)
{
    HWND picker = Picker();
    SYSTEMTIME st = Time(2024, 1, 31);
    SendMessage(picker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
    SYSTEMTIME range[2] = {Time(2020, 1, 1), Time(2024, 3, 15)};
    SendMessage(picker, DTM_SETRANGE, GDTR_MIN | GDTR_MAX, reinterpret_cast<LPARAM>(range));
    // The keys edit the field that is current when the picker has the focus, starting with the
    // first one.
    SetFocus(picker);

    // The year is the first field. Up asks for 31 January 2025, which lies past the range, so the
    // date becomes its upper end, 15 March 2024.
    PressKey(picker, VK_UP);

    PumpUntilIdle();
    ASSERT_EQ(m_changes.size(), 1U);
    EXPECT_TRUE(SameTime(m_changes.back(), Time(2024, 3, 15)));

    // Moves on to the month, where Down gives 15 February with the day kept.
    PressKey(picker, VK_RIGHT);

    PumpUntilIdle();
    PressKey(picker, VK_DOWN);
    PumpUntilIdle();
    EXPECT_TRUE(SameTime(m_changes.back(), Time(2024, 2, 15)));
    PressKey(picker, VK_RIGHT);
    PumpUntilIdle();
    // The two digits build one number, 29, which is a valid day because February 2024 is in a leap
    // year.
    SendMessage(picker, WM_CHAR, '2', 0);
    SendMessage(picker, WM_CHAR, '9', 0);
    EXPECT_TRUE(SameTime(m_changes.back(), Time(2024, 2, 29)));
    SYSTEMTIME got = {};
    SendMessage(picker, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&got));
    EXPECT_TRUE(SameTime(got, Time(2024, 2, 29)));
}

TEST_F(DateTimeCtrlTest, TimeFormatAndCustomFormatEditTheirFields)
{
    HWND picker = Picker(DTS_TIMEFORMAT);
    SYSTEMTIME st = Time(2024, 5, 6, 23, 59, 0);
    SendMessage(picker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
    SetFocus(picker);
    // The hour comes first in a time format. 23 wraps to 0 and the date stays at 6 May, with no
    // carry into the next day.
    PressKey(picker, VK_UP);
    PumpUntilIdle();
    EXPECT_TRUE(SameTime(m_changes.back(), Time(2024, 5, 6, 0, 59, 0)));

    // The quoted word is fixed text, so the minutes are the only field left to edit. 59 wraps to 0
    // and the hour stays as it was.
    SendMessage(picker, DTM_SETFORMAT, 0, reinterpret_cast<LPARAM>("'at' mm"));
    PressKey(picker, VK_UP);
    PumpUntilIdle();
    EXPECT_TRUE(SameTime(m_changes.back(), Time(2024, 5, 6, 0, 0, 0)));
}

TEST_F(DateTimeCtrlTest, CalendarDropsDownAndItsChoiceSetsTheDate)
{
    CDateTimeCtrl picker;
    ASSERT_TRUE(picker.SubclassWindow(Picker()));
    SYSTEMTIME st = Time(2024, 6, 10, 9, 0, 0);
    picker.SetTime(&st);
    // The point lies 8 pixels from the right edge and halfway down, on the button that opens the
    // calendar.
    Click(picker.m_hWnd, 160 - 8, 12);
    PumpUntilIdle();
    CMonthCalCtrl* calendar = picker.GetMonthCalCtrl();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(m_codes, (std::vector<UINT>{DTN_DROPDOWN}));
    SYSTEMTIME shown = {};
    calendar->GetCurSel(&shown);
    EXPECT_EQ(shown.wDay, 10);
    // The keys are sent to the picker, not to the calendar, and still steer the open calendar.
    // Right moves from the 10th to the 11th, and Return takes that day and closes it.
    SendMessage(picker.m_hWnd, WM_KEYDOWN, VK_RIGHT, 0);
    SendMessage(picker.m_hWnd, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(picker.GetMonthCalCtrl(), nullptr);
    ASSERT_FALSE(m_changes.empty());
    // The calendar changes the date alone; the time of 9:00 set before is kept.
    EXPECT_TRUE(SameTime(m_changes.back(), Time(2024, 6, 11, 9, 0, 0)));
    EXPECT_EQ(m_codes.back(), DTN_CLOSEUP);

    Click(picker.m_hWnd, 160 - 8, 12);
    PumpUntilIdle();
    calendar = picker.GetMonthCalCtrl();
    ASSERT_NE(calendar, nullptr);
    // June 2024 opens on 26 May; 20 June is row 3, column 4 under 40 pixels of title and day names.
    Click(calendar->m_hWnd, 4 * 24 + 5, 40 + 3 * 16 + 5);
    PumpUntilIdle();
    EXPECT_EQ(picker.GetMonthCalCtrl(), nullptr);
    // Row 3, column 4 is 3 * 7 + 4 = 25 days after 26 May, which is 20 June.
    EXPECT_TRUE(SameTime(m_changes.back(), Time(2024, 6, 20, 9, 0, 0)));
    picker.UnsubclassWindow();
}

// Names are the thread locale's: the picker draws "MMMM dddd" in Chinese exactly
// as it draws those words given as literal text.
TEST_F(DateTimeCtrlTest, MonthAndDayNamesComeFromTheThreadLocale)
{
    // Returns what a new picker shows under one locale and format. The locale is set before the
    // picker is made and drawn, and the picker is destroyed so the next one starts at the same
    // place.
    auto draw = [this](LCID lcid, const char* format) {
        EXPECT_TRUE(SetThreadLocale(lcid));
        HWND picker = Picker();
        // This day is a Sunday in January, which the literal Chinese text has to match.
        SYSTEMTIME sunday = Time(2024, 1, 7);
        SendMessage(picker, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&sunday));
        SendMessage(picker, DTM_SETFORMAT, 0, reinterpret_cast<LPARAM>(format));
        InvalidateRect(picker, nullptr, TRUE);
        PumpUntilIdle();
        std::vector<COLORREF> pixels;
        HDC hdc = GetDC(picker);
        // Reads the full height but stops 20 pixels short of the right edge.
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 140; ++x)
                pixels.push_back(GetPixel(hdc, x, y));
        ReleaseDC(picker, hdc);
        DestroyWindow(picker);
        return pixels;
    };
    const auto named = draw(1028, "MMMM dddd");
    // Drawn under the other locale, so the words can come only from the quoted text.
    const auto literal = draw(1033, "'一月 星期日'");
    const auto english = draw(1033, "MMMM dddd");
    EXPECT_EQ(named, literal);
    // Without this check two blank pictures would also count as equal.
    EXPECT_NE(named, english);
}

} // namespace
