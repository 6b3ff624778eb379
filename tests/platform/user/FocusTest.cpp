/*
 * Checks how focus, activation, mouse capture and button presses move between windows, and which
 * messages announce each step. FocusProc logs the messages of interest and passes them on to
 * DefWindowProc, and the tests compare that log with what calls such as GetFocus report. The
 * fixture builds one top-level window with two children side by side and clears the log, so a test
 * starts with no trace of the set-up. Calls such as SetFocus take effect before they return,
 * whereas simulated clicks and platform activation wait for PumpUntilIdle.
 */
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/Input.h"
#include "platform/user/InputRouter.h"
#include "platform/user/Messages.h"
#include "platform/user/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Holds both parameters because their meaning depends on the message: the other window of a focus
// change is in wParam, the new capture window in lParam.
struct CLogged {
    HWND hwnd;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
};
std::vector<CLogged> g_log;

LRESULT CALLBACK FocusProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ACTIVATE:
    case WM_NCACTIVATE:
    case WM_ACTIVATEAPP:
    case WM_CAPTURECHANGED:
    case WM_ENABLE:
    case WM_PARENTNOTIFY:
    case WM_LBUTTONDOWN:
        g_log.push_back({hwnd, msg, wParam, lParam});
        break;
    default:
        break;
    }
    // Logged messages go on to the default handling as well, which does part of the work under
    // test, such as giving the focus to a window that is activated.
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

class FocusTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        WNDCLASS wc = {};
        wc.lpfnWndProc = FocusProc;
        wc.lpszClassName = "ZulFocusTest";
        ASSERT_NE(RegisterClass(&wc), 0);
        m_top = CreateWindowEx(0, "ZulFocusTest", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
            nullptr, nullptr, nullptr);
        m_a = CreateWindowEx(0, "ZulFocusTest", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, m_top, nullptr, nullptr,
            nullptr);
        m_b = CreateWindowEx(0, "ZulFocusTest", "", WS_CHILD | WS_VISIBLE, 60, 0, 50, 50, m_top, nullptr, nullptr,
            nullptr);
        // Creating the visible top-level window activates it and gives it the focus, which fills
        // the log.
        g_log.clear();
    }
    void TearDown() override
    {
        DestroyWindow(m_top);
        UnregisterClass("ZulFocusTest", nullptr);
        CHeadlessDesktop::TearDown();
    }
    HWND m_top = nullptr;
    HWND m_a = nullptr;
    HWND m_b = nullptr;
};

