#include "connector/TSResources.h"

#include "platform/core/PixelBitmap.h"

#include <gtest/gtest.h>

#include <cstring>

extern const unsigned char kTSLogoBitmap[];
extern const size_t kTSLogoBitmapSize;

namespace {

LONG ReadLong(size_t at)
{
    LONG value;
    std::memcpy(&value, kTSLogoBitmap + at, sizeof(value));
    return value;
}

TEST(Logo, CarriesTheBannerAsADeviceIndependentBitmap)
{
    ASSERT_GT(kTSLogoBitmapSize, 54u);
    EXPECT_EQ(std::memcmp(kTSLogoBitmap, "BM", 2), 0);
    EXPECT_EQ(ReadLong(18), 360);
    // Positive: bottom-up rows.
    EXPECT_EQ(ReadLong(22), 66);
    EXPECT_EQ(kTSLogoBitmap[28], 24);
    EXPECT_EQ(ReadLong(38), 3780);
    EXPECT_EQ(ReadLong(42), 3780);
}

TEST(Logo, EveryCallGivesTheCallerANewBanner)
{
    HBITMAP first = CTSResources::LoadLogo();
    HBITMAP second = CTSResources::LoadLogo();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    ASSERT_TRUE(ZulDeletePixelBitmap(first));

    CPixelBitmap banner;
    ASSERT_TRUE(ZulGetPixelBitmap(second, &banner));
    EXPECT_EQ(banner.m_nWidth, 360);
    EXPECT_EQ(banner.m_nHeight, 66);
    // A dark blue ground, with light lettering on it.
    COLORREF corner = banner.GetPixel(359, 0);
    EXPECT_GT(GetBValue(corner), GetRValue(corner) + 30);
    EXPECT_LT(GetRValue(corner) + GetGValue(corner) + GetBValue(corner), 300);
    int light = 0;
    for (int y = 0; y < banner.m_nHeight; ++y)
        for (int x = 0; x < banner.m_nWidth; ++x)
            light += GetRValue(banner.GetPixel(x, y)) > 200 ? 1 : 0;
    EXPECT_GT(light, 200);
    EXPECT_TRUE(ZulDeletePixelBitmap(second));
}

} // namespace
