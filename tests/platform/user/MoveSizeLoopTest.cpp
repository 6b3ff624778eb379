/*
 * Tests the modal loop that moves or sizes a window by mouse or keyboard. A drag blocks inside
 * message dispatch until it ends, so the tests hand their input to DuringModalLoops as steps
 * beforehand and then start the loop with a button press or SC_MOVE. The results are read from the
 * window's rectangle, the capture and the messages a spy saw. FrameProc can alter the proposed
 * rectangle on the way, controlled by two globals that SetUp resets.
 */
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/MessageSpy.h"
#include "platform/user/Input.h"
#include "platform/user/Messages.h"
#include "platform/user/Sizing.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The widest a WM_SIZING handler lets the window become; 0 for no limit.
int g_widest = 0;
// Where a WM_MOVING handler keeps the window's top; -1 for anywhere.
int g_pinnedTop = -1;

// WM_SIZING and WM_MOVING pass the proposed rectangle through lParam; changing it in place and
// returning TRUE makes the loop use the changed one. With both limits off, the messages go to
// DefWindowProc.
LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_SIZING && g_widest > 0) {
        auto rect = reinterpret_cast<RECT*>(lParam);
        if (rect->right - rect->left > g_widest) {
            // Trims the edge being dragged, so the opposite one stays put. With a limit of 450, a
            // right-edge drag proposing 100 to 700 becomes 100 to 550.
            if (wParam == WMSZ_LEFT || wParam == WMSZ_TOPLEFT || wParam == WMSZ_BOTTOMLEFT)
                rect->left = rect->right - g_widest;
            else
                rect->right = rect->left + g_widest;
        }
        return TRUE;
    }
    if (msg == WM_MOVING && g_pinnedTop >= 0) {
        auto rect = reinterpret_cast<RECT*>(lParam);
        // Shifts the rectangle as a whole, which keeps its height; setting only top would resize
        // it.
        OffsetRect(rect, 0, g_pinnedTop - rect->top);
        return TRUE;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

class MoveSizeLoopTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        WNDCLASS wc = {};
        wc.lpfnWndProc = FrameProc;
        wc.lpszClassName = "ZulMoveSizeLoopTest";
        ASSERT_NE(RegisterClass(&wc), 0);
        // The globals outlive a test, so a limit set by an earlier one would still apply to this
        // window.
        g_widest = 0;
        g_pinnedTop = -1;
        m_hwnd = CreateWindowEx(0, "ZulMoveSizeLoopTest", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400,
            300, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_hwnd, nullptr);
        // Lets the messages of creation and showing pass before a test starts its spy or its drag.
        PumpUntilIdle();
    }
    void TearDown() override
    {
        DestroyWindow(m_hwnd);
        UnregisterClass("ZulMoveSizeLoopTest", nullptr);
        CHeadlessDesktop::TearDown();
    }

    RECT WindowRect() const
    {
        RECT rc;
        GetWindowRect(m_hwnd, &rc);
        return rc;
    }

    // A press at START, the pointer through POINTS one loop step each, then STOP: a release or a key.
    void Drag(POINT start, const std::vector<POINT>& points, UINT stopKey = 0)
    {
        std::vector<std::function<void()>> steps;
        for (POINT pt : points)
            steps.push_back([this, pt] { MoveMouseOnScreen(pt); });
        // The button is released where the pointer last was, so the release adds no movement of
        // its own.
        POINT end = points.empty() ? start : points.back();
        if (stopKey != 0)
            steps.push_back([this, stopKey] {
                // Taken inside the loop, because Escape will undo the drag and leave no trace of
                // it afterwards.
                m_beforeStop = WindowRect();
                KeyDown(m_hwnd, stopKey);
            });
        else
            steps.push_back([this, end] { ButtonOnScreen(WM_LBUTTONUP, end); });
        // The steps must be in place before the press, since the loop runs within PumpUntilIdle
        // and doesn't return here until the drag is over.
        DuringModalLoops(steps);
        MoveMouseOnScreen(start);
        ButtonOnScreen(WM_LBUTTONDOWN, start);
        PumpUntilIdle();
        // A key ended the loop with the key and the mouse button still down; both are released so
        // that a following drag starts from an unpressed state.
        if (stopKey != 0) {
            KeyUp(m_hwnd, stopKey);
            ButtonOnScreen(WM_LBUTTONUP, end);
            PumpUntilIdle();
        }
    }

    HWND m_hwnd = nullptr;
    RECT m_beforeStop = {0, 0, 0, 0};
};

