#include "platform/gdi/Drawing.h"
#include "platform/gdi/ImageList.h"
#include "tests/platform/gdi/Canvas.h"

#include <QDir>
#include <QLibraryInfo>

#include <dlfcn.h>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);

// Two pixels: opaque red, and blue at half alpha.
const unsigned char kPng[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4, 0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00, 0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x42, 0x0d, 0x00, 0x0f, 0x7a, 0x03, 0x7e, 0x77, 0xe9, 0x7f, 0x97, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

TEST(Bitmaps, DibBitsRoundTripBottomUpAndTopDown)
{
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 32);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 3, 2);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 3;
    info.bmiHeader.biHeight = 2;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    // Bottom-up rows of 24 bits padded to 12 bytes: the first row given is the bottom one.
    unsigned char rows[24] = {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    EXPECT_EQ(SetDIBits(screen, bitmap, 0, 2, rows, &info, DIB_RGB_COLORS), 2);
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(memory, bitmap);
    EXPECT_EQ(GetPixel(memory, 0, 1), kRed);
    EXPECT_EQ(GetPixel(memory, 1, 1), kGreen);
    EXPECT_EQ(GetPixel(memory, 0, 0), RGB(30, 20, 10));
    SelectObject(memory, old);

    info.bmiHeader.biHeight = -2;
    info.bmiHeader.biBitCount = 32;
    DWORD top[6] = {};
    EXPECT_EQ(GetDIBits(screen, bitmap, 0, 2, top, &info, DIB_RGB_COLORS), 2);
    EXPECT_EQ(top[0] & 0xFFFFFF, 0x1E140Au);
    EXPECT_EQ(top[3] & 0xFFFFFF, 0xFF0000u);
    BITMAP bm{};
    GetObject(bitmap, sizeof(bm), &bm);
    EXPECT_EQ(bm.bmWidth, 3);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    DeleteObject(bitmap);
    DeleteDC(memory);
    DeleteDC(screen);
}

// A 4-bit bottom-up DIB of 4 x 2 pixels, its source rectangle counted from the
// bottom, stretched to twice its size.
TEST(Bitmaps, StretchDIBitsDrawsTheSourceRectangleOfABottomUpDib)
{
    struct {
        BITMAPINFOHEADER bmiHeader;
        RGBQUAD bmiColors[16];
    } info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 4;
    info.bmiHeader.biHeight = 2;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 4;
    info.bmiColors[1] = RGBQUAD{0, 0, 255, 0};
    info.bmiColors[2] = RGBQUAD{0, 255, 0, 0};
    // Bottom row: 1 1 2 2; top row: 2 2 1 1 (rows padded to 4 bytes).
    const unsigned char bits[8] = {0x11, 0x22, 0, 0, 0x22, 0x11, 0, 0};
    CCanvas canvas(8, 4);
    const auto* dib = reinterpret_cast<const BITMAPINFO*>(&info);
    // The bottom row's right half, drawn at (0,0) twice as large.
    EXPECT_EQ(StretchDIBits(canvas.Dc(), 0, 0, 4, 2, 2, 0, 2, 1, bits, dib, DIB_RGB_COLORS, SRCCOPY), 1);
    EXPECT_EQ(canvas.At(0, 0), kGreen);
    EXPECT_EQ(canvas.At(3, 1), kGreen);
    EXPECT_EQ(canvas.At(4, 0), kWhite);
    EXPECT_EQ(SetDIBitsToDevice(canvas.Dc(), 4, 2, 4, 2, 0, 0, 0, 2, bits, dib, DIB_RGB_COLORS), 2);
    EXPECT_EQ(canvas.At(4, 2), kGreen);
    EXPECT_EQ(canvas.At(4, 3), kRed);
    EXPECT_EQ(canvas.At(7, 3), kGreen);
}

