/*
 * Recolours a rectangle of a DC's image in place, placing each pixel between the shadow and light
 * colours by its weighted brightness and keeping its alpha.
 */
#include "platform/gdi/DisabledImage.h"

#include "platform/gdi/GdiDC.h"

#include <QImage>

namespace {

int Mix(int nShadow, int nLight, int nBright)
{
    // Brightness 0 gives the shadow and 255 the light; shadow 64, light 192 and brightness 128
    // give 64 + 128 * 128 / 255 = 128.
    return nShadow + (nLight - nShadow) * nBright / 255;
}

} // namespace

BOOL ZulDisableImage(HDC hdc, const RECT& rc, COLORREF clrLight, COLORREF clrShadow)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    QImage* image = dc ? dc->Target() : nullptr;
    if (image == nullptr || image->isNull())
        return FALSE;
    dc->ReleasePainter();
    if (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32
        && image->format() != QImage::Format_ARGB32_Premultiplied)
        return FALSE;
    // Cutting the area to the image keeps the raw row writes below in bounds.
    const QRect area = dc->ToImageRect(rc).intersected(image->rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image->scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = row[x];
            const int nBright = (qRed(pixel) * 30 + qGreen(pixel) * 59 + qBlue(pixel) * 11) / 100;
            row[x] = qRgba(Mix(GetRValue(clrShadow), GetRValue(clrLight), nBright),
                Mix(GetGValue(clrShadow), GetGValue(clrLight), nBright),
                Mix(GetBValue(clrShadow), GetBValue(clrLight), nBright), qAlpha(pixel));
        }
    }
    return TRUE;
}
