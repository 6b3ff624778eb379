/*
 * Keeps image lists and icons as records in the GDI handle table, their pictures held as
 * premultiplied ARGB. Bitmaps come in through MakeArgb, which turns a mask, a key colour or the
 * fourth byte into alpha, and AddStrip cuts the result into cells; drawing leaves through
 * DrawArgb, onto the DC's painter. No mask is kept with a picture: where one is wanted it is
 * worked out from alpha, white where alpha is 0 and black elsewhere. Code that changes a list's
 * images or cell size must set m_stripStale, because ImageList_GetImageInfo hands out cached
 * bitmaps and relies on that flag to rebuild them.
 */
#include "platform/gdi/ImageList.h"

#include "platform/gdi/Bitmaps.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SharedIcons.h"
#include "platform/gdi/SysColors.h"
#include "platform/kernel/Error.h"

#include <cstring>
#include <vector>

// Image lists and icons live in the handle table beside the GDI objects, under
// kinds of their own that GetObjectType does not report.
#define ZUL_OBJ_IMAGELIST 0x100
#define ZUL_OBJ_ICON 0x101

namespace {

// One image list. Each entry of m_images is a picture of m_cx by m_cy pixels, and an image's index
// is its place in the vector, so removing one moves the later ones down.
class CImageListObject : public CGdiRecord {
public:
    CImageListObject() : CGdiRecord(ZUL_OBJ_IMAGELIST) {}
    int m_cx = 16;
    int m_cy = 16;
    UINT m_flags = 0;
    // CLR_NONE means images are drawn with no background behind them.
    COLORREF m_bkColor = CLR_NONE;
    // Premultiplied ARGB, transparent where the mask said so.
    std::vector<QImage> m_images;
    // ImageList_GetImageInfo's bitmaps, made again when the images changed.
    HBITMAP m_strip = nullptr;
    HBITMAP m_stripMask = nullptr;
    // True from the start, so the first request builds the strip. Setting it does not delete the
    // old bitmaps; DropStrip does that at the next rebuild or when the list is destroyed.
    bool m_stripStale = true;
};

// An icon or cursor: one picture with its transparency already in the alpha, and the hotspot in
// pixels from its top left corner.
class CIconObject : public CGdiRecord {
public:
    CIconObject() : CGdiRecord(ZUL_OBJ_ICON) {}
    QImage m_image;
    BOOL m_isIcon = TRUE;
    DWORD m_xHotspot = 0;
    DWORD m_yHotspot = 0;
};

// Callers hold the returned shared_ptr while they work, so the list outlives the removal of its
// handle. A handle of another kind is refused like an unknown one.
std::shared_ptr<CImageListObject> FindList(HIMAGELIST himl)
{
    auto list = ZulFindGdiObjectOf<CImageListObject>(reinterpret_cast<HGDIOBJ>(himl), ZUL_OBJ_IMAGELIST);
    if (!list)
        SetLastError(ERROR_INVALID_HANDLE);
    return list;
}

// The image shared with ICON's until one is drawn into.
std::shared_ptr<CIconObject> CopyOf(const CIconObject& icon)
{
    auto copy = std::make_shared<CIconObject>();
    copy->m_image = icon.m_image;
    copy->m_isIcon = icon.m_isIcon;
    copy->m_xHotspot = icon.m_xHotspot;
    copy->m_yHotspot = icon.m_yHotspot;
    return copy;
}

std::shared_ptr<CIconObject> FindIcon(HICON icon)
{
    auto found = ZulFindGdiObjectOf<CIconObject>(reinterpret_cast<HGDIOBJ>(icon), ZUL_OBJ_ICON);
    if (!found)
        SetLastError(ERROR_INVALID_HANDLE);
    return found;
}

// Alpha means something only when it varies or is partial: our drawing leaves it
// opaque and Windows code that writes bits directly leaves it zero.
bool HasAlpha(const QImage& image)
{
    // One partial value settles it at once; otherwise both 0 and 255 must turn up. An image whose
    // fourth bytes are all 0 or all 255 therefore has no alpha, and MakeArgb makes it opaque
    // instead of wholly invisible.
    bool clear = false;
    bool opaque = false;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            int alpha = qAlpha(line[x]);
            if (alpha != 0 && alpha != 255)
                return true;
            clear = clear || alpha == 0;
            opaque = opaque || alpha == 255;
        }
    }
    return clear && opaque;
}

