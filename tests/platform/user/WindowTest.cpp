/*
 * Checks the basic window calls against Win32 behaviour: class registration, message order on
 * creation, showing and moving, frame sizes, stacking, ownership, subclassing, text, searches, hit
 * tests and errors on bad handles. Windows made through the fixture use a procedure that logs each
 * message before default handling, so the global log keeps arrival order and MessagesOf picks out
 * the kinds a test cares about. Tests clear the log just before the step they examine. Filters
 * sometimes name a message that the expected list lacks, which proves that it was not sent.
 */
#include "platform/kernel/Error.h"
#include "platform/kernel/Thread.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/Messages.h"
#include "platform/user/Window.h"

#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

namespace {

// Shared by all windows of the class, hence the handle beside each message. SetUp empties it.
std::vector<std::pair<HWND, UINT>> g_log;

// Logging comes before DefWindowProc because default handling sends further messages.
// WM_WINDOWPOSCHANGED therefore stands ahead of the WM_MOVE and WM_SIZE it gives rise to.
LRESULT CALLBACK LoggingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    g_log.emplace_back(hwnd, msg);
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

// Keeps the order and any repeats, so comparing with an exact list checks count and sequence at
// once. Messages of kinds not asked for are dropped without notice.
std::vector<UINT> MessagesOf(HWND hwnd, std::initializer_list<UINT> kinds)
{
    std::vector<UINT> out;
    for (auto& [h, m] : g_log)
        if (h == hwnd && std::find(kinds.begin(), kinds.end(), m) != kinds.end())
            out.push_back(m);
    return out;
}

// Registers the logging class and remembers the windows a test makes, so a test may stop at a
// failed assertion without leaving windows to the next one.
class WindowTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        WNDCLASS wc = {};
        wc.lpfnWndProc = LoggingProc;
        wc.lpszClassName = "ZulWindowTest";
        // Two pointer-sized slots per window, at offsets 0 and sizeof(LONG_PTR); the next offset
        // is already out of range.
        wc.cbWndExtra = 2 * sizeof(LONG_PTR);
        ASSERT_NE(RegisterClass(&wc), 0);
        g_log.clear();
    }
    void TearDown() override
    {
        // Some entries may be gone by now, destroyed by the test or together with a parent or
        // owner, and a failed creation leaves a null. The survivors must go first, or
        // unregistering the class would fail.
        for (HWND hwnd : m_windows)
            if (IsWindow(hwnd))
                DestroyWindow(hwnd);
        UnregisterClass("ZulWindowTest", nullptr);
        CHeadlessDesktop::TearDown();
    }
    // Takes edges, where CreateWindowEx wants a size: the default {10, 20, 110, 220} becomes
    // 100x200 at 10,20. For a child the menu argument carries the control id; 0 on a top-level
    // window means no menu.
    HWND Make(DWORD style, HWND parent = nullptr, int id = 0, RECT rc = {10, 20, 110, 220}, DWORD exStyle = 0)
    {
        HWND hwnd = CreateWindowEx(exStyle, "ZulWindowTest", "title", style, rc.left, rc.top, rc.right - rc.left,
            rc.bottom - rc.top, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        m_windows.push_back(hwnd);
        return hwnd;
    }
    std::vector<HWND> m_windows;
};

