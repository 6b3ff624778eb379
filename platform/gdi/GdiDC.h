// A device context: its state, its target image and the painter that draws
// into it. Used by one thread at a time, as Win32 DCs are. Internal.
#pragma once

#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiBrush.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/GdiRecord.h"
#include "platform/gdi/GdiPen.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <memory>
#include <optional>
#include <vector>

class CImagePainter;
struct CDirectPixels;

struct GdiDCState {
    std::shared_ptr<CGdiPen> pen;
    std::shared_ptr<CGdiBrush> brush;
    std::shared_ptr<CGdiFont> font;
    std::shared_ptr<CGdiBitmap> bitmap;
    COLORREF bkColor = 0xFFFFFF;
    int bkMode = 2;
    COLORREF textColor = 0;
    UINT textAlign = 0;
    int rop2 = 13;
    int polyFillMode = 1;
    int stretchMode = 1;
    int charExtra = 0;
    int mapMode = 1;
    POINT viewportOrg{0, 0};
    SIZE viewportExt{1, 1};
    POINT windowOrg{0, 0};
    SIZE windowExt{1, 1};
    POINT brushOrg{0, 0};
    POINT position{0, 0};
    COLORREF dcBrushColor = 0xFFFFFF;
    COLORREF dcPenColor = 0;
    // The DC's own clip region in device coordinates, when it has one.
    std::optional<QRegion> clip;
};

class CGdiDC : public CGdiRecord {
public:
    // A memory DC (no image until a bitmap is selected), or one over IMAGE.
    CGdiDC(bool memory, QImage* image, POINT origin, const QRegion* clip, HWND hwnd);
    ~CGdiDC() override;

    bool IsMemory() const { return m_memory; }
    HWND Window() const { return m_hwnd; }
    QImage* Target() const { return m_target; }
    POINT Origin() const { return m_origin; }

    GdiDCState& State() { return m_state; }
    std::vector<GdiDCState>& Saved() { return m_saved; }

    // Objects enter the state through these, so that selection counts stay right.
    void SetPen(std::shared_ptr<CGdiPen> pen);
    void SetBrush(std::shared_ptr<CGdiBrush> brush);
    void SetFont(std::shared_ptr<CGdiFont> font);
    bool SetBitmap(std::shared_ptr<CGdiBitmap> bitmap);
    void RestoreState(GdiDCState state);
    // The state of a new DC: default objects and values, nothing saved.
    void ResetState();
    // Another place on the same image: at ORIGIN, clipped to CLIP.
    void SetSurface(POINT origin, const QRegion& clip);

    // Logical to image coordinates (device coordinates plus the surface origin).
    QPoint ToImage(int x, int y) const;
    QPoint ToDevice(int x, int y) const;
    QPoint ToLogical(int x, int y) const;
    // Normalised, right and bottom outside.
    QRect ToImageRect(int left, int top, int right, int bottom) const;
    QRect ToImageRect(const RECT& rect) const { return ToImageRect(rect.left, rect.top, rect.right, rect.bottom); }
    double ScaleX() const;
    double ScaleY() const;
    bool IsScaled() const { return m_state.mapMode != 1; }

    // What may be drawn, in image coordinates.
    const QRegion& Clip();
    const std::vector<QRect>& ClipRects();
    void ClipChanged() { ++m_clipStamp; }
    // The target image was replaced by one of another size (a printer's next page).
    void TargetResized();
    const QRegion& SurfaceClip() const { return m_surfaceClip; }

    // The painter over the target, clipped and with copy composition; NULL without a target.
    QPainter* Painter();
    // Ends the painter, before the image is handed elsewhere.
    void ReleasePainter();
    // Gives the painter FONT (the selected font at the DC's scale) unless it has it.
    void SetPainterFont(const QFont& font);
    // Narrows the painter's clip to RECT (image coordinates) for one call, which
    // ends with RestorePainterClip.
    void NarrowPainterClip(const QRect& rect);
    // After a call narrowed the painter's clip for itself: the next Painter() resets it.
    void RestorePainterClip();
    // The target's pixels, for a call whose painter (from Painter()) would only
    // write solid ink: 32-bit pixels, no transform and drawing over. False
    // when the painter must draw.
    bool DirectPixels(CDirectPixels* pixels);
    // RECT (image coordinates) filled with RGB, within the painter's clip; after Painter().
    void FillSolid(const QRect& rect, QRgb rgb);

    // The pen, brush, colours as drawn now (DC_PEN / DC_BRUSH resolved).
    COLORREF PenColor() const;
    COLORREF BrushColor() const;
    // COLOR as the target holds it: black or white in a monochrome bitmap.
    QRgb Rgb(COLORREF color) const;
    bool IsMonochrome() const { return m_state.bitmap && m_state.bitmap->m_bitsPerPixel == 1; }
    // Makes QBRUSH the fill of the selected brush (or BRUSH); false for a null brush.
    bool MakeBrush(const CGdiBrush* brush, QBrush* qbrush);
    // The one colour BRUSH fills with, as the target holds it; false for a brush of patterns or none.
    bool SolidColor(const CGdiBrush& brush, QRgb* rgb) const;

private:
    void UpdateClip();

    bool m_memory;
    HWND m_hwnd;
    QImage* m_target;
    POINT m_origin;
    QRegion m_surfaceClip;
    GdiDCState m_state;
    std::vector<GdiDCState> m_saved;
    std::shared_ptr<CImagePainter> m_painter;
    unsigned m_clipStamp = 1;
    unsigned m_clipBuilt = 0;
    QRegion m_clip;
    std::vector<QRect> m_clipRects;
    std::optional<QRect> m_narrowed;
};

std::shared_ptr<CGdiDC> ZulFindDC(HDC hdc);
// Colour conversions between COLORREF (0x00BBGGRR) and Qt's 0xAARRGGBB.
inline QRgb ZulQRgb(COLORREF color)
{
    return 0xFF000000u | ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}
inline COLORREF ZulColorRef(QRgb rgb)
{
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}
// The stock objects a new DC starts with.
std::shared_ptr<CGdiPen> ZulDefaultPen();
std::shared_ptr<CGdiBrush> ZulDefaultBrush();
std::shared_ptr<CGdiFont> ZulDefaultFont();
std::shared_ptr<CGdiBitmap> ZulDefaultBitmap();
