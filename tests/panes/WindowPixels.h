// Pixels of a window as it shows on the headless desktop.
#pragma once

#include "platform/user/WindowTable.h"

#include <QColor>
#include <QImage>

namespace zultest {

// How many pixels of the window are cr.
inline int CountWindowColor(HWND hwnd, COLORREF cr)
{
    const QImage image = ZulWindowImage(hwnd);
    const QRgb rgb = qRgb(GetRValue(cr), GetGValue(cr), GetBValue(cr));
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF) ? 1 : 0;
    return n;
}

} // namespace zultest
