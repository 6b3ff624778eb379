/*
 * Checks the page footer's time text by handing SYSTEMTIME values to the static FooterText, which
 * needs no window.
 */
#include "pages/windows/PageViewWnd.h"

#include <gtest/gtest.h>

TEST(PageViewPrint, TheFooterCountsHoursFromZeroToElevenWithoutAMarker)
{
    // The hour is taken modulo 12: 13 prints as 01, and noon prints as 00.
    struct Case {
        WORD wHour, wMinute, wSecond;
        const char* pszText;
    } const cases[] = {
        {0, 30, 0, "2024/3/5 00:30:00"},
        {13, 5, 9, "2024/3/5 01:05:09"},
        {12, 0, 0, "2024/3/5 00:00:00"},
        {23, 59, 59, "2024/3/5 11:59:59"},
    };
    for (const Case& c : cases) {
        SYSTEMTIME time = {};
        time.wYear = 2024;
        time.wMonth = 3;
        time.wDay = 5;
        time.wHour = c.wHour;
        time.wMinute = c.wMinute;
        time.wSecond = c.wSecond;
        EXPECT_STREQ(CPageViewWnd::FooterText(time), c.pszText);
    }
}
