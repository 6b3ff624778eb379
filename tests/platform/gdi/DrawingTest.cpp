#include "platform/gdi/Drawing.h"
#include "platform/gdi/Regions.h"
#include "tests/platform/gdi/Canvas.h"

#include <algorithm>
#include <functional>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kRed = RGB(255, 0, 0);

TEST(Drawing, RectanglesCoverWin32sPixels)
{
    struct Case {
        const char* name;
        int pen;
        int expected;
    };
    // A 10 x 10 rectangle: 100 pixels with a pen (frame included); 81 without one.
    const Case cases[] = {{"black pen", BLACK_PEN, 100}, {"null pen", NULL_PEN, 81}};
    for (const Case& c : cases) {
        CCanvas canvas(32, 32);
        SelectObject(canvas.Dc(), GetStockObject(c.pen));
        SelectObject(canvas.Dc(), GetStockObject(BLACK_BRUSH));
        Rectangle(canvas.Dc(), 0, 0, 10, 10);
        EXPECT_EQ(canvas.CountNot(kWhite), c.expected) << c.name;
        EXPECT_EQ(canvas.At(9, 9), c.pen == NULL_PEN ? kWhite : kBlack) << c.name;
    }
    CCanvas canvas(32, 32);
    RECT rect{0, 0, 10, 10};
    HBRUSH red = CreateSolidBrush(kRed);
    FillRect(canvas.Dc(), &rect, red);
    EXPECT_EQ(canvas.Count(kRed), 100);
    DeleteObject(red);
}

TEST(Drawing, RectangleFrameAndInteriorUseThePenAndBrush)
{
    CCanvas canvas(32, 32);
    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    SelectObject(canvas.Dc(), pen);
    SelectObject(canvas.Dc(), GetStockObject(BLACK_BRUSH));
    Rectangle(canvas.Dc(), 2, 2, 12, 8);
    EXPECT_EQ(canvas.Count(kRed), 2 * 10 + 2 * 4);
    EXPECT_EQ(canvas.Count(kBlack), 8 * 4);
    EXPECT_EQ(canvas.At(11, 7), kRed);
    EXPECT_EQ(canvas.At(12, 8), kWhite);
    SelectObject(canvas.Dc(), GetStockObject(BLACK_PEN));
    DeleteObject(pen);
}

TEST(Drawing, LineToLeavesOutItsEndPoint)
{
    struct Case {
        POINT from;
        POINT to;
        int pixels;
    };
    const Case cases[] = {
        {{2, 2}, {7, 2}, 5}, {{7, 2}, {2, 2}, 5}, {{3, 1}, {3, 9}, 8}, {{1, 1}, {6, 6}, 5}, {{4, 4}, {4, 4}, 0}};
    for (const Case& c : cases) {
        CCanvas canvas(16, 16);
        MoveToEx(canvas.Dc(), c.from.x, c.from.y, nullptr);
        LineTo(canvas.Dc(), c.to.x, c.to.y);
        EXPECT_EQ(canvas.Count(kBlack), c.pixels) << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
        EXPECT_EQ(canvas.At(c.to.x, c.to.y), kWhite);
        POINT position{};
        GetCurrentPositionEx(canvas.Dc(), &position);
        EXPECT_EQ(position.x, c.to.x);
        EXPECT_EQ(position.y, c.to.y);
    }
}

TEST(Drawing, LinesToFarAwayPointsDrawOnlyTheirVisiblePart)
{
    CCanvas canvas(16, 16);
    MoveToEx(canvas.Dc(), -2000000000, 3, nullptr);
    LineTo(canvas.Dc(), 2000000000, 3);
    EXPECT_EQ(canvas.Count(kBlack), 16);
    MoveToEx(canvas.Dc(), 0, 0, nullptr);
    LineTo(canvas.Dc(), 1000000000, 1000000000);
    EXPECT_EQ(canvas.At(9, 9), kBlack);
}

