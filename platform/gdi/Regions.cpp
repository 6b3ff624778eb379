#include "platform/gdi/Regions.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiRegion.h"
#include "platform/gdi/SurfaceDC.h"
#include "platform/kernel/Error.h"

#include <QPolygon>

namespace {

std::shared_ptr<CGdiRegion> FindRegion(HRGN hrgn)
{
    std::shared_ptr<CGdiRegion> region = ZulFindGdiObjectOf<CGdiRegion>(hrgn, OBJ_REGION);
    if (!region)
        SetLastError(ERROR_INVALID_HANDLE);
    return region;
}

QRect NormalRect(int left, int top, int right, int bottom)
{
    return QRect(QPoint(std::min(left, right), std::min(top, bottom)),
        QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1));
}

// Everything a DC can draw on, in device coordinates: its own clip starts from this.
QRegion DeviceExtent(CGdiDC& dc)
{
    POINT origin = dc.Origin();
    return dc.SurfaceClip().boundingRect().translated(-origin.x, -origin.y);
}

int ClipKind(CGdiDC& dc)
{
    dc.ClipChanged();
    return ZulRegionKind(dc.Clip());
}

QRect LogicalToDeviceRect(CGdiDC& dc, int left, int top, int right, int bottom)
{
    QPoint a = dc.ToDevice(left, top);
    QPoint b = dc.ToDevice(right, bottom);
    return NormalRect(a.x(), a.y(), b.x(), b.y());
}

} // namespace

int ZulRegionKind(const QRegion& region)
{
    if (region.isEmpty())
        return NULLREGION;
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    return ZulCreateRegion(QRegion(NormalRect(left, top, right, bottom)));
}

HRGN CreateRectRgnIndirect(const RECT* rect)
{
    if (!rect) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom)
{
    return ZulCreateRegion(QRegion(NormalRect(left, top, right, bottom), QRegion::Ellipse));
}

HRGN CreateEllipticRgnIndirect(const RECT* rect)
{
    if (!rect) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateEllipticRgn(rect->left, rect->top, rect->right, rect->bottom);
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int width, int height)
{
    QRect rect = NormalRect(left, top, right, bottom);
    int w = std::min(std::abs(width), rect.width());
    int h = std::min(std::abs(height), rect.height());
    if (w < 2 || h < 2)
        return ZulCreateRegion(QRegion(rect));
    // The middle bands plus four quarter ellipses at the corners.
    QRegion region(rect.adjusted(w / 2, 0, -(w / 2), 0));
    region |= QRegion(rect.adjusted(0, h / 2, 0, -(h / 2)));
    QRect corner(0, 0, w, h);
    region |= QRegion(corner.translated(rect.left(), rect.top()), QRegion::Ellipse);
    region |= QRegion(corner.translated(rect.right() + 1 - w, rect.top()), QRegion::Ellipse);
    region |= QRegion(corner.translated(rect.left(), rect.bottom() + 1 - h), QRegion::Ellipse);
    region |= QRegion(corner.translated(rect.right() + 1 - w, rect.bottom() + 1 - h), QRegion::Ellipse);
    return ZulCreateRegion(region & QRegion(rect));
}

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode)
{
    if (!points || count < 2) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    QPolygon polygon;
    polygon.reserve(count);
    for (int i = 0; i < count; ++i)
        polygon << QPoint(points[i].x, points[i].y);
    return ZulCreateRegion(QRegion(polygon, fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill));
}

int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode)
{
    auto target = FindRegion(dest);
    auto first = FindRegion(src1);
    if (!target || !first)
        return ERROR;
    if (mode == RGN_COPY) {
        target->m_region = first->m_region;
        return ZulRegionKind(target->m_region);
    }
    auto second = FindRegion(src2);
    if (!second)
        return ERROR;
    switch (mode) {
    case RGN_AND: target->m_region = first->m_region & second->m_region; break;
    case RGN_OR: target->m_region = first->m_region | second->m_region; break;
    case RGN_XOR: target->m_region = first->m_region ^ second->m_region; break;
    case RGN_DIFF: target->m_region = first->m_region - second->m_region; break;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return ERROR;
    }
    return ZulRegionKind(target->m_region);
}

int OffsetRgn(HRGN hrgn, int dx, int dy)
{
    auto region = FindRegion(hrgn);
    if (!region)
        return ERROR;
    region->m_region.translate(dx, dy);
    return ZulRegionKind(region->m_region);
}

