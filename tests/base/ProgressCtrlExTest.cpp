#include "base/ProgressCtrlEx.h"

#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

namespace {

class ProgressCtrlExTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, 0, 0, 270, 40, nullptr, nullptr));
    }
    void TearDown() override
    {
        m_parent.DestroyWindow();
        CHeadlessDesktop::TearDown();
    }

    CWnd m_parent;
};

}

TEST_F(ProgressCtrlExTest, BlocksAccumulateTheirWidthsAsDoubles)
{
    CProgressCtrlEx bar(20, 0);
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 260, 20), &m_parent, 6700));
    const struct {
        int block, left, right;
    } cases[] = {{0, 0, 11}, {1, 12, 24}, {2, 25, 36}, {19, 237, 249}};
    for (const auto& c : cases) {
        CRect rc = bar.GetBlockRect(c.block);
        EXPECT_EQ(rc.left, c.left) << c.block;
        EXPECT_EQ(rc.right, c.right) << c.block;
        EXPECT_EQ(rc.bottom, 10) << c.block;
    }
    bar.DestroyWindow();
}

TEST_F(ProgressCtrlExTest, StepsBounceWrapAndNeverFillTheBar)
{
    CProgressCtrlEx bar(4, 0);
    // Bounce with one block: 0 1 2 3 2 1 0 1.
    const int bounce[] = {1, 2, 3, 2, 1, 0, 1};
    for (int expected : bounce) {
        bar.Step();
        EXPECT_EQ(bar.GetPosition(), expected);
    }
    // Wrap forward: after the last block comes the first.
    bar.SetAnimationStyle(2);
    bar.ResetPosition();
    const int forward[] = {1, 2, 3, 0, 1};
    for (int expected : forward) {
        bar.Step();
        EXPECT_EQ(bar.GetPosition(), expected);
    }
    // A growing fill bounces before total steps, so it is never full.
    bar.SetAnimationStyle(1);
    bar.SetSubSteps(5);
    bar.SetFillStyle(2);
    EXPECT_EQ(bar.GetTotalSteps(), 20);
    int nMax = 0;
    for (int i = 0; i < 60; ++i) {
        bar.Step();
        nMax = std::max(nMax, bar.GetPosition());
    }
    EXPECT_EQ(nMax, 19);
    // Wrap backward starts at the end.
    bar.SetAnimationStyle(4);
    bar.ResetPosition();
    EXPECT_EQ(bar.GetPosition(), 20);
    EXPECT_EQ(bar.GetDirection(), -1);
    // Value mode takes no animation, and no mode but 1 or 2 is taken.
    bar.SetMode(2);
    bar.StartAnimation();
    EXPECT_FALSE(bar.IsAnimating());
    bar.SetMode(7);
    EXPECT_EQ(bar.GetMode(), 7);
    bar.SetMode(1);
    EXPECT_EQ(bar.GetMode(), 7);
}

TEST_F(ProgressCtrlExTest, TheMessagesDriveTheControlAndTheAnimationStops)
{
    CProgressCtrlEx bar(10, 0);
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 260, 30), &m_parent, 6701));
    bar.SendMessage(PCEM_SETBLOCKS, 20);
    bar.SendMessage(PCEM_SETINTERVAL, 5);
    bar.SendMessage(PCEM_SETRANGE, static_cast<WPARAM>(-100), 100);
    EXPECT_EQ(bar.GetBlockCount(), 20);
    EXPECT_EQ(bar.GetInterval(), 5);
    bar.SendMessage(PCEM_START);
    EXPECT_TRUE(bar.IsAnimating());
    ::Sleep(40);
    PumpUntilIdle();
    EXPECT_NE(bar.GetPosition(), 0);
    bar.SendMessage(PCEM_STOP);
    EXPECT_FALSE(bar.IsAnimating());
    // A stop right after a start ends the thread too.
    bar.StartAnimation();
    bar.StopAnimation();
    EXPECT_FALSE(bar.IsAnimating());
    PumpUntilIdle();

    // Value mode: the filled part is the position over (maximum - minimum).
    bar.SendMessage(PCEM_SETMODE, 2);
    bar.SendMessage(PCEM_SETPOS, 130);
    bar.SendMessage(PCEM_SETBKCOLOR, RGB(236, 233, 216));
    PumpUntilIdle();
    EXPECT_EQ(bar.GetPosition(), 130);
    SaveWindowPng(m_parent.GetSafeHwnd(), "app/progress-blocks");
    bar.DestroyWindow();
}
