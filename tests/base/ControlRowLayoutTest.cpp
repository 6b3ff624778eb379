// Rows of child controls laid out left, centre and right within a width.
#include "base/ControlRowLayout.h"

#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Gives each test a hidden popup as parent and real child windows to lay out. Row makes the
// windows and the row items that refer to them by ID, and Placed reads back where a layout put
// them.
class ControlRowLayoutTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 400, 100, NULL, NULL));
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the children go first, then their parent, then the desktop.
        m_controls.clear();
        m_parent.DestroyWindow();
        CHeadlessDesktop::TearDown();
    }
    // Controls 1, 2, ... of the widths given, 20 high.
    CControlRow Row(const std::vector<int>& widths, const std::vector<int>& alignments = {})
    {
        CControlRow row;
        for (size_t i = 0; i < widths.size(); ++i) {
            // IDs go on counting over several Row calls in one test, so a second row of three gets
            // 4, 5 and 6.
            const int nID = static_cast<int>(m_controls.size()) + 1;
            auto pControl = std::make_unique<CWnd>();
            EXPECT_TRUE(pControl->Create(AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, CRect(0, 0, widths[i], 20),
                &m_parent, static_cast<UINT>(nID)));
            m_controls.push_back(std::move(pControl));
            row.m_items.emplace_back(&m_parent, nID, true, true, i < alignments.size() ? alignments[i] : 0);
        }
        return row;
    }
    CRect Placed(int nID)
    {
        CRect rc;
        m_controls[static_cast<size_t>(nID - 1)]->GetWindowRect(&rc);
        // Layout rectangles are in the parent's client coordinates, while GetWindowRect answers in
        // screen ones.
        m_parent.ScreenToClient(&rc);
        return rc;
    }

    CWnd m_parent;
    // Owns the windows; the control with ID n is at index n - 1, which Placed relies on.
    std::vector<std::unique_ptr<CWnd>> m_controls;
};

} // namespace

// Widths 50, 60 and 70 in 200 pixels: gaps of 5, nothing stretches; in 190
// gaps of 2 and the surplus 2 to the first that may grow.
TEST_F(ControlRowLayoutTest, GapsAndStretchFollowTheRowsWidth)
{
    CControlRow row = Row({50, 60, 70});
    // The widths add up to 180, and the 20 pixels left are shared by four gaps, the two outer ones
    // included.
    EXPECT_EQ(row.CalcGap(CRect(0, 0, 200, 30), &m_parent), 5);
    EXPECT_EQ(row.Layout(CRect(0, 0, 200, 30), &m_parent), 22);
    EXPECT_EQ(Placed(1), CRect(5, 1, 55, 21));
    EXPECT_EQ(Placed(3), CRect(125, 1, 195, 21));

    row.m_items[0].SetMaxWidth(100);
    EXPECT_EQ(row.CalcGap(CRect(0, 0, 190, 30), &m_parent), 2);
    row.Layout(CRect(0, 0, 190, 30), &m_parent);
    // Four gaps of 2 take 8 of the 10 spare pixels, and the last 2 widen the first item from 50 to
    // 52. It ends at 54, so the second starts at 56.
    EXPECT_EQ(Placed(1).Width(), 52);
    EXPECT_EQ(Placed(2).left, 56);

    // Captured widths neither stretch nor shrink: too narrow, nothing moves.
    row.Layout(CRect(0, 40, 100, 70), &m_parent);
    // A layout that moved anything would have put the top at 41.
    EXPECT_EQ(Placed(1).top, 1);
}

TEST_F(ControlRowLayoutTest, HiddenItemsTakeNoRoomAndAnEmptyRowMovesNothing)
{
    CControlRow row = Row({50, 60});
    row.m_items[0].SetVisible(false);
    row.Layout(CRect(0, 0, 200, 30), &m_parent);
    // One item of 60 leaves 140 pixels free, yet the gap stays at 5 and does not grow to 70.
    EXPECT_EQ(Placed(2).left, 5);
    row.m_items[1].SetVisible(false);
    EXPECT_EQ(row.CountVisible(), 0);
    EXPECT_EQ(row.Layout(CRect(0, 50, 200, 80), &m_parent), 2);
    EXPECT_EQ(Placed(2), CRect(5, 1, 65, 21)) << "unmoved";
    EXPECT_EQ(row.CalcPreferredSize(NULL), CSize(0, 0));
}

// Left, centre and right in one row; a centre group squeezed between the
// other two starts after the left group and ends where the right begins.
TEST_F(ControlRowLayoutTest, CentreItemsKeepClearOfTheSides)
{
    CControlRow row = Row({40, 30, 50}, {0, 1, 2});
    row.Layout(CRect(0, 0, 300, 30), &m_parent);
    EXPECT_EQ(Placed(1).left, 5);
    EXPECT_EQ(Placed(3).right, 295);
    // The centre group is its 30 pixels plus a gap on both sides, 40 in all, so it starts at 130
    // and its control at 135.
    EXPECT_EQ(Placed(2).left, (300 - 40) / 2 + 5);

    CControlRow wide = Row({150, 60, 60}, {0, 1, 2});
    wide.Layout(CRect(0, 0, 300, 30), &m_parent);
    // Centred, the group of 70 would start at 115, inside the left group that ends at 155, so it
    // is pushed right.
    EXPECT_EQ(Placed(5).left, 155 + 5) << "right after the left group";
    EXPECT_LE(Placed(5).right + 5, Placed(6).left);
}

TEST_F(ControlRowLayoutTest, ItemsAreFoundAndUpdatedByIdAndKeysMatchTextAndNumber)
{
    CControlRowLayout layout;
    layout.m_rows.push_back(Row({50}));
    layout.m_rows.push_back(Row({60}));
    CControlRowItem item;
    ASSERT_TRUE(layout.FindItem(item, 2));
    item.SetVisible(false);
    // The changed item is a local object; UpdateItem carries its state to the row item with the
    // same ID.
    layout.UpdateItem(item);
    EXPECT_FALSE(layout.m_rows[1].m_items[0].IsVisible());
    EXPECT_FALSE(layout.FindItem(item, 9));
    // A failed search also resets the item passed in, so nothing of item 2 is left in it.
    EXPECT_EQ(item.GetMaxWidth(), INT_MAX);
    EXPECT_EQ(item.GetID(), 0);

    struct {
        int nID;
        char szText[8];
    } record = {7, "2330"};
    EXPECT_TRUE(CTextIdKey("2330", 7).Matches(&record));
    EXPECT_FALSE(CTextIdKey("2330", 8).Matches(&record));
    // The whole text has to match: a leading part of it is not enough.
    EXPECT_FALSE(CTextIdKey("233", 7).Matches(&record));
    EXPECT_FALSE(CTextIdKey("2330", 7).Matches(nullptr));
}
