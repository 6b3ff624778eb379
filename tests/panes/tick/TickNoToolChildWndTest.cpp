/*
 * Sends real messages to a tick-pane child window that works without drawing tools: a left click
 * must take the mouse capture away from the pane's tool window, and the tool-list broadcast must
 * return 0 and leave nothing to repaint.
 */
#include "panes/tick/TickNoToolChildWnd.h"

#include "tests/panes/tick/TickPaneDesktop.h"

namespace {

// A tick pane whose chart holds the drawing tool.
class CToolHoldingPane : public CTestTickPane {
public:
    CWnd* GetDrawToolWnd() override { return GetChild(0); }
};

class TickNoToolChildWndTest : public CTickPaneDesktop {
protected:
    void TearDown() override
    {
        // The child is a fixture member parented to the pane, so its window goes before the base
        // teardown runs. A test that stopped before creating it has no window to destroy.
        if (::IsWindow(m_child.GetSafeHwnd()))
            m_child.DestroyWindow();
        CTickPaneDesktop::TearDown();
    }
    CTickNoToolChildWnd* AddChild(CTickPaneWnd* pPane)
    {
        m_child.SetOwnerPane(pPane);
        if (!m_child.CreateSubWnd(pPane, 60))
            return nullptr;
        m_child.MoveWindow(0, 0, 100, 50);
        return &m_child;
    }

    CTickNoToolChildWnd m_child;
};

TEST_F(TickNoToolChildWndTest, AClickReleasesThePanesTool)
{
    auto* pPane = Open<CToolHoldingPane>("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    CTickNoToolChildWnd* pChild = AddChild(pPane);
    ASSERT_NE(pChild, nullptr);
    EXPECT_EQ(pChild->GetParentTickPane(), pPane);
    CWnd* pTool = pPane->GetDrawToolWnd();
    ASSERT_NE(pTool, nullptr);
    // Capture starts at the tool, so the final check fails if the click leaves it there.
    pTool->SetCapture();
    pChild->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    EXPECT_NE(::GetCapture(), pTool->GetSafeHwnd());
}

TEST_F(TickNoToolChildWndTest, TheToolDataBroadcastIsIgnored)
{
    CTestTickPane* pPane = Open("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    CTickNoToolChildWnd* pChild = AddChild(pPane);
    ASSERT_NE(pChild, nullptr);
    static const char kKey[] = "2330.TW";
    // Painting at once empties the update region first.
    pChild->Invalidate(FALSE);
    pChild->UpdateWindow();
    EXPECT_EQ(pChild->SendMessage(WM_ZUL_TOOLLISTCHANGE, reinterpret_cast<WPARAM>(kKey), 0), 0);
    EXPECT_FALSE(::GetUpdateRect(pChild->GetSafeHwnd(), NULL, FALSE));
}

} // namespace
