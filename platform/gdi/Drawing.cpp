/*
 * Carries out Win32 drawing calls on a DC's image with Qt. A call typically turns its handle into
 * a Target, maps logical coordinates to image pixels and hands them to a shared helper. Straight
 * lines with a one-pixel pen are plotted through CPixelWriter, while fills, curves and wide
 * strokes go through the DC's painter. Helpers that change the painter's composition mode put
 * SourceOver back afterwards, and other calls rely on finding it so. The line calls share the
 * current position in the DC's state, which is kept in logical units.
 */
#include "platform/gdi/Drawing.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/SysColors.h"
#include "platform/kernel/Error.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Holds the DC for the length of one call. False means an unknown handle, with the error already
// set; a null painter with a valid DC is a separate case, in which FillRect, for one, succeeds
// without drawing.
struct Target {
    explicit Target(HDC hdc) : dc(ZulFindDC(hdc))
    {
        if (!dc)
            SetLastError(ERROR_INVALID_HANDLE);
        else
            painter = dc->Painter();
    }
    explicit operator bool() const { return dc != nullptr; }

    std::shared_ptr<CGdiDC> dc;
    QPainter* painter = nullptr;
};

// Width in image pixels. Widths of 0 and 1 stay one pixel at any scale; others are scaled and
// rounded, so 3 at scale 0.5 gives 2, and the result is never below 1.
int PenWidth(CGdiDC& dc)
{
    const CGdiPen& pen = *dc.State().pen;
    if (pen.m_width <= 1)
        return 1;
    return std::max(1, static_cast<int>(std::lround(pen.m_width * std::fabs(dc.ScaleX()))));
}

// Judged after scaling: a pen of width 2 at scale 0.5 is thin.
bool ThinPen(CGdiDC& dc)
{
    return !dc.State().pen->IsNull() && PenWidth(dc) <= 1;
}

QPen WidePen(CGdiDC& dc)
{
    const CGdiPen& pen = *dc.State().pen;
    QPen qpen(QColor::fromRgb(dc.Rgb(dc.PenColor())), PenWidth(dc));
    Qt::PenCapStyle cap = Qt::RoundCap;
    Qt::PenJoinStyle join = Qt::RoundJoin;
    // Only an extended pen chooses its caps and joins; any other gets round ones.
    if (pen.m_extended) {
        DWORD capBits = pen.m_style & PS_ENDCAP_MASK;
        DWORD joinBits = pen.m_style & PS_JOIN_MASK;
        cap = capBits == PS_ENDCAP_FLAT ? Qt::FlatCap : capBits == PS_ENDCAP_SQUARE ? Qt::SquareCap : Qt::RoundCap;
        join = joinBits == PS_JOIN_BEVEL ? Qt::BevelJoin : joinBits == PS_JOIN_MITER ? Qt::MiterJoin : Qt::RoundJoin;
    }
    qpen.setCapStyle(cap);
    qpen.setJoinStyle(join);
    return qpen;
}

