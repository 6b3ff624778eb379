/*
 * Checks how a cached memory DC sizes its bitmap over successive requests, reading the size back
 * through GDI from the bitmap selected into the DC.
 */
#include "base/MemDCCache.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

using MemDCCacheTest = CHeadlessDesktop;

namespace {

CSize BitmapSize(CDC* pDC)
{
    BITMAP bm {};
    ::GetObject(::GetCurrentObject(pDC->GetSafeHdc(), OBJ_BITMAP), sizeof bm, &bm);
    return CSize(bm.bmWidth, bm.bmHeight);
}

} // namespace

TEST_F(MemDCCacheTest, TheBitmapGrowsToTheLargerOfBothSizesAndIsKeptWhenLargeEnough)
{
    CMemDCCache cache;
    CDC* pDC = cache.GetMemDC(40, 10, FALSE);
    ASSERT_NE(pDC, nullptr);
    EXPECT_EQ(BitmapSize(pDC), CSize(40, 10));
    EXPECT_EQ(cache.GetMemDC(30, 5, FALSE), pDC);
    EXPECT_EQ(BitmapSize(pDC), CSize(40, 10));

    // Width and height grow separately: 20x30 after 40x10 gives 40x30, not the size last asked
    // for.
    pDC = cache.GetMemDC(20, 30, FALSE);
    ASSERT_NE(pDC, nullptr);
    EXPECT_EQ(BitmapSize(pDC), CSize(40, 30));
    pDC = cache.GetMemDC(10, 10, TRUE);
    ASSERT_NE(pDC, nullptr);
    EXPECT_EQ(BitmapSize(pDC), CSize(40, 30));
}
