#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/gdi/SysColors.h"
#include "platform/user/Input.h"
#include "platform/user/Menu.h"
#include "platform/user/Messages.h"
#include "platform/user/ModalResponder.h"
#include "platform/user/Window.h"
#include "platform/user/WindowTable.h"

#include <QImage>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

std::vector<WPARAM> g_commands;
bool g_closed = false;

// Keeps the caption's commands to itself, so that the window stays as it was.
LRESULT CALLBACK CaptionProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_SYSCOMMAND) {
        WPARAM command = wParam & 0xFFF0;
        if (command == SC_CLOSE || command == SC_MINIMIZE || command == SC_MAXIMIZE || command == SC_RESTORE) {
            g_commands.push_back(command);
            return 0;
        }
    }
    if (msg == WM_CLOSE)
        g_closed = true;
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

// Where a 400x300 window at 100,100 with a thick frame has its caption's parts.
const POINT kClose = {100 + 374, 100 + 19};
const POINT kMaximize = {100 + 338, 100 + 19};
const POINT kMinimize = {100 + 302, 100 + 19};
const POINT kIcon = {100 + 16, 100 + 19};
const POINT kTitle = {100 + 200, 100 + 19};

class CaptionButtonsTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        WNDCLASS wc = {};
        wc.lpfnWndProc = CaptionProc;
        wc.lpszClassName = "ZulCaptionButtonsTest";
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        ASSERT_NE(RegisterClass(&wc), 0);
        g_commands.clear();
        g_closed = false;
    }
    void TearDown() override
    {
        if (IsWindow(m_hwnd))
            DestroyWindow(m_hwnd);
        UnregisterClass("ZulCaptionButtonsTest", nullptr);
        CHeadlessDesktop::TearDown();
    }

    void Create(DWORD style, DWORD exStyle = 0)
    {
        m_hwnd = CreateWindowEx(exStyle, "ZulCaptionButtonsTest", "Caption", style | WS_VISIBLE, 100, 100, 400, 300,
            nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_hwnd, nullptr);
        PumpUntilIdle();
    }

    LRESULT Hit(POINT pt) { return SendMessage(m_hwnd, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y)); }

    // A pixel of the whole window, frame included, at a screen point.
    QRgb Pixel(POINT screen)
    {
        auto record = ZulFindWindowRecord(m_hwnd);
        std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
        return record->m_image->pixel(screen.x - 100, screen.y - 100) & 0xFFFFFF;
    }

    HWND m_hwnd = nullptr;
};

TEST_F(CaptionButtonsTest, StylesChooseTheButtonsThatAreHitTested)
{
    struct {
        DWORD style;
        DWORD exStyle;
        std::vector<LRESULT> hits; // close, maximize, minimize, icon, title
    } cases[] = {
        {WS_OVERLAPPEDWINDOW, 0, {HTCLOSE, HTMAXBUTTON, HTMINBUTTON, HTSYSMENU, HTCAPTION}},
        // Either box brings both; the other is there, disabled.
        {WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX, 0,
            {HTCLOSE, HTMAXBUTTON, HTMINBUTTON, HTSYSMENU, HTCAPTION}},
        {WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, 0, {HTCLOSE, HTCAPTION, HTCAPTION, HTSYSMENU, HTCAPTION}},
        {WS_CAPTION | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0,
            {HTCAPTION, HTCAPTION, HTCAPTION, HTCAPTION, HTCAPTION}},
        // Dialog frames have no icon; tool windows only a small close button.
        {WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, WS_EX_DLGMODALFRAME, {HTCLOSE, HTCAPTION, HTCAPTION, HTCAPTION, HTCAPTION}},
        {WS_OVERLAPPEDWINDOW, WS_EX_TOOLWINDOW, {HTCLOSE, HTCAPTION, HTCAPTION, HTCAPTION, HTCAPTION}},
    };
    for (const auto& c : cases) {
        Create(c.style, c.exStyle);
        std::vector<LRESULT> hits{Hit(kClose), Hit(kMaximize), Hit(kMinimize), Hit(kIcon), Hit(kTitle)};
        EXPECT_EQ(hits, c.hits) << std::hex << c.style << " " << c.exStyle;
        DestroyWindow(m_hwnd);
    }
}

