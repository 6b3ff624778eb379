#include "platform/gdi/Drawing.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/Raster.h"
#include "platform/kernel/Error.h"

#include <cstring>
#include <vector>

namespace {

// Reads and writes a pixel of any format we hold, raw 32-bit words for RGB32.
struct PixelAccess {
    explicit PixelAccess(QImage* image) : image(image), raw(image->format() == QImage::Format_RGB32 ||
        image->format() == QImage::Format_ARGB32 || image->format() == QImage::Format_ARGB32_Premultiplied) {}
    QRgb Get(int x, int y) const
    {
        return raw ? reinterpret_cast<const QRgb*>(image->constScanLine(y))[x] : image->pixel(x, y);
    }
    // The row's 32-bit words, null unless raw.
    QRgb* Row(int y) { return raw ? reinterpret_cast<QRgb*>(image->scanLine(y)) : nullptr; }
    void Set(int x, int y, QRgb value)
    {
        if (raw)
            reinterpret_cast<QRgb*>(image->scanLine(y))[x] = value | 0xFF000000u;
        else
            image->setPixel(x, y, value | 0xFF000000u);
    }
    QImage* image;
    bool raw;
};

// The pattern (the DC's brush) at an image pixel.
struct PatternSampler {
    PatternSampler(CGdiDC& dc)
    {
        QBrush brush;
        if (!dc.MakeBrush(nullptr, &brush)) {
            color = 0xFF000000u;
        } else if (brush.style() == Qt::TexturePattern) {
            tile = brush.textureImage().convertToFormat(QImage::Format_RGB32);
            offset = QPoint(static_cast<int>(brush.transform().dx()), static_cast<int>(brush.transform().dy()));
        } else {
            color = brush.color().rgb();
        }
    }
    QRgb At(int x, int y) const
    {
        if (tile.isNull())
            return color;
        int tx = ((x - offset.x()) % tile.width() + tile.width()) % tile.width();
        int ty = ((y - offset.y()) % tile.height() + tile.height()) % tile.height();
        return tile.pixel(tx, ty);
    }
    QRgb color = 0;
    QImage tile;
    QPoint offset;
};

bool UsesPattern(DWORD rop)
{
    unsigned code = (rop >> 16) & 0xFF;
    return ((code >> 4) & 0x0F) != (code & 0x0F);
}

bool UsesSource(DWORD rop)
{
    unsigned code = (rop >> 16) & 0xFF;
    return ((code >> 2) & 0x33) != (code & 0x33);
}

template <class F>
void ForEachPixel(CGdiDC& dc, const QRect& area, F f)
{
    for (const QRect& clip : dc.ClipRects()) {
        QRect part = clip & area;
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x)
                f(x, y);
    }
}

struct Blit {
    std::shared_ptr<CGdiDC> dst;
    std::shared_ptr<CGdiDC> src;
    QRect dstRect;
    QRect srcRect;
    bool mirrorX = false;
    bool mirrorY = false;
    QImage sourceCopy;
    const QImage* source = nullptr;
};