TEST_F(WindowTest, ClassRegistrationRulesAndInfo)
{
    // The same name in lower case counts as a duplicate, because class names ignore case.
    WNDCLASS wc = {};
    wc.lpfnWndProc = LoggingProc;
    wc.lpszClassName = "zulwindowtest";
    EXPECT_EQ(RegisterClass(&wc), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));

    WNDCLASSEX info = {};
    EXPECT_TRUE(GetClassInfoEx(nullptr, "ZULWINDOWTEST", &info));
    EXPECT_EQ(info.lpfnWndProc, &LoggingProc);
    EXPECT_EQ(info.cbWndExtra, static_cast<int>(2 * sizeof(LONG_PTR)));

    HWND hwnd = Make(WS_OVERLAPPED);
    // A single live window is enough to keep the class registered.
    EXPECT_FALSE(UnregisterClass("ZulWindowTest", nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_HAS_WINDOWS));
    // Eight bytes hold seven characters and the terminator, so the name is cut and the length
    // returned is that of the cut name.
    char name[8];
    EXPECT_EQ(GetClassName(hwnd, name, sizeof(name)), 7);
    EXPECT_STREQ(name, "ZulWind");
    EXPECT_EQ(CreateWindowEx(0, "NoSuchClass", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
}

TEST_F(WindowTest, TheDesktopHasAClassNameButNoClassValues)
{
    char name[16];
    EXPECT_EQ(GetClassName(GetDesktopWindow(), name, sizeof(name)), 6);
    EXPECT_STREQ(name, "#32769");
    // The desktop answers to a class name, yet reading or setting its class values gives 0.
    EXPECT_EQ(GetClassLongPtr(GetDesktopWindow(), GCLP_HBRBACKGROUND), 0u);
    EXPECT_EQ(SetClassLongPtr(GetDesktopWindow(), GCLP_HCURSOR, 1), 0u);
}

TEST_F(WindowTest, ChildCreationSendsWin32Sequence)
{
    HWND parent = Make(WS_OVERLAPPEDWINDOW);
    // Drops the parent's own creation messages, so the WM_PARENTNOTIFY found later can come only
    // from the child.
    g_log.clear();
    HWND child = Make(WS_CHILD | WS_VISIBLE, parent, 7);
    std::vector<UINT> expected = {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW,
        WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED};
    // WM_GETMINMAXINFO is in the filter but not in the expected list: a child is not asked for its
    // size limits.
    EXPECT_EQ(MessagesOf(child, {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW,
                  WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_GETMINMAXINFO}),
        expected);
    EXPECT_EQ(MessagesOf(parent, {WM_PARENTNOTIFY}), std::vector<UINT>{WM_PARENTNOTIFY});
    EXPECT_EQ(GetDlgItem(parent, 7), child);
    EXPECT_EQ(GetDlgCtrlID(child), 7);
    EXPECT_EQ(GetParent(child), parent);
    EXPECT_TRUE(IsChild(parent, child));
    // WS_CHILD without a parent is refused, and the error names that case.
    EXPECT_EQ(Make(WS_CHILD, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_TLW_WITH_WSCHILD));
}

TEST_F(WindowTest, OverlappedWindowGetsSizeWhenFirstShown)
{
    HWND top = Make(WS_OVERLAPPEDWINDOW);
    // WM_SIZE is looked for and must be missing, since an overlapped window that is still hidden
    // has not been told its size.
    EXPECT_EQ(MessagesOf(top, {WM_GETMINMAXINFO, WM_NCCREATE, WM_CREATE, WM_SIZE}),
        (std::vector<UINT>{WM_GETMINMAXINFO, WM_NCCREATE, WM_CREATE}));
    g_log.clear();
    ShowWindow(top, SW_SHOW);
    // Activation and focus fall between the two position messages, and the size and move held back
    // at creation arrive last.
    EXPECT_EQ(MessagesOf(top, {WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_ACTIVATE, WM_SETFOCUS, WM_WINDOWPOSCHANGED,
                  WM_SIZE, WM_MOVE}),
        (std::vector<UINT>{WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_ACTIVATE, WM_SETFOCUS, WM_WINDOWPOSCHANGED,
            WM_SIZE, WM_MOVE}));
    EXPECT_EQ(GetActiveWindow(), top);
    EXPECT_EQ(GetFocus(), top);
}

TEST_F(WindowTest, FrameMetricsFollowStyles)
{
    struct Case {
        DWORD style;
        DWORD exStyle;
        // Distance from the window's edge to the client area, as left, top, right, bottom. In the
        // two caption cases the caption adds 23 above the frame: 3 + 23 = 26 and 8 + 23 = 31. In
        // the last, 1 of border and 2 of client edge make 3, and the 17-pixel bar brings the right
        // side to 20.
        RECT inset;
    } cases[] = {
        {WS_POPUP, 0, {0, 0, 0, 0}},
        {WS_POPUP | WS_BORDER, 0, {1, 1, 1, 1}},
        {WS_POPUP | WS_CAPTION, 0, {3, 26, 3, 3}},
        {WS_OVERLAPPEDWINDOW, 0, {8, 31, 8, 8}},
        {WS_POPUP | WS_BORDER | WS_VSCROLL, WS_EX_CLIENTEDGE, {3, 3, 20, 3}},
    };
    for (const Case& c : cases) {
        HWND hwnd = Make(c.style, nullptr, 0, {100, 100, 400, 300}, c.exStyle);
        RECT window;
        RECT client;
        GetWindowRect(hwnd, &window);
        GetClientRect(hwnd, &client);
        POINT origin = {0, 0};
        ClientToScreen(hwnd, &origin);
        EXPECT_EQ(origin.x - window.left, c.inset.left) << c.style;
        EXPECT_EQ(origin.y - window.top, c.inset.top) << c.style;
        EXPECT_EQ(window.right - (origin.x + client.right), c.inset.right) << c.style;
        EXPECT_EQ(window.bottom - (origin.y + client.bottom), c.inset.bottom) << c.style;
        // AdjustWindowRectEx leaves no room for scroll bars, so that style is taken out of the
        // call. The starting top is 0, so the result is minus the top inset.
        RECT adjusted = {0, 0, 10, 10};
        AdjustWindowRectEx(&adjusted, c.style & ~static_cast<DWORD>(WS_VSCROLL), FALSE, c.exStyle);
        if ((c.style & WS_VSCROLL) == 0) {
            EXPECT_EQ(adjusted.top, -c.inset.top) << c.style;
        }
    }
}

TEST_F(WindowTest, SetWindowPosOrderAndSizeMessages)
{
    HWND parent = Make(WS_OVERLAPPED | WS_VISIBLE);
    HWND child = Make(WS_CHILD | WS_VISIBLE, parent, 1, {0, 0, 50, 50});
    g_log.clear();
    // Here WM_MOVE precedes WM_SIZE, the reverse of the order on creation and first showing.
    SetWindowPos(child, nullptr, 5, 6, 70, 80, SWP_NOZORDER);
    EXPECT_EQ(MessagesOf(child, {WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}),
        (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}));
    RECT rc;
    GetWindowRect(child, &rc);
    // A child is placed from its parent's client corner, not from the window's, so the 5 is
    // measured from there.
    POINT origin = {0, 0};
    ClientToScreen(parent, &origin);
    EXPECT_EQ(rc.left - origin.x, 5);
    EXPECT_EQ(rc.right - rc.left, 70);

    g_log.clear();
    // The same rectangle again: nothing changed, so no move, size or client calculation may be
    // sent.
    SetWindowPos(child, nullptr, 5, 6, 70, 80, SWP_NOZORDER);
    EXPECT_EQ(MessagesOf(child, {WM_MOVE, WM_SIZE, WM_NCCALCSIZE}), std::vector<UINT>{});

    // A new child goes below its siblings, as dialogs rely on for their tab order.
    HWND sibling = Make(WS_CHILD | WS_VISIBLE, parent, 2);
    EXPECT_EQ(GetWindow(parent, GW_CHILD), child);
    EXPECT_EQ(GetWindow(child, GW_HWNDNEXT), sibling);
    // GW_CHILD returns the top child, so the new first child shows that the raise worked.
    SetWindowPos(sibling, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetWindow(parent, GW_CHILD), sibling);
    EXPECT_EQ(GetWindow(sibling, GW_HWNDNEXT), child);
    SetWindowPos(child, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetWindow(sibling, GW_HWNDLAST), child);
}

