#include "platform/user/CarryPixels.h"

#include "tests/platform/user/PixelPattern.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// What a resize gave before: white, then the old pixels drawn over it.
QImage Painted(QSize size, const QImage* source)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (source != nullptr) {
        QPainter painter(&image);
        painter.drawImage(0, 0, *source);
    }
    return image;
}

} // namespace

TEST(CarryPixelsTest, KeepsWhatFitsAndWhitensTheRestAsPaintingDid)
{
    const QImage old = PixelPattern(37, 23);
    const QImage argb = PixelPattern(20, 30).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const struct {
        QSize size;
        const QImage* source;
    } cases[] = {{{50, 40}, &old}, {{20, 10}, &old}, {{37, 23}, &old}, {{10, 40}, &old}, {{60, 5}, &old},
        {{16, 16}, nullptr}, {{25, 35}, &argb}};
    for (const auto& c : cases) {
        QImage carried(c.size, QImage::Format_RGB32);
        ZulCarryPixels(carried, c.source);
        EXPECT_EQ(carried, Painted(c.size, c.source)) << c.size.width() << "x" << c.size.height();
    }
}
