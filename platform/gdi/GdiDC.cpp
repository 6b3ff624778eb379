#include "platform/gdi/GdiDC.h"

#include "platform/gdi/DirectPixels.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

// One painter per image, shared by every DC drawing into it (a window's DCs
// share its backing image); it is set up again when another DC uses it.
// A window's backing image is drawn through an image of our own over its
// pixels, so that the painter can outlive the window's DCs: a quote grid opens
// a DC for each cell it redraws, and setting up a painter costs more than the
// cell. Such a painter is kept until it is stale: the window's image was
// replaced, resized or shared with a copy, which must keep the pixels it had.
class CImagePainter {
public:
    CImagePainter(QImage* image, bool kept) : m_image(image), m_kept(kept)
    {
        QPaintDevice* device = image;
        if (kept) {
            // As a painter would, the image first parts from any copy of it.
            m_pixels = QImage(image->bits(), image->width(), image->height(), image->bytesPerLine(), image->format());
            m_pixels.setDotsPerMeterX(image->dotsPerMeterX());
            m_pixels.setDotsPerMeterY(image->dotsPerMeterY());
            m_pixels.setDevicePixelRatio(image->devicePixelRatio());
            device = &m_pixels;
        }
        m_painter.begin(device);
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        m_painter.setRenderHint(QPainter::TextAntialiasing, false);
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
    ~CImagePainter();

    // IMAGE is the live image the painter was made for.
    bool Stale(const QImage& image) const
    {
        return m_kept
            && (!image.isDetached() || image.constBits() != m_pixels.constBits() || image.size() != m_pixels.size()
                || image.bytesPerLine() != m_pixels.bytesPerLine() || image.format() != m_pixels.format());
    }

    QImage* m_image;
    bool m_kept;
    QImage m_pixels;
    QPainter m_painter;
    HGDIOBJ m_owner = nullptr;
    // 0 while the painter's clip is not one a DC gave it.
    unsigned m_stamp = 0;
    // The clip a DC gave it last.
    QRegion m_clip;
    // The font last given to the painter; setting one is costly, so only changes are.
    HGDIOBJ m_font = nullptr;
    int m_fontPixels = 0;
};

namespace {

// Window painters kept beyond their DCs, the oldest let go first.
const size_t kKeptPainters = 8;

std::mutex g_paintersLock;
std::map<QImage*, std::weak_ptr<CImagePainter>>& Painters()
{
    static auto* painters = new std::map<QImage*, std::weak_ptr<CImagePainter>>;
    return *painters;
}

// Never destroyed: at exit the painters are left as they are.
std::deque<std::shared_ptr<CImagePainter>>& KeptPainters()
{
    static auto* kept = new std::deque<std::shared_ptr<CImagePainter>>;
    return *kept;
}

std::shared_ptr<CImagePainter> AcquirePainter(QImage* image, bool keep)
{
    // Let go after the lock, which their destructors take.
    std::vector<std::shared_ptr<CImagePainter>> released;
    std::lock_guard<std::mutex> guard(g_paintersLock);
    std::weak_ptr<CImagePainter>& slot = Painters()[image];
    std::shared_ptr<CImagePainter> painter = slot.lock();
    std::deque<std::shared_ptr<CImagePainter>>& kept = KeptPainters();
    if (painter && painter->Stale(*image)) {
        auto found = std::find(kept.begin(), kept.end(), painter);
        if (found != kept.end()) {
            released.push_back(std::move(*found));
            kept.erase(found);
        }
        released.push_back(std::move(painter));
    }
    if (!painter) {
        painter = std::make_shared<CImagePainter>(image, keep);
        slot = painter;
        if (keep) {
            kept.push_back(painter);
            if (kept.size() > kKeptPainters) {
                released.push_back(std::move(kept.front()));
                kept.pop_front();
            }
        }
    }
    return painter;
}

} // namespace

CImagePainter::~CImagePainter()
{
    m_painter.end();
    std::lock_guard<std::mutex> guard(g_paintersLock);
    auto found = Painters().find(m_image);
    if (found != Painters().end() && found->second.expired())
        Painters().erase(found);
}

CGdiDC::CGdiDC(bool memory, QImage* image, POINT origin, const QRegion* clip, HWND hwnd)
    : CGdiRecord(memory ? OBJ_MEMDC : OBJ_DC), m_memory(memory), m_hwnd(hwnd), m_target(image), m_origin(origin)
{
    if (clip)
        m_surfaceClip = *clip;
    else if (image)
        m_surfaceClip = QRegion(image->rect());
    SetPen(ZulDefaultPen());
    SetBrush(ZulDefaultBrush());
    SetFont(ZulDefaultFont());
    if (memory)
        SetBitmap(ZulDefaultBitmap());
}

CGdiDC::~CGdiDC()
{
    ReleasePainter();
    SetPen(nullptr);
    SetBrush(nullptr);
    SetFont(nullptr);
    if (m_state.bitmap && m_state.bitmap->m_selectedInto == this)
        m_state.bitmap->m_selectedInto = nullptr;
    if (m_state.bitmap)
        --m_state.bitmap->m_selections;
}

namespace {

template <class T>
void Swap(std::shared_ptr<T>& slot, std::shared_ptr<T> object)
{
    if (slot == object)
        return;
    if (object)
        ++object->m_selections;
    if (slot)
        --slot->m_selections;
    slot = std::move(object);
}

} // namespace

void CGdiDC::ResetState()
{
    m_saved.clear();
    SetPen(ZulDefaultPen());
    SetBrush(ZulDefaultBrush());
    SetFont(ZulDefaultFont());
    GdiDCState fresh;
    fresh.pen = std::move(m_state.pen);
    fresh.brush = std::move(m_state.brush);
    fresh.font = std::move(m_state.font);
    m_state = std::move(fresh);
    ClipChanged();
}

void CGdiDC::SetSurface(POINT origin, const QRegion& clip)
{
    m_origin = origin;
    m_surfaceClip = clip;
    ClipChanged();
}

void CGdiDC::SetPen(std::shared_ptr<CGdiPen> pen) { Swap(m_state.pen, std::move(pen)); }
void CGdiDC::SetBrush(std::shared_ptr<CGdiBrush> brush) { Swap(m_state.brush, std::move(brush)); }
void CGdiDC::SetFont(std::shared_ptr<CGdiFont> font) { Swap(m_state.font, std::move(font)); }

bool CGdiDC::SetBitmap(std::shared_ptr<CGdiBitmap> bitmap)
{
    if (!m_memory || !bitmap)
        return false;
    if (bitmap->m_selectedInto && bitmap->m_selectedInto != this && !bitmap->IsStock())
        return false;
    if (bitmap == m_state.bitmap)
        return true;
    ReleasePainter();
    if (m_state.bitmap && m_state.bitmap->m_selectedInto == this)
        m_state.bitmap->m_selectedInto = nullptr;
    if (!bitmap->IsStock())
        bitmap->m_selectedInto = this;
    Swap(m_state.bitmap, std::move(bitmap));
    m_target = &m_state.bitmap->m_image;
    m_surfaceClip = QRegion(m_target->rect());
    ClipChanged();
    return true;
}

void CGdiDC::RestoreState(GdiDCState state)
{
    std::shared_ptr<CGdiBitmap> bitmap = state.bitmap;
    SetPen(state.pen);
    SetBrush(state.brush);
    SetFont(state.font);
    std::shared_ptr<CGdiBitmap> current = m_state.bitmap;
    state.pen = m_state.pen;
    state.brush = m_state.brush;
    state.font = m_state.font;
    state.bitmap = current;
    m_state = std::move(state);
    if (bitmap && bitmap != current && (!bitmap->m_selectedInto || bitmap->m_selectedInto == this))
        SetBitmap(bitmap);
    ClipChanged();
}

double CGdiDC::ScaleX() const
{
    if (m_state.mapMode == 1 || m_state.windowExt.cx == 0)
        return 1.0;
    return static_cast<double>(m_state.viewportExt.cx) / m_state.windowExt.cx;
}

double CGdiDC::ScaleY() const
{
    if (m_state.mapMode == 1 || m_state.windowExt.cy == 0)
        return 1.0;
    return static_cast<double>(m_state.viewportExt.cy) / m_state.windowExt.cy;
}

QPoint CGdiDC::ToDevice(int x, int y) const
{
    if (m_state.mapMode == 1)
        return QPoint(x - m_state.windowOrg.x + m_state.viewportOrg.x, y - m_state.windowOrg.y + m_state.viewportOrg.y);
    return QPoint(static_cast<int>(std::lround((x - m_state.windowOrg.x) * ScaleX())) + m_state.viewportOrg.x,
        static_cast<int>(std::lround((y - m_state.windowOrg.y) * ScaleY())) + m_state.viewportOrg.y);
}

QPoint CGdiDC::ToLogical(int x, int y) const
{
    if (m_state.mapMode == 1)
        return QPoint(x - m_state.viewportOrg.x + m_state.windowOrg.x, y - m_state.viewportOrg.y + m_state.windowOrg.y);
    double sx = ScaleX();
    double sy = ScaleY();
    return QPoint(static_cast<int>(std::lround((x - m_state.viewportOrg.x) / (sx == 0 ? 1 : sx))) + m_state.windowOrg.x,
        static_cast<int>(std::lround((y - m_state.viewportOrg.y) / (sy == 0 ? 1 : sy))) + m_state.windowOrg.y);
}

QPoint CGdiDC::ToImage(int x, int y) const
{
    QPoint device = ToDevice(x, y);
    return QPoint(device.x() + m_origin.x, device.y() + m_origin.y);
}

QRect CGdiDC::ToImageRect(int left, int top, int right, int bottom) const
{
    QPoint a = ToImage(left, top);
    QPoint b = ToImage(right, bottom);
    int l = std::min(a.x(), b.x());
    int r = std::max(a.x(), b.x());
    int t = std::min(a.y(), b.y());
    int btm = std::max(a.y(), b.y());
    return QRect(l, t, r - l, btm - t);
}

void CGdiDC::TargetResized()
{
    ReleasePainter();
    if (m_target)
        m_surfaceClip = QRegion(m_target->rect());
    ClipChanged();
}

void CGdiDC::UpdateClip()
{
    if (m_clipBuilt == m_clipStamp)
        return;
    m_clip = m_surfaceClip;
    if (m_target)
        m_clip &= QRegion(m_target->rect());
    else
        m_clip = QRegion();
    if (m_state.clip)
        m_clip &= m_state.clip->translated(m_origin.x, m_origin.y);
    m_clipRects.assign(m_clip.begin(), m_clip.end());
    m_clipBuilt = m_clipStamp;
}

const QRegion& CGdiDC::Clip()
{
    UpdateClip();
    return m_clip;
}

const std::vector<QRect>& CGdiDC::ClipRects()
{
    UpdateClip();
    return m_clipRects;
}

QPainter* CGdiDC::Painter()
{
    if (!m_target || m_target->isNull())
        return nullptr;
    if (m_painter && m_painter->Stale(*m_target))
        m_painter.reset();
    if (!m_painter)
        m_painter = AcquirePainter(m_target, !m_memory && m_hwnd != nullptr);
    UpdateClip();
    QPainter* painter = &m_painter->m_painter;
    if (m_painter->m_owner != Handle() || m_painter->m_stamp != m_clipStamp) {
        // A window's next DC mostly clips as its last one did.
        if (m_painter->m_stamp == 0 || m_painter->m_clip != m_clip) {
            painter->setClipRegion(m_clip);
            m_painter->m_clip = m_clip;
        }
        m_painter->m_owner = Handle();
        m_painter->m_stamp = m_clipStamp;
    }
    return painter;
}

void CGdiDC::SetPainterFont(const QFont& font)
{
    if (!m_painter)
        return;
    HGDIOBJ handle = m_state.font->Handle();
    if (m_painter->m_font == handle && m_painter->m_fontPixels == font.pixelSize())
        return;
    m_painter->m_painter.setFont(font);
    m_painter->m_font = handle;
    m_painter->m_fontPixels = font.pixelSize();
}

void CGdiDC::NarrowPainterClip(const QRect& rect)
{
    if (!m_painter)
        return;
    m_painter->m_painter.setClipRect(rect, Qt::IntersectClip);
    m_narrowed = m_narrowed ? *m_narrowed & rect : rect;
}

void CGdiDC::RestorePainterClip()
{
    m_narrowed.reset();
    if (m_painter)
        m_painter->m_stamp = 0;
}

bool CGdiDC::DirectPixels(CDirectPixels* pixels)
{
    if (!m_painter || !m_target || m_target->devicePixelRatio() != 1.0)
        return false;
    const QImage::Format format = m_target->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
        && format != QImage::Format_ARGB32_Premultiplied)
        return false;
    const QPainter& painter = m_painter->m_painter;
    if (painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() != 1.0
        || !painter.worldTransform().isIdentity())
        return false;
    UpdateClip();
    // The painter writes these same pixels: a kept one through its own image
    // over them, any other into the target it was begun on.
    pixels->bits = reinterpret_cast<quint32*>(const_cast<uchar*>(m_target->constBits()));
    pixels->stride = m_target->bytesPerLine() / 4;
    pixels->clip = &m_clipRects;
    pixels->limit = m_narrowed ? *m_narrowed & m_target->rect() : m_target->rect();
    return true;
}

