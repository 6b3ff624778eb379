/*
 * Exercises GDI handles and device contexts: stock objects, object counts, selection, saved
 * states, setters and mapping modes. Tests that draw do so on a CCanvas and read its pixels back,
 * while the others check returned values and state. An object made by a test has to be deselected,
 * by selecting another or restoring an earlier state, before DeleteObject accepts it.
 */
#include "platform/gdi/Drawing.h"
#include "platform/gdi/Regions.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/kernel/Process.h"
#include "tests/platform/gdi/Canvas.h"

namespace {

TEST(GdiObjects, StockObjectsSurviveDeletionAndReportTheirKind)
{
    struct Case {
        int index;
        DWORD type;
    };
    const Case cases[] = {{WHITE_BRUSH, OBJ_BRUSH}, {NULL_BRUSH, OBJ_BRUSH}, {BLACK_PEN, OBJ_PEN}, {NULL_PEN, OBJ_PEN},
        {DEFAULT_GUI_FONT, OBJ_FONT}, {SYSTEM_FONT, OBJ_FONT}, {DC_BRUSH, OBJ_BRUSH}, {DC_PEN, OBJ_PEN}};
    for (const Case& c : cases) {
        HGDIOBJ stock = GetStockObject(c.index);
        ASSERT_NE(stock, nullptr) << c.index;
        EXPECT_EQ(GetStockObject(c.index), stock);
        // Deleting a stock object reports success yet changes nothing: the handle still tells its
        // type afterwards.
        EXPECT_TRUE(DeleteObject(stock));
        EXPECT_EQ(GetObjectType(stock), c.type) << c.index;
    }
    EXPECT_EQ(GetStockObject(HOLLOW_BRUSH), GetStockObject(NULL_BRUSH));
    EXPECT_EQ(GetStockObject(99), nullptr);
    LOGBRUSH brush{};
    // GetObject returns the number of bytes it filled in, here the whole LOGBRUSH.
    ASSERT_EQ(GetObject(GetStockObject(GRAY_BRUSH), sizeof(brush), &brush), static_cast<int>(sizeof(brush)));
    EXPECT_EQ(brush.lbColor, RGB(128, 128, 128));
}

TEST(GdiObjects, TheProcessCountsItsObjectsButNotStockOnes)
{
    // Fetched before the first count, so a stock brush made on first use could not pass for a
    // difference.
    GetStockObject(WHITE_BRUSH);
    DWORD before = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), before + 2);
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), 1), 0u);
    DeleteObject(brush);
    DeleteObject(pen);
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), before);
}

TEST(GdiObjects, SelectedObjectsCannotBeDeletedUntilDeselected)
{
    CCanvas canvas(4, 4);
    HPEN pen = CreatePen(PS_SOLID, 2, RGB(1, 2, 3));
    // The previous pen must be kept, since selecting it again is what frees the new one for
    // deletion.
    HGDIOBJ previous = SelectObject(canvas.Dc(), pen);
    EXPECT_EQ(previous, GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_PEN), pen);
    EXPECT_FALSE(DeleteObject(pen));
    EXPECT_EQ(SelectObject(canvas.Dc(), previous), pen);
    EXPECT_TRUE(DeleteObject(pen));
    // From here on the handle is dead: a second deletion fails, its type reads 0 and selecting it
    // gives null.
    EXPECT_FALSE(DeleteObject(pen));
    EXPECT_EQ(GetObjectType(pen), 0u);
    EXPECT_EQ(SelectObject(canvas.Dc(), pen), nullptr);

    // A bitmap goes into one memory DC at a time.
    HDC other = CreateCompatibleDC(nullptr);
    // The bitmap is still selected into the canvas's own DC, so the second DC is refused it and it
    // cannot be deleted.
    EXPECT_EQ(SelectObject(other, canvas.Bitmap()), nullptr);
    EXPECT_FALSE(DeleteObject(canvas.Bitmap()));
    DeleteDC(other);
}

TEST(GdiObjects, DcBrushAndPenFollowTheirColours)
{
    CCanvas canvas(8, 8);
    SelectObject(canvas.Dc(), GetStockObject(DC_BRUSH));
    // The null pen draws no outline, which leaves the brush as the only source of colour in the
    // rectangle.
    SelectObject(canvas.Dc(), GetStockObject(NULL_PEN));
    EXPECT_EQ(SetDCBrushColor(canvas.Dc(), RGB(9, 8, 7)), RGB(255, 255, 255));
    Rectangle(canvas.Dc(), 0, 0, 5, 5);
    EXPECT_EQ(canvas.At(1, 1), RGB(9, 8, 7));
    RECT rect{5, 5, 8, 8};
    // The colour belongs to the DC and not to the brush, so the same stock handle now fills with
    // the new one.
    SetDCBrushColor(canvas.Dc(), RGB(1, 1, 1));
    FillRect(canvas.Dc(), &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    EXPECT_EQ(canvas.At(6, 6), RGB(1, 1, 1));
    // A system colour index plus one stands for that colour's brush.
    FillRect(canvas.Dc(), &rect, reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(COLOR_BTNFACE + 1)));
    EXPECT_EQ(canvas.At(6, 6), GetSysColor(COLOR_BTNFACE));
    // System colour brushes behave like stock objects: deletion succeeds and the brush stays
    // usable.
    EXPECT_TRUE(DeleteObject(GetSysColorBrush(COLOR_WINDOW)));
    EXPECT_EQ(GetObjectType(GetSysColorBrush(COLOR_WINDOW)), static_cast<DWORD>(OBJ_BRUSH));
}

