/*
 * Checks the cursor's position, its clip rectangle and the shape a window class gives it. The
 * position tests move the mouse by simulated input or by SetCursorPos and read it back in screen
 * coordinates. The shape test sends WM_SETCURSOR itself, so it needs no mouse movement.
 */
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/Cursor.h"
#include "platform/user/Messages.h"
#include "platform/user/Window.h"

#include <gtest/gtest.h>

namespace {

class CursorTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        WNDCLASS wc = {};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "ZulCursorTest";
        ASSERT_NE(RegisterClass(&wc), 0);
        m_top = CreateWindowEx(0, "ZulCursorTest", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
            nullptr, nullptr, nullptr);
        m_child = CreateWindowEx(0, "ZulCursorTest", "", WS_CHILD | WS_VISIBLE, 60, 0, 50, 50, m_top, nullptr,
            nullptr, nullptr);
    }
    void TearDown() override
    {
        DestroyWindow(m_top);
        UnregisterClass("ZulCursorTest", nullptr);
        CHeadlessDesktop::TearDown();
    }
    HWND m_top = nullptr;
    HWND m_child = nullptr;
};

TEST_F(CursorTest, ThePositionFollowsTheMouse)
{
    MoveMouse(m_child, 7, 8);
    PumpUntilIdle();
    POINT pt = {};
    ASSERT_TRUE(GetCursorPos(&pt));
    POINT expected = {7, 8};
    // MoveMouse took a point in the child's client area, while GetCursorPos answers in screen
    // coordinates, so the expected point is converted first.
    ClientToScreen(m_child, &expected);
    EXPECT_EQ(pt.x, expected.x);
    EXPECT_EQ(pt.y, expected.y);
    ASSERT_TRUE(SetCursorPos(40, 50));
    ASSERT_TRUE(GetCursorPos(&pt));
    EXPECT_EQ(pt.x, 40);
    EXPECT_EQ(pt.y, 50);
    PumpUntilIdle();
}

// A clip keeps the moves made here inside it until it is freed.
TEST_F(CursorTest, AClipKeepsMovesInsideUntilFreed)
{
    const RECT rcClip = {10, 20, 30, 40};
    ASSERT_TRUE(ClipCursor(&rcClip));
    RECT rc = {};
    ASSERT_TRUE(GetClipCursor(&rc));
    EXPECT_EQ(rc.right, 30);
    POINT pt = {};
    // The right and bottom edges lie outside the clip. So x = 100 is pulled back to 29, one less
    // than 30, and y = 5 is raised to the top edge, 20.
    ASSERT_TRUE(SetCursorPos(100, 5));
    ASSERT_TRUE(GetCursorPos(&pt));
    EXPECT_EQ(pt.x, 29);
    EXPECT_EQ(pt.y, 20);
    ASSERT_TRUE(ClipCursor(nullptr));
    ASSERT_TRUE(SetCursorPos(100, 5));
    ASSERT_TRUE(GetCursorPos(&pt));
    EXPECT_EQ(pt.x, 100);
    ASSERT_TRUE(GetClipCursor(&rc));
    // With no clip set the call still succeeds and reports a rectangle reaching far beyond a real
    // screen.
    EXPECT_LT(rc.left, -100000);
    PumpUntilIdle();
}

TEST_F(CursorTest, ClassCursorComesFromSetCursor)
{
    HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    HCURSOR beam = LoadCursor(nullptr, IDC_IBEAM);
    ASSERT_NE(arrow, nullptr);
    EXPECT_NE(arrow, beam);
    // Loading the same system cursor again gives the same handle, which is what lets the test
    // compare handles below.
    EXPECT_EQ(LoadCursor(nullptr, IDC_ARROW), arrow);
    SetClassLongPtr(m_child, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(beam));
    // Starting from the arrow proves that the beam seen afterwards was set by WM_SETCURSOR and was
    // not there already.
    SetCursor(arrow);
    EXPECT_TRUE(SendMessage(m_child, WM_SETCURSOR, reinterpret_cast<WPARAM>(m_child), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(GetCursor(), beam);
    // The cursor belongs to the class, which m_top shares, so it is cleared again.
    SetClassLongPtr(m_child, GCLP_HCURSOR, 0);
}

} // namespace