void CGdiDC::FillSolid(const QRect& rect, QRgb rgb)
{
    CDirectPixels pixels;
    if (DirectPixels(&pixels))
        pixels.FillRect(rect, rgb);
    else if (m_painter)
        m_painter->m_painter.fillRect(rect, QColor::fromRgb(rgb));
}

void CGdiDC::ReleasePainter()
{
    m_painter.reset();
}

COLORREF CGdiDC::PenColor() const
{
    if (m_state.pen && m_state.pen->IsStock() && m_state.pen->Handle() == GetStockObject(DC_PEN))
        return m_state.dcPenColor;
    return m_state.pen ? m_state.pen->m_color : 0;
}

COLORREF CGdiDC::BrushColor() const
{
    if (m_state.brush && m_state.brush->IsStock() && m_state.brush->Handle() == GetStockObject(DC_BRUSH))
        return m_state.dcBrushColor;
    return m_state.brush ? m_state.brush->m_color : 0;
}

QRgb CGdiDC::Rgb(COLORREF color) const
{
    if (!IsMonochrome())
        return ZulQRgb(color);
    int luma = (GetRValue(color) * 30 + GetGValue(color) * 59 + GetBValue(color) * 11) / 100;
    return luma >= 128 ? 0xFFFFFFFFu : 0xFF000000u;
}