TEST_F(FocusTest, SetFocusKillsThenSets)
{
    ASSERT_EQ(GetFocus(), m_top);
    EXPECT_EQ(SetFocus(m_a), m_top);
    EXPECT_EQ(SetFocus(m_b), m_a);
    // Two moves, each a WM_KILLFOCUS followed by a WM_SETFOCUS. Entries 2 and 3 belong to the move
    // from m_a to m_b, and each names the other window in wParam.
    ASSERT_EQ(g_log.size(), 4u);
    EXPECT_EQ(g_log[2].hwnd, m_a);
    EXPECT_EQ(g_log[2].msg, static_cast<UINT>(WM_KILLFOCUS));
    EXPECT_EQ(reinterpret_cast<HWND>(g_log[2].wParam), m_b);
    EXPECT_EQ(g_log[3].hwnd, m_b);
    EXPECT_EQ(g_log[3].msg, static_cast<UINT>(WM_SETFOCUS));
    EXPECT_EQ(reinterpret_cast<HWND>(g_log[3].wParam), m_a);
    g_log.clear();
    // Setting the focus where it already is returns the same window and sends nothing.
    EXPECT_EQ(SetFocus(m_b), m_b);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(FocusTest, DisablingTheFocusRemovesIt)
{
    SetFocus(m_a);
    g_log.clear();
    // EnableWindow answers whether the window was disabled before the call: false here, true when
    // it is enabled again below.
    EXPECT_FALSE(EnableWindow(m_a, FALSE));
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_FALSE(IsWindowEnabled(m_a));
    ASSERT_EQ(g_log.size(), 2u);
    // The focus is gone before the window hears that it is disabled.
    EXPECT_EQ(g_log[0].msg, static_cast<UINT>(WM_KILLFOCUS));
    EXPECT_EQ(g_log[1].msg, static_cast<UINT>(WM_ENABLE));
    EXPECT_TRUE(EnableWindow(m_a, TRUE));
}

// As a modal dialog's owner is: a window disabled, or inside a disabled
// one, takes neither the focus nor the activation.
TEST_F(FocusTest, ADisabledWindowOrOneInsideItTakesNoFocus)
{
    HWND dialog = CreateWindowEx(0, "ZulFocusTest", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, m_top, nullptr,
        nullptr, nullptr);
    ASSERT_EQ(GetActiveWindow(), dialog);
    EnableWindow(m_top, FALSE);
    // m_a is itself enabled and is refused because of its parent, while m_top is refused on its
    // own account. Focus and activation both stay with the dialog.
    for (HWND hWnd : {m_a, m_top}) {
        EXPECT_EQ(SetFocus(hWnd), nullptr);
        EXPECT_EQ(GetFocus(), dialog);
        EXPECT_EQ(GetActiveWindow(), dialog);
    }
    EnableWindow(m_top, TRUE);
    SetFocus(m_a);
    EXPECT_EQ(GetFocus(), m_a);
    // Focus on a child also activates its top-level window, here taking the activation back from
    // the dialog.
    EXPECT_EQ(GetActiveWindow(), m_top);
    DestroyWindow(dialog);
}

TEST_F(FocusTest, ActivationMovesFocusBetweenTopLevels)
{
    SetFocus(m_a);
    g_log.clear();
    HWND other = CreateWindowEx(0, "ZulFocusTest", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
        nullptr, nullptr, nullptr);
    EXPECT_EQ(GetActiveWindow(), other);
    EXPECT_EQ(GetFocus(), other);
    std::vector<std::pair<HWND, UINT>> order;
    for (auto& m : g_log)
        order.emplace_back(m.hwnd, m.msg);
    // The old window is deactivated before the new one is activated, and each side's focus message
    // follows its activation messages. FocusProc logs WM_ACTIVATEAPP too, so its absence shows
    // that a switch within one application does not send it.
    std::vector<std::pair<HWND, UINT>> expected = {{m_top, WM_NCACTIVATE}, {m_top, WM_ACTIVATE}, {m_a, WM_KILLFOCUS},
        {other, WM_NCACTIVATE}, {other, WM_ACTIVATE}, {other, WM_SETFOCUS}};
    EXPECT_EQ(order, expected);
    DestroyWindow(other);
    EXPECT_EQ(GetActiveWindow(), m_top);
    EXPECT_EQ(GetForegroundWindow(), m_top);
}

TEST_F(FocusTest, PlatformActivationReachesTheOwningThreadAsActivation)
{
    HWND other = CreateWindowEx(0, "ZulFocusTest", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
        nullptr, nullptr, nullptr);
    ASSERT_EQ(GetActiveWindow(), other);
    g_log.clear();
    // The request is left for the thread that owns the window, so the active window changes when
    // that thread pumps and not inside this call.
    CInputRouter::Activate(m_top);
    EXPECT_EQ(GetActiveWindow(), other) << "it waits for the thread to read its input";
    PumpUntilIdle();
    EXPECT_EQ(GetActiveWindow(), m_top);
    EXPECT_EQ(GetForegroundWindow(), m_top);
    bool activated = false;
    for (auto& m : g_log)
        activated = activated || (m.hwnd == m_top && m.msg == WM_ACTIVATE && LOWORD(m.wParam) == WA_ACTIVE);
    EXPECT_TRUE(activated);

    // Windows the user cannot activate stay inactive.
    HWND noActivate = CreateWindowEx(WS_EX_NOACTIVATE, "ZulFocusTest", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
        nullptr, nullptr, nullptr, nullptr);
    // The new WS_EX_NOACTIVATE window and the disabled one are both tried against m_top, so m_top
    // has to be the active window first.
    SetActiveWindow(m_top);
    EnableWindow(other, FALSE);
    for (HWND refused : {noActivate, other}) {
        CInputRouter::Activate(refused);
        PumpUntilIdle();
        EXPECT_EQ(GetActiveWindow(), m_top);
    }
    DestroyWindow(noActivate);
    DestroyWindow(other);
}

TEST_F(FocusTest, CaptureChangesAreAnnounced)
{
    EXPECT_EQ(SetCapture(m_a), nullptr);
    EXPECT_EQ(SetCapture(m_b), m_a);
    EXPECT_EQ(GetCapture(), m_b);
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), nullptr);
    // Taking the capture from nobody announces nothing. The two entries are m_a losing it to m_b,
    // with m_b in lParam, and m_b releasing it, with lParam 0.
    ASSERT_EQ(g_log.size(), 2u);
    EXPECT_EQ(g_log[0].hwnd, m_a);
    EXPECT_EQ(reinterpret_cast<HWND>(g_log[0].lParam), m_b);
    EXPECT_EQ(g_log[1].hwnd, m_b);
    EXPECT_EQ(g_log[1].lParam, 0);
}