// Colour bits with their fourth byte as premultiplied alpha when any is set,
// else opaque; MASK's white pixels (or KEY-coloured ones) become transparent.
QImage MakeArgb(const QImage& color, const QImage* mask, COLORREF key, bool useKey)
{
    // An image already in RGB32 comes back with its bits untouched, fourth byte included, which is
    // what lets HasAlpha look at that byte.
    QImage raw = color.convertToFormat(QImage::Format_RGB32);
    // A mask or key takes precedence: with either one the fourth byte is ignored and the pixels
    // that stay are made opaque.
    bool alpha = !mask && !useKey && HasAlpha(raw);
    QImage out(raw.size(), QImage::Format_ARGB32_Premultiplied);
    // The fourth byte is left out of the comparison on both sides, so whatever a bitmap holds
    // there cannot spoil a match.
    QRgb keyRgb = ZulQRgb(key) & 0xFFFFFF;
    for (int y = 0; y < raw.height(); ++y) {
        auto* from = reinterpret_cast<const QRgb*>(raw.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < raw.width(); ++x) {
            QRgb pixel = from[x];
            bool clear = false;
            // Pixels beyond a mask smaller than the picture stay opaque.
            if (mask && x < mask->width() && y < mask->height())
                clear = (mask->pixel(x, y) & 0xFFFFFF) != 0;
            if (useKey)
                clear = (pixel & 0xFFFFFF) == keyRgb;
            if (clear)
                to[x] = 0;
            else
                to[x] = alpha ? pixel : (pixel | 0xFF000000u);
        }
    }
    return out;
}

std::shared_ptr<CGdiBitmap> FindBitmap(HBITMAP hbitmap)
{
    return ZulFindGdiObjectOf<CGdiBitmap>(hbitmap, OBJ_BITMAP);
}

// Cuts STRIP into cells from left to right, appends them and returns the index of the first. STRIP
// must be 32 bits per pixel, since rows are copied as 4 bytes a pixel.
int AddStrip(CImageListObject& list, const QImage& strip)
{
    int first = static_cast<int>(list.m_images.size());
    // Whole cells only, but at least one: with 16-pixel cells a strip 50 wide gives 3 and drops
    // the last 2 columns, and one 10 wide gives 1 with 6 clear columns.
    int count = std::max(1, strip.width() / list.m_cx);
    for (int i = 0; i < count; ++i) {
        QImage cell(list.m_cx, list.m_cy, QImage::Format_ARGB32_Premultiplied);
        cell.fill(0);
        QImage part = strip.copy(i * list.m_cx, 0, list.m_cx, list.m_cy);
        for (int y = 0; y < list.m_cy && y < part.height(); ++y)
            std::memcpy(cell.scanLine(y), part.constScanLine(y), static_cast<size_t>(std::min(list.m_cx, part.width())) * 4);
        list.m_images.push_back(cell);
    }
    list.m_stripStale = true;
    return first;
}

// Draws premultiplied IMAGE at logical (x, y) of the DC, scaled to W x H.
BOOL DrawArgb(HDC hdc, const QImage& image, int x, int y, int w, int h)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // A DC that has no painter counts as success with nothing drawn; only an unknown DC is an
    // error.
    QPainter* painter = dc->Painter();
    if (!painter)
        return TRUE;
    // Both corners go through the DC's mapping, and drawImage then stretches the picture to
    // whatever rectangle results.
    QRect target = dc->ToImageRect(x, y, x + w, y + h);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->drawImage(target, image);
    return TRUE;
}

// Mixes PERCENT of the colour WITH into the visible pixels and leaves their alpha alone, so the
// picture keeps its outline.
QImage Blend(const QImage& image, COLORREF with, int percent)
{
    QImage out = image.copy();
    QRgb tint = ZulQRgb(with);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            int a = qAlpha(line[x]);
            if (a == 0)
                continue;
            // The ink is scaled by alpha first because the channels are premultiplied; otherwise a
            // channel could exceed its alpha. With alpha 128, channel 60, ink 200 and 50 percent,
            // the ink becomes 100 and the result is (60 * 50 + 100 * 50) / 100 = 80.
            auto mix = [&](int channel, int ink) { return (channel * (100 - percent) + ink * a / 255 * percent) / 100; };
            line[x] = qRgba(mix(qRed(line[x]), qRed(tint)), mix(qGreen(line[x]), qGreen(tint)),
                mix(qBlue(line[x]), qBlue(tint)), a);
        }
    }
    return out;
}

