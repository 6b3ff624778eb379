/*
 * Checks the table of statistics in the bid/ask pane: the text of its cells, its scroll position,
 * how it follows new records and what it prints. A test first puts a list into the simulated
 * market and then opens the pane, because opening is what loads the list. The table is reached
 * through the pane's split window and goes away with the pane, so its pointer must be fetched
 * again after a reopening. Lists changed later need Deliver, while a changed data mode shows in
 * the next cell text that is asked for.
 */
#include "panes/level2/BidAskQuoteTable.h"

#include "tests/panes/level2/BidAskPaneDesktop.h"
#include "tests/quotedata/CellPixels.h"

#include <gtest/gtest.h>

namespace {

class BidAskQuoteTableTest : public CBidAskPaneDesktop {
protected:
    // A table-only pane of nRecords one-minute records.
    CBidAskQuoteTable* OpenTable(int nRecords, int cy = 300)
    {
        PutList(33, Minutes(nRecords));
        // 101 keeps one record a minute, so nRecords minutes give nRecords rows; 105 would merge
        // them into five-minute records.
        if (Open(0, 1, 400, cy, 101) == NULL)
            return NULL;
        return m_pPane->GetSplitWnd()->GetTable();
    }
    void Scroll(CBidAskQuoteTable* pTable, int nCode, int nPos = 0)
    {
        // WM_VSCROLL carries the scroll code in the low word and the thumb position in the high
        // word.
        pTable->SendMessage(WM_VSCROLL, MAKEWPARAM(nCode, nPos), 0);
    }
};

} // namespace

// Three values can be ordered in 13 ways: one with all equal, six with one pair equal and six with
// none equal. The table has one case for each. Just the order counts, not the distance: 5, 3, 4
// stands for any x > z > y.
TEST(BidAskQuoteTableRelations, EachOrderOfThreeValuesHasItsString)
{
    struct Case {
        int x, y, z;
        UINT nID;
    } cases[] = {
        {1, 1, 1, 40227}, {2, 2, 1, 40228}, {1, 1, 2, 40229}, {1, 2, 2, 40230}, {2, 1, 1, 40231},
        {2, 1, 2, 40232}, {1, 2, 1, 40233}, {3, 2, 1, 40234}, {5, 3, 4, 40235}, {2, 1, 3, 40236},
        {2, 3, 1, 40237}, {1, 3, 2, 40238}, {1, 2, 3, 40239},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CBidAskQuoteTable::GetRelationText(c.x, c.y, c.z), c.nID) << c.x << c.y << c.z;
}

