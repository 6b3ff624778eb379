#include "platform/gdi/Raster.h"

#include "platform/gdi/DeviceContext.h"

#include <cmath>
#include <cstdlib>

QPainter::CompositionMode ZulCompositionOf(int rop2)
{
    switch (rop2) {
    case R2_BLACK: return QPainter::RasterOp_ClearDestination;
    case R2_NOTMERGEPEN: return QPainter::RasterOp_NotSourceAndNotDestination;
    case R2_MASKNOTPEN: return QPainter::RasterOp_NotSourceAndDestination;
    case R2_NOTCOPYPEN: return QPainter::RasterOp_NotSource;
    case R2_MASKPENNOT: return QPainter::RasterOp_SourceAndNotDestination;
    case R2_NOT: return QPainter::RasterOp_NotDestination;
    case R2_XORPEN: return QPainter::RasterOp_SourceXorDestination;
    case R2_NOTMASKPEN: return QPainter::RasterOp_NotSourceOrNotDestination;
    case R2_MASKPEN: return QPainter::RasterOp_SourceAndDestination;
    case R2_NOTXORPEN: return QPainter::RasterOp_NotSourceXorDestination;
    case R2_MERGENOTPEN: return QPainter::RasterOp_NotSourceOrDestination;
    case R2_MERGEPENNOT: return QPainter::RasterOp_SourceOrNotDestination;
    case R2_MERGEPEN: return QPainter::RasterOp_SourceOrDestination;
    case R2_WHITE: return QPainter::RasterOp_SetDestination;
    default: return QPainter::CompositionMode_SourceOver;
    }
}

QRgb ZulApplyRop2(int rop2, QRgb pen, QRgb dst)
{
    QRgb s = pen & 0xFFFFFF;
    QRgb d = dst & 0xFFFFFF;
    QRgb r = d;
    switch (rop2) {
    case R2_BLACK: r = 0; break;
    case R2_NOTMERGEPEN: r = ~(s | d); break;
    case R2_MASKNOTPEN: r = ~s & d; break;
    case R2_NOTCOPYPEN: r = ~s; break;
    case R2_MASKPENNOT: r = s & ~d; break;
    case R2_NOT: r = ~d; break;
    case R2_XORPEN: r = s ^ d; break;
    case R2_NOTMASKPEN: r = ~(s & d); break;
    case R2_MASKPEN: r = s & d; break;
    case R2_NOTXORPEN: r = ~(s ^ d); break;
    case R2_NOP: r = d; break;
    case R2_MERGENOTPEN: r = ~s | d; break;
    case R2_COPYPEN: r = s; break;
    case R2_MERGEPENNOT: r = s | ~d; break;
    case R2_MERGEPEN: r = s | d; break;
    case R2_WHITE: r = 0xFFFFFF; break;
    default: break;
    }
    return 0xFF000000u | (r & 0xFFFFFF);
}

QRgb ZulApplyRop3(DWORD rop, QRgb pattern, QRgb source, QRgb dest)
{
    unsigned code = (rop >> 16) & 0xFF;
    QRgb r = 0;
    // Bit (P << 2 | S << 1 | D) of the code is the result for those inputs.
    for (unsigned i = 0; i < 8; ++i) {
        if (!(code & (1u << i)))
            continue;
        QRgb term = (i & 4) ? pattern : ~pattern;
        term &= (i & 2) ? source : ~source;
        term &= (i & 1) ? dest : ~dest;
        r |= term;
    }
    return 0xFF000000u | (r & 0xFFFFFF);
}

CPixelWriter::CPixelWriter(CGdiDC& dc, QRgb color, int rop2)
    : m_color(color), m_solid(ZulApplyRop2(R2_COPYPEN, color, 0)), m_rop2(rop2), m_copy(rop2 == R2_COPYPEN)
{
    if (!dc.Target() || dc.Target()->isNull() || rop2 == R2_NOP)
        return;
    dc.Painter();
    m_image = dc.Target();
    m_rects = &dc.ClipRects();
    m_bounds = dc.Clip().boundingRect();
    if (m_bounds.isEmpty())
        return;
    m_left = m_bounds.left();
    m_top = m_bounds.top();
    m_right = m_bounds.right();
    m_bottom = m_bounds.bottom();
    if (m_image->format() == QImage::Format_RGB32 || m_image->format() == QImage::Format_ARGB32) {
        m_bits = m_image->bits();
        m_stride = m_image->bytesPerLine();
    }
}

bool CPixelWriter::InClip(int x, int y) const
{
    for (const QRect& rect : *m_rects) {
        if (rect.contains(x, y))
            return true;
    }
    return false;
}

void CPixelWriter::PlotConverted(int x, int y)
{
    m_image->setPixel(x, y, ZulApplyRop2(m_rop2, m_color, m_image->pixel(x, y)));
}

namespace {

// Cuts a very long line down to the part near BOUNDS, so that a chart's line to a
// far-away point costs no more than its visible part; false when none is near.
bool ClipLongLine(const QRect& bounds, QPoint& a, QPoint& b, int& phase)
{
    const long long kShort = 4096;
    long long dx = static_cast<long long>(b.x()) - a.x();
    long long dy = static_cast<long long>(b.y()) - a.y();
    long long steps = std::max(std::llabs(dx), std::llabs(dy));
    QRect area = bounds.adjusted(-2, -2, 2, 2);
    if (steps <= kShort || (area.contains(a) && area.contains(b)))
        return true;
    double t0 = 0.0;
    double t1 = 1.0;
    auto clip = [&](double p, double q) {
        if (p == 0)
            return q >= 0;
        double r = q / p;
        if (p < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        return t0 <= t1;
    };
    if (!clip(-dx, a.x() - area.left()) || !clip(dx, area.right() - a.x()) || !clip(-dy, a.y() - area.top())
        || !clip(dy, area.bottom() - a.y()))
        return false;
    QPoint start(static_cast<int>(std::lround(a.x() + t0 * dx)), static_cast<int>(std::lround(a.y() + t0 * dy)));
    if (t1 < 1.0)
        b = QPoint(static_cast<int>(std::lround(a.x() + t1 * dx)), static_cast<int>(std::lround(a.y() + t1 * dy)));
    phase += static_cast<int>(std::lround(t0 * static_cast<double>(steps)));
    a = start;
    return true;
}

} // namespace

void ZulThinLine(CPixelWriter& writer, CPixelWriter* gaps, QPoint a, QPoint b, const std::vector<int>& dashes,
    int& phase)
{
    if (!writer.Ready() || !ClipLongLine(writer.Bounds(), a, b, phase))
        return;
    int x = a.x();
    int y = a.y();
    int dx = std::abs(b.x() - x);
    int dy = -std::abs(b.y() - y);
    int sx = x < b.x() ? 1 : -1;
    int sy = y < b.y() ? 1 : -1;
    int error = dx + dy;
    int period = 0;
    for (int run : dashes)
        period += run;
    while (x != b.x() || y != b.y()) {
        bool on = true;
        if (period > 0) {
            int at = phase % period;
            for (size_t i = 0; i < dashes.size(); ++i) {
                if (at < dashes[i]) {
                    on = (i % 2) == 0;
                    break;
                }
                at -= dashes[i];
            }
            ++phase;
        }
        if (on)
            writer.Plot(x, y);
        else if (gaps)
            gaps->Plot(x, y);
        int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}