TEST(GdiObjects, SaveAndRestoreByLevelAndRelativeLevel)
{
    CCanvas canvas(8, 8);
    HDC dc = canvas.Dc();
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    SetTextColor(dc, RGB(1, 1, 1));
    // SaveDC returns the new level, counted from 1. Level 1 holds colour 1 and the white brush,
    // level 2 colour 2, the red brush and the 2 by 2 clip, level 3 colour 3 and the moved origin.
    EXPECT_EQ(SaveDC(dc), 1);
    SetTextColor(dc, RGB(2, 2, 2));
    SelectObject(dc, red);
    IntersectClipRect(dc, 0, 0, 2, 2);
    EXPECT_EQ(SaveDC(dc), 2);
    SetTextColor(dc, RGB(3, 3, 3));
    SetViewportOrgEx(dc, 4, 4, nullptr);
    EXPECT_EQ(SaveDC(dc), 3);
    SetTextColor(dc, RGB(4, 4, 4));

    // A level of -1 takes back the newest save. The first call returns to level 3 and colour 3,
    // the next to level 2, saved before the origin moved, so the origin is 0 and the clip 2 wide.
    EXPECT_TRUE(RestoreDC(dc, -1));
    EXPECT_EQ(GetTextColor(dc), RGB(3, 3, 3));
    EXPECT_TRUE(RestoreDC(dc, -1));
    EXPECT_EQ(GetTextColor(dc), RGB(2, 2, 2));
    POINT origin{};
    GetViewportOrgEx(dc, &origin);
    EXPECT_EQ(origin.x, 0);
    RECT box{};
    GetClipBox(dc, &box);
    EXPECT_EQ(box.right, 2);
    // Only level 1 is left by now, so level 2 is refused, and 0 names no level at all.
    EXPECT_FALSE(RestoreDC(dc, 2));
    EXPECT_FALSE(RestoreDC(dc, 0));
    EXPECT_TRUE(RestoreDC(dc, 1));
    EXPECT_EQ(GetTextColor(dc), RGB(1, 1, 1));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    GetClipBox(dc, &box);
    EXPECT_EQ(box.right, 8);
    // Restoring level 1 used up the last save, so nothing remains to go back to.
    EXPECT_FALSE(RestoreDC(dc, -1));
    // This works because restoring level 1 put the white brush back and so deselected the red one.
    EXPECT_TRUE(DeleteObject(red));
}

TEST(GdiObjects, SettersReturnThePreviousValueAndRejectBadOnes)
{
    CCanvas canvas(4, 4);
    HDC dc = canvas.Dc();
    EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
    // A bad mode returns 0 and leaves the earlier one in place, as the next line checks.
    EXPECT_EQ(SetBkMode(dc, 7), 0);
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    EXPECT_EQ(SetROP2(dc, R2_XORPEN), R2_COPYPEN);
    EXPECT_EQ(SetROP2(dc, 0), 0);
    EXPECT_EQ(SetBkColor(dc, RGB(5, 5, 5)), RGB(255, 255, 255));
    EXPECT_EQ(SetTextAlign(dc, TA_RIGHT | TA_BASELINE), static_cast<UINT>(TA_LEFT | TA_TOP));
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 32);
    HDC bogus = reinterpret_cast<HDC>(static_cast<UINT_PTR>(0x12345678));
    // Each function reports the unknown handle with its own failure value: CLR_INVALID for a
    // colour, FALSE for the others.
    EXPECT_EQ(SetBkColor(bogus, 0), CLR_INVALID);
    EXPECT_FALSE(DeleteDC(bogus));
    EXPECT_FALSE(LineTo(bogus, 1, 1));
}

TEST(GdiObjects, AnisotropicMappingScalesDrawing)
{
    CCanvas canvas(40, 40);
    HDC dc = canvas.Dc();
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 10, 10, nullptr);
    // The scale is viewport over window: 20 / 10 = 2 across and 40 / 10 = 4 down. The 5 by 5
    // rectangle thus covers 10 by 20 pixels, and the point 5,5 lands on 10,20.
    SetViewportExtEx(dc, 20, 40, nullptr);
    RECT rect{0, 0, 5, 5};
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(canvas.Count(RGB(0, 0, 0)), 10 * 20);
    POINT point{5, 5};
    LPtoDP(dc, &point, 1);
    EXPECT_EQ(point.x, 10);
    EXPECT_EQ(point.y, 20);
    DPtoLP(dc, &point, 1);
    EXPECT_EQ(point.x, 5);
    SetMapMode(dc, MM_ISOTROPIC);
    SetWindowExtEx(dc, 10, 10, nullptr);
    // Isotropic mapping needs one scale for both axes, so the smaller of 2 and 4 wins and the
    // extent of 20 by 40 shrinks to 20 by 20. The window extent is set first, as the adjustment
    // depends on it.
    SetViewportExtEx(dc, 20, 40, nullptr);
    SIZE extent{};
    GetViewportExtEx(dc, &extent);
    EXPECT_EQ(extent.cx, 20);
    EXPECT_EQ(extent.cy, 20);
}

} // namespace
