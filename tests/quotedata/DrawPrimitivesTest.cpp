/*
 * Runs the drawing helpers for texts, values, marks and bitmap copies against memory DCs. The text
 * tests take their limits from widths measured with the fixture's own font record, so they hold
 * whatever font the platform supplies. The mark tests count pixels of one ink colour on a canvas
 * that is cleared before each drawing, and the copy test compares two target bitmaps with their
 * source pixel by pixel.
 */
#include "quotedata/DrawPrimitives.h"

#include "base/FontRef.h"
#include "tests/quotedata/CellPixels.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

// Holds one 12-point font, the shared record made from it and a memory DC to measure with. The
// record is only borrowed: TearDown frees the DC and the font but not m_pRef.
class DrawPrimitivesTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        // The base class goes first here and last in TearDown, so the font and DC live only while
        // its desktop does.
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(m_font.CreatePointFont(120, "Arial"));
        m_pRef = CFontRef::FromFont(&m_font);
        ASSERT_NE(m_pRef, nullptr);
        ASSERT_TRUE(m_dc.CreateCompatibleDC(nullptr));
    }
    void TearDown() override
    {
        m_dc.DeleteDC();
        m_font.DeleteObject();
        CHeadlessDesktop::TearDown();
    }
    int Width(const CString& str) { return m_pRef->CalcTextSizeCached(&m_dc, str).cx; }

    CFont m_font;
    CFontRef* m_pRef = nullptr;
    CDC m_dc;
};

} // namespace

TEST_F(DrawPrimitivesTest, TextsWiderThanTheirCellKeepTheirTailBehindDots)
{
    const CString strLong = "2330 Taiwan Semiconductor";
    // Room for the last word and 2 pixels more: the whole text cannot fit, but a good part of its
    // tail can.
    const int nCell = Width("Semiconductor") + 2;
    CString str = strLong;
    FitTextLeftEllipsis(&m_dc, m_pRef, &str, CRect(0, 0, nCell, 20));
    const std::string text = str.GetString();
    ASSERT_EQ(text.substr(0, 3), "...");
    EXPECT_NE(std::string(strLong.GetString()).find(text.substr(3)), std::string::npos);
    EXPECT_TRUE(std::string(strLong.GetString()).ends_with(text.substr(3)));
    // The tail as wide as the cell, less what "..." takes.
    EXPECT_LE(Width(str.Mid(3)), nCell);
    // The lower bound catches a text cut too short: the tail may miss the cell's width by two
    // "..." at most.
    EXPECT_GE(Width(str.Mid(3)) + 2 * Width("..."), nCell);

    // A cell with ample room and one with no width at all both leave the text as it was.
    for (const CRect& rc : {CRect(0, 0, 1000, 20), CRect(0, 0, 0, 20)}) {
        str = strLong;
        FitTextLeftEllipsis(&m_dc, m_pRef, &str, rc);
        EXPECT_EQ(std::string(str.GetString()), std::string(strLong.GetString())) << rc.Width();
    }
}

TEST_F(DrawPrimitivesTest, FontRecordsAreSharedByDescription)
{
    // A second font object of the same size and face has to lead to the very same record, not to
    // an equal one.
    CFont same;
    ASSERT_TRUE(same.CreatePointFont(120, "Arial"));
    EXPECT_EQ(CFontRef::FromFont(&same), m_pRef);
    EXPECT_EQ(CFontRef::FromFont(nullptr), nullptr);
    // The cached size can be asked for without a DC and must agree with a fresh measurement.
    EXPECT_EQ(m_pRef->CalcTextSizeCached(nullptr, "99"), m_pRef->DoCalcTextSize(&m_dc, "99"));
    EXPECT_GT(m_pRef->GetHeight(), 0);
}