// 15 pixels below the top of the window SetUp creates at 100,100.
const POINT kOnCaption = {300, 115};

TEST_F(MoveSizeLoopTest, CaptionDragMovesTheWindowLive)
{
    ASSERT_EQ(SendMessage(m_hwnd, WM_NCHITTEST, 0, MAKELPARAM(kOnCaption.x, kOnCaption.y)), HTCAPTION);
    CMessageSpy spy(m_hwnd);
    std::vector<RECT> seen;
    DuringModalLoops({
        [&] { MoveMouseOnScreen({320, 125}); },
        [&] {
            // Shows the effect of the step before: the pointer went from 300,115 to 320,125, so
            // the window should now stand at 120,110.
            seen.push_back(WindowRect());
            EXPECT_EQ(GetCapture(), m_hwnd);
            MoveMouseOnScreen({350, 165});
        },
        [&] {
            seen.push_back(WindowRect());
            ButtonOnScreen(WM_LBUTTONUP, {350, 165});
        },
    });
    MoveMouseOnScreen(kOnCaption);
    ButtonOnScreen(WM_LBUTTONDOWN, kOnCaption);
    PumpUntilIdle();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].left, 120);
    EXPECT_EQ(seen[0].top, 110);
    EXPECT_EQ(seen[1].left, 150);
    EXPECT_EQ(seen[1].top, 150);
    RECT rc = WindowRect();
    EXPECT_EQ(rc.right - rc.left, 400);
    EXPECT_EQ(rc.bottom - rc.top, 300);
    EXPECT_EQ(GetCapture(), nullptr);
    std::vector<UINT> order = spy.Only({WM_ENTERSIZEMOVE, WM_MOVING, WM_EXITSIZEMOVE});
    // One WM_MOVING for each of the two pointer moves; the release at the last point adds none.
    EXPECT_EQ(order, (std::vector<UINT>{WM_ENTERSIZEMOVE, WM_MOVING, WM_MOVING, WM_EXITSIZEMOVE}));
}

TEST_F(MoveSizeLoopTest, MovingHandlerChangesWhereTheWindowGoes)
{
    g_pinnedTop = 100;
    // The pointer goes 60 right and 100 down. The handler holds the top at 100, so only the
    // sideways part remains.
    Drag(kOnCaption, {{360, 215}});
    RECT rc = WindowRect();
    EXPECT_EQ(rc.left, 160);
    EXPECT_EQ(rc.top, 100);
}

TEST_F(MoveSizeLoopTest, EdgeDragSizesWithinTheHandlerAndTrackLimits)
{
    // Three pixels inside the right edge at 500, within the sizing frame.
    POINT rightEdge = {100 + 400 - 3, 250};
    ASSERT_EQ(SendMessage(m_hwnd, WM_NCHITTEST, 0, MAKELPARAM(rightEdge.x, rightEdge.y)), HTRIGHT);
    g_widest = 450;
    CMessageSpy spy(m_hwnd);
    // The first step gives a width of 420, under the limit; the second asks for 600 and is cut to
    // 450. The 10 pixels downwards don't count, as a side edge leaves the height alone.
    Drag(rightEdge, {{rightEdge.x + 20, 250}, {rightEdge.x + 200, 260}});
    RECT rc = WindowRect();
    EXPECT_EQ(rc.left, 100);
    EXPECT_EQ(rc.right - rc.left, 450);
    EXPECT_EQ(rc.bottom - rc.top, 300);
    EXPECT_EQ(spy.Count(WM_SIZING), 2);
    EXPECT_EQ(spy.Count(WM_EXITSIZEMOVE), 1);

    // The left edge past the right one stops at the smallest track size.
    POINT leftEdge = {102, 250};
    ASSERT_EQ(SendMessage(m_hwnd, WM_NCHITTEST, 0, MAKELPARAM(leftEdge.x, leftEdge.y)), HTLEFT);
    // The window now spans 100 to 550. The pointer would take the left edge far past 550, but it
    // stops where the smallest track width is left, and the right edge doesn't move.
    Drag(leftEdge, {{leftEdge.x + 1000, 250}});
    rc = WindowRect();
    EXPECT_EQ(rc.right, 550);
    EXPECT_EQ(rc.right - rc.left, GetSystemMetrics(SM_CXMINTRACK));
}

