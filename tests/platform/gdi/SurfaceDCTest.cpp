#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/GuiApplication.h"
#include "platform/gdi/SurfaceDC.h"

#include <QImage>
#include <QRegion>

#include <gtest/gtest.h>

namespace {

// Stands for a window; the DC only keeps it.
const HWND kWindow = reinterpret_cast<HWND>(0x5150);

void Fill(QImage& image, COLORREF color)
{
    HDC dc = ZulCreateSurfaceDC(&image, POINT{0, 0}, QRegion(image.rect()), kWindow);
    HBRUSH brush = CreateSolidBrush(color);
    RECT rect{0, 0, image.width(), image.height()};
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
    ZulDeleteSurfaceDC(dc);
}

QRgb Red() { return qRgb(255, 0, 0); }
QRgb Blue() { return qRgb(0, 0, 255); }

} // namespace

// A window's painter outlives its DCs; what happens to the window's image
// between two DCs must not leave the second drawing into old pixels, nor
// change a copy taken between them.
TEST(SurfaceDC, EachDCDrawsIntoTheWindowsImageAsItIsNow)
{
    ZulEnsureGuiApplication();
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    Fill(image, RGB(255, 0, 0));
    EXPECT_EQ(image.pixel(5, 5), Red());

    const QImage copy = image;
    Fill(image, RGB(0, 0, 255));
    EXPECT_EQ(image.pixel(5, 5), Blue());
    EXPECT_EQ(copy.pixel(5, 5), Red());

    image = QImage(30, 12, QImage::Format_RGB32);
    image.fill(Qt::white);
    Fill(image, RGB(255, 0, 0));
    EXPECT_EQ(image.pixel(25, 11), Red());
}
