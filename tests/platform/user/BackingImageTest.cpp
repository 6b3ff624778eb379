#include "platform/user/BackingImage.h"

#include "platform/user/CarryPixels.h"
#include "tests/platform/user/PixelPattern.h"

#include <QImage>

#include <cstdint>

#include <gtest/gtest.h>

// A full-screen image, one of exactly a huge page, one whose end falls inside
// a page, and one too small for huge pages.
TEST(BackingImageTest, HoldsEveryPixelAtEachSizeAndAFullScreenOneStartsOnAHugePage)
{
    const struct {
        int cx, cy;
        bool huge;
    } cases[] = {{1600, 1000, true}, {512, 1024, true}, {1601, 999, true}, {37, 23, false}};
    for (const auto& c : cases) {
        std::unique_ptr<QImage> image = ZulNewBackingImage(c.cx, c.cy);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->size(), QSize(c.cx, c.cy));
        EXPECT_EQ(image->format(), QImage::Format_RGB32);
        EXPECT_EQ(image->bytesPerLine(), c.cx * 4);
        if (c.huge) {
            EXPECT_EQ(reinterpret_cast<uintptr_t>(image->constBits()) % (uintptr_t(2) << 20), 0u) << c.cx;
        }
        const QImage pattern = PixelPattern(c.cx, c.cy);
        ZulCarryPixels(*image, &pattern);
        EXPECT_EQ(*image, pattern) << c.cx << "x" << c.cy;
    }
}

TEST(BackingImageTest, ACopyKeepsThePixelsAfterTheImageIsGone)
{
    std::unique_ptr<QImage> image = ZulNewBackingImage(1600, 1000);
    image->fill(qRgb(10, 20, 30));
    image->setPixel(1599, 999, qRgb(1, 2, 3));
    const QImage copy = *image;
    image.reset();
    EXPECT_EQ(copy.pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(copy.pixel(1599, 999), qRgb(1, 2, 3));
}