// The parent hears of a press in its child, at its own client point, before the child gets it.
TEST_F(FocusTest, APressInAChildIsToldToItsParentFirst)
{
    // Input left over from the set-up is handled first, so that the log holds the click alone.
    PumpUntilIdle();
    g_log.clear();
    Click(m_b, 5, 6);
    PumpUntilIdle();
    std::vector<std::pair<HWND, UINT>> seen;
    for (const CLogged& entry : g_log)
        if (entry.msg == WM_PARENTNOTIFY || entry.msg == WM_LBUTTONDOWN)
            seen.emplace_back(entry.hwnd, entry.msg);
    ASSERT_EQ(seen, (std::vector<std::pair<HWND, UINT>>{{m_top, WM_PARENTNOTIFY}, {m_b, WM_LBUTTONDOWN}}));
    // The assertion above has made sure that the log holds a notice, so the search result can be
    // dereferenced.
    const CLogged& notice = *std::find_if(g_log.begin(), g_log.end(), [](const CLogged& e) { return e.msg == WM_PARENTNOTIFY; });
    EXPECT_EQ(LOWORD(notice.wParam), WM_LBUTTONDOWN);
    // m_b starts at x = 60 in its parent, so its client point (5, 6) is (65, 6) for m_top.
    EXPECT_EQ(notice.lParam, MAKELPARAM(65, 6));
}

// A disabled window (its modal popup is up) takes no press, not even its
// parent's notice of one; the press brings that popup to the front instead.
TEST_F(FocusTest, APressOnADisabledWindowRaisesThePopupItWaitsOn)
{
    HWND popup = CreateWindowEx(0, "ZulFocusTest", "", WS_POPUP | WS_VISIBLE, 400, 0, 100, 100, m_top, nullptr,
        nullptr, nullptr);
    // This window has no owner and is created last, so it is the active one. The popup must
    // therefore be brought forward by the press and cannot pass by being active already.
    HWND other = CreateWindowEx(0, "ZulFocusTest", "", WS_POPUP | WS_VISIBLE, 600, 0, 100, 100, nullptr, nullptr,
        nullptr, nullptr);
    EnableWindow(m_top, FALSE);
    ASSERT_EQ(GetActiveWindow(), other);
    PumpUntilIdle();
    g_log.clear();
    Click(m_b, 5, 6);
    PumpUntilIdle();
    EXPECT_TRUE(std::none_of(g_log.begin(), g_log.end(), [&](const CLogged& e) {
        return (e.hwnd == m_top || e.hwnd == m_b) && (e.msg == WM_PARENTNOTIFY || e.msg == WM_LBUTTONDOWN);
    }));
    EXPECT_EQ(GetActiveWindow(), popup);

    EnableWindow(m_top, TRUE);
    // The same press with m_top enabled activates m_top, which shows that the disabled state made
    // the difference above.
    Click(m_b, 5, 6);
    PumpUntilIdle();
    EXPECT_EQ(GetActiveWindow(), m_top);

    // A press taken before the popup came up and its release refused after.
    POINT pt = {5, 6};
    ClientToScreen(m_b, &pt);
    ButtonOnScreen(WM_LBUTTONDOWN, pt);
    PumpUntilIdle();
    // A key that is down sets the high bit of the state, which makes the value negative.
    EXPECT_LT(GetKeyState(VK_LBUTTON), 0);
    EnableWindow(m_top, FALSE);
    // The disabled window refuses the release, yet the key state must still follow it, or the
    // button would seem held down from then on.
    ButtonOnScreen(WM_LBUTTONUP, pt);
    PumpUntilIdle();
    EXPECT_GE(GetKeyState(VK_LBUTTON), 0);
    EnableWindow(m_top, TRUE);
    // The popup is owned by m_top and goes with it in TearDown, but this window has no owner.
    DestroyWindow(other);
}

TEST_F(FocusTest, TrackMouseEventIsQueriedAndCancelled)
{
    // The mouse is put inside m_a first, since leaving a window can be tracked only while the
    // mouse is in it.
    MoveMouse(m_a, 5, 5);
    PumpUntilIdle();
    TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, m_a, HOVER_DEFAULT};
    ASSERT_TRUE(TrackMouseEvent(&tme));
    // TME_QUERY starts no tracking: it fills the structure with the request in force, which is why
    // the window passed in is null.
    TRACKMOUSEEVENT query = {sizeof(query), TME_QUERY, nullptr, 0};
    ASSERT_TRUE(TrackMouseEvent(&query));
    EXPECT_EQ(query.dwFlags & TME_LEAVE, static_cast<DWORD>(TME_LEAVE));
    EXPECT_EQ(query.hwndTrack, m_a);
    // TME_CANCEL needs the kind of tracking beside it to say which request ends.
    tme.dwFlags = TME_LEAVE | TME_CANCEL;
    ASSERT_TRUE(TrackMouseEvent(&tme));
    query = {sizeof(query), TME_QUERY, nullptr, 0};
    TrackMouseEvent(&query);
    EXPECT_EQ(query.dwFlags & TME_LEAVE, 0u);
    // A structure whose cbSize does not match is refused.
    tme.cbSize = 0;
    EXPECT_FALSE(TrackMouseEvent(&tme));
}

} // namespace
