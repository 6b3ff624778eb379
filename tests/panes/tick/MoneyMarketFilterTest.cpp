// The money-market filter text, as a detail page or the history hands it
// over: what each part shows, and a part that cannot be read filters nothing.
#include "panes/tick/MoneyMarketFilter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Shown {
    std::string categories;
    std::string kinds;
    int nMinTerm;
    int nMaxTerm;
};

Shown Read(const CMoneyMarketFilter& filter)
{
    Shown shown {"", "", filter.GetMinTerm(), filter.GetMaxTerm()};
    for (int i = 0; i < MM_CATEGORIES; ++i)
        shown.categories += filter.IsCategoryShown(i) == 1 ? '1' : '0';
    for (int i = 0; i < MM_KINDS; ++i)
        shown.kinds += filter.IsKindShown(i) == 1 ? '1' : '0';
    return shown;
}

TEST(MoneyMarketFilterTest, EachPartSetsWhatItNamesAndAnUnreadablePartShowsAll)
{
    const struct {
        const char* pszText;
        BOOL bRead;
        Shown shown;
    } cases[] = {
        {"", FALSE, {"11111", "11", 1, 30}},
        {"10,1,30-1,2,3,4-1,2", TRUE, {"11110", "11", 1, 30}},
        {"10,5,90-5-2", TRUE, {"00001", "01", 5, 90}},
        // Two numbers: no upper bound.
        {"10,1-1-1", TRUE, {"10000", "10", 1, -1}},
        // Two separators in a row act as one.
        {"10,1,30--1,2--1", TRUE, {"11000", "10", 1, 30}},
        {"10,1,30-1-2-1", FALSE, {"11111", "11", 1, 30}},
        {"10,1,30-1", FALSE, {"11111", "11", 1, 30}},
        // A reversed range, junk or too many numbers filter nothing in that part.
        {"10,30,1-3-1", TRUE, {"00100", "10", -1, -1}},
        {"10,a,30-3-1", TRUE, {"00100", "10", -1, -1}},
        {"10,1,30-x-1", TRUE, {"11111", "10", 1, 30}},
        {"10,1,30-1,2,3,4,5,1-1", TRUE, {"11111", "10", 1, 30}},
        {"10,1,30-2-1,2,1", TRUE, {"01000", "11", 1, 30}},
        {"10,1,30-2-99999999999", TRUE, {"01000", "11", 1, 30}},
        // Numbers outside the known ones are left out.
        {"10,1,30-7,2-3", TRUE, {"01000", "00", 1, 30}},
    };
    for (const auto& c : cases) {
        CMoneyMarketFilter filter;
        EXPECT_EQ(filter.Parse(c.pszText), c.bRead) << c.pszText;
        const Shown shown = Read(filter);
        EXPECT_EQ(shown.categories, c.shown.categories) << c.pszText;
        EXPECT_EQ(shown.kinds, c.shown.kinds) << c.pszText;
        EXPECT_EQ(shown.nMinTerm, c.shown.nMinTerm) << c.pszText;
        EXPECT_EQ(shown.nMaxTerm, c.shown.nMaxTerm) << c.pszText;
    }
}

TEST(MoneyMarketFilterTest, ADealPassesOnItsCategoryKindAndTerm)
{
    CMoneyMarketFilter filter;
    ASSERT_TRUE(filter.Parse("10,7,30-2,4-2"));
    EXPECT_TRUE(filter.Accepts(2, 2, 7));
    EXPECT_TRUE(filter.Accepts(4, 2, 30));
    EXPECT_FALSE(filter.Accepts(2, 2, 6));
    EXPECT_FALSE(filter.Accepts(2, 2, 31));
    EXPECT_FALSE(filter.Accepts(3, 2, 10));
    EXPECT_FALSE(filter.Accepts(2, 1, 10));
    // Categories and kinds out of range never index past the flags.
    EXPECT_FALSE(filter.Accepts(0, 2, 10));
    EXPECT_FALSE(filter.Accepts(6, 2, 10));
    EXPECT_FALSE(filter.Accepts(2, 3, 10));
    EXPECT_EQ(filter.IsCategoryShown(-1), -1);
    EXPECT_EQ(filter.IsKindShown(2), -1);
    ASSERT_TRUE(filter.Parse("10,7-2-2"));
    EXPECT_TRUE(filter.Accepts(2, 2, 100000));
}

} // namespace