// Deletes the cached bitmaps, so handles that ImageList_GetImageInfo gave out earlier die here.
// The fields are cleared to keep a second call from deleting them again.
void DropStrip(CImageListObject& list)
{
    if (list.m_strip != nullptr)
        DeleteObject(list.m_strip);
    if (list.m_stripMask != nullptr)
        DeleteObject(list.m_stripMask);
    list.m_strip = nullptr;
    list.m_stripMask = nullptr;
    list.m_stripStale = true;
}

// The images side by side in a colour bitmap (black where transparent, as
// Windows keeps masked lists) and, for masked lists, their mask.
void MakeStrip(CImageListObject& list)
{
    DropStrip(list);
    int count = static_cast<int>(list.m_images.size());
    int w = list.m_cx * count;
    int h = list.m_cy;
    // Three images of 16 by 16 make a bitmap 48 by 16, image i starting at column i * 16.
    list.m_strip = CreateBitmap(w, h, 1, 32, nullptr);
    auto color = FindBitmap(list.m_strip);
    std::shared_ptr<CGdiBitmap> mask;
    if (list.m_flags & ILC_MASK) {
        list.m_stripMask = CreateBitmap(w, h, 1, 1, nullptr);
        mask = FindBitmap(list.m_stripMask);
    }
    for (int i = 0; i < count; ++i) {
        const QImage& image = list.m_images[static_cast<size_t>(i)];
        for (int y = 0; y < h && y < image.height(); ++y) {
            auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            auto* to = reinterpret_cast<QRgb*>(color->m_image.scanLine(y)) + i * list.m_cx;
            // The mask is written as 32-bit pixels although its bitmap was asked for with one bit,
            // so this depends on how CGdiBitmap stores its image.
            auto* bits = mask ? reinterpret_cast<QRgb*>(mask->m_image.scanLine(y)) + i * list.m_cx : nullptr;
            for (int x = 0; x < list.m_cx && x < image.width(); ++x) {
                to[x] = from[x];
                if (bits)
                    bits[x] = qAlpha(from[x]) ? 0xFF000000u : 0xFFFFFFFFu;
            }
        }
    }
    list.m_stripStale = false;
}

} // namespace

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow)
{
    // The upper limit keeps cell sizes, and the memory taken by each image, within reason.
    if (cx <= 0 || cy <= 0 || cx > 4096 || cy > 4096) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto list = std::make_shared<CImageListObject>();
    list->m_cx = cx;
    list->m_cy = cy;
    list->m_flags = flags;
    // Only room is set aside; the list still starts with no images, and a negative INITIAL counts
    // as 0. GROW has no part in this, as the vector grows by itself.
    list->m_images.reserve(static_cast<size_t>(std::max(0, initial)));
    return reinterpret_cast<HIMAGELIST>(ZulAddGdiObject(list));
}

BOOL ImageList_Destroy(HIMAGELIST himl)
{
    auto list = FindList(himl);
    if (!list)
        return FALSE;
    // The strip bitmaps have handles of their own, which removing the list's handle would leave
    // behind.
    DropStrip(*list);
    return ZulRemoveGdiObject(reinterpret_cast<HGDIOBJ>(himl)) ? TRUE : FALSE;
}

int ImageList_GetImageCount(HIMAGELIST himl)
{
    auto list = FindList(himl);
    return list ? static_cast<int>(list->m_images.size()) : 0;
}

// Shrinking drops images from the end; growing appends fully transparent ones, to be filled later
// with ImageList_Replace or ImageList_ReplaceIcon.
BOOL ImageList_SetImageCount(HIMAGELIST himl, UINT count)
{
    auto list = FindList(himl);
    if (!list)
        return FALSE;
    QImage blank(list->m_cx, list->m_cy, QImage::Format_ARGB32_Premultiplied);
    blank.fill(0);
    list->m_images.resize(count, blank);
    list->m_stripStale = true;
    return TRUE;
}

int ImageList_Add(HIMAGELIST himl, HBITMAP image, HBITMAP mask)
{
    auto list = FindList(himl);
    auto color = FindBitmap(image);
    if (!list || !color)
        return -1;
    // MASK counts only in a list made with ILC_MASK. Without a usable mask MakeArgb falls back on
    // the bitmap's own alpha, or on opaque pixels.
    auto maskBitmap = (list->m_flags & ILC_MASK) ? FindBitmap(mask) : nullptr;
    return AddStrip(*list, MakeArgb(color->m_image, maskBitmap ? &maskBitmap->m_image : nullptr, 0, false));
}

