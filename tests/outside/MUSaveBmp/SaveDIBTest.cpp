/*
 * Draws a small patterned bitmap, saves it with SaveDIB, then checks the file's size and header
 * bytes and loads it again to compare each pixel. The bytes of that good save are kept, so that
 * two failing saves can be shown to leave the file alone.
 */
#include "outside/MUSaveBmp/SaveDIB.h"

#include "platform/core/PixelBitmap.h"
#include "platform/gdi/Bitmaps.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/test/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// The channels weigh x and y differently, so swapped axes, flipped rows or exchanged colours
// change the result. The largest values, 163, 127 and 102, stay within a byte.
COLORREF Pattern(int x, int y)
{
    return RGB(40 * x + 3, 60 * y + 7, 17 * (x + y));
}

} // namespace

TEST(SaveDIB, WritesA24BitFileThatReadsBackPixelForPixel)
{
    // Five wide, so that every row is padded.
    const int cx = 5;
    const int cy = 3;
    HDC hdc = ::CreateCompatibleDC(nullptr);
    HBITMAP bitmap = ::CreateBitmap(cx, cy, 1, 32, nullptr);
    ASSERT_NE(bitmap, nullptr);
    HGDIOBJ old = ::SelectObject(hdc, bitmap);
    for (int y = 0; y < cy; ++y) {
        for (int x = 0; x < cx; ++x)
            ::SetPixel(hdc, x, y, Pattern(x, y));
    }
    ::SelectObject(hdc, old);

    zultest::CTempFolder folder;
    std::string path = folder.File("page.bmp");
    ASSERT_TRUE(SaveDIB(path.c_str(), bitmap, nullptr));
    std::string bytes = zultest::ReadAll(path);
    // Headers take 14 + 40 bytes; a row is 5 * 3 = 15 bytes, padded to 16.
    ASSERT_EQ(bytes.size(), 54u + 16u * cy);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(static_cast<BYTE>(bytes[28]), 24);

    HBITMAP back = ZulCreateBitmapFromDib(bytes.data(), bytes.size());
    ASSERT_NE(back, nullptr);
    old = ::SelectObject(hdc, back);
    for (int y = 0; y < cy; ++y) {
        for (int x = 0; x < cx; ++x)
            EXPECT_EQ(::GetPixel(hdc, x, y), Pattern(x, y)) << x << "," << y;
    }
    ::SelectObject(hdc, old);

    // A failed save leaves the file there as it was.
    EXPECT_FALSE(SaveDIB(path.c_str(), nullptr, nullptr));
    EXPECT_FALSE(SaveDIB(folder.File("no/such/folder.bmp").c_str(), bitmap, nullptr));
    EXPECT_EQ(zultest::ReadAll(path), bytes);
    ::DeleteObject(back);
    ::DeleteObject(bitmap);
    ::DeleteDC(hdc);
}