TEST_F(WindowTest, TopmostWindowsStayAboveOthers)
{
    HWND plain = Make(WS_POPUP);
    HWND topmost = Make(WS_POPUP, nullptr, 0, {0, 0, 10, 10}, WS_EX_TOPMOST);
    // Made last, yet it must land below the topmost window.
    HWND later = Make(WS_POPUP);
    EXPECT_EQ(GetTopWindow(nullptr), topmost);
    EXPECT_EQ(GetWindow(topmost, GW_HWNDNEXT), later);
    // HWND_TOPMOST puts plain into the topmost group, above the member already there, and sets the
    // style bit.
    SetWindowPos(plain, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetTopWindow(nullptr), plain);
    EXPECT_NE(GetWindowLongPtr(plain, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    // Leaving the group puts plain at the top of the ordinary windows: under topmost but above
    // later.
    SetWindowPos(plain, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetTopWindow(nullptr), topmost);
    EXPECT_EQ(GetWindow(topmost, GW_HWNDNEXT), plain);
}

TEST_F(WindowTest, ShowWindowStates)
{
    HWND top = Make(WS_OVERLAPPEDWINDOW, nullptr, 0, {100, 100, 500, 400});
    ShowWindow(top, SW_SHOW);
    g_log.clear();
    // ShowWindow returns whether the window was visible before the call, not whether it worked.
    // Showing a visible window again must send nothing.
    EXPECT_TRUE(ShowWindow(top, SW_SHOW));
    EXPECT_TRUE(g_log.empty());
    ShowWindow(top, SW_MAXIMIZE);
    EXPECT_TRUE(IsZoomed(top));
    RECT rc;
    GetWindowRect(top, &rc);
    // A maximised window hangs its 8-pixel frame over the edge of the screen.
    EXPECT_EQ(rc.left, -8);
    ShowWindow(top, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(top));
    // Minimised and maximised exclude each other here, though the window remembers which state it
    // came from.
    EXPECT_FALSE(IsZoomed(top));
    // Minimized from maximized, a restore maximizes it again; the next one
    // gives back its normal place.
    ShowWindow(top, SW_RESTORE);
    EXPECT_TRUE(IsZoomed(top));
    ShowWindow(top, SW_RESTORE);
    GetWindowRect(top, &rc);
    EXPECT_EQ(rc.left, 100);
    EXPECT_EQ(rc.right, 500);
    EXPECT_TRUE(ShowWindow(top, SW_HIDE));
    EXPECT_FALSE(IsWindowVisible(top));
    // Already hidden, so the earlier state reported is now false.
    EXPECT_FALSE(ShowWindow(top, SW_HIDE));
}

TEST_F(WindowTest, OwnedPopupsFollowTheirOwner)
{
    HWND owner = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND popup = Make(WS_POPUP | WS_VISIBLE, owner);
    // Never shown, so the owner's restore must not show it: the restore brings back just what the
    // minimise hid.
    HWND hidden = Make(WS_POPUP, owner);
    ShowWindow(owner, SW_MINIMIZE);
    EXPECT_FALSE(IsWindowVisible(popup));
    ShowWindow(owner, SW_RESTORE);
    EXPECT_TRUE(IsWindowVisible(popup));
    EXPECT_FALSE(IsWindowVisible(hidden));
}

LRESULT CALLBACK Outer(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// The procedure that Outer replaced and passes its messages on to; null until the subclassing test
// sets it.
WNDPROC g_inner = nullptr;

LRESULT CALLBACK Outer(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_USER)
        return 100 + CallWindowProc(g_inner, hwnd, msg, wParam, lParam);
    return CallWindowProc(g_inner, hwnd, msg, wParam, lParam);
}

// Answers WM_USER with 1 and hands the rest to LoggingProc, so the log keeps working while the
// window is subclassed.
LRESULT CALLBACK Inner(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_USER)
        return 1;
    return LoggingProc(hwnd, msg, wParam, lParam);
}

TEST_F(WindowTest, SubclassingChainsAndLongValues)
{
    HWND hwnd = Make(WS_POPUP);
    SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Inner));
    // SetWindowLongPtr returns the value it replaced, which is the link Outer needs to reach
    // Inner.
    g_inner = reinterpret_cast<WNDPROC>(SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Outer)));
    EXPECT_EQ(g_inner, &Inner);
    // Inner gives 1 and Outer adds 100; any other sum would mean that a procedure was skipped or
    // called twice.
    EXPECT_EQ(SendMessage(hwnd, WM_USER, 0, 0), 101);

    // The second slot starts at zero, so the old value returned is 0.
    EXPECT_EQ(SetWindowLongPtr(hwnd, sizeof(LONG_PTR), 42), 0);
    EXPECT_EQ(GetWindowLongPtr(hwnd, sizeof(LONG_PTR)), 42);
    // A slot may rightly hold 0, so the error code is what tells a bad index apart. It is cleared
    // first to keep out an older error.
    SetLastError(0);
    EXPECT_EQ(GetWindowLongPtr(hwnd, 2 * sizeof(LONG_PTR)), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
    SetWindowLongPtr(hwnd, GWLP_USERDATA, 7);
    EXPECT_EQ(GetWindowLongPtr(hwnd, GWLP_USERDATA), 7);

    g_log.clear();
    SetWindowLongPtr(hwnd, GWL_STYLE, static_cast<LONG>(WS_POPUP | WS_BORDER));
    EXPECT_EQ(MessagesOf(hwnd, {WM_STYLECHANGING, WM_STYLECHANGED}),
        (std::vector<UINT>{WM_STYLECHANGING, WM_STYLECHANGED}));
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_STYLE)) & WS_BORDER, static_cast<DWORD>(WS_BORDER));
}

