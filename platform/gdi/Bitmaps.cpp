#include "platform/gdi/Bitmaps.h"

#include "platform/core/PathMap.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/GuiApplication.h"
#include "platform/kernel/Error.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>

#include <cstring>

namespace {

std::shared_ptr<CGdiBitmap> NewBitmap(int width, int height, int bitsPerPixel)
{
    auto bitmap = std::make_shared<CGdiBitmap>();
    bitmap->m_image = QImage(width, height, QImage::Format_RGB32);
    bitmap->m_image.fill(0xFF000000u);
    bitmap->m_bitsPerPixel = bitsPerPixel;
    return bitmap;
}

bool ValidSize(int width, int height)
{
    return width > 0 && height > 0 && width <= 65536 && height <= 65536
        && static_cast<long long>(width) * height <= (1LL << 28);
}

// Rows of a DIB: 4-byte aligned, bottom-up unless the height is negative.
struct DibLayout {
    int width;
    int height;
    bool topDown;
    int bits;
    int stride;
};

bool ReadLayout(const BITMAPINFO* info, DibLayout* layout)
{
    if (!info || info->bmiHeader.biWidth <= 0 || info->bmiHeader.biHeight == 0)
        return false;
    const BITMAPINFOHEADER& header = info->bmiHeader;
    if (header.biCompression != BI_RGB && !(header.biCompression == BI_BITFIELDS && header.biBitCount == 32))
        return false;
    if (header.biBitCount != 1 && header.biBitCount != 4 && header.biBitCount != 8 && header.biBitCount != 24
        && header.biBitCount != 32)
        return false;
    layout->width = header.biWidth;
    layout->topDown = header.biHeight < 0;
    layout->height = layout->topDown ? -header.biHeight : header.biHeight;
    layout->bits = header.biBitCount;
    layout->stride = ((layout->width * layout->bits + 31) / 32) * 4;
    return ValidSize(layout->width, layout->height);
}

QRgb PaletteColor(const BITMAPINFO* info, int index)
{
    int colors = info->bmiHeader.biClrUsed ? static_cast<int>(info->bmiHeader.biClrUsed) : (1 << info->bmiHeader.biBitCount);
    if (index >= colors)
        return 0xFF000000u;
    const RGBQUAD& quad = info->bmiColors[index];
    return qRgb(quad.rgbRed, quad.rgbGreen, quad.rgbBlue);
}

} // namespace

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    if (!ValidSize(width, height) || planes != 1 || (bitsPerPixel != 1 && bitsPerPixel != 32 && bitsPerPixel != 24)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    ZulEnsureGuiApplication();
    auto bitmap = NewBitmap(width, height, bitsPerPixel == 1 ? 1 : 32);
    if (bitmap->m_image.isNull()) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (bits) {
        int stride = ((width * static_cast<int>(bitsPerPixel) + 15) / 16) * 2;
        auto* source = static_cast<const unsigned char*>(bits);
        for (int y = 0; y < height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(bitmap->m_image.scanLine(y));
            const unsigned char* row = source + static_cast<size_t>(y) * stride;
            for (int x = 0; x < width; ++x) {
                if (bitsPerPixel == 1)
                    line[x] = (row[x / 8] & (0x80 >> (x % 8))) ? 0xFFFFFFFFu : 0xFF000000u;
                else if (bitsPerPixel == 24)
                    line[x] = qRgb(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
                else
                    line[x] = reinterpret_cast<const QRgb*>(row)[x];
            }
        }
    }
    return static_cast<HBITMAP>(ZulAddGdiObject(bitmap));
}

HBITMAP CreateBitmapIndirect(const BITMAP* bitmap)
{
    if (!bitmap) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateBitmap(bitmap->bmWidth, bitmap->bmHeight, bitmap->bmPlanes, bitmap->bmBitsPixel, bitmap->bmBits);
}

HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height)
{
    std::shared_ptr<CGdiDC> dc = ZulFindDC(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (width == 0 || height == 0)
        return CreateBitmap(1, 1, 1, 1, nullptr);
    // As in Win32, a memory DC still holding its first bitmap gives a monochrome one.
    return CreateBitmap(width, height, 1, dc->IsMonochrome() ? 1 : 32, nullptr);
}

HBITMAP CreateDIBSection(HDC hdc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD offset)
{
    DibLayout layout{};
    if (bits)
        *bits = nullptr;
    if (!ReadLayout(info, &layout) || (layout.bits != 24 && layout.bits != 32) || section) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    ZulEnsureGuiApplication();
    auto bitmap = std::make_shared<CGdiBitmap>();
    bitmap->m_image = QImage(layout.width, layout.height,
        layout.bits == 24 ? QImage::Format_BGR888 : QImage::Format_RGB32);
    if (bitmap->m_image.isNull()) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    // Win32 hands out zeroed memory.
    std::memset(bitmap->m_image.bits(), 0, static_cast<size_t>(bitmap->m_image.sizeInBytes()));
    bitmap->m_bitsPerPixel = layout.bits;
    bitmap->m_dibSection = true;
    if (bits)
        *bits = bitmap->m_image.bits();
    return static_cast<HBITMAP>(ZulAddGdiObject(bitmap));
}

int GetDIBits(HDC hdc, HBITMAP hbitmap, UINT start, UINT lines, LPVOID bits, LPBITMAPINFO info, UINT usage)
{
    auto bitmap = ZulFindGdiObjectOf<CGdiBitmap>(hbitmap, OBJ_BITMAP);
    if (!bitmap || !info) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const QImage& image = bitmap->m_image;
    BITMAPINFOHEADER& header = info->bmiHeader;
    if (!bits) {
        // Only the header is asked for.
        header.biWidth = image.width();
        header.biHeight = image.height();
        header.biPlanes = 1;
        if (header.biBitCount == 0)
            header.biBitCount = static_cast<WORD>(bitmap->m_bitsPerPixel == 1 ? 1 : 32);
        header.biCompression = BI_RGB;
        header.biSizeImage = static_cast<DWORD>(((image.width() * header.biBitCount + 31) / 32) * 4 * image.height());
        return image.height();
    }
    if (header.biHeight == 0)
        header.biHeight = image.height();
    if (header.biWidth == 0)
        header.biWidth = image.width();
    DibLayout layout{};
    if (!ReadLayout(info, &layout) || layout.bits == 4 || layout.bits == 8) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (layout.bits == 1) {
        info->bmiColors[0] = RGBQUAD{0, 0, 0, 0};
        info->bmiColors[1] = RGBQUAD{255, 255, 255, 0};
    }
    auto* out = static_cast<unsigned char*>(bits);
    int copied = 0;
    for (UINT line = start; line - start < lines && line < static_cast<UINT>(layout.height); ++line) {
        // Scan line numbers count from the bottom for bottom-up DIBs.
        int y = layout.topDown ? static_cast<int>(line) : layout.height - 1 - static_cast<int>(line);
        unsigned char* row = out + static_cast<size_t>(line - start) * layout.stride;
        std::memset(row, 0, static_cast<size_t>(layout.stride));
        if (y >= image.height())
            continue;
        for (int x = 0; x < layout.width && x < image.width(); ++x) {
            QRgb pixel = image.format() == QImage::Format_RGB32 ? reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]
                                                                 : image.pixel(x, y);
            if (layout.bits == 1) {
                if (pixel & 0xFFFFFF)
                    row[x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
            } else if (layout.bits == 24) {
                row[x * 3] = static_cast<unsigned char>(qBlue(pixel));
                row[x * 3 + 1] = static_cast<unsigned char>(qGreen(pixel));
                row[x * 3 + 2] = static_cast<unsigned char>(qRed(pixel));
            } else {
                std::memcpy(row + x * 4, &pixel, 4);
            }
        }
        ++copied;
    }
    return copied;
}

int SetDIBits(HDC hdc, HBITMAP hbitmap, UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage)
{
    auto bitmap = ZulFindGdiObjectOf<CGdiBitmap>(hbitmap, OBJ_BITMAP);
    DibLayout layout{};
    if (!bitmap || !bits || !ReadLayout(info, &layout)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    QImage& image = bitmap->m_image;
    auto* in = static_cast<const unsigned char*>(bits);
    int copied = 0;
    for (UINT line = start; line - start < lines && line < static_cast<UINT>(layout.height); ++line) {
        int y = layout.topDown ? static_cast<int>(line) : layout.height - 1 - static_cast<int>(line);
        const unsigned char* row = in + static_cast<size_t>(line - start) * layout.stride;
        if (y >= image.height())
            continue;
        for (int x = 0; x < layout.width && x < image.width(); ++x) {
            QRgb pixel = 0;
            if (layout.bits == 1)
                pixel = PaletteColor(info, (row[x / 8] >> (7 - x % 8)) & 1);
            else if (layout.bits == 4)
                pixel = PaletteColor(info, (row[x / 2] >> (x % 2 ? 0 : 4)) & 0xF);
            else if (layout.bits == 8)
                pixel = PaletteColor(info, row[x]);
            else if (layout.bits == 24)
                pixel = qRgb(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
            else
                std::memcpy(&pixel, row + x * 4, 4);
            if (bitmap->m_bitsPerPixel == 1)
                pixel = (qGray(pixel) >= 128) ? 0xFFFFFFFFu : 0xFF000000u;
            if (image.format() == QImage::Format_RGB32)
                reinterpret_cast<QRgb*>(image.scanLine(y))[x] = pixel;
            else
                image.setPixel(x, y, pixel | 0xFF000000u);
        }
        ++copied;
    }
    return copied;
}

int StretchDIBits(HDC hdc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc, int srcWidth,
    int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop)
{
    DibLayout layout{};
    if (!bits || !ReadLayout(info, &layout)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    HBITMAP bitmap = CreateBitmap(layout.width, layout.height, 1, 32, nullptr);
    if (!bitmap)
        return 0;
    int result = 0;
    if (SetDIBits(hdc, bitmap, 0, static_cast<UINT>(layout.height), bits, info, usage) == layout.height) {
        HDC source = CreateCompatibleDC(hdc);
        HGDIOBJ old = SelectObject(source, bitmap);
        // Source rows count from the bottom of a bottom-up DIB, as Win32 has it.
        int top = layout.topDown ? ySrc : layout.height - ySrc - srcHeight;
        if (StretchBlt(hdc, xDest, yDest, destWidth, destHeight, source, xSrc, top, srcWidth, srcHeight, rop))
            result = srcHeight;
        SelectObject(source, old);
        DeleteDC(source);
    }
    DeleteObject(bitmap);
    return result;
}

int SetDIBitsToDevice(HDC hdc, int xDest, int yDest, DWORD width, DWORD height, int xSrc, int ySrc, UINT startScan,
    UINT scanLines, const void* bits, const BITMAPINFO* info, UINT usage)
{
    DibLayout layout{};
    if (!bits || !ReadLayout(info, &layout) || startScan != 0 || scanLines < static_cast<UINT>(layout.height)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    int w = static_cast<int>(width);
    int h = static_cast<int>(height);
    return StretchDIBits(hdc, xDest, yDest, w, h, xSrc, ySrc, w, h, bits, info, usage, SRCCOPY) ? layout.height : 0;
}

BOOL GetBitmapDimensionEx(HBITMAP hbitmap, LPSIZE size)
{
    auto bitmap = ZulFindGdiObjectOf<CGdiBitmap>(hbitmap, OBJ_BITMAP);
    if (!bitmap || !size)
        return FALSE;
    *size = SIZE{0, 0};
    return TRUE;
}

HBITMAP ZulBitmapFromImage(const QImage& image)
{
    if (image.isNull())
        return nullptr;
    ZulEnsureGuiApplication();
    auto bitmap = std::make_shared<CGdiBitmap>();
    // Premultiplied alpha in the fourth byte, as AlphaBlend wants it.
    QImage premultiplied = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    bitmap->m_image = QImage(premultiplied.size(), QImage::Format_RGB32);
    for (int y = 0; y < premultiplied.height(); ++y)
        std::memcpy(bitmap->m_image.scanLine(y), premultiplied.constScanLine(y), static_cast<size_t>(premultiplied.width()) * 4);
    bitmap->m_bitsPerPixel = 32;
    return static_cast<HBITMAP>(ZulAddGdiObject(bitmap));
}

HBITMAP ZulCreateBitmapFromPng(const void* data, size_t size)
{
    if (!data || size == 0 || size > static_cast<size_t>(INT32_MAX))
        return nullptr;
    QByteArray bytes = QByteArray::fromRawData(static_cast<const char*>(data), static_cast<int>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // Told the format and not to guess, Qt reads with its own PNG reader
    // instead of loading every image plug-in to ask each whether it can.
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        return nullptr;
    return ZulBitmapFromImage(image);
}

HBITMAP ZulCreateBitmapFromPngFile(LPCTSTR path)
{
    if (!path)
        return nullptr;
    QFile file(QString::fromStdString(ZulNativePath(path)));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    QByteArray data = file.readAll();
    return ZulCreateBitmapFromPng(data.constData(), static_cast<size_t>(data.size()));
}
