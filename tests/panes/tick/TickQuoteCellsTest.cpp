#include "panes/tick/TickQuoteCells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

const int kRow = 15;
const int kGap = 12;

TEST(TickQuoteCells, PairsSplitAtTheCentre)
{
    CTickQuoteCells cells;
    const int widths[] = {20, 100, 30, 30};
    cells.LayoutPairs(CRect(0, 0, 200, 100), kRow, kGap, 4, widths);
    EXPECT_EQ(cells.m_rcUpper, CRect(0, 0, 200, 100));
    // Centre (200 - 12) / 2 = 94; the captions' widths plus 5, values 5 further.
    EXPECT_EQ(cells.m_aUpperCell[0].rcTitle, CRect(0, 0, 25, 15));
    EXPECT_EQ(cells.m_aUpperCell[0].rcValue, CRect(30, 0, 94, 15));
    EXPECT_EQ(cells.m_aUpperCell[2].rcTitle, CRect(106, 0, 136, 15));
    EXPECT_EQ(cells.m_aUpperCell[2].rcValue, CRect(141, 0, 200, 15));
    // A caption wider than the left half leaves its value no room.
    EXPECT_EQ(cells.m_aUpperCell[1].rcValue, CRect(110, 15, 110, 30));
    EXPECT_EQ(cells.m_aUpperCell[3].rcTitle.left, 122);
}

TEST(TickQuoteCells, TheMiddleLineMovesOnlyToKeepAValueWhole)
{
    const int widths[] = {20, 60, 30, 30};
    const struct {
        CTickQuoteCells::CValueWidths values;
        int nMiddle;
    } cases[] = {
        // Both fit at the centre (94).
        {{20, 20}, 94},
        // A left value of 40 after the 70-pixel caption: the middle moves right to 110.
        {{40, 20}, 110},
        // Far enough only while the right pair keeps its 35-pixel caption and value: 200 - 12 - 35 - 40.
        {{20, 40}, 94},
        {{10, 70}, 83},
        // Neither fits whole: the centre.
        {{80, 80}, 94},
    };
    for (const auto& c : cases) {
        CTickQuoteCells cells;
        cells.LayoutPairs(CRect(0, 0, 200, 100), kRow, kGap, 4, widths, c.values);
        EXPECT_EQ(cells.m_aUpperCell[0].rcValue.right, c.nMiddle) << c.values.nLeft << "," << c.values.nRight;
        EXPECT_EQ(cells.m_aUpperCell[1].rcValue.right, std::max(c.nMiddle, 70)) << c.values.nLeft;
        EXPECT_EQ(cells.m_aUpperCell[2].rcTitle.left, c.nMiddle + kGap) << c.values.nLeft;
    }

    int upperWidths[12];
    std::fill(std::begin(upperWidths), std::end(upperWidths), 20);
    int lowerWidths[12];
    std::fill(std::begin(lowerWidths), std::end(lowerWidths), 20);
    lowerWidths[2] = 100;
    CTickQuoteCells tables;
    tables.LayoutTables(CRect(0, 0, 300, 200), kRow, kGap, 12, upperWidths, 12, lowerWidths, FALSE, nullptr,
                        {60, 20});
    // The lower table's 105-pixel caption and a 60-pixel value: both tables part at 165.
    EXPECT_EQ(tables.m_aUpperCell[0].rcValue.right, 165);
    EXPECT_EQ(tables.m_aLowerCell[0].rcValue.right, 165);
    EXPECT_EQ(tables.m_aLowerCell[6].rcTitle.left, 165 + kGap);
}

// Where a caption and its side's widest value cannot both stay whole the
// caption narrows, to nothing if need be; a row where both fit keeps the
// caption's own width.
TEST(TickQuoteCells, CaptionsGiveWayToValues)
{
    const int widths[] = {80, 20, 80, 20};
    const struct {
        CTickQuoteCells::CValueWidths values;
        CRect rcLeftTitle;
        CRect rcLeftValue;
        CRect rcRightTitle;
        CRect rcRightValue;
    } pairs[] = {
        // Both captions of 80 cannot stay: the values keep 60 at the centre.
        {{60, 60}, CRect(0, 0, 29, 15), CRect(34, 0, 94, 15), CRect(106, 0, 135, 15), CRect(140, 0, 200, 15)},
        // A value of 100 moves the middle to 100 and takes all of its caption.
        {{100, 20}, CRect(0, 0, 0, 15), CRect(5, 0, 100, 15), CRect(112, 0, 175, 15), CRect(180, 0, 200, 15)},
    };
    for (const auto& c : pairs) {
        CTickQuoteCells cells;
        cells.LayoutPairs(CRect(0, 0, 200, 100), kRow, kGap, 4, widths, c.values);
        EXPECT_EQ(cells.m_aUpperCell[0].rcTitle, c.rcLeftTitle) << c.values.nLeft;
        EXPECT_EQ(cells.m_aUpperCell[0].rcValue, c.rcLeftValue) << c.values.nLeft;
        EXPECT_EQ(cells.m_aUpperCell[2].rcTitle, c.rcRightTitle) << c.values.nLeft;
        EXPECT_EQ(cells.m_aUpperCell[2].rcValue, c.rcRightValue) << c.values.nLeft;
        // The second row's 25-pixel caption fits beside its value and stays.
        EXPECT_EQ(cells.m_aUpperCell[1].rcTitle.Width(), c.values.nLeft == 60 ? 25 : 0) << c.values.nLeft;
    }

    const int left[] = {80};
    const int right[] = {20};
    const struct {
        CTickQuoteCells::CValueWidths values;
        CRect rcLeftTitle;
        CRect rcRightTitle;
    } grids[] = {
        {{}, CRect(0, 0, 85, 15), CRect(106, 0, 131, 15)},
        {{9, 20}, CRect(0, 0, 85, 15), CRect(106, 0, 131, 15)},
        {{60, 40}, CRect(0, 0, 34, 15), CRect(106, 0, 131, 15)},
    };
    for (const auto& c : grids) {
        CTickQuoteCells cells;
        cells.LayoutGrid(CRect(0, 0, 200, 200), kRow, kGap, 1, kRow, left, right, c.values);
        EXPECT_EQ(cells.m_aUpperCell[0].rcTitle, c.rcLeftTitle) << c.values.nLeft;
        EXPECT_EQ(cells.m_aUpperCell[0].rcValue.right, 94) << c.values.nLeft;
        EXPECT_EQ(cells.m_aUpperCell[1].rcTitle, c.rcRightTitle) << c.values.nLeft;
        EXPECT_GE(cells.m_aUpperCell[0].rcValue.Width(), std::min(c.values.nLeft, 94)) << c.values.nLeft;
    }
}

