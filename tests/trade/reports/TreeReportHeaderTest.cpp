// The tree header over a report grid: two levels from a table of groups and
// single columns, group captions over the width of their visible leaves,
// the scroll offset, the full captions, and a table that is only its root.
#include "trade/reports/TreeReportHeader.h"

#include "outside/muUtil/StrUtil.h"
#include "tests/trade/viewbase/ReportGridFixture.h"
#include "trade/viewbase/MutRepPaintMgr.h"
#include "trade/viewbase/MutReportCol.h"

#include <gtest/gtest.h>

namespace {

// Both tables below use this one initializer: a plain entry for a grid column, and the leading
// part of a tree node, which adds its parent.
#define COLUMN(n, caption, width) { RUNTIME_CLASS(CMutReportCol), n, caption, width, -1, false, 6, false, true, true }

// Two single columns around the cash group's three leaves.
const COLUMNDESC kColumns[] = {
    COLUMN(0, 37530, 100),
    COLUMN(1, 37542, 60),
    COLUMN(2, 37546, 70),
    COLUMN(3, 37543, 80),
    COLUMN(4, 37538, 90),
};

// Each node names its parent, and node 0 is the root. Node numbers are not column numbers: column
// 0 is node 1, columns 1 to 3 are nodes 3 to 5 under group node 2, and column 4 is node 6.
const TREEHEADERDESC kNodes[] = {
    { COLUMN(0, 0, 60), nullptr },
    { COLUMN(1, 37530, 100), &kNodes[0] },
    { COLUMN(2, 37560, 60), &kNodes[0] },
    { COLUMN(3, 37542, 60), &kNodes[2] },
    { COLUMN(4, 37546, 70), &kNodes[2] },
    { COLUMN(5, 37543, 80), &kNodes[2] },
    { COLUMN(6, 37538, 90), &kNodes[0] },
};

std::string Text(UINT nID)
{
    return std::string(CStrUtil::LoadResourceString(nID));
}

class TreeReportHeaderTest : public CReportGridTest {
protected:
    void SetUp() override
    {
        CReportGridTest::SetUp();
        ASSERT_TRUE(InstallTreeReportHeader(&m_grid, kNodes, 7, kColumns, 5));
        ASSERT_TRUE(InitReportColumns(&m_grid, kColumns, 5));
        m_grid.Populate();
        m_pHeader = dynamic_cast<CTreeReportHeader*>(m_grid.GetReportHeader());
        ASSERT_NE(m_pHeader, nullptr);
    }
    // The node of a table entry: the tree keeps the table's order.
    CRect NodeRect(int nNode)
    {
        // The cells are laid out when the header is drawn, so a repaint has to be forced before
        // reading a rect; UpdateWindow has it done before it returns.
        m_grid.RedrawControl();
        m_grid.UpdateWindow();
        return m_pHeader->GetNodeRect(nNode);
    }

