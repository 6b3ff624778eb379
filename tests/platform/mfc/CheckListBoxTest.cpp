/*
 * Checks that a check list box keeps a state for each item, changes it by mouse and keyboard,
 * tells its parent and draws the mark. The host window records the change notices, and clicks are
 * aimed at positions worked out from the item rectangles. Input and painting go through the
 * message queue, so the tests pump it before they look at the outcome.
 */
#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/WindowTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CListHost : public CWnd {
public:
    std::vector<int> m_changes;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // The high word is the notification code and the low word the control's id. The recorded
        // numbers are therefore list ids, 7 in these tests, and not item indexes.
        if (HIWORD(wParam) == CLBN_CHKCHANGE) {
            m_changes.push_back(LOWORD(wParam));
            return TRUE;
        }
        return CWnd::OnCommand(wParam, lParam);
    }
};

class CheckListBoxTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
        // LBS_NOTIFY lets the list send its notices to the parent, and the owner-draw style is
        // what a check list box needs to paint its boxes.
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_NOTIFY, CRect(10, 10, 200, 150),
            &m_host, 7));
    }
    void TearDown() override
    {
        m_list.DestroyWindow();
        m_host.DestroyWindow();
        CHeadlessDesktop::TearDown();
    }

    // The middle of item N's check box, in the list's client coordinates.
    CPoint BoxOf(int n)
    {
        CRect item;
        m_list.GetItemRect(n, &item);
        // The box starts 2 pixels from the item's left edge and is 13 wide, so 6 more pixels reach
        // its middle.
        return CPoint(item.left + 2 + 6, item.CenterPoint().y);
    }

    CListHost m_host;
    CCheckListBox m_list;
};

TEST_F(CheckListBoxTest, ChecksFollowTheirItemsAndItemDataStaysTheLists)
{
    m_list.AddString("TSE");
    m_list.AddString("OTC");
    m_list.AddString("HKEX");
    m_list.SetItemData(2, 99);
    m_list.SetCheck(0, BST_CHECKED);
    m_list.SetCheck(2, BST_INDETERMINATE);
    // The insertion pushes HKEX from index 2 to 3, and its state and data must go with it.
    // Deleting the first item later brings it back to 2.
    m_list.InsertString(1, "EMG");
    EXPECT_EQ(m_list.GetCheck(0), BST_CHECKED);
    EXPECT_EQ(m_list.GetCheck(1), BST_UNCHECKED);
    EXPECT_EQ(m_list.GetCheck(3), BST_INDETERMINATE);
    EXPECT_EQ(m_list.GetItemData(3), 99u);
    m_list.DeleteString(0);
    EXPECT_EQ(m_list.GetCheck(2), BST_INDETERMINATE);
    // An index past the end reads as unchecked.
    EXPECT_EQ(m_list.GetCheck(9), BST_UNCHECKED);
    // A state left over from before the reset would show up on the new first item.
    m_list.ResetContent();
    m_list.AddString("TSE");
    EXPECT_EQ(m_list.GetCheck(0), BST_UNCHECKED);
}

TEST_F(CheckListBoxTest, TheUserTogglesEnabledItemsByTheBoxOrSpace)
{
    m_list.AddString("TSE");
    m_list.AddString("OTC");
    m_list.AddString("HKEX");
    m_list.Enable(2, FALSE);
    PumpUntilIdle();

    CPoint box = BoxOf(0);
    Click(m_list.m_hWnd, box.x, box.y);
    PumpUntilIdle();
    EXPECT_EQ(m_list.GetCheck(0), BST_CHECKED);
    // The text selects without toggling.
    CRect text;
    m_list.GetItemRect(1, &text);
    Click(m_list.m_hWnd, text.CenterPoint().x, text.CenterPoint().y);
    PumpUntilIdle();
    EXPECT_EQ(m_list.GetCurSel(), 1);
    EXPECT_EQ(m_list.GetCheck(1), BST_UNCHECKED);
    // Space acts on the selected item, which is item 1 after the click on its text.
    PressKey(m_list.m_hWnd, VK_SPACE);
    PumpUntilIdle();
    EXPECT_EQ(m_list.GetCheck(1), BST_CHECKED);
    box = BoxOf(2);
    Click(m_list.m_hWnd, box.x, box.y);
    PumpUntilIdle();
    EXPECT_EQ(m_list.GetCheck(2), BST_UNCHECKED);
    // Only the click on box 0 and the space key on item 1 count. Selecting by the text and
    // clicking the disabled item's box send no change notice.
    EXPECT_EQ(m_host.m_changes, (std::vector<int>{7, 7}));

    m_list.SetCheckStyle(BS_AUTO3STATE);
    // Item 0 is still checked from the first click, so with three states the next steps are
    // indeterminate and then unchecked.
    m_list.SetCurSel(0);
    for (int expected : {BST_INDETERMINATE, BST_UNCHECKED}) {
        PressKey(m_list.m_hWnd, VK_SPACE);
        PumpUntilIdle();
        EXPECT_EQ(m_list.GetCheck(0), expected);
    }
}

TEST_F(CheckListBoxTest, DrawsTheMarkOfACheckedItem)
{
    m_list.AddString("TSE");
    m_list.AddString("OTC");
    m_list.SetCheck(1, BST_CHECKED);
    PumpUntilIdle();
    CRect item0, item1;
    m_list.GetItemRect(0, &item0);
    m_list.GetItemRect(1, &item1);
    // Samples one pixel inside the box where a check mark has ink, 5 across and 8 down. The
    // 13-pixel box is centred in the item: with a height of 17 it starts 2 below the item's top,
    // so the sample lies 10 below it.
    auto markOf = [&](const CRect& item) {
        int top = item.top + (item.Height() - 13) / 2;
        return ZulWindowPixel(m_list.m_hWnd, item.left + 2 + 5, top + 8);
    };
    EXPECT_EQ(markOf(item1), GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(markOf(item0), GetSysColor(COLOR_WINDOW));
}

} // namespace