int GetRgnBox(HRGN hrgn, LPRECT rect)
{
    auto region = FindRegion(hrgn);
    if (!region || !rect)
        return ERROR;
    QRect box = region->m_region.boundingRect();
    if (region->m_region.isEmpty())
        *rect = RECT{0, 0, 0, 0};
    else
        *rect = RECT{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
    return ZulRegionKind(region->m_region);
}

BOOL PtInRegion(HRGN hrgn, int x, int y)
{
    auto region = FindRegion(hrgn);
    return region && region->m_region.contains(QPoint(x, y)) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN hrgn, const RECT* rect)
{
    auto region = FindRegion(hrgn);
    if (!region || !rect)
        return FALSE;
    return region->m_region.intersects(NormalRect(rect->left, rect->top, rect->right, rect->bottom)) ? TRUE : FALSE;
}

BOOL EqualRgn(HRGN region1, HRGN region2)
{
    auto first = FindRegion(region1);
    auto second = FindRegion(region2);
    if (!first || !second)
        return ERROR;
    return first->m_region == second->m_region ? TRUE : FALSE;
}

BOOL SetRectRgn(HRGN hrgn, int left, int top, int right, int bottom)
{
    auto region = FindRegion(hrgn);
    if (!region)
        return FALSE;
    region->m_region = QRegion(NormalRect(left, top, right, bottom));
    return TRUE;
}

int SelectClipRgn(HDC hdc, HRGN hrgn)
{
    return ExtSelectClipRgn(hdc, hrgn, RGN_COPY);
}

int ExtSelectClipRgn(HDC hdc, HRGN hrgn, int mode)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return ERROR;
    }
    std::optional<QRegion>& clip = dc->State().clip;
    if (!hrgn) {
        if (mode != RGN_COPY) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return ERROR;
        }
        clip.reset();
        return ClipKind(*dc);
    }
    auto region = FindRegion(hrgn);
    if (!region)
        return ERROR;
    QRegion current = clip ? *clip : DeviceExtent(*dc);
    switch (mode) {
    case RGN_COPY: clip = region->m_region; break;
    case RGN_AND: clip = current & region->m_region; break;
    case RGN_OR: clip = current | region->m_region; break;
    case RGN_XOR: clip = current ^ region->m_region; break;
    case RGN_DIFF: clip = current - region->m_region; break;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return ERROR;
    }
    return ClipKind(*dc);
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return ERROR;
    }
    QRegion rect(LogicalToDeviceRect(*dc, left, top, right, bottom));
    std::optional<QRegion>& clip = dc->State().clip;
    clip = clip ? (*clip & rect) : rect;
    return ClipKind(*dc);
}

int ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return ERROR;
    }
    QRegion rect(LogicalToDeviceRect(*dc, left, top, right, bottom));
    std::optional<QRegion>& clip = dc->State().clip;
    clip = (clip ? *clip : DeviceExtent(*dc)) - rect;
    return ClipKind(*dc);
}

int OffsetClipRgn(HDC hdc, int dx, int dy)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return ERROR;
    }
    std::optional<QRegion>& clip = dc->State().clip;
    if (clip)
        clip->translate(static_cast<int>(dx * dc->ScaleX()), static_cast<int>(dy * dc->ScaleY()));
    return ClipKind(*dc);
}

int GetClipBox(HDC hdc, LPRECT rect)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    if (!dc || !rect) {
        SetLastError(ERROR_INVALID_HANDLE);
        return ERROR;
    }
    const QRegion& clip = dc->Clip();
    if (clip.isEmpty()) {
        *rect = RECT{0, 0, 0, 0};
        return NULLREGION;
    }
    QRect box = clip.boundingRect();
    POINT origin = dc->Origin();
    QPoint a = dc->ToLogical(box.left() - origin.x, box.top() - origin.y);
    QPoint b = dc->ToLogical(box.right() + 1 - origin.x, box.bottom() + 1 - origin.y);
    *rect = RECT{std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()), std::max(a.y(), b.y())};
    return ZulRegionKind(clip);
}

int GetClipRgn(HDC hdc, HRGN hrgn)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    auto region = FindRegion(hrgn);
    if (!dc || !region)
        return -1;
    if (!dc->State().clip)
        return 0;
    region->m_region = *dc->State().clip;
    return 1;
}

BOOL PtVisible(HDC hdc, int x, int y)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    if (!dc)
        return -1;
    return dc->Clip().contains(dc->ToImage(x, y)) ? TRUE : FALSE;
}

BOOL RectVisible(HDC hdc, const RECT* rect)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    if (!dc || !rect)
        return FALSE;
    return dc->Clip().intersects(dc->ToImageRect(*rect)) ? TRUE : FALSE;
}

namespace {

// A region in the DC's logical units, in image coordinates.
QRegion ToImageRegion(CGdiDC& dc, const QRegion& region)
{
    if (!dc.IsScaled()) {
        QPoint shift = dc.ToImage(0, 0);
        return region.translated(shift);
    }
    QRegion mapped;
    for (const QRect& rect : region)
        mapped |= dc.ToImageRect(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
    return mapped;
}

BOOL PaintRegion(HDC hdc, HRGN hrgn, HBRUSH hbrush, bool invert, int frameWidth, int frameHeight)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    auto region = FindRegion(hrgn);
    if (!dc || !region)
        return FALSE;
    QPainter* painter = dc->Painter();
    if (!painter)
        return TRUE;
    QRegion area = region->m_region;
    if (frameWidth > 0 || frameHeight > 0) {
        QRegion inner = area & area.translated(frameWidth, 0) & area.translated(-frameWidth, 0)
            & area.translated(0, frameHeight) & area.translated(0, -frameHeight);
        area -= inner;
    }
    QBrush brush;
    if (invert) {
        brush = QBrush(Qt::black);
        painter->setCompositionMode(QPainter::RasterOp_NotDestination);
    } else {
        std::shared_ptr<CGdiBrush> chosen = hbrush ? ZulFindGdiObjectOf<CGdiBrush>(hbrush, OBJ_BRUSH) : dc->State().brush;
        if (!chosen) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        if (!dc->MakeBrush(chosen.get(), &brush))
            return TRUE;
    }
    for (const QRect& rect : ToImageRegion(*dc, area))
        painter->fillRect(rect, brush);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    return TRUE;
}

} // namespace

BOOL FillRgn(HDC hdc, HRGN region, HBRUSH brush)
{
    if (!brush) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return PaintRegion(hdc, region, brush, false, 0, 0);
}

BOOL FrameRgn(HDC hdc, HRGN region, HBRUSH brush, int width, int height)
{
    if (!brush || width < 1 || height < 1) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return PaintRegion(hdc, region, brush, false, width, height);
}

BOOL PaintRgn(HDC hdc, HRGN region)
{
    return PaintRegion(hdc, region, nullptr, false, 0, 0);
}

BOOL InvertRgn(HDC hdc, HRGN region)
{
    return PaintRegion(hdc, region, nullptr, true, 0, 0);
}