// The two records differ in time and bid alone, so a changed cell can come from nothing else. Bids
// show at 10000 to the unit: 5030000 - 5000000 = 30000 gives 3.00.
TEST_F(BidAskQuoteTableTest, CellsShowValuesOrChangesInTheKindsDecimals)
{
    CStatRow first = {9 * 3600, 5000000, 1000, 500, 0, 20000, 10};
    CStatRow second = {9 * 3600 + 60, 5030000, 1000, 500, 0, 20000, 10};
    PutList(33, {first, second});
    ASSERT_NE(Open(0, 1, 400, 300, 101), nullptr);
    CBidAskQuoteTable* pTable = m_pPane->GetSplitWnd()->GetTable();
    ASSERT_NE(pTable, nullptr);
    ASSERT_EQ(m_pPane->GetStatCount(), 2);
    EXPECT_EQ(pTable->GetCellText(1, 0), "09:01:00");
    EXPECT_EQ(pTable->GetCellText(1, 1), "3.00") << "data mode 1: the change from the row before";
    // The first row has no row before it, so it shows its own value even in the mode for changes.
    EXPECT_EQ(pTable->GetCellText(0, 1), "500.00");
    EXPECT_EQ(pTable->GetCellText(1, 2), "0.00");
    m_pPane->m_data.SetDataMode(0);
    EXPECT_EQ(pTable->GetCellText(1, 1), "503.00");
    // Columns 9 and 11 divide an amount by its count: 5000000 / 1000 = 5000 and 20000 / 10 = 2000.
    // Column 10 would divide by the ask count of 0 and shows zero instead.
    EXPECT_EQ(pTable->GetCellText(0, 9), "5000.00");
    EXPECT_EQ(pTable->GetCellText(0, 10), "0.00") << "no ask count";
    EXPECT_EQ(pTable->GetCellText(0, 11), "2000.00");
    CString strExpected;
    // The relation is taken from the values themselves, not from their changes: 5030000 > 20000 >
    // 500 is the order x > z > y.
    strExpected.LoadString(CBidAskQuoteTable::GetRelationText(5030000, 500, 20000));
    EXPECT_EQ(pTable->GetCellText(1, 4), strExpected);

    struct Case {
        int nDataType;
        int nDecimals;
    } cases[] = {{0, 2}, {1, 3}, {100000, 2}, {10, 3}};
    for (const Case& c : cases) {
        m_pPane->SetDataTypes(c.nDataType);
        EXPECT_EQ(pTable->GetDecimals(), c.nDecimals) << c.nDataType;
    }
    // The last case left three decimals; type 0 brings back two for the check below.
    m_pPane->SetDataTypes(0);
    // 500 / 1000 must give 0.50, which a division of whole numbers would cut to 0.
    PutList(33, {{9 * 3600, 500, 1000, 1, 1}});
    Deliver();
    EXPECT_EQ(pTable->GetCellText(0, 9), "0.50");
}

TEST_F(BidAskQuoteTableTest, FewRowsNeedNoScrollBarAndManyScrollByTheBarsCodes)
{
    CBidAskQuoteTable* pTable = OpenTable(3);
    ASSERT_NE(pTable, nullptr);
    CRect client;
    pTable->GetClientRect(&client);
    ASSERT_GE(pTable->GetVisibleCount(client.Height()), 10);
    EXPECT_FALSE(pTable->IsScrollShown());
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(pTable->GetLineRow(j, 3), j);
    m_pPane->DestroyWindow();

    pTable = OpenTable(40);
    ASSERT_NE(pTable, nullptr);
    pTable->GetClientRect(&client);
    // V is the number of lines that fit. The anchor is the record on the bottom line, so the top
    // line shows the anchor less V - 1; with V = 10 the view opens on records 30 to 39.
    const int V = pTable->GetVisibleCount(client.Height());
    ASSERT_GT(V, 2);
    ASSERT_LT(V, 40);
    EXPECT_TRUE(pTable->IsScrollShown());
    EXPECT_EQ(pTable->GetAnchor(), 39);
    EXPECT_EQ(pTable->GetScrollState().nMax, 39);
    EXPECT_EQ(pTable->GetScrollState().nPos, 39 - (V - 1));
    EXPECT_EQ(pTable->GetLineRow(V - 1, V), 39);
    EXPECT_EQ(pTable->GetLineRow(0, V), 39 - (V - 1));

    // The steps run on from one another. With V = 10 the anchor goes 38, 28, 9, 9, 10, 14, 14, 24,
    // 39. Thumb tracking moves nothing, and SB_BOTTOM leaves nPos at 39 itself. The expected
    // numbers fit 40 records while 5 + 2 * V - 1 is at most 39, so V may be 17 at most; a taller
    // pane needs more records.
    struct Step {
        int nCode;
        int nThumb;
        int nAnchor;
        int nPos;
    } steps[] = {
        {SB_LINEUP, 0, 38, 39 - V},
        {SB_PAGEUP, 0, 38 - V, 39 - 2 * V},
        {SB_TOP, 0, V - 1, 0},
        {SB_LINEUP, 0, V - 1, 0},
        {SB_LINEDOWN, 0, V, 1},
        {SB_THUMBPOSITION, 5, 5 + V - 1, 5},
        {SB_THUMBTRACK, 9, 5 + V - 1, 5},
        {SB_PAGEDOWN, 0, 5 + 2 * V - 1, 5 + V},
        {SB_BOTTOM, 0, 39, 39},
    };
    for (const Step& s : steps) {
        Scroll(pTable, s.nCode, s.nThumb);
        EXPECT_EQ(pTable->GetAnchor(), s.nAnchor) << s.nCode;
        EXPECT_EQ(pTable->GetScrollState().nPos, s.nPos) << s.nCode;
    }
}

