// The pixels a drawing in one solid colour covers, as runs along rows from an
// origin, captured once from the painter: for text drawn without
// antialiasing, filling them is drawing it, and costs far less than Qt's
// glyph blits. Internal.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
struct CDirectPixels;

class CInkMask {
public:
    // What DRAW paints with a white pen when handed the point (margin, margin)
    // plus (fx, fy) / 64 pixels, on a clear image of SIZE; pixels are kept from
    // the integer point (margin, margin). Null when it paints any shade (an
    // antialiased font), reaches the image's edge (SIZE was too small) or is
    // too large to keep.
    static std::unique_ptr<CInkMask> Capture(QSize size, int margin, int fx, int fy,
        const std::function<void(QPainter&, QPointF)>& draw);

    // The pixels with their origin at AT, in INK.
    void Fill(const CDirectPixels& pixels, QPoint at, QRgb ink) const;

private:
    // Small, so that the masks of a screenful of names stay in the cache.
    struct Run {
        qint16 y;
        qint16 left;
        qint16 right;
    };
    std::vector<Run> m_runs;
    // The runs' bounds, from the origin.
    QRect m_bounds;
};

// A whole-pixel position and its fraction in 1/64 pixels, as Qt rounds the
// points text is drawn at.
struct CInkPoint {
    QPoint whole;
    int fx = 0;
    int fy = 0;

    static CInkPoint At(double x, double y);
    // The fractions as one key.
    int Fraction() const { return fy * 64 + fx; }
};