// Maps both rectangles to image coordinates; false when there is nothing to do or an error.
bool Prepare(Blit& blit, HDC hdc, int x, int y, int w, int h, HDC hsrc, int xs, int ys, int ws, int hs, BOOL* ok)
{
    *ok = FALSE;
    blit.dst = ZulFindDC(hdc);
    blit.src = ZulFindDC(hsrc);
    if (!blit.dst || !blit.src || !blit.src->Target()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    *ok = TRUE;
    if (!blit.dst->Painter())
        return false;
    QPoint d0 = blit.dst->ToImage(x, y);
    QPoint d1 = blit.dst->ToImage(x + w, y + h);
    QPoint s0 = blit.src->ToImage(xs, ys);
    QPoint s1 = blit.src->ToImage(xs + ws, ys + hs);
    blit.mirrorX = (d1.x() < d0.x()) != (s1.x() < s0.x());
    blit.mirrorY = (d1.y() < d0.y()) != (s1.y() < s0.y());
    blit.dstRect = QRect(QPoint(std::min(d0.x(), d1.x()), std::min(d0.y(), d1.y())),
        QSize(std::abs(d1.x() - d0.x()), std::abs(d1.y() - d0.y())));
    blit.srcRect = QRect(QPoint(std::min(s0.x(), s1.x()), std::min(s0.y(), s1.y())),
        QSize(std::abs(s1.x() - s0.x()), std::abs(s1.y() - s0.y())));
    if (blit.dstRect.isEmpty() || blit.srcRect.isEmpty())
        return false;
    blit.source = blit.src->Target();
    // Overlapping copies within one image read from a snapshot.
    if (blit.source == blit.dst->Target()) {
        QRect bounds = blit.srcRect & blit.source->rect();
        blit.sourceCopy = blit.source->copy(bounds);
        blit.srcRect.translate(-bounds.topLeft());
        blit.source = &blit.sourceCopy;
    }
    return true;
}

// The source pixel for image pixel (x, y) of the destination, converted between
// monochrome and colour as Win32 does; false outside the source.
bool SourceAt(const Blit& blit, const PixelAccess& in, int x, int y, QRgb* value)
{
    int dx = x - blit.dstRect.left();
    int dy = y - blit.dstRect.top();
    if (blit.mirrorX)
        dx = blit.dstRect.width() - 1 - dx;
    if (blit.mirrorY)
        dy = blit.dstRect.height() - 1 - dy;
    int sx = blit.srcRect.left() + static_cast<int>(static_cast<long long>(dx) * blit.srcRect.width() / blit.dstRect.width());
    int sy = blit.srcRect.top() + static_cast<int>(static_cast<long long>(dy) * blit.srcRect.height() / blit.dstRect.height());
    if (sx < 0 || sy < 0 || sx >= blit.source->width() || sy >= blit.source->height())
        return false;
    *value = in.Get(sx, sy);
    return true;
}

QRgb ConvertSource(const Blit& blit, QRgb value)
{
    bool srcMono = blit.src->IsMonochrome();
    bool dstMono = blit.dst->IsMonochrome();
    if (srcMono && !dstMono)
        return (value & 0xFFFFFF) ? ZulQRgb(blit.dst->State().bkColor) : ZulQRgb(blit.dst->State().textColor);
    if (dstMono && !srcMono)
        return ((value & 0xFFFFFF) == (ZulQRgb(blit.src->State().bkColor) & 0xFFFFFF)) ? 0xFFFFFFFFu : 0xFF000000u;
    return value;
}

BOOL RunBlit(Blit& blit, DWORD rop)
{
    rop &= 0x00FFFFFFu;
    CGdiDC& dc = *blit.dst;
    PixelAccess out(dc.Target());
    PixelAccess in(const_cast<QImage*>(blit.source));
    bool plainCopy = rop == SRCCOPY && !blit.mirrorX && !blit.mirrorY && blit.dstRect.size() == blit.srcRect.size()
        && out.raw && in.raw && blit.src->IsMonochrome() == dc.IsMonochrome();
    if (plainCopy) {
        QPoint shift = blit.srcRect.topLeft() - blit.dstRect.topLeft();
        // Between bitmaps all 32 bits travel, alpha included, as in Win32; a window's image stays opaque.
        QRgb opaque = dc.IsMemory() ? 0 : 0xFF000000u;
        QRect area = blit.dstRect & blit.source->rect().translated(-shift);
        // Rows are found from the first once: a screen copy runs this for every paint.
        uchar* toBits = dc.Target()->bits();
        const qsizetype toStride = dc.Target()->bytesPerLine();
        const uchar* fromBits = blit.source->constBits();
        const qsizetype fromStride = blit.source->bytesPerLine();
        for (const QRect& clip : dc.ClipRects()) {
            QRect part = clip & area;
            if (part.isEmpty())
                continue;
            for (int y = part.top(); y <= part.bottom(); ++y) {
                auto* to = reinterpret_cast<QRgb*>(toBits + y * toStride) + part.left();
                auto* from = reinterpret_cast<const QRgb*>(fromBits + (y + shift.y()) * fromStride) + part.left()
                    + shift.x();
                if (opaque == 0) {
                    std::memcpy(to, from, static_cast<size_t>(part.width()) * sizeof(QRgb));
                    continue;
                }
                for (int i = 0; i < part.width(); ++i)
                    to[i] = from[i] | opaque;
            }
        }
        return TRUE;
    }
    std::unique_ptr<PatternSampler> pattern;
    if (UsesPattern(rop))
        pattern = std::make_unique<PatternSampler>(dc);
    bool source = UsesSource(rop);
    ForEachPixel(dc, blit.dstRect, [&](int x, int y) {
        QRgb s = 0;
        if (source && !SourceAt(blit, in, x, y, &s))
            return;
        s = ConvertSource(blit, s);
        QRgb p = pattern ? pattern->At(x, y) : 0;
        out.Set(x, y, ZulApplyRop3(rop, p, s, out.Get(x, y)));
    });
    return TRUE;
}

} // namespace

BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    QPainter* painter = dc->Painter();
    if (!painter)
        return TRUE;
    QRect rect = dc->ToImageRect(x, y, x + width, y + height);
    if (rect.isEmpty())
        return TRUE;
    rop &= 0x00FFFFFFu;
    QBrush brush;
    switch (rop) {
    case PATCOPY:
    case PATINVERT:
        if (!dc->MakeBrush(nullptr, &brush))
            return TRUE;
        painter->setCompositionMode(rop == PATCOPY ? QPainter::CompositionMode_SourceOver
                                                   : QPainter::RasterOp_SourceXorDestination);
        painter->fillRect(rect, brush);
        break;
    case DSTINVERT:
        painter->setCompositionMode(QPainter::RasterOp_NotDestination);
        painter->fillRect(rect, Qt::black);
        break;
    case BLACKNESS:
    case WHITENESS:
        painter->fillRect(rect, rop == BLACKNESS ? Qt::black : Qt::white);
        break;
    default: {
        if (UsesSource(rop)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        PatternSampler pattern(*dc);
        PixelAccess out(dc->Target());
        ForEachPixel(*dc, rect, [&](int px, int py) {
            out.Set(px, py, ZulApplyRop3(rop, pattern.At(px, py), 0, out.Get(px, py)));
        });
        break;
    }
    }
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    return TRUE;
}

BOOL BitBlt(HDC hdc, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, DWORD rop)
{
    if (!UsesSource(rop & 0x00FFFFFFu))
        return PatBlt(hdc, x, y, width, height, rop);
    return StretchBlt(hdc, x, y, width, height, src, xSrc, ySrc, width, height, rop);
}

BOOL StretchBlt(HDC hdc, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, int srcWidth,
    int srcHeight, DWORD rop)
{
    if (!UsesSource(rop & 0x00FFFFFFu))
        return PatBlt(hdc, x, y, width, height, rop);
    Blit blit;
    BOOL ok = FALSE;
    if (!Prepare(blit, hdc, x, y, width, height, src, xSrc, ySrc, srcWidth, srcHeight, &ok))
        return ok;
    return RunBlit(blit, rop);
}

