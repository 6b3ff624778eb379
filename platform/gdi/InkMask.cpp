/*
 * Capture draws once onto a clear image and turns each row's solid white stretches into runs, and
 * Fill replays those runs in any colour at any place. CInkPoint::At splits a position into a whole
 * pixel, where Fill puts the origin, and the fraction for which Capture must have drawn. A capture
 * is refused unless the runs describe the drawing exactly.
 */
#include "platform/gdi/InkMask.h"

#include "platform/gdi/DirectPixels.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <limits>

std::unique_ptr<CInkMask> CInkMask::Capture(QSize size, int margin, int fx, int fy,
    const std::function<void(QPainter&, QPointF)>& draw)
{
    // Runs hold their coordinates as qint16.
    const int most = std::numeric_limits<qint16>::max();
    if (size.width() > most || size.height() > most)
        return nullptr;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setPen(QColor(Qt::white));
        draw(painter, QPointF(margin + fx / 64.0, margin + fy / 64.0));
    }
    auto mask = std::make_unique<CInkMask>();
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int x = 0;
        while (x < width) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            const int left = x;
            while (x < width && row[x] == 0xFFFFFFFFu)
                ++x;
            // Stopped at a pixel neither clear nor white: a shade, which a run cannot express.
            if (x == left || (x < width && row[x] != 0))
                return nullptr;
            // Ink on the border may have been cut off. A drawing without any ink passes and gives
            // an empty mask.
            if (y == 0 || y == height - 1 || left == 0 || x == width)
                return nullptr;
            // The right end is exclusive: with margin 4, white at columns 6 to 8 of row 5 becomes
            // y 1, left 2, right 5.
            mask->m_runs.push_back(Run{static_cast<qint16>(y - margin), static_cast<qint16>(left - margin),
                static_cast<qint16>(x - margin)});
            mask->m_bounds |= QRect(left - margin, y - margin, x - left, 1);
        }
    }
    mask->m_runs.shrink_to_fit();
    return mask;
}

void CInkMask::Fill(const CDirectPixels& pixels, QPoint at, QRgb ink) const
{
    if (m_runs.empty())
        return;
    // Mostly the whole glyph is in view, and its runs need no clipping.
    if (pixels.Holds(m_bounds.translated(at))) {
        // Stride counts pixels here, not bytes. Run coordinates may be negative, as ink can lie
        // above or left of the origin.
        quint32* origin = pixels.bits + at.y() * pixels.stride + at.x();
        for (const Run& run : m_runs)
            std::fill(origin + run.y * pixels.stride + run.left, origin + run.y * pixels.stride + run.right, ink);
        return;
    }
    for (const Run& run : m_runs)
        pixels.FillRow(at.y() + run.y, at.x() + run.left, at.x() + run.right, ink);
}

CInkPoint CInkPoint::At(double x, double y)
{
    // As Qt takes a point to its fixed-point form: cut, not rounded.
    const auto x64 = static_cast<long long>(x * 64);
    const auto y64 = static_cast<long long>(y * 64);
    CInkPoint point;
    // Floor division, so that a fraction is never negative.
    const long long wholeX = x64 >= 0 ? x64 / 64 : -((-x64 + 63) / 64);
    const long long wholeY = y64 >= 0 ? y64 / 64 : -((-y64 + 63) / 64);
    point.whole = QPoint(static_cast<int>(wholeX), static_cast<int>(wholeY));
    point.fx = static_cast<int>(x64 - wholeX * 64);
    point.fy = static_cast<int>(y64 - wholeY * 64);
    return point;
}
