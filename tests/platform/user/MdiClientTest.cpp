/*
 * Tests the MDI client window: how it activates, arranges, maximizes, numbers and lists its child
 * windows. For each test the fixture builds a frame with a menu bar and an MDI client inside it,
 * and the tests drive the client by messages, clicks and keys. The window procedures hand messages
 * on to the default MDI procedures, which carry the behaviour under test; the child's also records
 * activations in a global list. The frame's procedure reads the client from a global as well, so
 * the fixture has to set and clear it in step with the windows.
 */
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/WindowText.h"
#include "platform/user/Input.h"
#include "platform/user/MdiClient.h"
#include "platform/user/Menu.h"
#include "platform/user/Messages.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Children are numbered from here in order of creation, 0xFF00 and then 0xFF01, and the same
// numbers are the commands of their items in the window menu.
constexpr UINT kFirstChild = 0xFF00;

// One WM_MDIACTIVATE as a child received it: the window that was told, then the pair from wParam
// and lParam.
struct CActivation {
    HWND to;
    HWND deactivated;
    HWND activated;
};

std::vector<CActivation> g_activations;
// Null while the frame is being created, as the client needs the frame for its parent;
// DefFrameProc then gets a null client.
HWND g_client = nullptr;

LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DefFrameProc(hwnd, g_client, msg, wParam, lParam);
}

LRESULT CALLBACK ChildProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_MDIACTIVATE)
        g_activations.push_back({hwnd, reinterpret_cast<HWND>(wParam), reinterpret_cast<HWND>(lParam)});
    return DefMDIChildProc(hwnd, msg, wParam, lParam);
}

