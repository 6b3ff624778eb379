/*
 * Checks the order of messages when windows are destroyed, and what a window can still do and read
 * while it goes away. DestroyProc writes to a shared log and stores a last look at the window's
 * data, and the fixture's Make gives each window a letter by order of creation, so an expected
 * order can be written as text. Two globals steer the procedure: one names a window to message
 * during WM_DESTROY, the other sets the answer to WM_CREATE. The globals outlive a test, so SetUp
 * resets them.
 */
#include "platform/kernel/Error.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/Messages.h"
#include "platform/user/Window.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_log;
// The index gives the letter: the first window made is A, the second B. Failed creations are
// stored as null and take up a letter too.
std::vector<HWND> g_names;
HWND g_sendDuringDestroy = nullptr;
// Returned for WM_CREATE, where -1 makes CreateWindowEx fail and 0 lets it go on.
LRESULT g_createResult = 0;
// What a window's WM_NCDESTROY found of its own data, as MFC's clean-up reads it.
struct CLastLook {
    BOOL alive = FALSE;
    LONG_PTR userData = 0;
    // Read from offset 0 of the window's extra bytes, which exist because the class asks for
    // cbWndExtra.
    LONG_PTR extra = 0;
    HANDLE prop = nullptr;
    HWND parent = nullptr;
};
std::vector<CLastLook> g_lastLooks;

// A window is listed once CreateWindowEx has returned, so messages that arrive during creation are
// logged under "?".
std::string NameOf(HWND hwnd)
{
    for (size_t i = 0; i < g_names.size(); ++i)
        if (g_names[i] == hwnd)
            return std::string(1, static_cast<char>('A' + i));
    return "?";
}

LRESULT CALLBACK DestroyProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE:
        return g_createResult;
    case WM_DESTROY:
        g_log.push_back("destroy " + NameOf(hwnd));
        // A handler that talks to its relatives while they are going away.
        if (g_sendDuringDestroy != nullptr)
            SendMessage(g_sendDuringDestroy, WM_USER, 0, 0);
        // Destroying a window from inside its own WM_DESTROY must not start a second round: the
        // expected logs hold one "destroy" for each window.
        DestroyWindow(hwnd);
        return 0;
    case WM_NCDESTROY:
        g_log.push_back("ncdestroy " + NameOf(hwnd));
        // RemoveProp returns the stored value as it removes it, so one call both reads the
        // property and cleans it up.
        g_lastLooks.push_back({IsWindow(hwnd), GetWindowLongPtr(hwnd, GWLP_USERDATA), GetWindowLongPtr(hwnd, 0),
            RemoveProp(hwnd, "ZulDestroyTestProp"), GetParent(hwnd)});
        return 0;
    case WM_USER:
        g_log.push_back("user " + NameOf(hwnd));
        return 0;
    default:
        return DefWindowProc(hwnd, msg, wParam, lParam);
    }
}

class DestroyTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        WNDCLASS wc = {};
        wc.lpfnWndProc = DestroyProc;
        wc.lpszClassName = "ZulDestroyTest";
        wc.cbWndExtra = sizeof(LONG_PTR);
        ASSERT_NE(RegisterClass(&wc), 0);
        g_log.clear();
        g_names.clear();
        g_lastLooks.clear();
        g_sendDuringDestroy = nullptr;
        g_createResult = 0;
    }
    void TearDown() override
    {
        // Many tests destroy their windows themselves, and a failed creation left a null here, so
        // each handle is checked first. The class can be unregistered once its windows are gone.
        for (HWND hwnd : g_names)
            if (IsWindow(hwnd))
                DestroyWindow(hwnd);
        UnregisterClass("ZulDestroyTest", nullptr);
        CHeadlessDesktop::TearDown();
    }
    HWND Make(DWORD style, HWND parent)
    {
        HWND hwnd = CreateWindowEx(0, "ZulDestroyTest", "", style, 0, 0, 50, 50, parent, nullptr, nullptr, nullptr);
        g_names.push_back(hwnd);
        return hwnd;
    }
};