TEST(Bitmaps, PngKeepsPremultipliedAlphaForAlphaBlend)
{
    EXPECT_EQ(ZulCreateBitmapFromPng(kPng, 10), nullptr);
    HBITMAP bitmap = ZulCreateBitmapFromPng(kPng, sizeof(kPng));
    ASSERT_NE(bitmap, nullptr);
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(memory, bitmap);
    CCanvas canvas(4, 4);
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(canvas.Dc(), 0, 0, 2, 1, memory, 0, 0, 2, 1, blend);
    EXPECT_EQ(canvas.At(0, 0), kRed);
    COLORREF half = canvas.At(1, 0);
    EXPECT_NEAR(GetRValue(half), 127, 2);
    EXPECT_EQ(GetBValue(half), 255);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

// Every bar's icons are PNG: reading one must not load Qt's image plug-ins
// (and their codecs) to ask each whether it reads the bytes.
TEST(Bitmaps, PngLoadsNoImagePlugIn)
{
    HBITMAP bitmap = ZulCreateBitmapFromPng(kPng, sizeof(kPng));
    ASSERT_NE(bitmap, nullptr);
    DeleteObject(bitmap);
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/imageformats");
    for (const QString& name : plugins.entryList({"*.so"}, QDir::Files)) {
        void* handle = ::dlopen(plugins.filePath(name).toLocal8Bit().constData(), RTLD_NOW | RTLD_NOLOAD);
        EXPECT_EQ(handle, nullptr) << name.toStdString();
        if (handle != nullptr)
            ::dlclose(handle);
    }
}

TEST(ImageLists, AddMaskedDrawsTransparentlyAndCounts)
{
    // A strip of two 4 x 4 images: red with a green key pixel, then all green.
    CCanvas strip(8, 4);
    strip.Fill(kGreen);
    RECT first{0, 0, 4, 4};
    HBRUSH red = CreateSolidBrush(kRed);
    FillRect(strip.Dc(), &first, red);
    SetPixel(strip.Dc(), 0, 0, kGreen);
    DeleteObject(red);

    HIMAGELIST list = ImageList_Create(4, 4, ILC_COLOR32 | ILC_MASK, 2, 2);
    ASSERT_NE(list, nullptr);
    HDC scratch = CreateCompatibleDC(nullptr);
    HBITMAP copy = CreateBitmap(8, 4, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(scratch, copy);
    BitBlt(scratch, 0, 0, 8, 4, strip.Dc(), 0, 0, SRCCOPY);
    SelectObject(scratch, old);
    EXPECT_EQ(ImageList_AddMasked(list, copy, kGreen), 0);
    EXPECT_EQ(ImageList_GetImageCount(list), 2);
    int cx = 0;
    int cy = 0;
    ImageList_GetIconSize(list, &cx, &cy);
    EXPECT_EQ(cx, 4);

    CCanvas canvas(8, 8);
    EXPECT_TRUE(ImageList_Draw(list, 0, canvas.Dc(), 2, 2, ILD_TRANSPARENT));
    EXPECT_EQ(canvas.At(2, 2), kWhite);
    EXPECT_EQ(canvas.At(3, 3), kRed);
    EXPECT_EQ(canvas.Count(kRed), 15);

    ImageList_SetBkColor(list, RGB(0, 0, 255));
    ImageList_Draw(list, 1, canvas.Dc(), 0, 0, ILD_NORMAL);
    EXPECT_EQ(canvas.At(0, 0), RGB(0, 0, 255));
    EXPECT_FALSE(ImageList_Draw(list, 2, canvas.Dc(), 0, 0, ILD_NORMAL));

    EXPECT_TRUE(ImageList_Remove(list, 0));
    EXPECT_EQ(ImageList_GetImageCount(list), 1);
    EXPECT_TRUE(ImageList_Remove(list, -1));
    EXPECT_EQ(ImageList_GetImageCount(list), 0);
    EXPECT_TRUE(ImageList_Destroy(list));
    EXPECT_FALSE(ImageList_Destroy(list));
    DeleteObject(copy);
    DeleteDC(scratch);
}

TEST(ImageLists, IconsRoundTripThroughTheList)
{
    HBITMAP color = CreateBitmap(2, 2, 1, 32, nullptr);
    HBITMAP mask = CreateBitmap(2, 2, 1, 1, nullptr);
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(memory, color);
    PatBlt(memory, 0, 0, 2, 2, WHITENESS);
    SelectObject(memory, mask);
    SetPixel(memory, 1, 1, kWhite);
    SelectObject(memory, old);
    ICONINFO info{TRUE, 0, 0, mask, color};
    HICON icon = CreateIconIndirect(&info);
    ASSERT_NE(icon, nullptr);

    CCanvas canvas(4, 4);
    canvas.Fill(kRed);
    EXPECT_TRUE(DrawIcon(canvas.Dc(), 0, 0, icon));
    EXPECT_EQ(canvas.At(0, 0), kWhite);
    EXPECT_EQ(canvas.At(1, 1), kRed);

    HIMAGELIST list = ImageList_Create(2, 2, ILC_COLOR32 | ILC_MASK, 1, 1);
    EXPECT_EQ(ImageList_AddIcon(list, icon), 0);
    EXPECT_EQ(ImageList_ReplaceIcon(list, 0, icon), 0);
    EXPECT_EQ(ImageList_GetImageCount(list), 1);
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_FALSE(DestroyIcon(icon));
    ImageList_Destroy(list);
    DeleteObject(color);
    DeleteObject(mask);
    DeleteDC(memory);
}

} // namespace

namespace {

TEST(Bitmaps, CopiesBetweenBitmapsKeepAlpha)
{
    HBITMAP bitmap = ZulCreateBitmapFromPng(kPng, sizeof(kPng));
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(memory, bitmap);
    CCanvas copy(2, 1);
    copy.Fill(RGB(0, 0, 0));
    BitBlt(copy.Dc(), 0, 0, 2, 1, memory, 0, 0, SRCCOPY);
    CCanvas canvas(2, 1);
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(canvas.Dc(), 0, 0, 2, 1, copy.Dc(), 0, 0, 2, 1, blend);
    EXPECT_NEAR(GetRValue(canvas.At(1, 0)), 127, 2);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

} // namespace
