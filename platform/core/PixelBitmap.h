// Bitmap handles as pixels in memory, for code without the window system (the
// connector). The window system takes such a bitmap over the first time the
// handle reaches it, and from then on it is an ordinary GDI bitmap.
#pragma once

#include "platform/core/Types.h"

#include <cstddef>
#include <vector>

class CPixelBitmap {
public:
    int m_nWidth = 0;
    int m_nHeight = 0;
    // Blue, green, red, alpha; rows of m_nWidth * 4 bytes, top row first.
    std::vector<BYTE> m_pixels;

    COLORREF GetPixel(int x, int y) const;
    // Maps the grey shades of LR_LOADMAP3DCOLORS to Windows' default 3-D colours.
    void Map3DColors();
};

// A bitmap from a BMP file image (BITMAPFILEHEADER, BITMAPINFOHEADER, 24 or 32
// bits per pixel, uncompressed, either row order); NULL and ERROR_INVALID_DATA
// when the image is malformed.
HBITMAP ZulCreateBitmapFromDib(const void* data, size_t size);
// 4 * width * height bytes as CPixelBitmap holds them; NULL for an empty or absurd size.
HBITMAP ZulCreatePixelBitmap(int width, int height, const BYTE* pixels);
// Values a pixel bitmap handle can have; GDI's own handles never have them.
bool ZulIsPixelBitmapHandle(HGDIOBJ handle);
BOOL ZulGetPixelBitmap(HBITMAP handle, CPixelBitmap* bitmap);
BOOL ZulMapBitmap3DColors(HBITMAP handle);
// Hands the pixels to a new owner: the handle leaves the table.
BOOL ZulTakePixelBitmap(HBITMAP handle, CPixelBitmap* bitmap);
BOOL ZulDeletePixelBitmap(HBITMAP handle);