// Draws a run of connected points with the DC's pen and ROP2.
void StrokePoints(CGdiDC& dc, QPainter* painter, const QPoint* points, size_t count, bool closed)
{
    if (count < 2 || dc.State().pen->IsNull())
        return;
    if (ThinPen(dc)) {
        CPixelWriter writer(dc, dc.Rgb(dc.PenColor()), dc.State().rop2);
        // The gaps between dashes are painted in the background colour only in OPAQUE mode; a null
        // writer stands for leaving them alone.
        std::unique_ptr<CPixelWriter> gaps;
        const std::vector<int>& dashes = dc.State().pen->m_dashes;
        if (!dashes.empty() && dc.State().bkMode == OPAQUE)
            gaps = std::make_unique<CPixelWriter>(dc, dc.Rgb(dc.State().bkColor), dc.State().rop2);
        int phase = 0;
        for (size_t i = 1; i < count; ++i)
            ZulThinLine(writer, gaps.get(), points[i - 1], points[i], dashes, phase);
        // The plotted route has no path to close, so the last side is drawn as one more line.
        if (closed)
            ZulThinLine(writer, gaps.get(), points[count - 1], points[0], dashes, phase);
        return;
    }
    if (!painter || dc.State().rop2 == R2_NOP)
        return;
    QPainterPath path;
    path.moveTo(points[0]);
    for (size_t i = 1; i < count; ++i)
        path.lineTo(points[i]);
    // Closing the path gives the first corner a proper join instead of two line caps.
    if (closed)
        path.closeSubpath();
    painter->setCompositionMode(ZulCompositionOf(dc.State().rop2));
    painter->strokePath(path, WidePen(dc));
    // The painter outlives this call, so the mode must not leak into later drawing.
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void StrokePoints(CGdiDC& dc, QPainter* painter, const std::vector<QPoint>& points, bool closed)
{
    StrokePoints(dc, painter, points.data(), points.size(), closed);
}

// Fills with the brush that MakeBrush supplies for the DC; when it supplies none, nothing is
// painted.
void FillPath(CGdiDC& dc, QPainter* painter, const QPainterPath& path, int rop2)
{
    QBrush brush;
    if (!painter || rop2 == R2_NOP || !dc.MakeBrush(nullptr, &brush))
        return;
    painter->setCompositionMode(ZulCompositionOf(rop2));
    painter->fillPath(path, brush);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// Qt's raster engine hands a brush fill of 96 rows or more to its thread pool;
// for a thin dotted grid line, waking the pool costs more than the pixels.
// The bands keep the brush's origin, so the pattern lies as in one fill.
void FillThinRect(QPainter* painter, const QRect& rect, const QBrush& brush)
{
    constexpr int kThin = 16;
    constexpr int kBand = 64;
    if (rect.width() > kThin) {
        painter->fillRect(rect, brush);
        return;
    }
    // bottom() is the last row itself, hence the + 1: a height of 150 is filled in bands of 64, 64
    // and 22 rows.
    for (int y = rect.top(); y <= rect.bottom(); y += kBand)
        painter->fillRect(QRect(rect.left(), y, rect.width(), std::min(kBand, rect.bottom() + 1 - y)), brush);
}

void FillImageRect(CGdiDC& dc, QPainter* painter, const QRect& rect, const QBrush& brush, int rop2)
{
    if (!painter || rect.isEmpty() || rop2 == R2_NOP)
        return;
    // A plain copy needs no mode change, because the painter already rests in SourceOver.
    if (rop2 == R2_COPYPEN) {
        painter->fillRect(rect, brush);
        return;
    }
    painter->setCompositionMode(ZulCompositionOf(rop2));
    painter->fillRect(rect, brush);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// A frame W pixels wide inside OUTER, in strips that never overlap (so XOR is exact).
void FrameStrips(CGdiDC& dc, QPainter* painter, const QRect& outer, int w, const QBrush& brush, int rop2)
{
    // When the strips would meet or cross, the frame has no hole, so the whole rectangle is filled
    // once.
    if (outer.width() <= 2 * w || outer.height() <= 2 * w) {
        FillImageRect(dc, painter, outer, brush, rop2);
        return;
    }
    FillImageRect(dc, painter, QRect(outer.left(), outer.top(), outer.width(), w), brush, rop2);
    FillImageRect(dc, painter, QRect(outer.left(), outer.bottom() - w + 1, outer.width(), w), brush, rop2);
    // The sides run only between the top and bottom strips: a 10 by 8 frame with w 2 has two
    // strips of 10 by 2 and two of 2 by 4, so no corner is painted twice.
    FillImageRect(dc, painter, QRect(outer.left(), outer.top() + w, w, outer.height() - 2 * w), brush, rop2);
    FillImageRect(dc, painter, QRect(outer.right() - w + 1, outer.top() + w, w, outer.height() - 2 * w), brush, rop2);
}

QBrush SolidBrush(CGdiDC& dc, COLORREF color)
{
    return QBrush(QColor::fromRgb(dc.Rgb(color)));
}

// Maps each logical point to image pixels, keeping order and duplicates.
std::vector<QPoint> ImagePoints(CGdiDC& dc, const POINT* points, size_t count)
{
    std::vector<QPoint> mapped;
    mapped.reserve(count);
    for (size_t i = 0; i < count; ++i)
        mapped.push_back(dc.ToImage(points[i].x, points[i].y));
    return mapped;
}

// Where an outline is drawn: inside for PS_INSIDEFRAME, else centred on the edge.
QRect OutlineRect(CGdiDC& dc, const QRect& rect)
{
    int w = PenWidth(dc);
    if (w <= 1 || dc.State().pen->Style() == PS_INSIDEFRAME)
        return rect;
    // The rectangle grows by w - 1 in each direction, shared between opposite sides: width 3 moves
    // every side out by 1, width 4 moves left and top by 2, right and bottom by 1.
    return rect.adjusted(-(w / 2), -(w / 2), w - 1 - w / 2, w - 1 - w / 2);
}

enum class Curve { Ellipse, RoundRect, Arc, Pie, Chord };

// Degrees counter-clockwise from three o'clock, as QPainterPath expects. Image y grows downwards,
// hence the minus sign: a point straight above the centre gives 90.
double AngleOf(const QRectF& box, QPointF point)
{
    QPointF centre = box.center();
    return std::atan2(-(point.y() - centre.y()), point.x() - centre.x()) * 180.0 / M_PI;
}

// The closed (or, for arcs, open) outline of a curved figure within BOX.
QPainterPath CurvePath(Curve kind, const QRectF& box, double start, double span, QSizeF corner)
{
    QPainterPath path;
    switch (kind) {
    case Curve::Ellipse:
        path.addEllipse(box);
        break;
    case Curve::RoundRect:
        // The corner is given as the full width and height of its ellipse, while Qt takes radii,
        // so it is halved.
        path.addRoundedRect(box, corner.width() / 2, corner.height() / 2);
        break;
    case Curve::Arc:
        // Without this move, arcTo would first draw a line from the path's origin to the start of
        // the arc.
        path.arcMoveTo(box, start);
        path.arcTo(box, start, span);
        break;
    case Curve::Pie:
        // Starting at the centre makes arcTo draw the first straight edge, and closing the path
        // draws the second.
        path.moveTo(box.center());
        path.arcTo(box, start, span);
        path.closeSubpath();
        break;
    case Curve::Chord:
        path.arcMoveTo(box, start);
        path.arcTo(box, start, span);
        // Closing joins the two ends of the arc directly, which is the chord.
        path.closeSubpath();
        break;
    }
    return path;
}

// Shared by all curved figures: fills the inside first, then strokes the outline over it. FROM and
// TO are logical points that matter only for arcs, pies and chords; CORNER matters only for
// rounded rectangles.
BOOL DrawCurve(HDC hdc, Curve kind, int left, int top, int right, int bottom, QPoint from, QPoint to, QSize corner)
{
    Target t(hdc);
    if (!t)
        return FALSE;
    CGdiDC& dc = *t.dc;
    QRect rect = dc.ToImageRect(left, top, right, bottom);
    // An empty rectangle counts as success with nothing to draw.
    if (rect.width() < 1 || rect.height() < 1)
        return TRUE;
    double start = 0;
    double span = 360;
    if (kind == Curve::Arc || kind == Curve::Pie || kind == Curve::Chord) {
        QRectF box(rect);
        // Only the direction from the centre counts, so the points need not lie on the ellipse.
        start = AngleOf(box, dc.ToImage(from.x(), from.y()));
        double end = AngleOf(box, dc.ToImage(to.x(), to.y()));
        span = end - start;
        // The sweep is always positive: from 170 to -170 degrees the difference is -340, which
        // becomes 20. Equal directions give 360, the whole ellipse.
        while (span <= 0)
            span += 360;
    }
    // The corner is a size, not a position, so it is scaled without the origin, and a mirrored
    // axis must not make it negative.
    QSizeF scaledCorner(corner.width() * std::fabs(dc.ScaleX()), corner.height() * std::fabs(dc.ScaleY()));
    int rop2 = dc.State().rop2;
    if (kind != Curve::Arc) {
        // Without a pen the fill is one pixel smaller on the right and bottom, as in Rectangle.
        QRectF fillBox = dc.State().pen->IsNull() ? QRectF(rect.adjusted(0, 0, -1, -1)) : QRectF(rect);
        FillPath(dc, t.painter, CurvePath(kind, fillBox, start, span, scaledCorner), rop2);
    }
    if (dc.State().pen->IsNull() || !t.painter || rop2 == R2_NOP)
        return TRUE;
    QPen pen;
    QRectF lineBox;
    if (ThinPen(dc)) {
        // Width 0 is Qt's cosmetic pen, one pixel wide whatever the painter's transform.
        pen = QPen(QColor::fromRgb(dc.Rgb(dc.PenColor())), 0);
        pen.setCapStyle(Qt::FlatCap);
        // The line follows pixel positions, not outer edges: a rectangle covering columns 0 to 9
        // has its outline at 0 and 9.
        lineBox = QRectF(rect.adjusted(0, 0, -1, -1));
    } else {
        pen = WidePen(dc);
        double w = pen.widthF();
        QRectF inner(rect);
        // A stroke is centred on its path, so moving the path in by half the width keeps a
        // PS_INSIDEFRAME pen within the rectangle.
        lineBox = dc.State().pen->Style() == PS_INSIDEFRAME ? inner.adjusted(w / 2, w / 2, -w / 2, -w / 2) : inner;
    }
    t.painter->setCompositionMode(ZulCompositionOf(rop2));
    t.painter->strokePath(CurvePath(kind, lineBox, start, span, scaledCorner), pen);
    t.painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    return TRUE;
}

// A brush handle as it fills: one colour when it is solid (the cheap way to fill), else a Qt brush.
struct Fill {
    bool solid = false;
    QColor color;
    QBrush brush;

    // True when there is nothing to paint, as for a BS_NULL brush, for which FillOf leaves the Qt
    // brush untouched.
    bool Empty() const { return !solid && brush.style() == Qt::NoBrush; }
    QBrush AsBrush() const { return solid ? QBrush(color) : brush; }
};

// Returns false only for a handle that names no brush; a brush that paints nothing still succeeds.
bool FillOf(CGdiDC& dc, HBRUSH hbrush, Fill* fill)
{
    UINT_PTR value = reinterpret_cast<UINT_PTR>(hbrush);
    // A system colour index plus one stands for that colour's brush, as in Win32.
    if (value > 0 && value <= COLOR_MENUBAR + 1) {
        // For example, COLOR_WINDOW + 1 is 6 and gives system colour 5. Such values are not real
        // handles, so they are caught before the object lookup.
        fill->solid = true;
        fill->color = QColor::fromRgb(dc.Rgb(GetSysColor(static_cast<int>(value - 1))));
        return true;
    }
    auto found = ZulFindGdiObjectOf<CGdiBrush>(hbrush, OBJ_BRUSH);
    if (!found) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    QRgb rgb = 0;
    if (dc.SolidColor(*found, &rgb)) {
        fill->solid = true;
        fill->color = QColor::fromRgb(rgb);
        return true;
    }
    if (found->m_style != BS_NULL)
        dc.MakeBrush(found.get(), &fill->brush);
    return true;
}

} // namespace

BOOL MoveToEx(HDC hdc, int x, int y, LPPOINT old)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (old)
        *old = dc->State().position;
    // Stored unmapped; the line calls map it when they draw, so a change of origin or scale in
    // between applies to it too.
    dc->State().position = POINT{x, y};
    return TRUE;
}

BOOL GetCurrentPositionEx(HDC hdc, LPPOINT point)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    if (!dc || !point)
        return FALSE;
    *point = dc->State().position;
    return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y)
{
    Target t(hdc);
    if (!t)
        return FALSE;
    // Both ends are mapped now, under the DC's present mapping.
    POINT from = t.dc->State().position;
    const QPoint ends[2] = {t.dc->ToImage(from.x, from.y), t.dc->ToImage(x, y)};
    StrokePoints(*t.dc, t.painter, ends, 2, false);
    // The position moves even when a null pen drew nothing.
    t.dc->State().position = POINT{x, y};
    return TRUE;
}

