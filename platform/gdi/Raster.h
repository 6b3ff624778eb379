// Raster operations and a pixel writer that honours a DC's clip. Internal.
#pragma once

#include "platform/gdi/GdiDC.h"

#include <QPainter>

QPainter::CompositionMode ZulCompositionOf(int rop2);
// R2_* of PEN onto DST, 24 bits, opaque.
QRgb ZulApplyRop2(int rop2, QRgb pen, QRgb dst);
// A ternary raster operation (its index in bits 16..23) of pattern, source and destination.
QRgb ZulApplyRop3(DWORD rop, QRgb pattern, QRgb source, QRgb dest);

class CPixelWriter {
public:
    CPixelWriter(CGdiDC& dc, QRgb color, int rop2);
    // In image coordinates.
    void Plot(int x, int y);
    bool Ready() const { return m_image != nullptr; }
    // Where plotting can change anything, in image coordinates.
    const QRect& Bounds() const { return m_bounds; }

private:
    QImage* m_image = nullptr;
    const std::vector<QRect>* m_rects = nullptr;
    QRect m_bounds;
    QRgb m_color;
    int m_rop2;
    bool m_fast = false;
};

// A one-pixel line from A towards B, B itself left out; the dashes run on from
// PHASE, their gaps drawn by GAPS when there is one (an opaque background).
void ZulThinLine(CPixelWriter& writer, CPixelWriter* gaps, QPoint a, QPoint b, const std::vector<int>& dashes,
    int& phase);
