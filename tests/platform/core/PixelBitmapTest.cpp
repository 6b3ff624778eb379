#include "platform/core/PixelBitmap.h"

#include "platform/core/LastError.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

void Put(std::vector<BYTE>& out, size_t at, DWORD value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out[at + i] = static_cast<BYTE>(value >> (8 * i));
}

// A BMP file image whose pixel (x, y), counted from the top, is RGB(10x+1, 10y+2, 3), alpha 7x.
std::vector<BYTE> MakeBmp(int width, int height, int bits, bool topDown)
{
    const int stride = (width * bits + 31) / 32 * 4;
    std::vector<BYTE> file(54 + static_cast<size_t>(stride) * height);
    file[0] = 'B';
    file[1] = 'M';
    Put(file, 2, static_cast<DWORD>(file.size()), 4);
    Put(file, 10, 54, 4);
    Put(file, 14, 40, 4);
    Put(file, 18, static_cast<DWORD>(width), 4);
    Put(file, 22, static_cast<DWORD>(topDown ? -height : height), 4);
    Put(file, 26, 1, 2);
    Put(file, 28, static_cast<DWORD>(bits), 2);
    for (int y = 0; y < height; ++y) {
        BYTE* row = &file[54 + static_cast<size_t>(stride) * (topDown ? y : height - 1 - y)];
        for (int x = 0; x < width; ++x) {
            BYTE* p = row + x * bits / 8;
            p[0] = 3;
            p[1] = static_cast<BYTE>(10 * y + 2);
            p[2] = static_cast<BYTE>(10 * x + 1);
            if (bits == 32)
                p[3] = static_cast<BYTE>(7 * x);
        }
    }
    return file;
}

struct Layout {
    int bits;
    bool topDown;
};

class PixelBitmapLayouts : public testing::TestWithParam<Layout> {};

TEST_P(PixelBitmapLayouts, ReadsEveryPixelInPlace)
{
    // Width 3 pads 24-bit rows to 12 bytes.
    std::vector<BYTE> file = MakeBmp(3, 2, GetParam().bits, GetParam().topDown);
    HBITMAP handle = ZulCreateBitmapFromDib(file.data(), file.size());
    ASSERT_NE(handle, nullptr);
    CPixelBitmap bitmap;
    ASSERT_TRUE(ZulGetPixelBitmap(handle, &bitmap));
    EXPECT_EQ(bitmap.m_nWidth, 3);
    EXPECT_EQ(bitmap.m_nHeight, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(bitmap.GetPixel(x, y), RGB(10 * x + 1, 10 * y + 2, 3)) << x << "," << y;
            BYTE alpha = bitmap.m_pixels[(y * 3 + x) * 4 + 3];
            EXPECT_EQ(alpha, GetParam().bits == 32 ? 7 * x : 0xFF);
        }
    }
    EXPECT_TRUE(ZulDeletePixelBitmap(handle));
}

INSTANTIATE_TEST_SUITE_P(All, PixelBitmapLayouts,
    testing::Values(Layout{24, false}, Layout{24, true}, Layout{32, false}, Layout{32, true}));