// Leaves the current position alone, unlike PolylineTo.
BOOL Polyline(HDC hdc, const POINT* points, int count)
{
    Target t(hdc);
    if (!t || !points || count < 2) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    StrokePoints(*t.dc, t.painter, ImagePoints(*t.dc, points, static_cast<size_t>(count)), false);
    return TRUE;
}

BOOL PolylineTo(HDC hdc, const POINT* points, DWORD count)
{
    Target t(hdc);
    if (!t || (!points && count > 0))
        return FALSE;
    // An empty list must leave here, since count - 1 below would wrap around.
    if (count == 0)
        return TRUE;
    // The current position is the first point, so even a single given point makes a line.
    std::vector<QPoint> mapped{t.dc->ToImage(t.dc->State().position.x, t.dc->State().position.y)};
    for (DWORD i = 0; i < count; ++i)
        mapped.push_back(t.dc->ToImage(points[i].x, points[i].y));
    StrokePoints(*t.dc, t.painter, mapped, false);
    // The last point is kept in logical units, like the position it replaces.
    t.dc->State().position = points[count - 1];
    return TRUE;
}

// The points of all lines lie end to end: counts of 3 and 2 use points 0 to 2 and then 3 to 4.
BOOL PolyPolyline(HDC hdc, const POINT* points, const DWORD* counts, DWORD polylines)
{
    Target t(hdc);
    if (!t || !points || !counts)
        return FALSE;
    for (DWORD i = 0; i < polylines; ++i) {
        // Lines before a bad count have already been drawn when this returns.
        if (counts[i] < 2)
            return FALSE;
        StrokePoints(*t.dc, t.painter, ImagePoints(*t.dc, points, counts[i]), false);
        points += counts[i];
    }
    return TRUE;
}

