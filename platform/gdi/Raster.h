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
    void Plot(int x, int y)
    {
        if (x < m_left || x > m_right || y < m_top || y > m_bottom)
            return;
        if (m_rects->size() != 1 && !InClip(x, y))
            return;
        if (!m_bits) {
            PlotConverted(x, y);
            return;
        }
        auto* pixel = reinterpret_cast<QRgb*>(m_bits + static_cast<qsizetype>(y) * m_stride) + x;
        *pixel = m_copy ? m_solid : ZulApplyRop2(m_rop2, m_color, *pixel);
    }
    bool Ready() const { return m_image != nullptr; }
    // Where plotting can change anything, in image coordinates.
    const QRect& Bounds() const { return m_bounds; }

private:
    bool InClip(int x, int y) const;
    void PlotConverted(int x, int y);

    QImage* m_image = nullptr;
    const std::vector<QRect>* m_rects = nullptr;
    QRect m_bounds;
    // The bounds' edges, inclusive; empty (left past right) when nothing can be drawn.
    int m_left = 0;
    int m_top = 0;
    int m_right = -1;
    int m_bottom = -1;
    // The pixels of a 32-bit target, written directly; null for other formats.
    uchar* m_bits = nullptr;
    qsizetype m_stride = 0;
    QRgb m_color;
    QRgb m_solid;
    int m_rop2;
    bool m_copy;
};

// A one-pixel line from A towards B, B itself left out; the dashes run on from
// PHASE, their gaps drawn by GAPS when there is one (an opaque background).
void ZulThinLine(CPixelWriter& writer, CPixelWriter* gaps, QPoint a, QPoint b, const std::vector<int>& dashes,
    int& phase);