TEST_F(CaptionButtonsTest, AButtonLooksPressedWhileThePointerIsOnItAndActsOnReleaseInside)
{
    struct {
        POINT at;
        WPARAM command;
    } cases[] = {{kClose, SC_CLOSE}, {kMaximize, SC_MAXIMIZE}, {kMinimize, SC_MINIMIZE}};
    for (const auto& c : cases) {
        Create(WS_OVERLAPPEDWINDOW);
        g_commands.clear();
        POINT face = {c.at.x - 14, c.at.y - 8};
        QRgb unpressed = Pixel(face);
        QRgb pressed = 0;
        QRgb away = 0;
        QRgb back = 0;
        DuringModalLoops({
            [&] {
                pressed = Pixel(face);
                MoveMouseOnScreen(kTitle);
            },
            [&] {
                away = Pixel(face);
                EXPECT_TRUE(g_commands.empty()) << "nothing happens before the release";
                MoveMouseOnScreen(c.at);
            },
            [&] {
                back = Pixel(face);
                ButtonOnScreen(WM_LBUTTONUP, c.at);
            },
        });
        MoveMouseOnScreen(c.at);
        ButtonOnScreen(WM_LBUTTONDOWN, c.at);
        PumpUntilIdle();
        EXPECT_NE(pressed, unpressed) << c.command;
        EXPECT_EQ(away, unpressed) << c.command;
        EXPECT_EQ(back, pressed) << c.command;
        EXPECT_EQ(Pixel(face), unpressed) << c.command;
        EXPECT_EQ(g_commands, (std::vector<WPARAM>{c.command}));
        EXPECT_EQ(GetCapture(), nullptr);
        DestroyWindow(m_hwnd);
    }
}

TEST_F(CaptionButtonsTest, AReleaseElsewhereDoesNothing)
{
    Create(WS_OVERLAPPEDWINDOW);
    DuringModalLoops({
        [&] { MoveMouseOnScreen(kMaximize); },
        [&] { ButtonOnScreen(WM_LBUTTONUP, kMaximize); },
    });
    MoveMouseOnScreen(kClose);
    ButtonOnScreen(WM_LBUTTONDOWN, kClose);
    PumpUntilIdle();
    EXPECT_TRUE(g_commands.empty());
    EXPECT_TRUE(IsWindow(m_hwnd));
}

TEST_F(CaptionButtonsTest, ADisabledButtonIsNotPressed)
{
    Create(WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX);
    POINT face = {kMaximize.x - 14, kMaximize.y - 8};
    QRgb before = Pixel(face);
    bool looped = false;
    DuringModalLoops({[&] { looped = true; }});
    MoveMouseOnScreen(kMaximize);
    ButtonOnScreen(WM_LBUTTONDOWN, kMaximize);
    ButtonOnScreen(WM_LBUTTONUP, kMaximize);
    PumpUntilIdle();
    EXPECT_FALSE(looped);
    EXPECT_EQ(Pixel(face), before);
    EXPECT_TRUE(g_commands.empty());
}

TEST_F(CaptionButtonsTest, AltF4ClosesTheTopLevelWindowOfTheFocus)
{
    Create(WS_OVERLAPPEDWINDOW);
    HWND child = CreateWindowEx(0, "ZulCaptionButtonsTest", "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 50, m_hwnd, nullptr,
        nullptr, nullptr);
    SetFocus(child);
    KeyDown(m_hwnd, VK_MENU);
    PressKey(m_hwnd, VK_F4);
    KeyUp(m_hwnd, VK_MENU);
    PumpUntilIdle();
    EXPECT_EQ(g_commands, (std::vector<WPARAM>{SC_CLOSE}));
}

TEST_F(CaptionButtonsTest, TheSystemMenuOffersWhatTheStateAllows)
{
    Create(WS_OVERLAPPEDWINDOW);
    std::map<UINT, bool> enabled;
    int asked = 0;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        if (request.kind != ZUL_MODAL_MENU)
            return false;
        ++asked;
        EXPECT_EQ(request.menu, GetSystemMenu(m_hwnd, FALSE));
        for (UINT command : {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE})
            enabled[command] = (GetMenuState(request.menu, command, MF_BYCOMMAND) & MF_GRAYED) == 0;
        *result = SC_MAXIMIZE;
        return true;
    });
    // Alt+Space, from the focus.
    KeyDown(m_hwnd, VK_MENU);
    PressKey(m_hwnd, VK_SPACE);
    KeyUp(m_hwnd, VK_MENU);
    PumpUntilIdle();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(enabled, (std::map<UINT, bool>{{SC_RESTORE, false}, {SC_MOVE, true}, {SC_SIZE, true},
                           {SC_MINIMIZE, true}, {SC_MAXIMIZE, true}, {SC_CLOSE, true}}));
    EXPECT_EQ(g_commands, (std::vector<WPARAM>{SC_MAXIMIZE}));

    // A click on the icon, the window maximized.
    ShowWindow(m_hwnd, SW_MAXIMIZE);
    PumpUntilIdle();
    RECT window;
    GetWindowRect(m_hwnd, &window);
    POINT icon = {window.left + 16, window.top + 19};
    ASSERT_EQ(SendMessage(m_hwnd, WM_NCHITTEST, 0, MAKELPARAM(icon.x, icon.y)), HTSYSMENU);
    MoveMouseOnScreen(icon);
    ButtonOnScreen(WM_LBUTTONDOWN, icon);
    ButtonOnScreen(WM_LBUTTONUP, icon);
    PumpUntilIdle();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(enabled, (std::map<UINT, bool>{{SC_RESTORE, true}, {SC_MOVE, false}, {SC_SIZE, false},
                           {SC_MINIMIZE, true}, {SC_MAXIMIZE, false}, {SC_CLOSE, true}}));
}

} // namespace