TEST_F(DrawPrimitivesTest, ValuesScaleToAColumnInsideTheRectangleWithoutOverflow)
{
    // The expected columns follow left + 1 + (value - min) * (width - 2) / (max - min + 5), held
    // between left and right - 1. For 50 in 0 to 95 that is 11 + 50 * 98 / 100 = 60. For -100 it
    // would be -87, so the left edge 10 is taken; for 1000 it would be 991, so 109 is taken.
    const CRect rc(10, 0, 110, 20);
    struct Case {
        int nValue;
        int nMin;
        int nMax;
        int x;
    } cases[] = {
        {0, 0, 95, 11},
        {50, 0, 95, 11 + 49},
        {-100, 0, 95, 10},
        {1000, 0, 95, 109},
        // Volumes: the product passes 32 bits.
        {2000000000, 0, 2100000000, 11 + static_cast<int>(2000000000LL * 98 / 2100000005.0)},
        {-2000000000, -2100000000, 2000000000, 11 + static_cast<int>(100000000LL * 98 / 4100000005.0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValueToX(c.nValue, c.nMin, c.nMax, rc), c.x) << c.nValue;
}

TEST_F(DrawPrimitivesTest, CellTextsFitByTheirKind)
{
    // The rooms below lie at or one pixel beside these widths, where the outcome changes. Field 48
    // keeps its text from one digit's width on, while field 2 needs the width of the dots.
    const int nOne = Width("1");
    const int nDots = Width("...");
    const int nOneDots = Width("1...");
    struct Case {
        int nField;
        const char* pszText;
        int nRoom;
        int nAlign;
        bool bKept;
    } cases[] = {
        {48, "123.45", nOneDots + 1, DT_RIGHT, true},
        {48, "123.45", nOne, DT_LEFT, true},
        {48, "1", nOne + 1, DT_RIGHT, true},
        {48, "123.45", nOne - 1, DT_LEFT, false},
        {2, "Taiwan", nDots, DT_LEFT, true},
        {2, "Taiwan", nDots - 1, DT_LEFT, false},
    };
    for (const Case& c : cases) {
        CString str = c.pszText;
        // -1 is no alignment the cases expect, so a call that leaves it unset shows up.
        int nAlign = -1;
        FitCellTextAndAlign(&m_dc, m_pRef, &str, &nAlign, CRect(0, 0, c.nRoom, 20), c.nField);
        EXPECT_EQ(nAlign, c.nAlign) << c.nField << " " << c.nRoom;
        EXPECT_EQ(!str.IsEmpty(), c.bKept) << c.nField << " " << c.nRoom;
    }
    // An empty rectangle empties the text and returns before an alignment is chosen.
    CString str = "1";
    int nAlign = -1;
    FitCellTextAndAlign(&m_dc, m_pRef, &str, &nAlign, CRect(), 48);
    EXPECT_TRUE(str.IsEmpty());
    EXPECT_EQ(nAlign, -1);
}

TEST_F(DrawPrimitivesTest, ArrowsAreSixSeventhsOfTheirBoxWideAndTrianglesPointTheirWay)
{
    zultest::CCellCanvas canvas(40, 40);
    constexpr COLORREF kInk = RGB(0, 0, 9);
    // The widest row of each arrow: its head.
    auto widest = [&]() {
        int nMax = 0;
        for (int y = 0; y < 40; ++y)
            nMax = std::max(nMax, canvas.Count(kInk, CRect(0, y, 40, y + 1)));
        return nMax;
    };
    // Six sevenths of 7 and 14 are 6 and 12; for 2 it is 1.7, which must come out as 2 and not be
    // cut to 1.
    for (const auto& [cx, w] : {std::pair {7, 6}, std::pair {2, 2}, std::pair {14, 12}}) {
        canvas.Clear();
        DrawUpDownArrow(canvas.DC(), TRUE, kInk, 5, 5, cx, 20, 20);
        EXPECT_EQ(widest(), w) << cx;
    }
    // The box's 18 rows hold a 13-row arrow from row 8: head, then stem.
    for (BOOL bUp : {TRUE, FALSE}) {
        canvas.Clear();
        DrawUpDownArrow(canvas.DC(), bUp, kInk, 5, 5, 7, 20, 20);
        // Rows 10 and 19 lie near the two ends of the arrow, so the one with more ink is on the
        // side of the head.
        const int nNearTop = canvas.Count(kInk, CRect(0, 10, 40, 11));
        const int nNearBottom = canvas.Count(kInk, CRect(0, 19, 40, 20));
        EXPECT_EQ(nNearTop > nNearBottom, bUp != FALSE);
        EXPECT_EQ(canvas.Count(kInk, CRect(0, 0, 40, 8)), 0);
    }

    for (BOOL bUp : {TRUE, FALSE}) {
        canvas.Clear();
        DrawUpDownTriangle(canvas.DC(), CRect(10, 10, 20, 20), kInk, bUp);
        // Row 15 halves the box. A triangle pointing up has its base, and so more ink, in the
        // lower half.
        const int nTop = canvas.Count(kInk, CRect(0, 0, 40, 15));
        const int nBottom = canvas.Count(kInk, CRect(0, 15, 40, 40));
        EXPECT_EQ(nTop < nBottom, bUp != FALSE);
    }
    // The right side lies left of the left one: such a rectangle draws nothing.
    canvas.Clear();
    DrawUpDownTriangle(canvas.DC(), CRect(10, 10, 8, 20), kInk, TRUE);
    EXPECT_EQ(canvas.Count(kInk), 0);

    canvas.Clear();
    DrawEqualMark(canvas.DC(), kInk, 0, 0, 10, 9);
    // Two bars of 8 pixels, in rows 4 and 6; the total of 16 shows that nothing else was inked.
    EXPECT_EQ(canvas.Count(kInk), 2 * 8);
    EXPECT_EQ(canvas.Count(kInk, CRect(1, 4, 9, 5)), 8);
    EXPECT_EQ(canvas.Count(kInk, CRect(1, 6, 9, 7)), 8);

    // The sort mark's black edge: up for order 1 (the left side), across the
    // top for 0 (pointing down), nothing for other orders.
    const CRect rcThirdRow(0, 14, 40, 15);
    // The bounds are for black pixels in row 14: at least 10 where the edge runs across, at most 3
    // where a side only crosses the row.
    for (const auto& [nOrder, nMin, nMax] : {std::tuple {0, 10, 40}, std::tuple {1, 0, 3}, std::tuple {2, 0, 0}}) {
        canvas.Clear();
        DrawSortMark(canvas.DC(), nOrder, CRect(10, 10, 22, 22));
        const int nRow = canvas.Count(RGB(0, 0, 0), rcThirdRow);
        EXPECT_GE(nRow, nMin) << nOrder;
        EXPECT_LE(nRow, nMax) << nOrder;
        EXPECT_EQ(canvas.Count(RGB(0, 0, 0)) > 0, nOrder != 2) << nOrder;
    }
}

// A 120 x 60 rectangle goes in tiles 50, 50 and 20 wide in rows 50 and 10
// high; each short tile must land where its rows were, as the direct copy.
TEST_F(DrawPrimitivesTest, TheTiledCopyOfAMemoryDCEqualsTheDirectOne)
{
    constexpr int cx = 130;
    constexpr int cy = 80;
    CDC src, tiled, direct;
    CBitmap srcBits, tiledBits, directBits;
    CDC* pScreen = CDC::FromHandle(::GetDC(nullptr));
    ASSERT_TRUE(src.CreateCompatibleDC(pScreen));
    ASSERT_TRUE(tiled.CreateCompatibleDC(pScreen));
    ASSERT_TRUE(direct.CreateCompatibleDC(pScreen));
    ASSERT_TRUE(srcBits.CreateCompatibleBitmap(pScreen, cx, cy));
    ASSERT_TRUE(tiledBits.CreateCompatibleBitmap(pScreen, cx, cy));
    ASSERT_TRUE(directBits.CreateCompatibleBitmap(pScreen, cx, cy));
    ::ReleaseDC(nullptr, pScreen->GetSafeHdc());
    CBitmap* pOldSrc = src.SelectObject(&srcBits);
    CBitmap* pOldTiled = tiled.SelectObject(&tiledBits);
    CBitmap* pOldDirect = direct.SelectObject(&directBits);
    // Inside the copied rectangle no two pixels share a colour, as red gives the column and green
    // the row, so a tile that lands in the wrong place is noticed.
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x)
            src.SetPixel(x, y, RGB(x * 2, y * 3, (x + y) % 256));
    // Red is even all over the source, so this colour can only mean a pixel the copy did not
    // touch.
    tiled.FillSolidRect(0, 0, cx, cy, RGB(1, 1, 1));
    direct.FillSolidRect(0, 0, cx, cy, RGB(1, 1, 1));

    const CRect rect(5, 3, 125, 63);
    EXPECT_EQ(PaintFromMemDC(&tiled, &src, rect, FALSE), 0);
    EXPECT_EQ(PaintFromMemDC(&direct, &src, rect, TRUE), 0);
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x) {
            // The copy keeps its coordinates: (x, y) of the source lands on (x, y) of the target.
            // PtInRect leaves out the right and bottom edges, so column 125 and row 63 stay
            // untouched.
            const COLORREF expected = rect.PtInRect(CPoint(x, y)) ? src.GetPixel(x, y) : RGB(1, 1, 1);
            ASSERT_EQ(tiled.GetPixel(x, y), expected) << x << "," << y;
            ASSERT_EQ(direct.GetPixel(x, y), expected) << x << "," << y;
        }
    // A missing source also returns 0, so the result does not tell it from a copy that was made.
    EXPECT_EQ(PaintFromMemDC(&tiled, nullptr, rect, FALSE), 0);
    // The bitmaps are destroyed before the DCs, being declared after them, and GDI does not delete
    // a bitmap that is still selected into a DC.
    src.SelectObject(pOldSrc);
    tiled.SelectObject(pOldTiled);
    direct.SelectObject(pOldDirect);
}
