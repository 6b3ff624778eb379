/*
 * Pins how a pool gives out command ids from a range, finds stored texts by id and starts over
 * once cleared.
 */
#include "pages/windows/MenuCmdPool.h"

#include <gtest/gtest.h>

namespace {

TEST(MenuCmdPoolTest, HandsOutIdsAboveTheFirstAndWrapsToItLast)
{
    CMenuCmdPool pool;
    pool.SetRange(2001, 2004);
    EXPECT_EQ(pool.Add("page://a", "A", "tip a"), 2002);
    EXPECT_EQ(pool.Add("page://b", "B", "tip b"), 2003);
    // The limit is never given; the first only after the search wrapped.
    EXPECT_EQ(pool.Add("page://c", "C", "tip c"), 2001);
    // With 2001 to 2003 taken, 0 reports a full pool and the count stays at 3.
    EXPECT_EQ(pool.Add("page://d", "D", "tip d"), 0);
    EXPECT_EQ(pool.GetCount(), 3);

    CString strAddress, strCaption, strTip;
    ASSERT_TRUE(pool.Lookup(2003, strAddress, strCaption, strTip));
    EXPECT_EQ(strAddress, "page://b");
    EXPECT_EQ(strCaption, "B");
    EXPECT_EQ(strTip, "tip b");
    EXPECT_FALSE(pool.Lookup(2004, strAddress, strCaption, strTip));

    // Clearing also rewinds the search, so 2002 comes first again.
    pool.Clear();
    EXPECT_EQ(pool.Add("page://a", "A", ""), 2002);
    EXPECT_FALSE(pool.Lookup(2003, strAddress, strCaption, strTip));
}

} // namespace