BOOL TransparentBlt(HDC hdc, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, int srcWidth,
    int srcHeight, UINT transparent)
{
    if (width < 0 || height < 0 || srcWidth < 0 || srcHeight < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Blit blit;
    BOOL ok = FALSE;
    if (!Prepare(blit, hdc, x, y, width, height, src, xSrc, ySrc, srcWidth, srcHeight, &ok))
        return ok;
    PixelAccess out(blit.dst->Target());
    PixelAccess in(const_cast<QImage*>(blit.source));
    QRgb key = ZulQRgb(transparent) & 0xFFFFFF;
    ForEachPixel(*blit.dst, blit.dstRect, [&](int px, int py) {
        QRgb s = 0;
        if (!SourceAt(blit, in, px, py, &s) || (s & 0xFFFFFF) == key)
            return;
        out.Set(px, py, ConvertSource(blit, s));
    });
    return TRUE;
}

BOOL AlphaBlend(HDC hdc, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, int srcWidth,
    int srcHeight, BLENDFUNCTION blend)
{
    if (width < 0 || height < 0 || srcWidth < 0 || srcHeight < 0 || blend.BlendOp != AC_SRC_OVER) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Blit blit;
    BOOL ok = FALSE;
    if (!Prepare(blit, hdc, x, y, width, height, src, xSrc, ySrc, srcWidth, srcHeight, &ok))
        return ok;
    PixelAccess out(blit.dst->Target());
    PixelAccess in(const_cast<QImage*>(blit.source));
    unsigned constant = blend.SourceConstantAlpha;
    bool perPixel = (blend.AlphaFormat & AC_SRC_ALPHA) != 0;
    ForEachPixel(*blit.dst, blit.dstRect, [&](int px, int py) {
        QRgb s = 0;
        if (!SourceAt(blit, in, px, py, &s))
            return;
        QRgb d = out.Get(px, py);
        // The source is premultiplied, as Win32 has it.
        unsigned alpha = perPixel ? (qAlpha(s) * constant + 127) / 255 : constant;
        auto channel = [&](int shift) {
            unsigned sc = (s >> shift) & 0xFF;
            unsigned dc = (d >> shift) & 0xFF;
            unsigned value = (sc * constant + 127) / 255 + (dc * (255 - alpha) + 127) / 255;
            return std::min(255u, value) << shift;
        };
        out.Set(px, py, channel(16) | channel(8) | channel(0));
    });
    return TRUE;
}

BOOL GradientFill(HDC hdc, PTRIVERTEX vertices, ULONG vertexCount, PVOID mesh, ULONG meshCount, ULONG mode)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    if (!dc || !vertices || !mesh || (mode != GRADIENT_FILL_RECT_H && mode != GRADIENT_FILL_RECT_V)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!dc->Painter())
        return TRUE;
    PixelAccess out(dc->Target());
    auto* rects = static_cast<const GRADIENT_RECT*>(mesh);
    for (ULONG i = 0; i < meshCount; ++i) {
        if (rects[i].UpperLeft >= vertexCount || rects[i].LowerRight >= vertexCount)
            return FALSE;
        const TRIVERTEX& a = vertices[rects[i].UpperLeft];
        const TRIVERTEX& b = vertices[rects[i].LowerRight];
        QRect area = dc->ToImageRect(a.x, a.y, b.x, b.y);
        if (area.isEmpty())
            continue;
        bool horizontal = mode == GRADIENT_FILL_RECT_H;
        bool reversed = horizontal ? b.x < a.x : b.y < a.y;
        const TRIVERTEX& first = reversed ? b : a;
        const TRIVERTEX& last = reversed ? a : b;
        const int steps = horizontal ? area.width() : area.height();
        // A colour per step across the gradient, not per pixel: a bar's
        // background is a thousand pixels long and as many steps.
        std::vector<QRgb> colours(static_cast<size_t>(steps));
        for (int at = 0; at < steps; ++at) {
            auto mix = [&](COLOR16 from, COLOR16 to) {
                long long value = from + (static_cast<long long>(to) - from) * at / std::max(1, steps);
                return static_cast<unsigned>(value >> 8) & 0xFF;
            };
            colours[static_cast<size_t>(at)] =
                qRgb(mix(first.Red, last.Red), mix(first.Green, last.Green), mix(first.Blue, last.Blue));
        }
        for (const QRect& clip : dc->ClipRects()) {
            const QRect part = clip & area;
            for (int y = part.top(); y <= part.bottom(); ++y) {
                QRgb* row = out.Row(y);
                for (int x = part.left(); x <= part.right(); ++x) {
                    const QRgb colour = colours[static_cast<size_t>(horizontal ? x - area.left() : y - area.top())];
                    if (row)
                        row[x] = colour | 0xFF000000u;
                    else
                        out.Set(x, y, colour);
                }
            }
        }
    }
    return TRUE;
}