TEST(TickQuoteCells, TablesOpenAButtonRowOnlyWhereItFits)
{
    int widths[12];
    for (int& w : widths)
        w = 20;
    const struct {
        int nBottom;
        BOOL bButtons;
        BOOL bFits;
        CRect rcLower;
    } cases[] = {
        {200, TRUE, TRUE, CRect(0, 125, 300, 200)},
        {200, FALSE, FALSE, CRect(0, 107, 300, 200)},
        // Too low for the row: the lower part stays, the buttons where they were.
        {110, TRUE, FALSE, CRect(0, 107, 300, 110)},
        // The upper table already passes the bottom: the lower part is empty, never upside down.
        {50, FALSE, FALSE, CRect(0, 107, 300, 107)},
    };
    for (const auto& c : cases) {
        CTickQuoteCells cells;
        CRect rcRow(-1, -1, -1, -1);
        EXPECT_EQ(cells.LayoutTables(CRect(0, 0, 300, c.nBottom), kRow, kGap, 12, widths, 12, widths, c.bButtons,
                                     &rcRow), c.bFits) << c.nBottom;
        EXPECT_EQ(cells.m_rcUpper, CRect(0, 0, 300, 90)) << c.nBottom;
        EXPECT_EQ(cells.m_rcBar, CRect(0, 91, 300, 106)) << c.nBottom;
        EXPECT_EQ(cells.m_rcLower, c.rcLower) << c.nBottom;
        EXPECT_EQ(rcRow, c.bFits ? CRect(0, 107, 300, 125) : CRect(-1, -1, -1, -1)) << c.nBottom;
        // Lower rows start at the lower part; the left value ends at the centre (144).
        EXPECT_EQ(cells.m_aLowerCell[0].rcTitle, CRect(0, c.rcLower.top, 25, c.rcLower.top + kRow)) << c.nBottom;
        EXPECT_EQ(cells.m_aLowerCell[0].rcValue.right, 144) << c.nBottom;
        EXPECT_EQ(cells.m_aLowerCell[6].rcTitle.left, 156) << c.nBottom;
        EXPECT_EQ(cells.m_aUpperCell[6].rcValue, CRect(181, 0, 300, 15)) << c.nBottom;
    }
}

TEST(TickQuoteCells, ButtonRowSitsBelowTheUpperRows)
{
    EXPECT_EQ(CTickQuoteCells::CalcButtonRect(CRect(0, 0, 300, 200), kRow, 14), CRect(1, 121, 299, 136));
    EXPECT_EQ(CTickQuoteCells::CalcButtonRect(CRect(0, 0, 300, 200), kRow, 0), CRect(1, 16, 299, 31));
}

TEST(TickQuoteCells, GridColumnsStepTwoPixelsApart)
{
    int widths[9] = {20, 20, 20, 20, 20, 20, 20, 20, 20};
    CTickQuoteCells cells;
    cells.LayoutGrid(CRect(1, 1, 311, 400), kRow, kGap, 9, 9 * kRow, widths, widths);
    EXPECT_EQ(cells.m_rcUpper, CRect(1, 1, 311, 136));
    EXPECT_EQ(cells.m_rcBar, CRect(1, 137, 311, 152));
    EXPECT_EQ(cells.m_rcLower, CRect(1, 153, 311, 400));
    EXPECT_EQ(cells.m_aUpperCell[9].rcTitle, CRect(162, 1, 187, 16));
    // Columns (310 - 10) / 6 = 50 wide, stored column by column; the last reaches the right.
    EXPECT_EQ(cells.m_aLowerCell[0].rcTitle, CRect(1, 153, 51, 168));
    EXPECT_EQ(cells.m_aLowerCell[1 * 6 + 2].rcValue, CRect(53, 183, 103, 198));
    EXPECT_EQ(cells.m_aLowerCell[5 * 6].rcTitle, CRect(261, 153, 311, 168));

    // Narrower than 10 pixels: five empty columns, the last from there to the right edge or empty.
    cells.LayoutGrid(CRect(0, 0, 8, 400), kRow, kGap, 9, 9 * kRow, widths, widths);
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(cells.m_aLowerCell[c * 6].rcTitle.Width(), 0) << c;
    EXPECT_EQ(cells.m_aLowerCell[5 * 6].rcTitle, CRect(10, 152, 10, 167));

    cells.Clear();
    EXPECT_TRUE(cells.m_rcLower.IsRectEmpty());
    EXPECT_TRUE(cells.m_aLowerCell[30].rcTitle.IsRectEmpty());
}

} // namespace
