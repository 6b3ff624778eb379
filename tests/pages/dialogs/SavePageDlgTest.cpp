/*
 * Runs a table of names through the save dialog's name rule. Plain and Chinese names pass up to
 * 259 characters, while an empty name, a dot, a path character or a 260th character fails.
 */
#include "pages/dialogs/SavePageDlg.h"

#include <gtest/gtest.h>

#include <string>

TEST(SavePageDlg, ListNamesAreShortAndPlain)
{
    struct Case {
        std::string name;
        BOOL bValid;
    } const cases[] = {
        {"Quote", TRUE},
        {"台股 報價", TRUE},
        {std::string(259, 'a'), TRUE},
        {std::string(260, 'a'), FALSE},
        {"", FALSE},
        {"My.Page", FALSE},
        {"a/b", FALSE},
        {"a\\b", FALSE},
        {"a:b", FALSE},
        {"a<b>", FALSE},
        {"a\"b", FALSE},
        {"a|b", FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CSavePageDlg::IsValidListName(c.name.c_str()), c.bValid) << c.name;
}