TEST_F(WindowTest, TextAndPropertiesRoundTrip)
{
    HWND hwnd = Make(WS_POPUP);
    char buffer[64];
    EXPECT_EQ(GetWindowText(hwnd, buffer, sizeof(buffer)), 5);
    EXPECT_STREQ(buffer, "title");
    ASSERT_TRUE(SetWindowText(hwnd, "報價"));
    // Lengths count UTF-8 bytes, three for each of these characters.
    EXPECT_EQ(GetWindowTextLength(hwnd), 6);
    // Five bytes leave room for four of text. The second character would be cut after one byte, so
    // the copy stops at three.
    EXPECT_EQ(GetWindowText(hwnd, buffer, 5), 3);
    EXPECT_STREQ(buffer, "報");

    int a = 0;
    EXPECT_TRUE(SetProp(hwnd, "Key", &a));
    // Property names ignore case: set as "Key", found as "KEY" and removed as "key".
    EXPECT_EQ(GetProp(hwnd, "KEY"), &a);
    EXPECT_EQ(RemoveProp(hwnd, "key"), &a);
    EXPECT_EQ(GetProp(hwnd, "Key"), nullptr);
}

TEST_F(WindowTest, TreeQueriesAndSearch)
{
    HWND owner = Make(WS_OVERLAPPED);
    HWND popup = Make(WS_POPUP, owner);
    HWND child = Make(WS_CHILD, owner, 3);
    HWND grandchild = Make(WS_CHILD, child, 4);
    // For a popup GetParent gives the owner, while GA_PARENT looks at the real parent, the
    // desktop. GA_ROOT follows parents alone; GA_ROOTOWNER follows owners too.
    EXPECT_EQ(GetParent(popup), owner);
    EXPECT_EQ(GetWindow(popup, GW_OWNER), owner);
    EXPECT_EQ(GetAncestor(popup, GA_PARENT), GetDesktopWindow());
    EXPECT_EQ(GetAncestor(grandchild, GA_ROOT), owner);
    EXPECT_EQ(GetAncestor(popup, GA_ROOTOWNER), owner);
    EXPECT_EQ(GetParent(owner), nullptr);

    SetWindowText(popup, "Find me");
    EXPECT_EQ(FindWindow("zulwindowtest", "Find me"), popup);
    EXPECT_EQ(FindWindowEx(child, nullptr, nullptr, nullptr), grandchild);

    std::vector<HWND> seen;
    // The walk goes down into grandchildren, each after its parent. The popup is missing because
    // it is owned and not a child.
    EnumChildWindows(owner, [](HWND h, LPARAM p) {
        reinterpret_cast<std::vector<HWND>*>(p)->push_back(h);
        return TRUE;
    }, reinterpret_cast<LPARAM>(&seen));
    EXPECT_EQ(seen, (std::vector<HWND>{child, grandchild}));

    HWND other = Make(WS_OVERLAPPED);
    // SetParent returns the former parent.
    EXPECT_EQ(SetParent(child, other), owner);
    EXPECT_EQ(GetParent(child), other);
    // grandchild now lies under other by way of child, so this would close a loop and is refused.
    EXPECT_EQ(SetParent(other, grandchild), nullptr);
}

