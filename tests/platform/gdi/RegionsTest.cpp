#include "platform/core/RectFunctions.h"
#include "platform/gdi/Regions.h"
#include "tests/platform/gdi/Canvas.h"

namespace {

TEST(Regions, CombineGivesTheKindOfTheResult)
{
    struct Case {
        int mode;
        RECT second;
        int kind;
        RECT box;
    };
    // The first region is always (0,0)-(10,10).
    const Case cases[] = {
        {RGN_AND, {5, 5, 15, 15}, SIMPLEREGION, {5, 5, 10, 10}},
        {RGN_AND, {20, 20, 30, 30}, NULLREGION, {0, 0, 0, 0}},
        {RGN_OR, {5, 5, 15, 15}, COMPLEXREGION, {0, 0, 15, 15}},
        {RGN_OR, {0, 10, 10, 20}, SIMPLEREGION, {0, 0, 10, 20}},
        {RGN_XOR, {0, 0, 10, 10}, NULLREGION, {0, 0, 0, 0}},
        {RGN_XOR, {5, 0, 15, 10}, COMPLEXREGION, {0, 0, 15, 10}},
        {RGN_DIFF, {5, 0, 15, 10}, SIMPLEREGION, {0, 0, 5, 10}},
        {RGN_DIFF, {2, 2, 8, 8}, COMPLEXREGION, {0, 0, 10, 10}},
        {RGN_COPY, {50, 50, 60, 60}, SIMPLEREGION, {0, 0, 10, 10}},
    };
    for (const Case& c : cases) {
        HRGN first = CreateRectRgn(0, 0, 10, 10);
        HRGN second = CreateRectRgnIndirect(&c.second);
        HRGN dest = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(CombineRgn(dest, first, second, c.mode), c.kind) << c.mode;
        RECT box{};
        EXPECT_EQ(GetRgnBox(dest, &box), c.kind);
        EXPECT_TRUE(EqualRect(&box, &c.box)) << c.mode << ": " << box.left << "," << box.top << "," << box.right
                                             << "," << box.bottom;
        DeleteObject(first);
        DeleteObject(second);
        DeleteObject(dest);
    }
    HRGN dest = CreateRectRgn(0, 0, 1, 1);
    EXPECT_EQ(CombineRgn(dest, dest, nullptr, RGN_AND), ERROR);
    EXPECT_EQ(CombineRgn(dest, dest, dest, 42), ERROR);
    DeleteObject(dest);
}

TEST(Regions, HitTestsOffsetsAndShapes)
{
    HRGN rect = CreateRectRgn(0, 0, 10, 10);
    EXPECT_TRUE(PtInRegion(rect, 9, 9));
    EXPECT_FALSE(PtInRegion(rect, 10, 10));
    RECT touching{10, 0, 20, 10};
    RECT overlapping{9, 9, 20, 20};
    EXPECT_FALSE(RectInRegion(rect, &touching));
    EXPECT_TRUE(RectInRegion(rect, &overlapping));
    EXPECT_EQ(OffsetRgn(rect, 5, 5), SIMPLEREGION);
    EXPECT_TRUE(PtInRegion(rect, 14, 14));
    EXPECT_FALSE(PtInRegion(rect, 4, 4));
    HRGN same = CreateRectRgn(5, 5, 15, 15);
    EXPECT_TRUE(EqualRgn(rect, same));
    SetRectRgn(same, 0, 0, 1, 1);
    EXPECT_FALSE(EqualRgn(rect, same));

    HRGN ellipse = CreateEllipticRgn(0, 0, 20, 20);
    EXPECT_TRUE(PtInRegion(ellipse, 10, 10));
    EXPECT_FALSE(PtInRegion(ellipse, 1, 1));
    POINT triangle[] = {{0, 0}, {20, 0}, {0, 20}};
    HRGN polygon = CreatePolygonRgn(triangle, 3, ALTERNATE);
    EXPECT_TRUE(PtInRegion(polygon, 2, 2));
    EXPECT_FALSE(PtInRegion(polygon, 18, 18));
    for (HRGN region : {rect, same, ellipse, polygon})
        DeleteObject(region);
}

TEST(Regions, FillFrameAndInvertRegionsAndClipRegionCopies)
{
    CCanvas canvas(20, 20);
    HRGN region = CreateRectRgn(2, 2, 8, 8);
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    FrameRgn(canvas.Dc(), region, black, 1, 1);
    EXPECT_EQ(canvas.Count(RGB(0, 0, 0)), 36 - 16);
    FillRgn(canvas.Dc(), region, black);
    EXPECT_EQ(canvas.Count(RGB(0, 0, 0)), 36);
    InvertRgn(canvas.Dc(), region);
    EXPECT_EQ(canvas.Count(RGB(0, 0, 0)), 0);

    // The DC keeps its own copy: changing the region later changes nothing.
    EXPECT_EQ(SelectClipRgn(canvas.Dc(), region), SIMPLEREGION);
    OffsetRgn(region, 10, 10);
    HRGN copy = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetClipRgn(canvas.Dc(), copy), 1);
    RECT box{};
    GetRgnBox(copy, &box);
    EXPECT_EQ(box.left, 2);
    SelectClipRgn(canvas.Dc(), nullptr);
    EXPECT_EQ(GetClipRgn(canvas.Dc(), copy), 0);
    DeleteObject(copy);
    DeleteObject(region);
}

} // namespace