TEST(PixelBitmap, RefusesMalformedImages)
{
    struct Case {
        const char* name;
        size_t at;
        DWORD value;
        int bytes;
    };
    const Case cases[] = {
        {"signature", 0, 'X', 1},
        {"bits before the headers", 10, 20, 4},
        {"bits past the end", 10, 0xFFFFFFF0u, 4},
        {"header size too small", 14, 12, 4},
        {"header size past the end", 14, 0x7FFFFFFFu, 4},
        {"zero width", 18, 0, 4},
        {"negative width", 18, 0xFFFFFFFFu, 4},
        {"zero height", 22, 0, 4},
        {"most negative height", 22, 0x80000000u, 4},
        {"huge height", 22, 0x00FFFFFFu, 4},
        {"rows beyond the data", 22, 3, 4},
        {"two planes", 26, 2, 2},
        {"8 bits per pixel", 28, 8, 2},
        {"16 bits per pixel", 28, 16, 2},
        {"compressed", 30, 1, 4},
    };
    for (const Case& c : cases) {
        std::vector<BYTE> file = MakeBmp(3, 2, 24, false);
        Put(file, c.at, c.value, c.bytes);
        SetLastError(0);
        EXPECT_EQ(ZulCreateBitmapFromDib(file.data(), file.size()), nullptr) << c.name;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA)) << c.name;
    }
    std::vector<BYTE> file = MakeBmp(3, 2, 24, false);
    EXPECT_EQ(ZulCreateBitmapFromDib(file.data(), file.size() - 1), nullptr);
    EXPECT_EQ(ZulCreateBitmapFromDib(file.data(), 53), nullptr);
    EXPECT_EQ(ZulCreateBitmapFromDib(nullptr, file.size()), nullptr);
}

TEST(PixelBitmap, MapsOnlyTheThreeGreyShades)
{
    const COLORREF given[] = {RGB(128, 128, 128), RGB(192, 192, 192), RGB(223, 223, 223), RGB(128, 128, 129),
        RGB(0, 0, 0)};
    const COLORREF mapped[] = {RGB(160, 160, 160), RGB(240, 240, 240), RGB(227, 227, 227), RGB(128, 128, 129),
        RGB(0, 0, 0)};
    std::vector<BYTE> pixels;
    // One by one: GCC 12 at -O3 warns, falsely, of an overflow when a list is inserted.
    for (COLORREF color : given)
        for (BYTE channel : {GetBValue(color), GetGValue(color), GetRValue(color), BYTE(0xFF)})
            pixels.push_back(channel);
    HBITMAP handle = ZulCreatePixelBitmap(5, 1, pixels.data());
    ASSERT_NE(handle, nullptr);
    ASSERT_TRUE(ZulMapBitmap3DColors(handle));
    CPixelBitmap bitmap;
    ASSERT_TRUE(ZulGetPixelBitmap(handle, &bitmap));
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(bitmap.GetPixel(x, 0), mapped[x]) << x;
    EXPECT_TRUE(ZulDeletePixelBitmap(handle));
}

TEST(PixelBitmap, HandlesAreOwnedOnceAndNeverReused)
{
    const BYTE pixel[4] = {1, 2, 3, 4};
    HBITMAP first = ZulCreatePixelBitmap(1, 1, pixel);
    HBITMAP second = ZulCreatePixelBitmap(1, 1, pixel);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(ZulIsPixelBitmapHandle(first));
    // GDI's handles: multiples of 4 from 0x10000.
    EXPECT_FALSE(ZulIsPixelBitmapHandle(reinterpret_cast<HGDIOBJ>(0x10000)));
    EXPECT_FALSE(ZulIsPixelBitmapHandle(reinterpret_cast<HGDIOBJ>(0x10004)));
    EXPECT_FALSE(ZulIsPixelBitmapHandle(nullptr));

    CPixelBitmap taken;
    EXPECT_TRUE(ZulTakePixelBitmap(first, &taken));
    EXPECT_EQ(taken.GetPixel(0, 0), RGB(3, 2, 1));
    EXPECT_FALSE(ZulGetPixelBitmap(first, &taken));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(ZulDeletePixelBitmap(first));
    EXPECT_FALSE(ZulMapBitmap3DColors(first));
    EXPECT_TRUE(ZulDeletePixelBitmap(second));
    HBITMAP third = ZulCreatePixelBitmap(1, 1, pixel);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    EXPECT_TRUE(ZulDeletePixelBitmap(third));

    EXPECT_EQ(ZulCreatePixelBitmap(0, 1, pixel), nullptr);
    EXPECT_EQ(ZulCreatePixelBitmap(1, 1, nullptr), nullptr);
}

} // namespace