BOOL PolyPolygon(HDC hdc, const POINT* points, const INT* counts, int polygons)
{
    Target t(hdc);
    if (!t || !points || !counts || polygons < 1)
        return FALSE;
    CGdiDC& dc = *t.dc;
    QPainterPath path;
    // All polygons go into one path, so under the odd-even rule one lying inside another cuts a
    // hole in it.
    path.setFillRule(dc.State().polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    std::vector<std::vector<QPoint>> outlines;
    const POINT* at = points;
    for (int i = 0; i < polygons; ++i) {
        // Nothing has been painted yet, so a bad count leaves the image as it was.
        if (counts[i] < 2)
            return FALSE;
        outlines.push_back(ImagePoints(dc, at, static_cast<size_t>(counts[i])));
        at += counts[i];
        QPolygonF polygon;
        for (const QPoint& point : outlines.back())
            polygon << QPointF(point);
        path.addPolygon(polygon);
        path.closeSubpath();
    }
    FillPath(dc, t.painter, path, dc.State().rop2);
    // The outlines come after the fill, so that it does not cover them.
    for (const auto& outline : outlines)
        StrokePoints(dc, t.painter, outline, true);
    return TRUE;
}

BOOL Polygon(HDC hdc, const POINT* points, int count)
{
    if (count < 2) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    INT counts[1] = {count};
    return PolyPolygon(hdc, points, counts, 1);
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom)
{
    Target t(hdc);
    if (!t)
        return FALSE;
    CGdiDC& dc = *t.dc;
    QRect rect = dc.ToImageRect(left, top, right, bottom);
    int rop2 = dc.State().rop2;
    QBrush brush;
    bool filled = dc.MakeBrush(nullptr, &brush);
    const CGdiPen& pen = *dc.State().pen;
    if (pen.IsNull()) {
        // Without a pen Windows fills one pixel less on the right and bottom.
        if (filled)
            FillImageRect(dc, t.painter, rect.adjusted(0, 0, -1, -1), brush, rop2);
        return TRUE;
    }
    QRect outer = OutlineRect(dc, rect);
    int w = PenWidth(dc);
    // The fill stops short of the frame, so a mixing ROP2 touches no pixel twice. If the frame
    // leaves no room, this rectangle is empty and is skipped.
    if (filled)
        FillImageRect(dc, t.painter, outer.adjusted(w, w, -w, -w), brush, rop2);
    // The strips can only be solid, so a dashed thin pen is drawn as four lines.
    if (w <= 1 && !pen.m_dashes.empty()) {
        // RIGHT and BOTTOM lie outside the rectangle, so the last column and row are one less.
        POINT corners[4] = {{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}};
        StrokePoints(dc, t.painter, ImagePoints(dc, corners, 4), true);
    } else {
        FrameStrips(dc, t.painter, outer, w, SolidBrush(dc, dc.PenColor()), rop2);
    }
    return TRUE;
}

BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height)
{
    // The empty points are never read: only arcs, pies and chords use them.
    return DrawCurve(hdc, Curve::RoundRect, left, top, right, bottom, QPoint(), QPoint(), QSize(width, height));
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom)
{
    return DrawCurve(hdc, Curve::Ellipse, left, top, right, bottom, QPoint(), QPoint(), QSize());
}