TEST_F(DestroyTest, DestroyOrderIsWin32s)
{
    HWND a = Make(WS_OVERLAPPED | WS_VISIBLE, nullptr);
    HWND b = Make(WS_CHILD, a);
    Make(WS_CHILD, b);
    Make(WS_CHILD, a);
    // WS_POPUP makes A the owner of this window and not its parent. It therefore goes completely,
    // through WM_NCDESTROY, before A hears its own WM_DESTROY.
    HWND owned = Make(WS_POPUP, a);
    g_log.clear();
    EXPECT_TRUE(DestroyWindow(a));
    // Children in z-order, the first created on top: B (with C), then D.
    std::vector<std::string> expected = {"destroy E", "ncdestroy E", "destroy A", "destroy B", "destroy C",
        "destroy D", "ncdestroy C", "ncdestroy B", "ncdestroy D", "ncdestroy A"};
    // WM_DESTROY runs from the top down, A, B, C, D. WM_NCDESTROY runs from the bottom up, so C
    // ends before B, and A ends last.
    EXPECT_EQ(g_log, expected);
    for (const CLastLook& look : g_lastLooks)
        EXPECT_TRUE(look.alive);
    EXPECT_FALSE(IsWindow(owned));
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(DestroyTest, SendsDuringDestructionReachOnlyLiveWindows)
{
    HWND a = Make(WS_OVERLAPPED, nullptr);
    HWND b = Make(WS_CHILD, a);
    // A's WM_DESTROY sends to B (alive until its WM_NCDESTROY); B's sends to A, also alive.
    g_sendDuringDestroy = b;
    g_log.clear();
    EXPECT_TRUE(DestroyWindow(a));
    // A's handler sends while B has not yet been told of its own destruction, so "user B" comes
    // right after "destroy A".
    EXPECT_EQ(g_log[0], "destroy A");
    EXPECT_EQ(g_log[1], "user B");
    EXPECT_FALSE(IsWindow(b));
    g_log.clear();
    // A send to a destroyed window returns 0 and runs no procedure.
    EXPECT_EQ(SendMessage(b, WM_USER, 0, 0), 0);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(DestroyTest, HandlesAreNeverReused)
{
    std::set<HWND> seen;
    for (int i = 0; i < 200; ++i) {
        HWND hwnd = Make(WS_POPUP, nullptr);
        // insert reports false for a value already in the set, so a handle given out twice fails
        // here although its first window is long gone.
        EXPECT_TRUE(seen.insert(hwnd).second);
        DestroyWindow(hwnd);
    }
}

TEST_F(DestroyTest, FailedCreationFreesTheWindow)
{
    g_createResult = -1;
    g_log.clear();
    EXPECT_EQ(Make(WS_POPUP, nullptr), nullptr);
    // A refused WM_CREATE still brings both destruction messages. They carry "?" because Make had
    // not yet listed the window.
    EXPECT_EQ(g_log, (std::vector<std::string>{"destroy ?", "ncdestroy ?"}));
}

TEST_F(DestroyTest, DestroyReleasesCaptureAndFocus)
{
    HWND a = Make(WS_OVERLAPPED | WS_VISIBLE, nullptr);
    HWND b = Make(WS_CHILD | WS_VISIBLE, a);
    SetFocus(b);
    SetCapture(b);
    ASSERT_EQ(GetFocus(), b);
    DestroyWindow(b);
    EXPECT_EQ(GetCapture(), nullptr);
    // The focus passes from the destroyed child to its parent, while the capture is simply
    // dropped.
    EXPECT_EQ(GetFocus(), a);
}

TEST_F(DestroyTest, LastMessageStillReadsTheWindowsData)
{
    HWND parent = Make(WS_OVERLAPPED, nullptr);
    HWND child = Make(WS_CHILD, parent);
    for (HWND hwnd : {parent, child}) {
        SetWindowLongPtr(hwnd, GWLP_USERDATA, 0x1234);
        SetWindowLongPtr(hwnd, 0, 0x5678);
        SetProp(hwnd, "ZulDestroyTestProp", reinterpret_cast<HANDLE>(hwnd));
    }
    g_lastLooks.clear();
    EXPECT_TRUE(DestroyWindow(parent));
    ASSERT_EQ(g_lastLooks.size(), 2U);
    // The child goes first, while its parent is still there.
    EXPECT_EQ(g_lastLooks[0].prop, child);
    EXPECT_EQ(g_lastLooks[0].parent, parent);
    EXPECT_EQ(g_lastLooks[1].prop, parent);
    for (const CLastLook& look : g_lastLooks) {
        EXPECT_TRUE(look.alive);
        EXPECT_EQ(look.userData, 0x1234);
        EXPECT_EQ(look.extra, 0x5678);
    }
    for (HWND hwnd : {parent, child}) {
        EXPECT_FALSE(IsWindow(hwnd));
        // Once the window is gone, reads through the old handle give 0 or null and not the values
        // stored before.
        EXPECT_EQ(GetWindowLongPtr(hwnd, GWLP_USERDATA), 0);
        EXPECT_EQ(GetProp(hwnd, "ZulDestroyTestProp"), nullptr);
    }
}

} // namespace