TEST_F(BidAskQuoteTableTest, ANewMinuteMovesAViewAtTheBottomAndLeavesOneScrolledBack)
{
    CBidAskQuoteTable* pTable = OpenTable(40);
    ASSERT_NE(pTable, nullptr);
    // A grown list is still given from its first row, here 41 rows of which one is new.
    PutList(33, Minutes(41), FALSE);
    Deliver();
    EXPECT_EQ(pTable->GetAnchor(), 40);
    Scroll(pTable, SB_PAGEUP);
    const int nBack = pTable->GetAnchor();
    PutList(33, Minutes(42), FALSE);
    Deliver();
    // Proves that the new minute did arrive, so the unmoved anchor below is not due to missing
    // data.
    EXPECT_EQ(m_pPane->GetStatCount(), 42);
    EXPECT_EQ(pTable->GetAnchor(), nBack);
}

TEST_F(BidAskQuoteTableTest, ThePaneShowsItsTitleChartAndTable)
{
    PutList(33, Minutes(60, 60));
    ASSERT_NE(Open(1, 1, 560, 420, 105), nullptr);
    m_pPane->Invalidate();
    m_pPane->UpdateWindow();
    PumpUntilIdle();
    CBidAskQuoteTable* pTable = m_pPane->GetSplitWnd()->GetTable();
    ASSERT_NE(pTable, nullptr);
    // 09:00 by itself and the other 59 minutes in fives make 1 + 12 = 13 records, where plain
    // groups of five would make 12.
    EXPECT_EQ(m_pPane->GetStatCount(), 13) << "an hour in five-minute records from 09:00";
    EXPECT_GT(pTable->GetHeaderRect(12).right, pTable->GetHeaderRect(0).right);
    SaveWindowPng(m_pPane->GetSafeHwnd(), "panes/bidask-pane");
}

TEST_F(BidAskQuoteTableTest, PrintingAddsTheScrollBarAtItsScaledPlaceOnlyWhenTheRowsNeedIt)
{
    struct Case {
        int nRecords;
        BOOL bBar;
    } cases[] = {{3, FALSE}, {40, TRUE}};
    for (const Case& c : cases) {
        CBidAskQuoteTable* pTable = OpenTable(c.nRecords, 200);
        ASSERT_NE(pTable, nullptr);
        CRect client;
        pTable->GetClientRect(&client);
        // At scale 2 the bar's place lies beyond the table, which prints at its own size.
        zultest::CCellCanvas canvas(client.Width() * 2, client.Height() * 2);
        pTable->PrintTable(canvas.DC(), 2);
        const CRect rcBeyond(client.right, 0, client.Width() * 2, client.Height() * 2);
        // The area right of the table must stay blank for 3 records and have something drawn in it
        // for 40.
        EXPECT_EQ(canvas.Count(zultest::CCellCanvas::kBlank, rcBeyond, TRUE) > 0, c.bBar) << c.nRecords;
        EXPECT_EQ(pTable->GetAnchor(), c.nRecords - 1) << "the newest row prints last";
        if (c.bBar) {
            QImage image(client.Width() * 2, client.Height() * 2, QImage::Format_RGB32);
            canvas.CopyInto(&image, 0, 0);
            EXPECT_TRUE(image.save(QString::fromStdString(zultest::ArtifactFile("panes/bidask-table-print.png")), "PNG"));
        }
        // Each case needs a pane of its own, and NULL keeps TearDown from using the destroyed one.
        m_hub.RemoveNotifyWnd(m_pPane->GetSafeHwnd());
        m_pPane->DestroyWindow();
        m_pPane = NULL;
    }
}
