// A tip window shows its title and text below the point it is given and
// goes when the cursor leaves the child's rectangle, or after its time.
#include "platform/kit.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

namespace {

class XTTipWindowTest : public CHeadlessDesktop {};

TEST_F(XTTipWindowTest, ItShowsAtThePointAndGoesWhenTheCursorLeavesTheChild)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, CRect(100, 100, 500, 400), nullptr, 0));
    CXTTipWindow tip;
    ASSERT_TRUE(tip.Create(&parent));
    EXPECT_FALSE(tip.IsWindowVisible());
    tip.SetTipText("列表", "列出此策略的所有組合", FALSE);
    const CRect rcChild(10, 10, 56, 32);
    MoveMouse(parent.GetSafeHwnd(), 20, 20);
    ASSERT_TRUE(tip.ShowTipWindow(rcChild, CPoint(20, 20), TWS_XT_THICKBORDER, 0, 0, FALSE, TRUE));
    EXPECT_TRUE(tip.IsWindowVisible());
    CRect rcTip;
    tip.GetWindowRect(&rcTip);
    EXPECT_EQ(rcTip.left, 120);
    EXPECT_GT(rcTip.top, 120);
    EXPECT_GT(rcTip.Height(), 20) << "a title line and a text line";
    AdvanceTime(300);
    EXPECT_TRUE(tip.IsWindowVisible()) << "still over the child";
    MoveMouse(parent.GetSafeHwnd(), 200, 200);
    AdvanceTime(300);
    EXPECT_FALSE(tip.IsWindowVisible());
    // With a time, it goes by itself.
    MoveMouse(parent.GetSafeHwnd(), 20, 20);
    tip.ShowTipWindow(rcChild, CPoint(20, 20), 0, 0, 500, FALSE, TRUE);
    AdvanceTime(300);
    EXPECT_TRUE(tip.IsWindowVisible());
    AdvanceTime(300);
    EXPECT_FALSE(tip.IsWindowVisible());
    tip.DestroyWindow();
    parent.DestroyWindow();
}

} // namespace