TEST_F(MoveSizeLoopTest, EscapeRestoresTheStartRectangle)
{
    RECT start = WindowRect();
    Drag(kOnCaption, {{400, 300}}, VK_ESCAPE);
    // The pointer went 100 to the right, from 300 to 400, so the window had really moved before
    // Escape put it back.
    EXPECT_EQ(m_beforeStop.left, 200);
    RECT rc = WindowRect();
    EXPECT_TRUE(EqualRect(&rc, &start));
    EXPECT_EQ(GetCapture(), nullptr);

    // Two pixels inside the corner at 500,400. Dragging by 50,40 should give 550,440 before
    // Escape.
    POINT corner = {100 + 400 - 2, 100 + 300 - 2};
    ASSERT_EQ(SendMessage(m_hwnd, WM_NCHITTEST, 0, MAKELPARAM(corner.x, corner.y)), HTBOTTOMRIGHT);
    Drag(corner, {{corner.x + 50, corner.y + 40}}, VK_ESCAPE);
    EXPECT_EQ(m_beforeStop.right, 550);
    EXPECT_EQ(m_beforeStop.bottom, 440);
    rc = WindowRect();
    EXPECT_TRUE(EqualRect(&rc, &start));
}

TEST_F(MoveSizeLoopTest, DoubleClickOnTheCaptionMaximizesAndRestores)
{
    // The first pass maximizes the window and the second restores it, with two presses and
    // releases at one point in each.
    for (bool zoomed : {true, false}) {
        for (int i = 0; i < 2; ++i) {
            // A maximized window has its caption at the top of the screen, so the point has to
            // follow the state; 300,115 would be below the caption then.
            ButtonOnScreen(WM_LBUTTONDOWN, IsZoomed(m_hwnd) ? POINT{300, 10} : kOnCaption);
            ButtonOnScreen(WM_LBUTTONUP, IsZoomed(m_hwnd) ? POINT{300, 10} : kOnCaption);
        }
        MoveMouseOnScreen(kOnCaption);
        PumpUntilIdle();
        EXPECT_EQ(IsZoomed(m_hwnd) != FALSE, zoomed);
    }
    RECT rc = WindowRect();
    EXPECT_EQ(rc.left, 100);
    EXPECT_EQ(rc.right - rc.left, 400);
}

TEST_F(MoveSizeLoopTest, KeyboardMoveFollowsTheArrows)
{
    // Queued first, because the SendMessage below returns only when the loop has ended. Each arrow
    // moves the window by 8 pixels, from 100 to 108, and Return keeps the new place.
    DuringModalLoops({
        [&] { KeyDown(m_hwnd, VK_RIGHT); },
        [&] { KeyDown(m_hwnd, VK_DOWN); },
        [&] { KeyDown(m_hwnd, VK_RETURN); },
    });
    SendMessage(m_hwnd, WM_SYSCOMMAND, SC_MOVE, 0);
    RECT rc = WindowRect();
    EXPECT_EQ(rc.left, 108);
    EXPECT_EQ(rc.top, 108);
    EXPECT_EQ(GetCapture(), nullptr);
}

} // namespace
