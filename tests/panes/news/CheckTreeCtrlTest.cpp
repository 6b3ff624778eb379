/*
 * Drives a tree with three-state check boxes, through direct calls and through simulated mouse and
 * keyboard input. A small owner window collects the reports the tree sends up, so a test can
 * compare the item states and what the owner was told. The fixture builds one branch with two
 * children and one single item, all unchecked. Input is only queued, so a test pumps messages
 * before it looks at the result.
 */
#include "panes/news/CheckTreeCtrl.h"

#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/Input.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// The owning dialog's side: the reports the tree sends.
class COwner : public CWnd {
public:
    std::vector<std::pair<WPARAM, LPARAM>> m_reports;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_LBUTTONDOWN && wParam == 1202)
            m_reports.emplace_back(wParam, lParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class CheckTreeCtrlTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(m_owner.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP | WS_VISIBLE,
            CRect(0, 0, 300, 300), nullptr, 0));
        ASSERT_TRUE(m_tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 300), &m_owner, 1202));
        // Create is not given the check box style, so the control must add it itself.
        EXPECT_TRUE(m_tree.GetStyle() & TVS_CHECKBOXES);
        m_news = m_tree.InsertItem("財經");
        m_stocks = m_tree.InsertItem("股市", m_news);
        m_funds = m_tree.InsertItem("基金", m_news);
        m_world = m_tree.InsertItem("國際");
        // The branch is opened so that the later test can tell that the Left key does not close
        // it.
        m_tree.Expand(m_news, TVE_EXPAND);
        m_tree.SetAllItems(CHECKTREE_NONE);
        PumpUntilIdle();
    }
    // The child window goes before its owner, and both before the desktop they live on.
    void TearDown() override
    {
        m_tree.DestroyWindow();
        m_owner.DestroyWindow();
        CHeadlessDesktop::TearDown();
    }
    // The order is parent, its two children, then the single item; the expected lists rely on it.
    std::vector<int> States() const
    {
        return {m_tree.GetCheckImage(m_news), m_tree.GetCheckImage(m_stocks), m_tree.GetCheckImage(m_funds),
            m_tree.GetCheckImage(m_world)};
    }

    COwner m_owner;
    CCheckTreeCtrl m_tree;
    HTREEITEM m_news = nullptr;
    HTREEITEM m_stocks = nullptr;
    HTREEITEM m_funds = nullptr;
    HTREEITEM m_world = nullptr;
};

} // namespace

TEST_F(CheckTreeCtrlTest, ParentsFollowTheirChildrenAndTheOwnerHearsOfEachChange)
{
    m_tree.Toggle(m_stocks);
    EXPECT_EQ(States(), (std::vector<int> {CHECKTREE_SOME, CHECKTREE_ALL, CHECKTREE_NONE, CHECKTREE_NONE}));
    EXPECT_TRUE(m_tree.GetCheck(m_news)) << "a partly checked parent counts as checked";
    m_tree.Toggle(m_funds);
    EXPECT_EQ(States(), (std::vector<int> {CHECKTREE_ALL, CHECKTREE_ALL, CHECKTREE_ALL, CHECKTREE_NONE}));
    // Clearing one of two checked children leaves the parent partly checked, and toggling the
    // parent from there clears the branch instead of filling it.
    m_tree.Toggle(m_stocks);
    m_tree.Toggle(m_news);
    EXPECT_EQ(States(), (std::vector<int> {CHECKTREE_NONE, CHECKTREE_NONE, CHECKTREE_NONE, CHECKTREE_NONE}))
        << "a partly checked parent clears with its children";
    m_tree.Toggle(m_world);
    // The second value tells whether anything is still checked: the third toggle clears 股市 but 基金
    // remains, giving 1, and only clearing the whole branch gives 0.
    EXPECT_EQ(m_owner.m_reports, (std::vector<std::pair<WPARAM, LPARAM>> {{1202, 1}, {1202, 1}, {1202, 1},
                                     {1202, 0}, {1202, 1}}));
    m_tree.SetAllItems(CHECKTREE_NONE);
    EXPECT_FALSE(m_tree.IsAnyChecked());
}

TEST_F(CheckTreeCtrlTest, ALabelClickOrSpaceTogglesAndABlankClickDoesNot)
{
    CRect label;
    ASSERT_TRUE(m_tree.GetItemRect(m_world, &label, TRUE));
    // Same row as the label, but x = 290 lies near the right edge of the 300-pixel tree, beyond
    // the text.
    Click(m_tree.m_hWnd, 290, label.CenterPoint().y);
    PumpUntilIdle();
    EXPECT_EQ(m_tree.GetCheckImage(m_world), CHECKTREE_NONE);
    EXPECT_TRUE(m_owner.m_reports.empty());
    Click(m_tree.m_hWnd, label.CenterPoint().x, label.CenterPoint().y);
    PumpUntilIdle();
    EXPECT_EQ(m_tree.GetCheckImage(m_world), CHECKTREE_ALL);
    // Space acts on the selected item, so the selection and the focus are set before the key is
    // pressed.
    m_tree.SelectItem(m_stocks);
    m_tree.SetFocus();
    PressKey(m_tree.m_hWnd, VK_SPACE);
    PumpUntilIdle();
    EXPECT_EQ(m_tree.GetCheckImage(m_stocks), CHECKTREE_ALL);
    EXPECT_EQ(m_tree.GetCheckImage(m_news), CHECKTREE_SOME);
    m_tree.SelectItem(m_news);
    // Left normally closes an open branch in a tree view.
    PressKey(m_tree.m_hWnd, VK_LEFT);
    PumpUntilIdle();
    EXPECT_NE(m_tree.GetItemState(m_news, TVIS_EXPANDED) & TVIS_EXPANDED, 0U) << "an open branch stays open";
}