TEST(Drawing, ZeroWidthPenIsOnePixelAndDotsRunAsWindowsDoes)
{
    CCanvas canvas(40, 8);
    HPEN dotted = CreatePen(PS_DOT, 0, kBlack);
    SelectObject(canvas.Dc(), dotted);
    MoveToEx(canvas.Dc(), 0, 1, nullptr);
    LineTo(canvas.Dc(), 12, 1);
    std::string row;
    for (int x = 0; x < 12; ++x)
        row += canvas.At(x, 1) == kBlack ? '#' : '.';
    EXPECT_EQ(row, "###...###...");
    EXPECT_EQ(canvas.Count(kBlack), 6);

    // An opaque background fills the gaps with the background colour.
    SetBkMode(canvas.Dc(), OPAQUE);
    SetBkColor(canvas.Dc(), kRed);
    MoveToEx(canvas.Dc(), 0, 3, nullptr);
    LineTo(canvas.Dc(), 12, 3);
    EXPECT_EQ(canvas.At(4, 3), kRed);
    SelectObject(canvas.Dc(), GetStockObject(BLACK_PEN));
    DeleteObject(dotted);
}

TEST(Drawing, XorDrawnTwiceRestoresEveryPixel)
{
    struct Case {
        const char* name;
        std::function<void(HDC)> draw;
    };
    const Case cases[] = {
        {"thin line", [](HDC dc) { MoveToEx(dc, 1, 3, nullptr); LineTo(dc, 40, 29); }},
        {"wide line", [](HDC dc) {
             HPEN pen = CreatePen(PS_SOLID, 5, RGB(0, 255, 128));
             HGDIOBJ old = SelectObject(dc, pen);
             MoveToEx(dc, 3, 40, nullptr);
             LineTo(dc, 44, 5);
             SelectObject(dc, old);
             DeleteObject(pen);
         }},
        {"dashed polyline", [](HDC dc) {
             HPEN pen = CreatePen(PS_DASHDOT, 1, RGB(200, 10, 10));
             HGDIOBJ old = SelectObject(dc, pen);
             POINT points[] = {{2, 2}, {45, 2}, {45, 45}, {2, 30}};
             Polyline(dc, points, 4);
             SelectObject(dc, old);
             DeleteObject(pen);
         }},
        {"rectangle", [](HDC dc) { Rectangle(dc, 5, 5, 30, 20); }},
        {"ellipse", [](HDC dc) { Ellipse(dc, 4, 6, 40, 33); }},
        {"focus rect", [](HDC dc) { RECT r{3, 4, 33, 21}; DrawFocusRect(dc, &r); }},
        {"invert rect", [](HDC dc) { RECT r{0, 0, 17, 9}; InvertRect(dc, &r); }},
        {"pattern invert", [](HDC dc) { PatBlt(dc, 2, 2, 20, 30, PATINVERT); }},
    };
    for (const Case& c : cases) {
        CCanvas canvas(48, 48);
        canvas.FillPattern();
        std::vector<DWORD> before = canvas.Snapshot();
        HBRUSH brush = CreateSolidBrush(RGB(90, 180, 30));
        HPEN pen = CreatePen(PS_SOLID, 0, RGB(30, 60, 250));
        SelectObject(canvas.Dc(), brush);
        SelectObject(canvas.Dc(), pen);
        SetROP2(canvas.Dc(), R2_XORPEN);
        c.draw(canvas.Dc());
        EXPECT_NE(canvas.Snapshot(), before) << c.name << " drew nothing";
        c.draw(canvas.Dc());
        EXPECT_EQ(canvas.Snapshot(), before) << c.name;
        SelectObject(canvas.Dc(), GetStockObject(WHITE_BRUSH));
        SelectObject(canvas.Dc(), GetStockObject(BLACK_PEN));
        DeleteObject(brush);
        DeleteObject(pen);
    }
}

TEST(Drawing, Rop2CombinesPenAndDestination)
{
    struct Case {
        int rop;
        COLORREF expected;
    };
    // Pen 0x0F0F0F over 0x336699, channel by channel.
    const Case cases[] = {{R2_COPYPEN, RGB(0x0F, 0x0F, 0x0F)}, {R2_XORPEN, RGB(0x33 ^ 0x0F, 0x66 ^ 0x0F, 0x99 ^ 0x0F)},
        {R2_NOT, RGB(0xCC, 0x99, 0x66)}, {R2_MASKPEN, RGB(0x03, 0x06, 0x09)}, {R2_MERGEPEN, RGB(0x3F, 0x6F, 0x9F)},
        {R2_NOTXORPEN, RGB(0xC3, 0x96, 0x69)}, {R2_NOP, RGB(0x33, 0x66, 0x99)}, {R2_BLACK, RGB(0, 0, 0)},
        {R2_WHITE, RGB(255, 255, 255)}};
    for (const Case& c : cases) {
        CCanvas canvas(8, 8);
        canvas.Fill(RGB(0x33, 0x66, 0x99));
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(0x0F, 0x0F, 0x0F));
        SelectObject(canvas.Dc(), pen);
        SetROP2(canvas.Dc(), c.rop);
        MoveToEx(canvas.Dc(), 0, 2, nullptr);
        LineTo(canvas.Dc(), 4, 2);
        EXPECT_EQ(canvas.At(1, 2), c.expected) << "rop " << c.rop;
        SelectObject(canvas.Dc(), GetStockObject(BLACK_PEN));
        DeleteObject(pen);
    }
}