TEST_F(WindowTest, DeadHandlesFailCleanly)
{
    HWND hwnd = Make(WS_POPUP);
    DestroyWindow(hwnd);
    HWND unknown = reinterpret_cast<HWND>(static_cast<ULONG_PTR>(0x7FFFFFF0));
    // Three kinds of bad handle: one destroyed, one made up and null. They must fail alike, with a
    // plain result from every call.
    for (HWND bad : {hwnd, unknown, static_cast<HWND>(nullptr)}) {
        SetLastError(0);
        RECT rc;
        EXPECT_FALSE(GetWindowRect(bad, &rc));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
        EXPECT_FALSE(IsWindow(bad));
        EXPECT_FALSE(ShowWindow(bad, SW_SHOW));
        EXPECT_EQ(GetParent(bad), nullptr);
        EXPECT_EQ(SetWindowLongPtr(bad, GWLP_USERDATA, 1), 0);
        EXPECT_FALSE(DestroyWindow(bad));
        EXPECT_EQ(SendMessage(bad, WM_USER, 0, 0), 0);
    }
}

TEST_F(WindowTest, HitTestAndPointMapping)
{
    // The caption and top frame take 31 rows, so 115 is in the caption, 15 down. 102 is 2 pixels
    // inside the left frame, 398,298 is 2 inside both far edges, and 50,50 is off the window.
    HWND top = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, 0, {100, 100, 400, 300});
    HWND child = Make(WS_CHILD | WS_VISIBLE, top, 1, {10, 10, 60, 60});
    struct Case {
        POINT pt;
        LRESULT hit;
    } cases[] = {
        {{200, 200}, HTCLIENT}, {{200, 115}, HTCAPTION}, {{102, 200}, HTLEFT}, {{398, 298}, HTBOTTOMRIGHT},
        {{50, 50}, HTNOWHERE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SendMessage(top, WM_NCHITTEST, 0, MAKELPARAM(c.pt.x, c.pt.y)), c.hit) << c.pt.x << "," << c.pt.y;

    // 15,15 in the client area falls in the child, which starts at 10,10. On the screen that is
    // 100 + 8 + 15 = 123 and 100 + 31 + 15 = 146.
    POINT pt = {15, 15};
    ClientToScreen(top, &pt);
    EXPECT_EQ(WindowFromPoint(pt), child);
    // WindowFromPoint passes over a disabled child and finds the window behind it.
    // ChildWindowFromPoint, checked at the end, still returns the child.
    EnableWindow(child, FALSE);
    EXPECT_EQ(WindowFromPoint(pt), top);
    POINT mapped = {0, 0};
    MapWindowPoints(child, top, &mapped, 1);
    EXPECT_EQ(mapped.x, 10);
    EXPECT_EQ(mapped.y, 10);
    EXPECT_EQ(ChildWindowFromPoint(top, {15, 15}), child);
}