BOOL Arc(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    return DrawCurve(hdc, Curve::Arc, left, top, right, bottom, QPoint(xStart, yStart), QPoint(xEnd, yEnd), QSize());
}

BOOL Pie(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    return DrawCurve(hdc, Curve::Pie, left, top, right, bottom, QPoint(xStart, yStart), QPoint(xEnd, yEnd), QSize());
}

BOOL Chord(HDC hdc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    return DrawCurve(hdc, Curve::Chord, left, top, right, bottom, QPoint(xStart, yStart), QPoint(xEnd, yEnd), QSize());
}

// Fills by plain painting and does not consult the DC's ROP2.
int FillRect(HDC hdc, const RECT* rect, HBRUSH hbrush)
{
    Target t(hdc);
    if (!t || !rect)
        return FALSE;
    Fill fill;
    if (!FillOf(*t.dc, hbrush, &fill))
        return FALSE;
    if (!t.painter)
        return TRUE;
    if (fill.solid)
        t.painter->fillRect(t.dc->ToImageRect(*rect), fill.color);
    else if (!fill.Empty())
        FillThinRect(t.painter, t.dc->ToImageRect(*rect), fill.brush);
    return TRUE;
}

// The frame is one image pixel thick whatever the DC's scale, and lies inside the rectangle.
int FrameRect(HDC hdc, const RECT* rect, HBRUSH hbrush)
{
    Target t(hdc);
    if (!t || !rect)
        return FALSE;
    Fill fill;
    if (!FillOf(*t.dc, hbrush, &fill))
        return FALSE;
    QRect image = t.dc->ToImageRect(*rect);
    if (!fill.Empty() && !image.isEmpty())
        FrameStrips(*t.dc, t.painter, image, 1, fill.AsBrush(), R2_COPYPEN);
    return TRUE;
}

