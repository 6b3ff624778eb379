/*
 * Loads stock icons by their system ids, then draws the warning icon into a memory bitmap and
 * samples two pixels. One pixel shows the background surviving, the other shows the icon's own
 * colour.
 */
#include "platform/user/SystemIcons.h"

#include "platform/gdi/Bitmaps.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/ImageList.h"
#include "platform/res/Resources.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

namespace {

class SystemIconsTest : public CHeadlessDesktop {};

TEST_F(SystemIconsTest, TheWarningIconIsSharedAndKeepsItsCornersTransparent)
{
    HICON hIcon = LoadIcon(nullptr, IDI_WARNING);
    ASSERT_NE(hIcon, nullptr);
    // Both names stand for one id, so the same handle must come back; the test therefore never
    // destroys the icon.
    EXPECT_EQ(LoadIcon(nullptr, IDI_EXCLAMATION), hIcon);
    EXPECT_NE(LoadIcon(nullptr, IDI_ERROR), hIcon);
    EXPECT_EQ(LoadIcon(nullptr, MAKEINTRESOURCE(32600)), nullptr);

    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(ZUL_SYSTEM_ICON_SIZE, ZUL_SYSTEM_ICON_SIZE, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT whole = {0, 0, ZUL_SYSTEM_ICON_SIZE, ZUL_SYSTEM_ICON_SIZE};
    // A bitmap created without bits has undefined content, so it is painted white to give the
    // corner check a known background.
    FillRect(dc, &whole, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ASSERT_TRUE(DrawIconEx(dc, 0, 0, hIcon, 0, 0, 0, nullptr, DI_NORMAL));
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(255, 255, 255));
    // The white corner alone would also pass if nothing were drawn; this point, left of centre
    // near the bottom, must be covered by the icon.
    EXPECT_EQ(GetPixel(dc, ZUL_SYSTEM_ICON_SIZE / 2 - 6, ZUL_SYSTEM_ICON_SIZE - 4), RGB(0xFF, 0xC8, 0x3D));
    // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
    // back first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

} // namespace