TEST_F(WindowTest, DefWindowProcDefaults)
{
    HWND top = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    HWND child = Make(WS_CHILD | WS_VISIBLE, top, 1);
    g_log.clear();
    // The child does not handle this, so default handling sends it on to the parent, where the log
    // finds it.
    SendMessage(child, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(child), MAKELPARAM(5, 5));
    EXPECT_EQ(MessagesOf(top, {WM_CONTEXTMENU}), std::vector<UINT>{WM_CONTEXTMENU});
    // The parent is asked first; as it has no objection, the answer is to activate.
    EXPECT_EQ(SendMessage(child, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top), MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
        MA_ACTIVATE);
    EXPECT_EQ(MessagesOf(top, {WM_MOUSEACTIVATE}), std::vector<UINT>{WM_MOUSEACTIVATE});

    SendMessage(top, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(IsIconic(top));
    SendMessage(top, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsIconic(top));
    // Default handling turns SC_CLOSE into a close, which destroys the window and its child with
    // it.
    SendMessage(top, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(IsWindow(top));
    EXPECT_FALSE(IsWindow(child));
}

TEST_F(WindowTest, DestroyFromAnotherThreadFails)
{
    HWND hwnd = Make(WS_POPUP);
    // Both start with the opposite of what is expected, so the checks pass only if the thread has
    // written them.
    BOOL result = TRUE;
    DWORD error = 0;
    std::thread([&] {
        result = DestroyWindow(hwnd);
        // The last error belongs to a thread, so it has to be read on the one that made the call.
        // Joining before the checks makes both values ready to read.
        error = GetLastError();
    }).join();
    EXPECT_FALSE(result);
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_TRUE(IsWindow(hwnd));
}

} // namespace