int ImageList_AddMasked(HIMAGELIST himl, HBITMAP image, COLORREF mask)
{
    auto list = FindList(himl);
    auto color = FindBitmap(image);
    if (!list || !color)
        return -1;
    // In a list without ILC_MASK the key colour is not applied, and pixels of that colour stay
    // visible.
    return AddStrip(*list, MakeArgb(color->m_image, nullptr, mask, (list->m_flags & ILC_MASK) != 0));
}

int ImageList_ReplaceIcon(HIMAGELIST himl, int index, HICON icon)
{
    auto list = FindList(himl);
    auto found = FindIcon(icon);
    // The size is cast to int so that -1 is compared as a negative number; compared unsigned, it
    // would look like a huge index and appending would fail.
    if (!list || !found || index < -1 || index >= static_cast<int>(list->m_images.size()))
        return -1;
    // The icon is stretched to the cell without keeping its proportions, then put back into the
    // format that the other functions read row by row.
    QImage cell = found->m_image.scaled(list->m_cx, list->m_cy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    list->m_stripStale = true;
    if (index == -1) {
        list->m_images.push_back(cell);
        return static_cast<int>(list->m_images.size()) - 1;
    }
    list->m_images[static_cast<size_t>(index)] = cell;
    return index;
}

int ImageList_AddIcon(HIMAGELIST himl, HICON icon)
{
    return ImageList_ReplaceIcon(himl, -1, icon);
}

BOOL ImageList_Replace(HIMAGELIST himl, int index, HBITMAP image, HBITMAP mask)
{
    auto list = FindList(himl);
    auto color = FindBitmap(image);
    if (!list || !color || index < 0 || index >= static_cast<int>(list->m_images.size()))
        return FALSE;
    auto maskBitmap = (list->m_flags & ILC_MASK) ? FindBitmap(mask) : nullptr;
    // A scratch list of the same cell size lets AddStrip do the cutting and padding. Only the
    // first cell is taken, so the rest of a wider bitmap is ignored.
    CImageListObject scratch;
    scratch.m_cx = list->m_cx;
    scratch.m_cy = list->m_cy;
    AddStrip(scratch, MakeArgb(color->m_image, maskBitmap ? &maskBitmap->m_image : nullptr, 0, false));
    list->m_images[static_cast<size_t>(index)] = scratch.m_images.front();
    list->m_stripStale = true;
    return TRUE;
}

BOOL ImageList_Remove(HIMAGELIST himl, int index)
{
    auto list = FindList(himl);
    if (!list)
        return FALSE;
    // Tested before the range check, which would turn -1 away.
    if (index == -1) {
        list->m_images.clear();
        list->m_stripStale = true;
        return TRUE;
    }
    if (index < 0 || index >= static_cast<int>(list->m_images.size()))
        return FALSE;
    // Later images move down by one, so indices that callers have kept for them no longer fit.
    list->m_images.erase(list->m_images.begin() + index);
    list->m_stripStale = true;
    return TRUE;
}

BOOL ImageList_RemoveAll(HIMAGELIST himl)
{
    return ImageList_Remove(himl, -1);
}

// Works on a copy of the image: the mask view ends early, otherwise the tint comes first and the
// background second, so that the background is not tinted.
BOOL ImageList_DrawEx(HIMAGELIST himl, int index, HDC hdc, int x, int y, int dx, int dy, COLORREF bk,
    COLORREF fg, UINT style)
{
    auto list = FindList(himl);
    if (!list || index < 0 || index >= static_cast<int>(list->m_images.size()))
        return FALSE;
    int w = dx > 0 ? dx : list->m_cx;
    int h = dy > 0 ? dy : list->m_cy;
    // DX and DY crop and do not scale. A size larger than the cell adds transparent pixels at the
    // right and bottom, and 0 or less means the cell's own size.
    QImage image = list->m_images[static_cast<size_t>(index)].copy(0, 0, w, h);
    // Both colours are opaque, so the mask covers its whole rectangle; background and blending
    // play no part.
    if (style & ILD_MASK) {
        for (int row = 0; row < image.height(); ++row) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
            for (int col = 0; col < image.width(); ++col)
                line[col] = qAlpha(line[col]) ? 0xFF000000u : 0xFFFFFFFFu;
        }
        return DrawArgb(hdc, image, x, y, w, h);
    }
    if (style & (ILD_BLEND25 | ILD_BLEND50)) {
        COLORREF tint = (fg == CLR_DEFAULT || fg == CLR_NONE) ? GetSysColor(COLOR_HIGHLIGHT) : fg;
        // When both blend bits are set, 50 percent wins.
        image = Blend(image, tint, (style & ILD_BLEND50) ? 50 : 25);
    }
    // CLR_DEFAULT takes the list's colour. If the outcome is CLR_NONE, or ILD_TRANSPARENT is
    // given, the image is drawn straight over the DC.
    COLORREF background = bk == CLR_DEFAULT ? list->m_bkColor : bk;
    if (!(style & ILD_TRANSPARENT) && background != CLR_NONE) {
        QImage under(image.size(), QImage::Format_ARGB32_Premultiplied);
        under.fill(ZulQRgb(background));
        QPainter painter(&under);
        painter.drawImage(0, 0, image);
        // Ended before UNDER is assigned, so that no painter is active on an image about to be
        // shared.
        painter.end();
        image = under;
    }
    return DrawArgb(hdc, image, x, y, w, h);
}

