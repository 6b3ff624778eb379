// A bitmap: pixels in a QImage of Format_RGB32 (BGR888 for 24-bit DIB sections). Internal.
#pragma once

#include "platform/gdi/GdiRecord.h"
#include "platform/gdi/GdiObjects.h"

#include <QImage>

class CGdiDC;

class CGdiBitmap : public CGdiRecord {
public:
    CGdiBitmap() : CGdiRecord(OBJ_BITMAP) {}

    // The pixels; never copied shallowly while a DC paints them.
    QImage m_image;
    // 1: monochrome, pixels pure black or white; else 24 or 32.
    int m_bitsPerPixel = 32;
    bool m_dibSection = false;
    CGdiDC* m_selectedInto = nullptr;
};

// A new 32-bit bitmap of the image, premultiplied alpha in the fourth byte
// (as AlphaBlend wants it); NULL for a null image.
HBITMAP ZulBitmapFromImage(const QImage& image);
