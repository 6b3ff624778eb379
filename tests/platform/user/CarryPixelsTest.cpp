#include "platform/user/CarryPixels.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

QImage Pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x + y) % 256));
    return image;
}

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
    const QImage old = Pattern(37, 23);
    const QImage argb = Pattern(20, 30).convertToFormat(QImage::Format_ARGB32_Premultiplied);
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
