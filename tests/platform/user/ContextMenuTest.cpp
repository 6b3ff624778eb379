/*
 * Checks that a right click turns into WM_CONTEXTMENU and that the question climbs from the
 * clicked window to its ancestors unchanged. Three nested windows of one class leave all handling
 * to DefWindowProc, and spies on the outer two count what reaches them. A simulated click is
 * queued input, so each check comes after PumpUntilIdle.
 */
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/MessageSpy.h"
#include "platform/user/Messages.h"
#include "platform/user/Window.h"

#include <gtest/gtest.h>

namespace {

class ContextMenuTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        WNDCLASS wc = {};
        // The default procedure is what is under test: it makes WM_CONTEXTMENU from the button
        // release and passes an unanswered one to the parent.
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "ZulContextMenuTest";
        ASSERT_NE(RegisterClass(&wc), 0);
        m_top = Make(WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr);
        m_child = Make(WS_CHILD | WS_VISIBLE, 40, 30, 200, 150, m_top);
        m_inner = Make(WS_CHILD | WS_VISIBLE, 10, 20, 100, 80, m_child);
    }
    void TearDown() override
    {
        DestroyWindow(m_top);
        UnregisterClass("ZulContextMenuTest", nullptr);
        CHeadlessDesktop::TearDown();
    }
    static HWND Make(DWORD style, int x, int y, int cx, int cy, HWND parent)
    {
        return CreateWindowEx(0, "ZulContextMenuTest", "", style, x, y, cx, cy, parent, nullptr, nullptr, nullptr);
    }
    HWND m_top = nullptr;
    HWND m_child = nullptr;
    HWND m_inner = nullptr;
};

// A released right button asks the window under it for a menu, and the
// default handling hands the question on to each parent, with the clicked
// window and the screen point.
TEST_F(ContextMenuTest, ARightClickAsksTheWindowAndItsParentsAtTheScreenPoint)
{
    // The question goes up and not down: a click on m_inner or m_child is heard by both spied
    // windows, a click on m_top by m_top alone.
    const struct {
        HWND* pClicked;
        int nTopAsked;
        int nChildAsked;
    } cases[] = {{&m_inner, 1, 1}, {&m_child, 1, 1}, {&m_top, 1, 0}};
    for (const auto& c : cases) {
        CMessageSpy top(m_top);
        CMessageSpy child(m_child);
        Click(*c.pClicked, 5, 6, WM_RBUTTONDOWN);
        PumpUntilIdle();
        EXPECT_EQ(top.Count(WM_CONTEXTMENU), c.nTopAsked);
        EXPECT_EQ(child.Count(WM_CONTEXTMENU), c.nChildAsked);
        // For m_inner the client point (5, 6) becomes (55, 56) on the screen: 5 + 10 + 40 across
        // and 6 + 20 + 30 down, as the popup sits at the origin with no frame.
        POINT expected = {5, 6};
        ClientToScreen(*c.pClicked, &expected);
        for (const CSpiedMessage& m : top.Messages()) {
            if (m.message != WM_CONTEXTMENU)
                continue;
            EXPECT_EQ(reinterpret_cast<HWND>(m.wParam), *c.pClicked);
            // LOWORD is unsigned, so the cast to short restores the sign a screen coordinate may
            // have.
            EXPECT_EQ(static_cast<short>(LOWORD(m.lParam)), expected.x);
            EXPECT_EQ(static_cast<short>(HIWORD(m.lParam)), expected.y);
        }
    }
    // A left click asks for nothing.
    CMessageSpy top(m_top);
    Click(m_inner, 5, 6);
    PumpUntilIdle();
    EXPECT_EQ(top.Count(WM_CONTEXTMENU), 0);
}

} // namespace