BOOL InvertRect(HDC hdc, const RECT* rect)
{
    Target t(hdc);
    if (!t || !rect)
        return FALSE;
    // R2_NOT flips what is already there, so a second call on the same rectangle restores it.
    FillImageRect(*t.dc, t.painter, t.dc->ToImageRect(*rect), QBrush(Qt::black), R2_NOT);
    return TRUE;
}

BOOL DrawFocusRect(HDC hdc, const RECT* rect)
{
    Target t(hdc);
    if (!t || !rect)
        return FALSE;
    CGdiDC& dc = *t.dc;
    QRect image = dc.ToImageRect(*rect);
    if (image.isEmpty())
        return TRUE;
    // Inverting means that drawing the same rectangle again removes it.
    CPixelWriter writer(dc, 0xFFFFFFFFu, R2_NOT);
    POINT origin = dc.Origin();
    // Every other pixel of the frame, each visited once.
    auto dot = [&](int x, int y) {
        // Counting from the DC's origin ties the dots to the DC rather than to the rectangle. The
        // remainder may be -1 for negative sums, but comparing with 0 still works.
        if (((x - origin.x) + (y - origin.y)) % 2 == 0)
            writer.Plot(x, y);
    };
    for (int x = image.left(); x <= image.right(); ++x) {
        dot(x, image.top());
        // In a frame one row high, top and bottom are the same pixels; inverting them twice would
        // erase them.
        if (image.bottom() != image.top())
            dot(x, image.bottom());
    }
    // The corners belong to the rows above, so the columns leave them out.
    for (int y = image.top() + 1; y < image.bottom(); ++y) {
        dot(image.left(), y);
        if (image.right() != image.left())
            dot(image.right(), y);
    }
    return TRUE;
}

