#include "tests/platform/controls/ControlParent.h"

#include "platform/controls/ScrollBarControl.h"
#include "platform/controls/StaticControl.h"
#include "platform/mfc/ScrollBar.h"
#include "platform/user/Input.h"

#include <gtest/gtest.h>

namespace {

class ScrollBarControlTest : public CControlParentTest {
protected:
    static SCROLLINFO Info(HWND hwnd, int bar)
    {
        SCROLLINFO info = {sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
        GetScrollInfo(hwnd, bar, &info);
        return info;
    }
};

TEST_F(ScrollBarControlTest, PositionIsKeptWithinRangeAndPage)
{
    struct Case {
        int min;
        int max;
        UINT page;
        int pos;
        UINT expectedPage;
        int expectedPos;
    };
    const Case cases[] = {
        {0, 100, 10, 50, 10, 50},
        {0, 100, 10, 95, 10, 91},
        {0, 100, 0, 150, 0, 100},
        {0, 100, 10, -5, 10, 0},
        {0, 9, 50, 3, 10, 0},
        {10, 5, 0, 7, 0, 10},
    };
    HWND bar = Control("ScrollBar", "", SBS_VERT, {10, 10, 27, 210}, 3);
    for (const Case& c : cases) {
        SCROLLINFO info = {sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS, c.min, c.max, c.page, c.pos, 0};
        EXPECT_EQ(SetScrollInfo(bar, SB_CTL, &info, TRUE), c.expectedPos) << c.max << " " << c.pos;
        SCROLLINFO got = Info(bar, SB_CTL);
        EXPECT_EQ(got.nPage, c.expectedPage);
        EXPECT_EQ(got.nPos, c.expectedPos);
    }
    SetScrollRange(bar, SB_CTL, 0, 20, FALSE);
    EXPECT_EQ(SetScrollPos(bar, SB_CTL, 7, TRUE), 10);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 7);
}

TEST_F(ScrollBarControlTest, WindowBarHidesWhenNotNeededUnlessDisableNoScroll)
{
    HWND window = Control("Static", "", SS_LEFT, {10, 10, 110, 110}, 4);
    SCROLLINFO info = {sizeof(info), SIF_RANGE | SIF_PAGE, 0, 200, 50, 0, 0};
    SetScrollInfo(window, SB_VERT, &info, TRUE);
    EXPECT_NE(GetWindowLong(window, GWL_STYLE) & WS_VSCROLL, 0);
    RECT client;
    GetClientRect(window, &client);
    EXPECT_LT(client.right, 100);

    info.nMax = 20;
    SetScrollInfo(window, SB_VERT, &info, TRUE);
    EXPECT_EQ(GetWindowLong(window, GWL_STYLE) & WS_VSCROLL, 0);
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 100);

    info.fMask |= SIF_DISABLENOSCROLL;
    SetScrollInfo(window, SB_VERT, &info, TRUE);
    EXPECT_NE(GetWindowLong(window, GWL_STYLE) & WS_VSCROLL, 0);
    EXPECT_EQ(Info(window, SB_VERT).nMax, 20);
    EXPECT_FALSE(GetScrollInfo(window, SB_HORZ, &info));
}

TEST_F(ScrollBarControlTest, ClicksAndDragsReachTheParent)
{
    HWND bar = Control("ScrollBar", "", SBS_VERT, {10, 10, 27, 210}, 3);
    SCROLLINFO info = {sizeof(info), SIF_RANGE | SIF_PAGE, 0, 99, 20, 0, 0};
    SetScrollInfo(bar, SB_CTL, &info, TRUE);
    Click(bar, 8, 195);
    Click(bar, 8, 150);
    PumpUntilIdle();
    EXPECT_EQ(m_notices,
        (std::vector<CNotice> {{WM_VSCROLL, 3, SB_LINEDOWN}, {WM_VSCROLL, 3, SB_ENDSCROLL},
            {WM_VSCROLL, 3, SB_PAGEDOWN}, {WM_VSCROLL, 3, SB_ENDSCROLL}}));

    // Held down, the arrow repeats.
    m_notices.clear();
    SendMessage(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 5));
    AdvanceTime(500);
    SendMessage(bar, WM_LBUTTONUP, 0, MAKELPARAM(8, 5));
    ASSERT_GE(m_notices.size(), 3u);
    EXPECT_EQ(m_notices[1], (CNotice {WM_VSCROLL, 3, SB_LINEUP}));

    m_notices.clear();
    SendMessage(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 25));
    SendMessage(bar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(8, 217));
    SendMessage(bar, WM_LBUTTONUP, 0, MAKELPARAM(8, 217));
    EXPECT_EQ(m_notices,
        (std::vector<CNotice> {
            {WM_VSCROLL, 3, SB_THUMBTRACK}, {WM_VSCROLL, 3, SB_THUMBPOSITION}, {WM_VSCROLL, 3, SB_ENDSCROLL}}));
    EXPECT_EQ(Info(bar, SB_CTL).nTrackPos, 80);
    // The bar moves only when its owner says so.
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 0);
}

TEST_F(ScrollBarControlTest, DisableNoScrollDisablesTheControl)
{
    HWND bar = Control("ScrollBar", "", SBS_HORZ, {10, 10, 210, 27}, 3);
    SCROLLINFO info = {sizeof(info), SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL, 0, 9, 20, 0, 0};
    SetScrollInfo(bar, SB_CTL, &info, TRUE);
    Click(bar, 195, 8);
    PumpUntilIdle();
    EXPECT_TRUE(m_notices.empty());
    info.nMax = 99;
    SetScrollInfo(bar, SB_CTL, &info, TRUE);
    Click(bar, 195, 8);
    PumpUntilIdle();
    EXPECT_FALSE(m_notices.empty());
}

} // namespace

TEST_F(ScrollBarControlTest, ATemporaryObjectOfABarIsACScrollBar)
{
    HWND bar = Control("ScrollBar", "", SBS_HORZ, {10, 10, 210, 27}, 4);
    CWnd* pWnd = CWnd::FromHandle(bar);
    ASSERT_NE(pWnd, nullptr);
    EXPECT_TRUE(pWnd->IsKindOf(RUNTIME_CLASS(CScrollBar)));
}