BOOL ImageList_Draw(HIMAGELIST himl, int index, HDC hdc, int x, int y, UINT style)
{
    // Zero sizes and default colours: the full cell, the list's own background and the highlight
    // colour for blending.
    return ImageList_DrawEx(himl, index, hdc, x, y, 0, 0, CLR_DEFAULT, CLR_DEFAULT, style);
}

BOOL ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy)
{
    auto list = FindList(himl);
    if (!list || !cx || !cy)
        return FALSE;
    *cx = list->m_cx;
    *cy = list->m_cy;
    return TRUE;
}

BOOL ImageList_SetIconSize(HIMAGELIST himl, int cx, int cy)
{
    auto list = FindList(himl);
    if (!list || cx <= 0 || cy <= 0)
        return FALSE;
    // As Win32 does, a new size drops every image.
    list->m_cx = cx;
    list->m_cy = cy;
    // The other functions take every stored image to have the list's cell size, so images of the
    // old size cannot stay.
    list->m_images.clear();
    list->m_stripStale = true;
    return TRUE;
}

COLORREF ImageList_SetBkColor(HIMAGELIST himl, COLORREF bk)
{
    auto list = FindList(himl);
    if (!list)
        return CLR_NONE;
    COLORREF previous = list->m_bkColor;
    // The strip need not be rebuilt, because MakeStrip does not use the background colour.
    list->m_bkColor = bk;
    return previous;
}

COLORREF ImageList_GetBkColor(HIMAGELIST himl)
{
    auto list = FindList(himl);
    return list ? list->m_bkColor : CLR_NONE;
}

HICON ImageList_GetIcon(HIMAGELIST himl, int index, UINT flags)
{
    auto list = FindList(himl);
    if (!list || index < 0 || index >= static_cast<int>(list->m_images.size()))
        return nullptr;
    auto icon = std::make_shared<CIconObject>();
    // QImage shares its pixels until one side writes, so later changes to the list do not reach
    // the icon. Its hotspot stays at 0, 0.
    icon->m_image = list->m_images[static_cast<size_t>(index)];
    return reinterpret_cast<HICON>(ZulAddGdiObject(icon));
}

BOOL ImageList_GetImageInfo(HIMAGELIST himl, int index, IMAGEINFO* info)
{
    auto list = FindList(himl);
    if (!list || !info || index < 0 || index >= static_cast<int>(list->m_images.size())) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Built only on demand, so a run of additions costs one rebuild at the next request. The index
    // check above guarantees at least one image, and so a strip that is not empty.
    if (list->m_stripStale || list->m_strip == nullptr)
        MakeStrip(*list);
    *info = {};
    info->hbmImage = list->m_strip;
    info->hbmMask = list->m_stripMask;
    // The right edge is exclusive: index 2 in a list of 16 by 16 images gives 32, 0, 48, 16.
    info->rcImage = {index * list->m_cx, 0, (index + 1) * list->m_cx, list->m_cy};
    return TRUE;
}

// Needs both bitmaps. Their pixels are copied into a new picture, so the caller still owns them
// and may delete them afterwards.
HICON CreateIconIndirect(PICONINFO info)
{
    if (!info) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto color = FindBitmap(info->hbmColor);
    auto mask = FindBitmap(info->hbmMask);
    if (!color || !mask) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto icon = std::make_shared<CIconObject>();
    bool alpha = HasAlpha(color->m_image.convertToFormat(QImage::Format_RGB32));
    // Real alpha in the colour bitmap beats the mask, which would reduce soft edges to on or off.
    icon->m_image = MakeArgb(color->m_image, alpha ? nullptr : &mask->m_image, 0, false);
    icon->m_isIcon = info->fIcon;
    // An icon's hotspot is its centre whatever INFO says, 16 for a width of 32; only a cursor
    // keeps the one given.
    icon->m_xHotspot = info->fIcon ? static_cast<DWORD>(icon->m_image.width() / 2) : info->xHotspot;
    icon->m_yHotspot = info->fIcon ? static_cast<DWORD>(icon->m_image.height() / 2) : info->yHotspot;
    return reinterpret_cast<HICON>(ZulAddGdiObject(icon));
}