TEST(Drawing, BitBltRasterOperations)
{
    struct Case {
        DWORD rop;
        COLORREF expected;
    };
    // Source 0x3C3C3C, destination 0x0FF00F, pattern (brush) 0x550055.
    const Case cases[] = {{SRCCOPY, RGB(0x3C, 0x3C, 0x3C)}, {SRCAND, RGB(0x0C, 0x30, 0x0C)},
        {SRCPAINT, RGB(0x3F, 0xFC, 0x3F)}, {SRCINVERT, RGB(0x33, 0xCC, 0x33)}, {NOTSRCCOPY, RGB(0xC3, 0xC3, 0xC3)},
        {SRCERASE, RGB(0x30, 0x0C, 0x30)}, {DSTINVERT, RGB(0xF0, 0x0F, 0xF0)}, {MERGECOPY, RGB(0x14, 0x00, 0x14)},
        {PATINVERT, RGB(0x5A, 0xF0, 0x5A)}, {BLACKNESS, RGB(0, 0, 0)}, {WHITENESS, RGB(255, 255, 255)}};
    for (const Case& c : cases) {
        CCanvas source(8, 8);
        CCanvas dest(8, 8);
        source.Fill(RGB(0x3C, 0x3C, 0x3C));
        dest.Fill(RGB(0x0F, 0xF0, 0x0F));
        HBRUSH brush = CreateSolidBrush(RGB(0x55, 0x00, 0x55));
        SelectObject(dest.Dc(), brush);
        EXPECT_TRUE(BitBlt(dest.Dc(), 2, 2, 4, 4, source.Dc(), 0, 0, c.rop));
        EXPECT_EQ(dest.At(3, 3), c.expected) << std::hex << c.rop;
        EXPECT_EQ(dest.At(6, 6), RGB(0x0F, 0xF0, 0x0F)) << std::hex << c.rop;
        SelectObject(dest.Dc(), GetStockObject(WHITE_BRUSH));
        DeleteObject(brush);
    }
}