// Draws up to two rings, each one unit thick, working inwards on a copy of the rectangle; the
// caller's own changes only under BF_ADJUST.
BOOL DrawEdge(HDC hdc, LPRECT rect, UINT edge, UINT flags)
{
    Target t(hdc);
    if (!t || !rect)
        return FALSE;
    CGdiDC& dc = *t.dc;
    if (flags & BF_DIAGONAL)
        return TRUE;
    RECT r = *rect;
    struct Ring {
        UINT mask;
        int light;
        int dark;
    };
    // Outer ring first; each ring's top-left in one colour, bottom-right in the other.
    const Ring rings[2][2] = {
        {{BDR_RAISEDOUTER, COLOR_3DLIGHT, COLOR_3DDKSHADOW}, {BDR_SUNKENOUTER, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT}},
        {{BDR_RAISEDINNER, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW}, {BDR_SUNKENINNER, COLOR_3DDKSHADOW, COLOR_3DLIGHT}},
    };
    for (int level = 0; level < 2; ++level) {
        int light = -1;
        int dark = -1;
        // If EDGE has both bits of a level, the sunken ring wins, as it is tested last.
        for (const Ring& ring : rings[level]) {
            if (edge & ring.mask) {
                light = ring.light;
                dark = ring.dark;
            }
        }
        // A level without a ring takes no space, so the next one starts at the same edge.
        if (light < 0)
            continue;
        // BF_MONO takes precedence when BF_FLAT is set as well.
        if (flags & BF_MONO) {
            light = dark = COLOR_WINDOWFRAME;
        } else if (flags & BF_FLAT) {
            light = dark = level == 0 ? COLOR_BTNSHADOW : COLOR_BTNFACE;
        }
        if (r.right - r.left < 1 || r.bottom - r.top < 1)
            break;
        QBrush lightBrush = SolidBrush(dc, GetSysColor(light));
        QBrush darkBrush = SolidBrush(dc, GetSysColor(dark));
        auto fill = [&](int l, int tp, int rr, int b, const QBrush& brush) {
            FillImageRect(dc, t.painter, dc.ToImageRect(l, tp, rr, b), brush, R2_COPYPEN);
        };
        // The left and top strips stop one short, leaving the bottom-left and top-right corners to
        // the dark colour.
        if (flags & BF_LEFT)
            fill(r.left, r.top, r.left + 1, r.bottom - 1, lightBrush);
        if (flags & BF_TOP)
            fill(r.left, r.top, r.right - 1, r.top + 1, lightBrush);
        if (flags & BF_RIGHT)
            fill(r.right - 1, r.top, r.right, r.bottom, darkBrush);
        if (flags & BF_BOTTOM)
            fill(r.left, r.bottom - 1, r.right, r.bottom, darkBrush);
        // Only sides that were drawn move in. With both rings and all four sides, 0, 0, 20, 10
        // ends as 2, 2, 18, 8, which is what BF_MIDDLE fills.
        if (flags & BF_LEFT)
            ++r.left;
        if (flags & BF_TOP)
            ++r.top;
        if (flags & BF_RIGHT)
            --r.right;
        if (flags & BF_BOTTOM)
            --r.bottom;
    }
    if ((flags & BF_MIDDLE) && r.right > r.left && r.bottom > r.top)
        FillImageRect(dc, t.painter, dc.ToImageRect(r), SolidBrush(dc, GetSysColor(COLOR_BTNFACE)), R2_COPYPEN);
    if (flags & BF_ADJUST)
        *rect = r;
    return TRUE;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF color)
{
    Target t(hdc);
    if (!t || !t.painter)
        return CLR_INVALID;
    QPoint at = t.dc->ToImage(x, y);
    // QImage::setPixel knows nothing of the DC's clip, so it is checked by hand.
    if (!t.dc->Clip().contains(at))
        return CLR_INVALID;
    QRgb rgb = t.dc->Rgb(color);
    t.dc->Target()->setPixel(at, rgb);
    // Returns the colour as written, which may differ from the one asked for if Rgb() changed it.
    return ZulColorRef(rgb);
}

BOOL SetPixelV(HDC hdc, int x, int y, COLORREF color)
{
    // Succeeds only if SetPixel wrote the pixel; a point outside the clip gives FALSE.
    return SetPixel(hdc, x, y, color) != CLR_INVALID;
}

// Reads the image without asking for a painter. A point outside the clip gives CLR_INVALID, just
// as in SetPixel.
COLORREF GetPixel(HDC hdc, int x, int y)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    if (!dc || !dc->Target())
        return CLR_INVALID;
    QPoint at = dc->ToImage(x, y);
    if (!dc->Clip().contains(at))
        return CLR_INVALID;
    return ZulColorRef(dc->Target()->pixel(at));
}
