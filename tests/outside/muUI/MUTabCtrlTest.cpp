/*
 * Tests a tab bar by direct calls and simulated clicks, under a parent window that records the
 * commands it receives. The fixture starts with three tabs and the first one selected, and the
 * cases compare the control's state and the recorded commands step by step. Together they separate
 * changes made in code, which stay silent unless a notification is asked for, from clicks, which
 * report to the parent.
 */
#include "outside/muUI/MUTabCtrl.h"

#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/WindowTable.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class CCommandParent : public CWnd {
public:
    std::vector<std::pair<UINT, UINT>> m_commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // WM_COMMAND carries the control id in the low word and the notification code in the high
        // word. A control also sends its window handle in lParam, where menus and accelerators
        // send 0.
        m_commands.emplace_back(LOWORD(wParam), HIWORD(wParam));
        EXPECT_NE(lParam, 0);
        return TRUE;
    }
};

class MUTabCtrlTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP | WS_VISIBLE,
            CRect(0, 0, 300, 40), nullptr, 0));
        ASSERT_TRUE(m_tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 20), &m_parent, 9115));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(m_tabs.InsertTab(i, i == 0 ? "Trades" : i == 1 ? "Chart" : "Book", FALSE), i);
        m_tabs.SetCurSel(0);
        PumpUntilIdle();
    }

    void TearDown() override
    {
        m_tabs.DestroyWindow();
        m_parent.DestroyWindow();
        CHeadlessDesktop::TearDown();
    }

    void ClickAt(CPoint pt)
    {
        // Some tests click the same spot twice; the second's pause keeps the pair from counting as
        // a double click.
        AdvanceTime(1000);
        Click(m_tabs.m_hWnd, pt.x, pt.y);
        PumpUntilIdle();
    }

    CCommandParent m_parent;
    CMUTabCtrl m_tabs;
};

} // namespace

TEST_F(MUTabCtrlTest, ClickingATabSelectsItAndTellsTheParent)
{
    EXPECT_TRUE(m_parent.m_commands.empty()) << "selecting in code tells nobody";
    ClickAt(m_tabs.GetTabRect(1).CenterPoint());
    EXPECT_EQ(m_tabs.GetCurSel(), 1);
    ClickAt(m_tabs.GetTabRect(1).CenterPoint());
    // The tab was already selected at the second click, so one command is expected, not two. The
    // extra parentheses keep the commas from splitting the macro's arguments.
    EXPECT_EQ((m_parent.m_commands), (std::vector<std::pair<UINT, UINT>>{{9115, MUUI_TCN_SELCHANGE}}));
    // The call returns the selection it replaces. Index 3 is past the last tab, so the later call
    // returns -1 and leaves tab 2 selected.
    EXPECT_EQ(m_tabs.SetCurSel(2, TRUE), 1);
    EXPECT_EQ(m_parent.m_commands.size(), 2u);
    EXPECT_EQ(m_tabs.SetCurSel(3), -1);
    EXPECT_EQ(m_tabs.GetCurSel(), 2);
    EXPECT_EQ(m_tabs.GetToolTipText(0), "Trades");
    m_tabs.SetToolTipText(0, "Time and sales");
    EXPECT_EQ(m_tabs.GetToolTipText(0), "Time and sales");
    m_tabs.RemoveAllTabs();
    EXPECT_EQ(m_tabs.GetCurSel(), -1);
    EXPECT_EQ(m_tabs.GetTabCount(), 0);
}

TEST_F(MUTabCtrlTest, TheRotationSwitchFollowsSetTabRotateAndTheButton)
{
    CRect button = m_tabs.GetRotationBtnRect();
    ASSERT_FALSE(button.IsRectEmpty());
    // Kept for the last click, since the button's rectangle is empty once it is hidden.
    CPoint mid = button.CenterPoint();
    CPoint corner(button.left + 3, button.top + 3);
    COLORREF off = ZulWindowPixel(m_tabs.m_hWnd, corner.x, corner.y);
    m_tabs.SetTabRotate(TRUE);
    PumpUntilIdle();
    EXPECT_TRUE(m_tabs.GetTabRotate());
    COLORREF on = ZulWindowPixel(m_tabs.m_hWnd, corner.x, corner.y);
    EXPECT_NE(on, off);
    EXPECT_TRUE(m_parent.m_commands.empty());

    ClickAt(mid);
    EXPECT_FALSE(m_tabs.GetTabRotate());
    EXPECT_EQ(ZulWindowPixel(m_tabs.m_hWnd, corner.x, corner.y), off);
    ClickAt(mid);
    EXPECT_TRUE(m_tabs.GetTabRotate());
    EXPECT_EQ((m_parent.m_commands),
        (std::vector<std::pair<UINT, UINT>>{{9115, MUUI_TCN_ROTATE}, {9115, MUUI_TCN_ROTATE}}));
    EXPECT_EQ(m_tabs.GetCurSel(), 0);

    // Hidden, the button neither shows nor answers.
    m_tabs.SetShowRotationBtn(FALSE);
    EXPECT_TRUE(m_tabs.GetRotationBtnRect().IsRectEmpty());
    ClickAt(mid);
    EXPECT_TRUE(m_tabs.GetTabRotate());
    EXPECT_EQ(m_parent.m_commands.size(), 2u);
}