RECT RectInClient(HWND child)
{
    // A RECT has the layout of two POINTs, so mapping two points converts both corners from the
    // screen to the parent.
    RECT rc;
    GetWindowRect(child, &rc);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

class MdiClientTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        WNDCLASS wc = {};
        wc.lpfnWndProc = FrameProc;
        wc.lpszClassName = "ZulMdiTestFrame";
        ASSERT_NE(RegisterClass(&wc), 0);
        wc.lpfnWndProc = ChildProc;
        wc.lpszClassName = "ZulMdiTestChild";
        ASSERT_NE(RegisterClass(&wc), 0);
        g_activations.clear();

        m_menuBar = CreateMenu();
        m_windowMenu = CreatePopupMenu();
        AppendMenu(m_windowMenu, MF_STRING, 100, "&Cascade");
        AppendMenu(m_menuBar, MF_POPUP, reinterpret_cast<UINT_PTR>(m_windowMenu), "&Window");
        // Cleared before the frame is created, whose first messages already read it in FrameProc.
        g_client = nullptr;
        // The frame's first message registers the client class.
        m_frame = CreateWindowEx(0, "ZulMdiTestFrame", "Quotes", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 600,
            nullptr, m_menuBar, nullptr, nullptr);
        ASSERT_NE(m_frame, nullptr);
        // Tells the client which menu takes the list of children and where their numbers start.
        CLIENTCREATESTRUCT ccs = {m_windowMenu, kFirstChild};
        RECT rc;
        GetClientRect(m_frame, &rc);
        g_client = CreateWindowEx(0, "MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, rc.right,
            rc.bottom, m_frame, nullptr, nullptr, &ccs);
        ASSERT_NE(g_client, nullptr);
        SetActiveWindow(m_frame);
    }
    void TearDown() override
    {
        // TearDown also runs when an assertion in SetUp failed, so the frame may never have
        // existed.
        if (IsWindow(m_frame))
            DestroyWindow(m_frame);
        // Cleared only now, because FrameProc still uses it while the frame is being destroyed.
        // The classes go last, once no window of theirs is left.
        g_client = nullptr;
        UnregisterClass("ZulMdiTestFrame", nullptr);
        UnregisterClass("ZulMdiTestChild", nullptr);
        CHeadlessDesktop::TearDown();
    }

    HWND Child(const char* title, DWORD style = WS_VISIBLE, int x = CW_USEDEFAULT, int cx = CW_USEDEFAULT)
    {
        // Every child gets the overlapped style, so it has a caption and can be sized. With
        // CW_USEDEFAULT the client chooses the place, which the stagger test relies on.
        MDICREATESTRUCT mcs = {"ZulMdiTestChild", title, nullptr, x, 0, cx, 200, static_cast<DWORD>(style | WS_OVERLAPPEDWINDOW), 0};
        return reinterpret_cast<HWND>(SendMessage(g_client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
    }
    HWND Active(BOOL* maximized = nullptr)
    {
        return reinterpret_cast<HWND>(SendMessage(g_client, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(maximized)));
    }
    // A key with Ctrl (and Shift) held, through the client's translation.
    void CtrlKey(UINT vk, bool shift = false)
    {
        // The modifiers go down before the key and come up after it; only then is the queue
        // emptied.
        KeyDown(m_frame, VK_CONTROL);
        if (shift)
            KeyDown(m_frame, VK_SHIFT);
        KeyDown(m_frame, vk);
        KeyUp(m_frame, vk);
        if (shift)
            KeyUp(m_frame, VK_SHIFT);
        KeyUp(m_frame, VK_CONTROL);
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // A message taken as an MDI shortcut must not be dispatched too, or the key would also
            // reach the focused window.
            if (TranslateMDISysAccel(g_client, &msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
    // Gives one string for each item: a separator comes out empty, and a checked item, the active
    // child, ends in an asterisk.
    std::vector<std::string> WindowMenuItems()
    {
        std::vector<std::string> items;
        for (int i = 0; i < GetMenuItemCount(m_windowMenu); ++i) {
            char text[64] = {};
            GetMenuString(m_windowMenu, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION);
            bool checked = (GetMenuState(m_windowMenu, static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED) != 0;
            items.push_back(std::string(text) + (checked ? "*" : ""));
        }
        return items;
    }

    HWND m_frame = nullptr;
    HMENU m_menuBar = nullptr;
    HMENU m_windowMenu = nullptr;
};

TEST_F(MdiClientTest, ChildrenActivateInTurnWithBothSidesTold)
{
    HWND a = Child("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(GetParent(a), g_client);
    EXPECT_EQ(GetDlgCtrlID(a), static_cast<int>(kFirstChild));
    EXPECT_NE(GetWindowLong(a, GWL_EXSTYLE) & WS_EX_MDICHILD, 0);
    EXPECT_EQ(Active(), a);
    EXPECT_EQ(GetFocus(), a);
    HWND b = Child("B");
    EXPECT_EQ(Active(), b);
    EXPECT_EQ(GetDlgCtrlID(b), static_cast<int>(kFirstChild + 1));
    // GW_CHILD is the topmost child, so this shows that activation also raises the window.
    EXPECT_EQ(GetWindow(g_client, GW_CHILD), b);

    g_activations.clear();
    // Sent to the client, the message names the child to activate in wParam; the children then get
    // it with the pair of windows that change places.
    SendMessage(g_client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(a), 0);
    ASSERT_EQ(g_activations.size(), 2u);
    // The one losing activation hears first; both get (deactivated, activated).
    EXPECT_EQ(g_activations[0].to, b);
    EXPECT_EQ(g_activations[1].to, a);
    for (const CActivation& act : g_activations) {
        EXPECT_EQ(act.deactivated, b);
        EXPECT_EQ(act.activated, a);
    }
    EXPECT_EQ(Active(), a);
    EXPECT_EQ(GetWindow(g_client, GW_CHILD), a);
    EXPECT_EQ(GetFocus(), a);

    // Placing a child on top without SWP_NOACTIVATE activates it.
    BringWindowToTop(b);
    EXPECT_EQ(Active(), b);
}

TEST_F(MdiClientTest, PressingAnInactiveChildActivatesIt)
{
    HWND a = Child("A", WS_VISIBLE, 0, 200);
    HWND b = Child("B", WS_VISIBLE, 400, 200);
    ASSERT_EQ(Active(), b);
    // On its caption, through the input queue.
    Click(a, 20, -10);
    PumpUntilIdle();
    EXPECT_EQ(Active(), a);
    // Inside it, as a child's press is told to its parents.
    RECT rb = RectInClient(b);
    SendMessage(g_client, WM_PARENTNOTIFY, MAKEWPARAM(WM_LBUTTONDOWN, 0), MAKELPARAM(rb.left + 20, rb.top + 60));
    EXPECT_EQ(Active(), b);
}

TEST_F(MdiClientTest, NewChildrenStaggerAndCascadeAndTileFillTheClient)
{
    HWND a = Child("A");
    HWND b = Child("B");
    RECT ra = RectInClient(a);
    RECT rb = RectInClient(b);
    // With a caption of 20 and a frame of 4, for example, the step is 24: A stands at 0 and B at
    // 24 in both directions.
    int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    EXPECT_EQ(ra.left, 0);
    EXPECT_EQ(rb.left, step);
    EXPECT_EQ(rb.top, step);

    // Given a place and a width of its own, so the cascade has to move and resize it, not just
    // leave the children as they were.
    HWND c = Child("C", WS_VISIBLE, 300, 50);
    RECT client;
    GetClientRect(g_client, &client);
    EXPECT_TRUE(SendMessage(g_client, WM_MDICASCADE, 0, 0));
    // Bottom of the z-order first: A, B, then C (active, on top) furthest in, all one size.
    RECT rc[3] = {RectInClient(a), RectInClient(b), RectInClient(c)};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rc[i].left, i * step) << i;
        EXPECT_EQ(rc[i].top, i * step) << i;
        EXPECT_EQ(rc[i].right - rc[i].left, rc[0].right - rc[0].left) << i;
    }
    EXPECT_LE(rc[2].bottom, client.bottom);

    // Rectangles stand in z-order from the top: C, B, A. The thirds are whole numbers, so in a
    // client 800 wide the columns start at 0, 266 and 532 and end at 798.
    struct Case {
        WPARAM how;
        RECT c, b, a;
    } cases[] = {
        // Side by side: one row, three columns; the top window first.
        {MDITILE_VERTICAL, {0, 0, client.right / 3, client.bottom},
            {client.right / 3, 0, 2 * (client.right / 3), client.bottom},
            {2 * (client.right / 3), 0, 3 * (client.right / 3), client.bottom}},
        {MDITILE_HORIZONTAL, {0, 0, client.right, client.bottom / 3},
            {0, client.bottom / 3, client.right, 2 * (client.bottom / 3)},
            {0, 2 * (client.bottom / 3), client.right, 3 * (client.bottom / 3)}},
    };
    for (const Case& t : cases) {
        EXPECT_TRUE(SendMessage(g_client, WM_MDITILE, t.how, 0));
        // Same order as the wanted rectangles. The second case expects the same order as the
        // first, so tiling must not change the z-order.
        RECT got[3] = {RectInClient(c), RectInClient(b), RectInClient(a)};
        const RECT* want[3] = {&t.c, &t.b, &t.a};
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(EqualRect(&got[i], want[i])) << t.how << " window " << i << ": " << got[i].left << ","
                                                     << got[i].top << "," << got[i].right << "," << got[i].bottom;
    }
}

TEST_F(MdiClientTest, MaximizeJoinsTheTitlesAndPassesToTheNextActiveChild)
{
    HWND a = Child("A");
    HWND b = Child("B");
    SendMessage(g_client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(b), 0);
    BOOL maximized = FALSE;
    EXPECT_EQ(Active(&maximized), b);
    EXPECT_TRUE(maximized);
    EXPECT_EQ(zultest::WindowText(m_frame), "Quotes - [B]");
    // The child's frame lies outside the client: its client fills it.
    RECT client, inner;
    GetClientRect(g_client, &client);
    GetClientRect(b, &inner);
    EXPECT_EQ(inner.right, client.right);
    EXPECT_EQ(inner.bottom, client.bottom);

    // The frame keeps its own title apart from the child's: a change of either one rebuilds the
    // joined text with the other half unchanged.
    SetWindowText(b, "B2");
    EXPECT_EQ(zultest::WindowText(m_frame), "Quotes - [B2]");
    SetWindowText(m_frame, "Terminal");
    EXPECT_EQ(zultest::WindowText(m_frame), "Terminal - [B2]");

    // The maximized state belongs to the active place, not to one window: A takes it over and B
    // goes back to normal size.
    SendMessage(g_client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(a), 0);
    EXPECT_TRUE(IsZoomed(a));
    EXPECT_FALSE(IsZoomed(b));
    EXPECT_EQ(zultest::WindowText(m_frame), "Terminal - [A]");

    SendMessage(g_client, WM_MDIRESTORE, reinterpret_cast<WPARAM>(a), 0);
    EXPECT_FALSE(IsZoomed(a));
    EXPECT_EQ(Active(&maximized), a);
    EXPECT_FALSE(maximized);
    EXPECT_EQ(zultest::WindowText(m_frame), "Terminal");
}

TEST_F(MdiClientTest, CtrlF6CyclesForwardAndShiftBackThroughEveryChild)
{
    HWND a = Child("A");
    HWND b = Child("B");
    HWND c = Child("C");
    ASSERT_EQ(Active(), c);
    std::vector<HWND> forward;
    for (int i = 0; i < 3; ++i) {
        // Forward from C, the newest, goes to B, A and back to C. The backward round therefore
        // starts at C again and gives A, B, C; it uses Tab, so both keys are covered.
        CtrlKey(VK_F6);
        forward.push_back(Active());
    }
    EXPECT_EQ(forward, (std::vector<HWND>{b, a, c}));
    std::vector<HWND> backward;
    for (int i = 0; i < 3; ++i) {
        CtrlKey(VK_TAB, true);
        backward.push_back(Active());
    }
    EXPECT_EQ(backward, (std::vector<HWND>{a, b, c}));

    // A disabled child is passed over.
    EnableWindow(b, FALSE);
    // With a wParam of 0 the search starts from the active child, C. Its next would be B, which is
    // disabled, so A is activated.
    SendMessage(g_client, WM_MDINEXT, 0, 0);
    EXPECT_EQ(Active(), a);
}

TEST_F(MdiClientTest, DestroyingTheActiveChildActivatesTheNextAndRenumbers)
{
    HWND a = Child("A");
    HWND b = Child("B");
    HWND c = Child("C");
    SendMessage(g_client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(c), 0);
    g_activations.clear();
    // C is active and maximized, so its successor B has to take over three things: activation, the
    // maximized state and the place in the frame's title.
    SendMessage(g_client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(c), 0);
    EXPECT_FALSE(IsWindow(c));
    EXPECT_EQ(Active(), b);
    EXPECT_TRUE(IsZoomed(b));
    EXPECT_EQ(zultest::WindowText(m_frame), "Quotes - [B]");
    ASSERT_FALSE(g_activations.empty());
    EXPECT_EQ(g_activations.back().to, b);
    EXPECT_EQ(g_activations.back().deactivated, c);

    // Closed by its own hand, through the system menu.
    SendMessage(b, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(IsWindow(b));
    EXPECT_EQ(Active(), a);
    EXPECT_EQ(GetDlgCtrlID(a), static_cast<int>(kFirstChild));

    // Destroyed directly, the last one leaves nothing active and the frame its own title.
    g_activations.clear();
    // Bypasses WM_MDIDESTROY, and the client still has to notice the loss. Only A itself is told,
    // with no window named as the activated one.
    DestroyWindow(a);
    EXPECT_EQ(Active(), nullptr);
    ASSERT_EQ(g_activations.size(), 1u);
    EXPECT_EQ(g_activations[0].activated, nullptr);
    EXPECT_EQ(zultest::WindowText(m_frame), "Quotes");
}

TEST_F(MdiClientTest, TheWindowMenuListsTheChildrenAndItsItemsActivateThem)
{
    HWND a = Child("A");
    Child("B");
    EXPECT_EQ(WindowMenuItems(), (std::vector<std::string>{"&Cascade", "", "&1 A", "&2 B*"}));
    // The command goes to the frame, as a menu choice would, and DefFrameProc passes it on to the
    // client, which turns the number into a child.
    SendMessage(m_frame, WM_COMMAND, kFirstChild, 0);
    EXPECT_EQ(Active(), a);
    EXPECT_EQ(WindowMenuItems(), (std::vector<std::string>{"&Cascade", "", "&1 A*", "&2 B"}));

    DestroyWindow(a);
    // B moves up to number 1, so the digits and commands follow the children that remain.
    EXPECT_EQ(WindowMenuItems(), (std::vector<std::string>{"&Cascade", "", "&1 B*"}));

    // Nine at most, the hidden ones left out.
    std::vector<HWND> more;
    // With B that makes eleven children. One is hidden below, and of the ten left only nine are
    // listed: Cascade, a separator and nine items make 11.
    for (int i = 0; i < 10; ++i)
        more.push_back(Child("M"));
    ShowWindow(more[0], SW_HIDE);
    SendMessage(g_client, WM_MDIREFRESHMENU, 0, 0);
    // The second refresh shows that the list is replaced and not added a second time.
    SendMessage(g_client, WM_MDIREFRESHMENU, 0, 0);
    std::vector<std::string> items = WindowMenuItems();
    ASSERT_EQ(items.size(), 11u);
    EXPECT_EQ(items[2], "&1 B");
    EXPECT_EQ(items[10], "&9 M");
    for (HWND hwnd : more)
        DestroyWindow(hwnd);

    // A new window menu takes the list; the old one is left as it was.
    HMENU other = CreatePopupMenu();
    AppendMenu(other, MF_STRING, 101, "&Tile");
    SendMessage(g_client, WM_MDISETMENU, 0, reinterpret_cast<LPARAM>(other));
    // Only B is left by now, so the new menu holds Tile, a separator and B, while the old one has
    // lost both the separator and the list.
    EXPECT_EQ(WindowMenuItems(), (std::vector<std::string>{"&Cascade"}));
    EXPECT_EQ(GetMenuItemCount(other), 3);
    // This menu was never put into the frame's menu bar, so the test destroys it itself.
    DestroyMenu(other);
}

TEST_F(MdiClientTest, MinimizedChildrenLieAlongTheBottom)
{
    HWND a = Child("A");
    HWND b = Child("B");
    ShowWindow(a, SW_MINIMIZE);
    ShowWindow(b, SW_MINIMIZE);
    RECT client;
    GetClientRect(g_client, &client);
    RECT ra = RectInClient(a);
    RECT rb = RectInClient(b);
    EXPECT_EQ(ra.bottom, client.bottom);
    EXPECT_EQ(rb.bottom, client.bottom);
    EXPECT_EQ(ra.left, 0);
    // Slots fill from the left, each one minimized window wide, so the second child starts where
    // the first one's slot ends.
    EXPECT_EQ(rb.left, GetSystemMetrics(SM_CXMINIMIZED));
}

} // namespace