// Splits the picture into a new colour bitmap and a new mask. The icon does not keep them, so the
// caller must delete both.
BOOL GetIconInfo(HICON hicon, PICONINFO info)
{
    auto icon = FindIcon(hicon);
    if (!icon || !info)
        return FALSE;
    const QImage& image = icon->m_image;
    int w = image.width();
    int h = image.height();
    HBITMAP color = CreateBitmap(w, h, 1, 32, nullptr);
    HBITMAP mask = CreateBitmap(w, h, 1, 1, nullptr);
    auto colorBitmap = FindBitmap(color);
    auto maskBitmap = FindBitmap(mask);
    for (int y = 0; y < h; ++y) {
        auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(colorBitmap->m_image.scanLine(y));
        auto* bits = reinterpret_cast<QRgb*>(maskBitmap->m_image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            to[x] = from[x];
            bits[x] = qAlpha(from[x]) ? 0xFF000000u : 0xFFFFFFFFu;
        }
    }
    info->fIcon = icon->m_isIcon;
    info->xHotspot = icon->m_xHotspot;
    info->yHotspot = icon->m_yHotspot;
    info->hbmColor = color;
    info->hbmMask = mask;
    return TRUE;
}

HICON CopyIcon(HICON hicon)
{
    auto icon = FindIcon(hicon);
    if (!icon)
        return nullptr;
    auto copy = CopyOf(*icon);
    // Gives the copy pixels of its own at once, where CopyOf would share them.
    copy->m_image = icon->m_image.copy();
    return reinterpret_cast<HICON>(ZulAddGdiObject(copy));
}

BOOL DestroyIcon(HICON icon)
{
    auto found = FindIcon(icon);
    if (!found)
        return FALSE;
    // A shared icon reports success but stays in the table, since others may still be using its
    // handle.
    if (found->IsStock())
        return TRUE;
    return ZulRemoveGdiObject(reinterpret_cast<HGDIOBJ>(icon)) ? TRUE : FALSE;
}

// Swaps an icon for a shared one with the same picture. The old handle is removed, so the caller
// must go on with the returned one.
HICON ZulShareIcon(HICON icon)
{
    auto found = FindIcon(icon);
    if (!found)
        return nullptr;
    ZulRemoveGdiObject(reinterpret_cast<HGDIOBJ>(icon));
    return reinterpret_cast<HICON>(ZulAddGdiObject(CopyOf(*found), true));
}

// The way to really remove a shared icon, which DestroyIcon leaves alone; it refuses icons that
// are not shared.
BOOL ZulEndSharedIcon(HICON icon)
{
    auto found = FindIcon(icon);
    if (!found || !found->IsStock())
        return FALSE;
    return ZulRemoveGdiObject(reinterpret_cast<HGDIOBJ>(icon)) ? TRUE : FALSE;
}

BOOL DrawIconEx(HDC hdc, int x, int y, HICON hicon, int cx, int cy, UINT step, HBRUSH flicker, UINT flags)
{
    auto icon = FindIcon(hicon);
    if (!icon)
        return FALSE;
    // Unlike ImageList_DrawEx, a given size stretches the picture; 0 or less keeps its own width
    // or height.
    int w = cx > 0 ? cx : icon->m_image.width();
    int h = cy > 0 ? cy : icon->m_image.height();
    QImage image = icon->m_image;
    // Only the mask bit set means the mask alone is drawn; every other combination draws the
    // picture with its alpha.
    if ((flags & DI_NORMAL) == DI_MASK) {
        // A deep copy, so that the icon's own pixels are not painted over with black and white.
        image = image.copy();
        for (int row = 0; row < image.height(); ++row) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
            for (int col = 0; col < image.width(); ++col)
                line[col] = qAlpha(line[col]) ? 0xFF000000u : 0xFFFFFFFFu;
        }
    }
    return DrawArgb(hdc, image, x, y, w, h);
}

BOOL DrawIcon(HDC hdc, int x, int y, HICON icon)
{
    return DrawIconEx(hdc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL);
}