namespace {

// Eight rows of eight bits, a set bit drawn in the hatch colour.
const unsigned char kHatches[6][8] = {
    {0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00},
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},
    {0x08, 0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08},
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},
};

} // namespace

bool CGdiDC::MakeBrush(const CGdiBrush* brush, QBrush* qbrush)
{
    if (!brush)
        brush = m_state.brush.get();
    if (!brush || brush->m_style == BS_NULL)
        return false;
    QPoint origin(m_origin.x + m_state.brushOrg.x, m_origin.y + m_state.brushOrg.y);
    if (brush->m_style == BS_HATCHED) {
        QImage tile(8, 8, QImage::Format_ARGB32_Premultiplied);
        QRgb ink = Rgb(brush->Handle() == GetStockObject(DC_BRUSH) ? m_state.dcBrushColor : brush->m_color);
        QRgb paper = m_state.bkMode == 2 ? Rgb(m_state.bkColor) : 0;
        int hatch = std::clamp(brush->m_hatch, 0, 5);
        for (int y = 0; y < 8; ++y) {
            auto* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
            for (int x = 0; x < 8; ++x)
                line[x] = (kHatches[hatch][y] & (0x80 >> x)) ? ink : paper;
        }
        *qbrush = QBrush(tile);
        qbrush->setTransform(QTransform::fromTranslate(origin.x(), origin.y()));
        return true;
    }
    if (brush->m_style == BS_PATTERN && !brush->m_pattern.isNull()) {
        if (brush->m_monoPattern) {
            QImage tile = brush->m_pattern.copy();
            QRgb ink = Rgb(m_state.textColor);
            QRgb paper = Rgb(m_state.bkColor);
            for (int y = 0; y < tile.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
                for (int x = 0; x < tile.width(); ++x)
                    line[x] = (line[x] & 0xFFFFFF) ? paper : ink;
            }
            *qbrush = QBrush(tile);
        } else {
            *qbrush = QBrush(brush->m_pattern);
        }
        qbrush->setTransform(QTransform::fromTranslate(origin.x(), origin.y()));
        return true;
    }
    QRgb rgb = 0;
    SolidColor(*brush, &rgb);
    *qbrush = QBrush(QColor::fromRgb(rgb));
    return true;
}

bool CGdiDC::SolidColor(const CGdiBrush& brush, QRgb* rgb) const
{
    bool patterned = brush.m_style == BS_HATCHED || (brush.m_style == BS_PATTERN && !brush.m_pattern.isNull());
    if (brush.m_style == BS_NULL || patterned)
        return false;
    *rgb = Rgb(brush.IsStock() && brush.Handle() == GetStockObject(DC_BRUSH) ? m_state.dcBrushColor : brush.m_color);
    return true;
}

std::shared_ptr<CGdiDC> ZulFindDC(HDC hdc)
{
    std::shared_ptr<CGdiRecord> object = ZulFindGdiObject(hdc);
    if (!object || (object->Type() != OBJ_DC && object->Type() != OBJ_MEMDC))
        return nullptr;
    return std::static_pointer_cast<CGdiDC>(std::move(object));
}