    CTreeReportHeader* m_pHeader = nullptr;
};

TEST_F(TreeReportHeaderTest, GroupsSpanTheTopRowOverTheirLeavesAndSinglesSpanBoth)
{
    EXPECT_EQ(m_pHeader->GetLevels(), 2);
    // The shared manager gives the height of a single row to compare with. The reference that
    // comes with it is given back below.
    CMutRepPaintMgr* pShared = GetSharedPaintManager();
    EXPECT_EQ(m_grid.GetPaintManager()->GetHeaderHeight(), 2 * pShared->GetHeaderHeight());
    pShared->InternalRelease();
    const CRect rcHeader = m_grid.GetHeaderRect();
    const int nRow = rcHeader.Height() / 2;

    const CRect rcSymbol = NodeRect(1);
    EXPECT_EQ(rcSymbol, CRect(rcHeader.left, rcHeader.top, rcHeader.left + 100, rcHeader.top + 2 * nRow));
    const CRect rcGroup = NodeRect(2);
    // The group begins after the 100 of the first column and ends at 100 + 60 + 70 + 80 = 310; its
    // own table width of 60 plays no part.
    EXPECT_EQ(rcGroup, CRect(rcHeader.left + 100, rcHeader.top, rcHeader.left + 310, rcHeader.top + nRow));
    const CRect rcLeaf = NodeRect(4);
    // The middle leaf starts at 100 + 60 = 160, is 70 wide, and takes the lower row.
    EXPECT_EQ(rcLeaf, CRect(rcHeader.left + 160, rcHeader.top + nRow, rcHeader.left + 230, rcHeader.top + 2 * nRow));
    EXPECT_EQ(m_grid.GetColumns()->Find(2)->GetRect(), rcLeaf);
    EXPECT_EQ(NodeRect(6).left, rcHeader.left + 310);
    EXPECT_TRUE(m_pHeader->IsNodeHidden(0));
    EXPECT_EQ(NodeRect(0), rcHeader);
}

TEST_F(TreeReportHeaderTest, HidingLeavesNarrowsTheGroupToWhatIsLeft)
{
    // Without the leaf of 70 the group keeps 60 + 80 = 140, so the last column moves from 310 to
    // 240.
    m_grid.GetColumns()->Find(2)->SetVisible(FALSE);
    EXPECT_EQ(NodeRect(2).Width(), 140);
    EXPECT_EQ(NodeRect(6).left, m_grid.GetHeaderRect().left + 240);
    m_grid.GetColumns()->Find(1)->SetVisible(FALSE);
    m_grid.GetColumns()->Find(3)->SetVisible(FALSE);
    EXPECT_EQ(NodeRect(2).Width(), 0);
    EXPECT_EQ(NodeRect(6).left, m_grid.GetHeaderRect().left + 100);
}

TEST_F(TreeReportHeaderTest, AScrollOffsetShiftsEveryCellLeft)
{
    CClientDC dc(&m_grid);
    const CRect rcHeader = m_grid.GetHeaderRect();
    // Draws directly with an offset of 50 and reads the rects as they are, because NodeRect would
    // repaint the grid first. The last column lands at 310 - 50 = 260.
    m_pHeader->Draw(&dc, rcHeader, 50);
    EXPECT_EQ(m_pHeader->GetNodeRect(1).left, rcHeader.left - 50);
    EXPECT_EQ(m_pHeader->GetNodeRect(2).left, rcHeader.left + 50);
    EXPECT_EQ(m_grid.GetColumns()->Find(4)->GetRect().left, rcHeader.left + 260);
}

TEST_F(TreeReportHeaderTest, ACaptionJoinsTheGroupsAndTheLeaf)
{
    EXPECT_EQ(std::string(m_pHeader->GetColumnCaption(2)), Text(37560) + Text(37546));
    EXPECT_EQ(std::string(m_pHeader->GetColumnCaption(0)), Text(37530));
    // Column 9 is past the five in the table and gives an empty caption.
    EXPECT_EQ(std::string(m_pHeader->GetColumnCaption(9)), "");
}

TEST_F(TreeReportHeaderTest, ATableOfTheRootAloneHasNoLevelAndHidesEveryNode)
{
    // Installs a second header over the one from SetUp, so the test takes the pointer from the
    // grid again and leaves m_pHeader alone.
    ASSERT_TRUE(InstallTreeReportHeader(&m_grid, kNodes, 1, kColumns, 0));
    auto* pHeader = dynamic_cast<CTreeReportHeader*>(m_grid.GetReportHeader());
    ASSERT_NE(pHeader, nullptr);
    EXPECT_EQ(pHeader->GetLevels(), 0);
    EXPECT_TRUE(pHeader->IsNodeHidden(0));
    m_grid.RedrawControl();
    m_grid.UpdateWindow();
    EXPECT_EQ(pHeader->GetNodeRect(0), m_grid.GetHeaderRect());
    EXPECT_FALSE(InstallTreeReportHeader(nullptr, kNodes, 1, kColumns, 0));
    EXPECT_FALSE(InstallTreeReportHeader(&m_grid, nullptr, 1, kColumns, 0));
}

}
