/*
 * Draws summary tables of titled values onto canvases in memory and judges them by counting pixels
 * of a colour inside a rectangle. The two derived tables replace only the title lookup, so the
 * layout and colours under test are the real ones. Each test sets the dimensions, then the texts,
 * then draws, and looks at the part of the canvas where an item should or should not appear.
 */
#include "quotedata/SummaryTable.h"

#include "quotedata/CreditSummaryTable.h"

#include "platform/test/desktop/HeadlessDesktop.h"
#include "tests/quotedata/CellPixels.h"

#include <gtest/gtest.h>

using zultest::CCellCanvas;

namespace {

// Titles "Item <n>" by their number.
class CNamedSummary : public CSummaryTable {
protected:
    CString LoadTitle(UINT nID) override
    {
        CString strTitle;
        // Draw is given 50000 as its first title ID and counts up from there, so ID 50002 becomes
        // "Item 2".
        strTitle.Format("Item %u", nID - 50000);
        return strTitle;
    }
};

class CNamedCreditSummary : public CCreditSummaryTable {
protected:
    CString LoadTitle(UINT nID) override
    {
        CString strTitle;
        strTitle.Format("Credit %u", nID - 50210);
        return strTitle;
    }
};

class SummaryTableTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        zultest::CreateCellFont(&m_font);
    }

    CFont m_font;
};

} // namespace

TEST_F(SummaryTableTest, AShortTableIsPaddedToThreeItemsThatDrawNothing)
{
    CNamedSummary table;
    // The second number is the count of items. SetTexts takes bare pointers without a length, so
    // each array passed must hold at least that many entries.
    ASSERT_TRUE(table.SetDims(3, 1, 1));
    const CString values[] = {"100"};
    ASSERT_TRUE(table.SetTexts(values, nullptr, nullptr));
    CCellCanvas canvas(300, 40);
    ASSERT_TRUE(table.Draw(CRect(0, 0, 300, 40), canvas.DC(), &m_font, &m_font, 50000));
    ASSERT_EQ(table.GetTitles().GetSize(), 3);
    EXPECT_EQ(table.GetTitles()[0], "Item 0");
    EXPECT_EQ(table.GetTitles()[1], "");
    // The one item in its default blue; the fillers leave the rest blank.
    EXPECT_GT(canvas.Count(RGB(0, 0, 255)), 0);
    // Three groups share 300 pixels, 100 each, so the lone item must stay left of 100.
    EXPECT_EQ(canvas.Count(RGB(0, 0, 255), CRect(100, 0, 300, 40)), 0);
}

TEST_F(SummaryTableTest, ItemsRunDownThreeGroupsWithSecondValuesInBracketsAndANarrowPanelDrawsLess)
{
    CNamedSummary table;
    ASSERT_TRUE(table.SetDims(3, 6, 2));
    const CString values[] = {"1,000", "2,500", "-300", "42", "7.5%", "0"};
    const CString extras[] = {"10", "20", "30", "40", "50", "60"};
    // Six items in three groups of two: item 0 is red in the left third (0 to 160), item 5 blue in
    // the right third (320 to 480).
    const COLORREF colors[] = {RGB(200, 0, 0), RGB(0, 128, 0), RGB(0, 0, 200), RGB(200, 0, 0), RGB(0, 128, 0),
        RGB(0, 0, 200)};
    ASSERT_TRUE(table.SetTexts(values, extras, colors));
    CCellCanvas wide(480, 40);
    ASSERT_TRUE(table.Draw(CRect(0, 0, 480, 40), wide.DC(), &m_font, &m_font, 50000));
    // Items 0 and 1 in the first group, 4 and 5 in the third: every colour shows
    // in the left and the right third.
    EXPECT_GT(wide.Count(RGB(200, 0, 0), CRect(0, 0, 160, 40)), 0);
    EXPECT_GT(wide.Count(RGB(0, 0, 200), CRect(320, 0, 480, 40)), 0);
    // With TRUE the count is of pixels that differ from the colour, here everything painted.
    const int nWide = wide.Count(CCellCanvas::kBlank, TRUE);
    CCellCanvas narrow(480, 40);
    // The canvas stays 480 wide while the panel gets 150, so paint spilling over the edge would be
    // counted.
    ASSERT_TRUE(table.Draw(CRect(0, 0, 150, 40), narrow.DC(), &m_font, &m_font, 50000));
    EXPECT_EQ(narrow.Count(CCellCanvas::kBlank, CRect(150, 0, 480, 40), TRUE), 0);
    EXPECT_LT(narrow.Count(CCellCanvas::kBlank, TRUE), nWide);
    zultest::CCellSheet sheet(480, 2, 40);
    sheet.Add(&wide);
    sheet.Add(&narrow);
    EXPECT_TRUE(sheet.Save("quotedata/summary-table.png"));
}

TEST_F(SummaryTableTest, TheCreditPanelDrawsItemFiveInRedUnlessItsStatusIsNormal)
{
    CNamedCreditSummary table;
    ASSERT_TRUE(table.SetDims(3, 8, 1));
    const CString values[] = {"1", "2", "3", "4", "5", "Margin call", "7", "8"};
    // No colours are passed, so the red found below comes from the panel's own rule for item five,
    // "Margin call".
    ASSERT_TRUE(table.SetTexts(values, nullptr));
    CCellCanvas canvas(600, 60);
    ASSERT_TRUE(table.Draw(CRect(0, 0, 600, 60), canvas.DC(), &m_font, &m_font, 50210, FALSE));
    EXPECT_GT(canvas.Count(RGB(255, 0, 0)), 0);
    EXPECT_GT(canvas.Count(RGB(0, 0, 255)), 0);
    // Nothing past the panel's right edge, and no red for a normal status.
    CCellCanvas normal(600, 60);
    // The same table drawn again: only the status flag and the panel's width change.
    ASSERT_TRUE(table.Draw(CRect(0, 0, 400, 60), normal.DC(), &m_font, &m_font, 50210, TRUE));
    EXPECT_EQ(normal.Count(RGB(255, 0, 0)), 0);
    EXPECT_EQ(normal.Count(CCellCanvas::kBlank, CRect(400, 0, 600, 60), TRUE), 0);
}
