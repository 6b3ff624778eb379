/*
 * Checks that CAboutDlg::FillPattern swaps each %s for the next text and copies other percent
 * signs unchanged.
 */
#include "app/util/AboutDlg.h"

#include <gtest/gtest.h>

TEST(AboutDlg, PatternsTakeTheirTextsInOrderAndAreNeverFormats)
{
    CStringArray arr;
    arr.Add("祖爾");
    arr.Add("1.0.0.1");
    // With two texts given, the third %s in a pattern becomes empty.
    struct Case {
        const char* pszPattern;
        const char* pszFilled;
    } const cases[] = {
        {"%s %s", "祖爾 1.0.0.1"},
        {"版本 %s", "版本 祖爾"},
        {"%s/%s/%s", "祖爾/1.0.0.1/"},
        {"%d%% %n %s", "%d%% %n 祖爾"},
        {"100%", "100%"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(CAboutDlg::FillPattern(c.pszPattern, arr), c.pszFilled) << c.pszPattern;
}
