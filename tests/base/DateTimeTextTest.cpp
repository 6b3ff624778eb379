/*
 * Checks small text helpers: parsing and comparing date and time texts, MD5 digests written to
 * buffers of several sizes, and log lines added to an edit control. The parsing and comparing
 * tests fill the output with a marker value first, so that a failed call can be seen to leave it
 * alone. The log test needs a desktop and a fixed clock, because each line begins with the current
 * time.
 */
#include "base/DateTimeText.h"
#include "base/LogText.h"
#include "base/Md5Digest.h"
#include "platform/core/Clock.h"
#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/test/desktop/WindowText.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(DateTimeTextTest, FourteenDigitsMakeALocalTime)
{
    CTime tParsed;
    ASSERT_TRUE(ParseDateTime14("20240131093005", &tParsed));
    EXPECT_EQ(tParsed, CTime(2024, 1, 31, 9, 30, 5));
    CTime tKept(7);
    // In turn: 13 digits, a letter in the last place, 15 digits, a formatted date and an empty
    // text. The length must be exactly 14 and each character a digit.
    for (const char* pszBad : {"2024013109300", "2024013109300x", "202401310930055", "2024-1-31 9:30", ""}) {
        EXPECT_FALSE(ParseDateTime14(pszBad, &tKept)) << pszBad;
        EXPECT_EQ(tKept.GetTime(), 7) << pszBad;
    }
}

TEST(DateTimeTextTest, SameDayComparesLocalCalendarDays)
{
    CTime tMorning(2024, 1, 31, 0, 0, 1);
    EXPECT_TRUE(IsSameDay(tMorning, CTime(2024, 1, 31, 23, 59, 59)));
    EXPECT_FALSE(IsSameDay(tMorning, CTime(2024, 1, 30, 23, 59, 59)));
    EXPECT_FALSE(IsSameDay(tMorning, CTime(2023, 1, 31, 12, 0, 0)));
    // Times of -1 are no valid dates, so even two equal ones do not count as the same day.
    EXPECT_FALSE(IsSameDay(CTime(-1), CTime(-1)));
}

TEST(DateTimeTextTest, DateFirstThenTheTimeAfterTheSeparator)
{
    struct Case {
        const char* a;
        const char* b;
        BOOL compared;
        // -1 marks the cases where the comparison fails and must not write a result. The separator
        // may be any of those tried, and text after the time is ignored, but a text without a
        // separator is refused.
        BOOL later;
    } cases[] = {
        {"20240131 093006", "20240131 093005", TRUE, TRUE},
        {"20240131 093005", "20240131 093006", TRUE, FALSE},
        {"20240131 093005", "20240131 093005", TRUE, FALSE},
        {"20240201 000000", "20240131 235959", TRUE, TRUE},
        {"20240131-093006x", "20240131T093005", TRUE, TRUE},
        {"20240131093006", "20240131 093005", FALSE, -1},
        {"20240131 093006", "2024013109300", FALSE, -1},
    };
    for (const Case& c : cases) {
        BOOL bLater = -1;
        EXPECT_EQ(CompareDateTimeText(c.a, c.b, &bLater), c.compared) << c.a << " " << c.b;
        EXPECT_EQ(bLater, c.later) << c.a << " " << c.b;
    }
}

TEST(Md5DigestTest, KnownDigestsAndShortBuffers)
{
    const BYTE abc[16] = {0x90, 0x01, 0x50, 0x98, 0x3c, 0xd2, 0x4f, 0xb0, 0xd6, 0x96, 0x3f, 0x7d, 0x28, 0xe1, 0x7f,
        0x72};
    BYTE out[32];
    std::memset(out, 0xEE, sizeof out);
    ASSERT_TRUE(GetMd5Digest("abc", out, sizeof out));
    EXPECT_EQ(std::memcmp(out, abc, 16), 0);
    EXPECT_EQ(out[16], 0xEE) << "only the digest's 16 bytes are written";

    const BYTE empty[4] = {0xd4, 0x1d, 0x8c, 0xd9};
    // A buffer of fewer than 16 bytes takes just the start of the digest; the fifth byte shows
    // that the size of 4 is respected.
    BYTE shortOut[5] = {0, 0, 0, 0, 0x55};
    ASSERT_TRUE(GetMd5Digest("", shortOut, 4));
    EXPECT_EQ(std::memcmp(shortOut, empty, 4), 0);
    EXPECT_EQ(shortOut[4], 0x55);

    EXPECT_FALSE(GetMd5Digest(NULL, out, 16));
    EXPECT_FALSE(GetMd5Digest("abc", NULL, 16));
    EXPECT_FALSE(GetMd5Digest("abc", out, 0));
}

class LogTextTest : public CHeadlessDesktop {};

TEST_F(LogTextTest, LinesGoAtTheEndWithTheTime)
{
    // The clock counts in microseconds, hence the factor on CTime's seconds.
    CProcessClock::SetWall(static_cast<LONGLONG>(CTime(2024, 1, 31, 9, 30, 5).GetTime()) * 1000000);
    HWND hParent = zultest::CreatePlainWindow(WS_POPUP, 0, 0, 200, 100);
    HWND hEdit = ::CreateWindowEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0, 200, 100, hParent,
        NULL, NULL, NULL);
    ASSERT_NE(hEdit, nullptr);
    // FromHandle gives a temporary object that MFC owns, so it is not deleted here.
    CWnd* pEdit = CWnd::FromHandle(hEdit);
    EXPECT_TRUE(AppendLogLine(pEdit, "Connecting"));
    ::SendMessage(hEdit, EM_SETSEL, 0, 0);
    // The caret was just moved to the start, so a line inserted at the caret would come out first.
    EXPECT_TRUE(AppendLogLine(pEdit, "Done"));
    EXPECT_EQ(zultest::WindowText(hEdit), "09:30:05 Connecting\r\n09:30:05 Done\r\n");
    EXPECT_FALSE(AppendLogLine(NULL, "x"));
    ::DestroyWindow(hParent);
}
