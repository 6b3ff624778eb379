#include "platform/core/PixelBitmap.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/ImageList.h"
#include "tests/platform/gdi/Canvas.h"

namespace {

// 2 x 2: red, green on top; blue, white below.
HBITMAP MakeCoreBitmap()
{
    const BYTE pixels[16] = {0, 0, 255, 255, 0, 255, 0, 255, 255, 0, 0, 255, 255, 255, 255, 255};
    return ZulCreatePixelBitmap(2, 2, pixels);
}

void ExpectPattern(const CCanvas& canvas, int x, int y)
{
    EXPECT_EQ(canvas.At(x, y), RGB(255, 0, 0));
    EXPECT_EQ(canvas.At(x + 1, y), RGB(0, 255, 0));
    EXPECT_EQ(canvas.At(x, y + 1), RGB(0, 0, 255));
    EXPECT_EQ(canvas.At(x + 1, y + 1), RGB(255, 255, 255));
}

TEST(CoreBitmap, SelectsBlitsAndReportsLikeAGdiBitmap)
{
    HBITMAP bitmap = MakeCoreBitmap();
    ASSERT_NE(bitmap, nullptr);
    BITMAP bm{};
    ASSERT_EQ(GetObject(bitmap, sizeof(bm), &bm), static_cast<int>(sizeof(bm)));
    EXPECT_EQ(bm.bmWidth, 2);
    EXPECT_EQ(bm.bmHeight, 2);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    EXPECT_EQ(GetObjectType(bitmap), static_cast<DWORD>(OBJ_BITMAP));

    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(memory, bitmap);
    ASSERT_NE(old, nullptr);
    CCanvas canvas(4, 4);
    canvas.Fill(RGB(0, 0, 0));
    ASSERT_TRUE(BitBlt(canvas.Dc(), 1, 1, 2, 2, memory, 0, 0, SRCCOPY));
    ExpectPattern(canvas, 1, 1);
    // Selected, it cannot go; deselected, the handle dies in both tables.
    EXPECT_FALSE(DeleteObject(bitmap));
    SelectObject(memory, old);
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_EQ(GetObjectType(bitmap), 0u);
    CPixelBitmap pixels;
    EXPECT_FALSE(ZulGetPixelBitmap(bitmap, &pixels));
    EXPECT_FALSE(DeleteObject(bitmap));
    DeleteDC(memory);
}

TEST(CoreBitmap, DeletesUnusedAndFillsImageLists)
{
    HBITMAP unused = MakeCoreBitmap();
    EXPECT_TRUE(DeleteObject(unused));
    EXPECT_FALSE(ZulDeletePixelBitmap(unused));

    HBITMAP bitmap = MakeCoreBitmap();
    HIMAGELIST list = ImageList_Create(2, 2, ILC_COLOR32, 1, 1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ImageList_Add(list, bitmap, nullptr), 0);
    EXPECT_TRUE(DeleteObject(bitmap));
    CCanvas canvas(4, 4);
    canvas.Fill(RGB(0, 0, 0));
    ASSERT_TRUE(ImageList_Draw(list, 0, canvas.Dc(), 2, 0, ILD_NORMAL));
    ExpectPattern(canvas, 2, 0);
    ImageList_Destroy(list);
}

} // namespace