TEST(Drawing, BitBltWithinOneImageCopiesFromBeforeTheCopy)
{
    CCanvas canvas(32, 8);
    canvas.FillPattern();
    COLORREF expected = canvas.At(0, 0);
    COLORREF next = canvas.At(10, 3);
    BitBlt(canvas.Dc(), 4, 0, 20, 8, canvas.Dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(canvas.At(4, 0), expected);
    EXPECT_EQ(canvas.At(14, 3), next);
}

TEST(Drawing, MonochromeBitmapsTakeTheDCsColours)
{
    HDC memory = CreateCompatibleDC(nullptr);
    // A fresh memory DC holds a monochrome bitmap, so its compatible bitmaps are monochrome.
    HBITMAP mono = CreateCompatibleBitmap(memory, 4, 4);
    BITMAP info{};
    GetObject(mono, sizeof(info), &info);
    EXPECT_EQ(info.bmBitsPixel, 1);
    HGDIOBJ old = SelectObject(memory, mono);
    PatBlt(memory, 0, 0, 4, 4, WHITENESS);
    PatBlt(memory, 0, 0, 2, 4, BLACKNESS);

    CCanvas canvas(8, 8);
    SetTextColor(canvas.Dc(), kRed);
    SetBkColor(canvas.Dc(), RGB(0, 0, 255));
    BitBlt(canvas.Dc(), 0, 0, 4, 4, memory, 0, 0, SRCCOPY);
    EXPECT_EQ(canvas.At(0, 0), kRed);
    EXPECT_EQ(canvas.At(3, 0), RGB(0, 0, 255));

    // Colour to monochrome: the source's background colour becomes white, the rest black.
    canvas.Fill(RGB(10, 20, 30));
    SetPixel(canvas.Dc(), 1, 1, RGB(1, 2, 3));
    SetBkColor(canvas.Dc(), RGB(10, 20, 30));
    BitBlt(memory, 0, 0, 4, 4, canvas.Dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(memory, 0, 0), kWhite);
    EXPECT_EQ(GetPixel(memory, 1, 1), kBlack);
    SelectObject(memory, old);
    DeleteObject(mono);
    DeleteDC(memory);
}

TEST(Drawing, StretchAndTransparentAndAlphaBlends)
{
    CCanvas source(4, 4);
    source.Fill(kRed);
    SetPixel(source.Dc(), 0, 0, RGB(0, 255, 0));
    CCanvas dest(16, 16);
    StretchBlt(dest.Dc(), 0, 0, 8, 8, source.Dc(), 0, 0, 4, 4, SRCCOPY);
    EXPECT_EQ(dest.Count(RGB(0, 255, 0)), 4);
    EXPECT_EQ(dest.Count(kRed), 60);

    dest.Fill(kWhite);
    TransparentBlt(dest.Dc(), 0, 0, 4, 4, source.Dc(), 0, 0, 4, 4, kRed);
    EXPECT_EQ(dest.Count(RGB(0, 255, 0)), 1);
    EXPECT_EQ(dest.CountNot(kWhite), 1);

    dest.Fill(kWhite);
    BLENDFUNCTION half{AC_SRC_OVER, 0, 128, 0};
    AlphaBlend(dest.Dc(), 0, 0, 4, 4, source.Dc(), 0, 0, 4, 4, half);
    COLORREF mixed = dest.At(2, 2);
    EXPECT_EQ(GetRValue(mixed), 255);
    EXPECT_NEAR(GetGValue(mixed), 127, 1);
}

TEST(Drawing, ClippingAndViewportOrigin)
{
    CCanvas canvas(32, 32);
    RECT all{0, 0, 32, 32};
    IntersectClipRect(canvas.Dc(), 4, 4, 12, 12);
    ExcludeClipRect(canvas.Dc(), 4, 4, 8, 8);
    FillRect(canvas.Dc(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(canvas.Count(kBlack), 64 - 16);
    RECT box{};
    EXPECT_EQ(GetClipBox(canvas.Dc(), &box), COMPLEXREGION);
    EXPECT_EQ(box.left, 4);
    EXPECT_EQ(box.right, 12);

    // Clip regions are in device units; the viewport origin moves drawing only.
    canvas.Fill(kWhite);
    SelectClipRgn(canvas.Dc(), nullptr);
    HRGN region = CreateRectRgn(0, 0, 10, 10);
    SelectClipRgn(canvas.Dc(), region);
    DeleteObject(region);
    SetViewportOrgEx(canvas.Dc(), 5, 5, nullptr);
    RECT small{0, 0, 10, 10};
    FillRect(canvas.Dc(), &small, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(canvas.Count(kBlack), 25);
    EXPECT_EQ(canvas.At(5, 5), kBlack);
    EXPECT_EQ(canvas.At(4, 4), kWhite);
    EXPECT_EQ(GetPixel(canvas.Dc(), 0, 0), kBlack);
    EXPECT_EQ(GetPixel(canvas.Dc(), 6, 6), CLR_INVALID);
}

TEST(Drawing, DrawEdgeRaisedColoursAndAdjust)
{
    CCanvas canvas(16, 16);
    RECT rect{0, 0, 10, 10};
    DrawEdge(canvas.Dc(), &rect, EDGE_RAISED, BF_RECT | BF_ADJUST);
    EXPECT_EQ(rect.left, 2);
    EXPECT_EQ(rect.right, 8);
    EXPECT_EQ(canvas.At(0, 5), RGB(227, 227, 227));
    EXPECT_EQ(canvas.At(9, 5), RGB(105, 105, 105));
    EXPECT_EQ(canvas.At(1, 5), RGB(255, 255, 255));
    EXPECT_EQ(canvas.At(8, 5), RGB(160, 160, 160));
    EXPECT_EQ(canvas.At(9, 0), RGB(105, 105, 105));
}

TEST(Drawing, PolygonFillModes)
{
    // A star drawn in one stroke: its centre is outside under ALTERNATE, inside under WINDING.
    POINT star[] = {{16, 1}, {26, 30}, {1, 11}, {31, 11}, {6, 30}};
    for (int mode : {ALTERNATE, WINDING}) {
        CCanvas canvas(32, 32);
        SelectObject(canvas.Dc(), GetStockObject(NULL_PEN));
        SelectObject(canvas.Dc(), GetStockObject(BLACK_BRUSH));
        SetPolyFillMode(canvas.Dc(), mode);
        Polygon(canvas.Dc(), star, 5);
        EXPECT_EQ(canvas.At(16, 16), mode == WINDING ? kBlack : kWhite) << mode;
        EXPECT_EQ(canvas.At(16, 5), kBlack) << mode;
    }
}

} // namespace

namespace {

TEST(Drawing, CurvedFiguresCoverTheirAreas)
{
    struct Case {
        const char* name;
        std::function<void(HDC)> draw;
        double area;
    };
    // A 40 x 40 box; areas near the geometry's (the outline's radii add a little to a pie).
    const double circle = 3.14159265 * 20 * 20;
    const Case cases[] = {
        {"ellipse", [](HDC dc) { Ellipse(dc, 0, 0, 40, 40); }, circle},
        {"pie", [](HDC dc) { Pie(dc, 0, 0, 40, 40, 40, 20, 20, 0); }, circle / 4},
        {"chord", [](HDC dc) { Chord(dc, 0, 0, 40, 40, 40, 20, 0, 20); }, circle / 2},
        {"round rect", [](HDC dc) { RoundRect(dc, 0, 0, 40, 40, 20, 20); }, 1600 - (100 - 3.14159265 * 25)},
    };
    for (const Case& c : cases) {
        CCanvas canvas(48, 48);
        SelectObject(canvas.Dc(), GetStockObject(BLACK_BRUSH));
        c.draw(canvas.Dc());
        EXPECT_NEAR(canvas.Count(RGB(0, 0, 0)), c.area, c.area * 0.1) << c.name;
        EXPECT_EQ(canvas.At(40, 20), RGB(255, 255, 255)) << c.name;
    }
}

TEST(Drawing, HatchAndPatternBrushesFollowTheBackground)
{
    CCanvas canvas(16, 16);
    canvas.Fill(RGB(0, 0, 255));
    HBRUSH hatch = CreateHatchBrush(HS_HORIZONTAL, RGB(255, 0, 0));
    SelectObject(canvas.Dc(), hatch);
    SetBkMode(canvas.Dc(), TRANSPARENT);
    PatBlt(canvas.Dc(), 0, 0, 8, 8, PATCOPY);
    EXPECT_EQ(canvas.Count(RGB(255, 0, 0)), 8);
    EXPECT_EQ(canvas.At(0, 4), RGB(255, 0, 0));
    EXPECT_EQ(canvas.At(0, 0), RGB(0, 0, 255));
    SetBkMode(canvas.Dc(), OPAQUE);
    SetBkColor(canvas.Dc(), RGB(0, 255, 0));
    PatBlt(canvas.Dc(), 8, 0, 8, 8, PATCOPY);
    EXPECT_EQ(canvas.At(8, 0), RGB(0, 255, 0));
    SelectObject(canvas.Dc(), GetStockObject(WHITE_BRUSH));
    DeleteObject(hatch);

    // A monochrome pattern draws its black in the text colour and its white in the background.
    // Rows of monochrome bitmaps are padded to 16 bits.
    const BYTE rows[16] = {0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0};
    HBITMAP checker = CreateBitmap(8, 8, 1, 1, rows);
    HBRUSH pattern = CreatePatternBrush(checker);
    SetTextColor(canvas.Dc(), RGB(1, 2, 3));
    SetBkColor(canvas.Dc(), RGB(4, 5, 6));
    RECT rect{0, 8, 8, 16};
    FillRect(canvas.Dc(), &rect, pattern);
    EXPECT_EQ(canvas.Count(RGB(1, 2, 3)), 32);
    EXPECT_EQ(canvas.Count(RGB(4, 5, 6)), 32);
    DeleteObject(pattern);
    DeleteObject(checker);
}

TEST(Drawing, AThinTallPatternFillLiesAsTheSameFillDrawnWide)
{
    // Thin fills go to Qt in bands; each band must keep the brush's origin.
    const BYTE rows[16] = {0x80, 0, 0x41, 0, 0x22, 0, 0x14, 0, 0x08, 0, 0x14, 0, 0x22, 0, 0x41, 0};
    HBITMAP bits = CreateBitmap(8, 8, 1, 1, rows);
    HBRUSH pattern = CreatePatternBrush(bits);
    CCanvas wide(40, 300);
    CCanvas thin(40, 300);
    for (CCanvas* canvas : {&wide, &thin}) {
        SetTextColor(canvas->Dc(), RGB(200, 0, 0));
        SetBkColor(canvas->Dc(), RGB(0, 0, 200));
    }
    const RECT all{0, 0, 40, 300};
    const RECT line{13, 3, 14, 297};
    FillRect(wide.Dc(), &all, pattern);
    FillRect(thin.Dc(), &line, pattern);
    for (int y = 0; y < 300; ++y)
        ASSERT_EQ(thin.At(13, y), y >= 3 && y < 297 ? wide.At(13, y) : RGB(255, 255, 255)) << "row " << y;
    EXPECT_EQ(thin.CountNot(RGB(255, 255, 255)), 294);
    DeleteObject(pattern);
    DeleteObject(bits);
}

TEST(Drawing, GradientFillGivesEachStepItsShareOfTheWayWithinTheClip)
{
    struct Case {
        const char* name;
        ULONG mode;
        int x0, y0, x1, y1;
        COLOR16 from[3];
        COLOR16 to[3];
        bool clipped;
    };
    const Case cases[] = {
        {"across", GRADIENT_FILL_RECT_H, 3, 2, 60, 9, {0x0000, 0x8000, 0xFF00}, {0xFF00, 0x1234, 0x0000}, false},
        {"down", GRADIENT_FILL_RECT_V, 5, 1, 12, 30, {0x1000, 0x2000, 0x3000}, {0xFFFF, 0x0000, 0x7F80}, false},
        {"across from the right", GRADIENT_FILL_RECT_H, 50, 4, 7, 6, {0xFF00, 0xFF00, 0xFF00}, {0x0000, 0x4000, 0x8000}, false},
        {"up", GRADIENT_FILL_RECT_V, 2, 31, 40, 0, {0x0100, 0x0200, 0x0300}, {0xFE00, 0xFD00, 0xFC00}, false},
        {"across a clip", GRADIENT_FILL_RECT_H, 0, 0, 64, 32, {0x0000, 0x0000, 0x0000}, {0xFF00, 0xFF00, 0xFF00}, true},
        {"one step", GRADIENT_FILL_RECT_V, 10, 10, 20, 11, {0xAB00, 0xCD00, 0xEF00}, {0x0000, 0x0000, 0x0000}, false},
    };
    for (const Case& c : cases) {
        CCanvas canvas(64, 32);
        if (c.clipped)
            IntersectClipRect(canvas.Dc(), 9, 5, 33, 20);
        TRIVERTEX vertices[2] = {{c.x0, c.y0, c.from[0], c.from[1], c.from[2], 0}, {c.x1, c.y1, c.to[0], c.to[1], c.to[2], 0}};
        GRADIENT_RECT rect{0, 1};
        ASSERT_TRUE(GradientFill(canvas.Dc(), vertices, 2, &rect, 1, c.mode)) << c.name;
        const bool across = c.mode == GRADIENT_FILL_RECT_H;
        const int left = std::min(c.x0, c.x1), right = std::max(c.x0, c.x1);
        const int top = std::min(c.y0, c.y1), bottom = std::max(c.y0, c.y1);
        const TRIVERTEX& first = (across ? c.x1 < c.x0 : c.y1 < c.y0) ? vertices[1] : vertices[0];
        const TRIVERTEX& last = &first == &vertices[0] ? vertices[1] : vertices[0];
        const long long steps = across ? right - left : bottom - top;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 64; ++x) {
                COLORREF expected = kWhite;
                const bool inClip = !c.clipped || (x >= 9 && x < 33 && y >= 5 && y < 20);
                if (x >= left && x < right && y >= top && y < bottom && inClip) {
                    const long long at = across ? x - left : y - top;
                    auto share = [&](COLOR16 from, COLOR16 to) {
                        return static_cast<BYTE>(((from + (static_cast<long long>(to) - from) * at / steps) >> 8) & 0xFF);
                    };
                    expected = RGB(share(first.Red, last.Red), share(first.Green, last.Green), share(first.Blue, last.Blue));
                }
                ASSERT_EQ(canvas.At(x, y), expected) << c.name << " at " << x << "," << y;
            }
        }
    }
}

} // namespace
