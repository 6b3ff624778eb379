#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/Messages.h"
#include "platform/user/Window.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct CLogged {
    HWND hwnd;
    UINT msg;
    WPARAM wParam;
};
std::vector<CLogged> g_log;

LRESULT CALLBACK LoggedProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ACTIVATE:
    case WM_NCACTIVATE:
    case WM_ACTIVATEAPP:
        g_log.push_back({hwnd, msg, wParam});
        break;
    default:
        break;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

class AppActivationTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        WNDCLASS wc = {};
        wc.lpfnWndProc = LoggedProc;
        wc.lpszClassName = "ZulAppActivationTest";
        ASSERT_NE(RegisterClass(&wc), 0);
        m_other = CreateWindowEx(0, "ZulAppActivationTest", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 0, 200, 200,
            nullptr, nullptr, nullptr, nullptr);
        m_top = CreateWindowEx(0, "ZulAppActivationTest", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200,
            nullptr, nullptr, nullptr, nullptr);
        m_first = CreateWindowEx(0, "ZulAppActivationTest", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, m_top, nullptr,
            nullptr, nullptr);
        m_second = CreateWindowEx(0, "ZulAppActivationTest", "", WS_CHILD | WS_VISIBLE, 60, 0, 50, 50, m_top, nullptr,
            nullptr, nullptr);
        SetFocus(m_second);
        PumpUntilIdle();
        ASSERT_EQ(GetActiveWindow(), m_top);
        g_log.clear();
    }
    void TearDown() override
    {
        DestroyWindow(m_top);
        DestroyWindow(m_other);
        UnregisterClass("ZulAppActivationTest", nullptr);
        CHeadlessDesktop::TearDown();
    }

    static std::vector<UINT> MessagesTo(HWND hwnd)
    {
        std::vector<UINT> out;
        for (const CLogged& l : g_log) {
            if (l.hwnd == hwnd)
                out.push_back(l.msg);
        }
        return out;
    }
    static WPARAM FirstWParam(HWND hwnd, UINT msg)
    {
        for (const CLogged& l : g_log) {
            if (l.hwnd == hwnd && l.msg == msg)
                return l.wParam;
        }
        return 0xDEAD;
    }

    HWND m_top = nullptr;
    HWND m_other = nullptr;
    HWND m_first = nullptr;
    HWND m_second = nullptr;
};

TEST_F(AppActivationTest, SwitchingAwayDeactivatesAndComingBackRestoresTheFocus)
{
    SwitchToOtherProgram();
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_EQ(GetForegroundWindow(), nullptr);
    EXPECT_EQ(MessagesTo(m_top), (std::vector<UINT>{WM_NCACTIVATE, WM_ACTIVATE, WM_ACTIVATEAPP}));
    EXPECT_EQ(FirstWParam(m_top, WM_NCACTIVATE), static_cast<WPARAM>(FALSE));
    EXPECT_EQ(LOWORD(FirstWParam(m_top, WM_ACTIVATE)), WA_INACTIVE);
    EXPECT_EQ(FirstWParam(m_top, WM_ACTIVATEAPP), static_cast<WPARAM>(FALSE));
    EXPECT_EQ(MessagesTo(m_other), (std::vector<UINT>{WM_ACTIVATEAPP}));
    EXPECT_EQ(MessagesTo(m_second), (std::vector<UINT>{WM_KILLFOCUS}));

    g_log.clear();
    SwitchBackToThisProgram();
    EXPECT_EQ(GetActiveWindow(), m_top);
    EXPECT_EQ(GetFocus(), m_second);
    EXPECT_EQ(MessagesTo(m_top), (std::vector<UINT>{WM_ACTIVATEAPP, WM_NCACTIVATE, WM_ACTIVATE}));
    EXPECT_EQ(FirstWParam(m_top, WM_ACTIVATEAPP), static_cast<WPARAM>(TRUE));
    EXPECT_EQ(FirstWParam(m_top, WM_NCACTIVATE), static_cast<WPARAM>(TRUE));
    EXPECT_EQ(LOWORD(FirstWParam(m_top, WM_ACTIVATE)), WA_ACTIVE);
    EXPECT_EQ(MessagesTo(m_other), (std::vector<UINT>{WM_ACTIVATEAPP}));
    EXPECT_EQ(MessagesTo(m_second), (std::vector<UINT>{WM_SETFOCUS}));
    EXPECT_TRUE(MessagesTo(m_first).empty());
}

TEST_F(AppActivationTest, FocusThatWentAwayMeanwhileFallsBackToTheWindow)
{
    SwitchToOtherProgram();
    DestroyWindow(m_second);
    m_second = nullptr;
    SwitchBackToThisProgram();
    EXPECT_EQ(GetActiveWindow(), m_top);
    EXPECT_EQ(GetFocus(), m_top);

    // A second switch away and back with nothing new in between is the same again.
    SwitchToOtherProgram();
    SwitchToOtherProgram();
    SwitchBackToThisProgram();
    SwitchBackToThisProgram();
    EXPECT_EQ(GetActiveWindow(), m_top);
    EXPECT_EQ(GetFocus(), m_top);
}

TEST_F(AppActivationTest, ActiveWindowClosedMeanwhileLeavesNothingActive)
{
    SwitchToOtherProgram();
    DestroyWindow(m_top);
    m_top = nullptr;
    SwitchBackToThisProgram();
    EXPECT_EQ(GetActiveWindow(), nullptr);
    // The user clicks the window that is left.
    ButtonOnScreen(WM_LBUTTONDOWN, {500, 100});
    ButtonOnScreen(WM_LBUTTONUP, {500, 100});
    PumpUntilIdle();
    EXPECT_EQ(GetActiveWindow(), m_other);
}

} // namespace
