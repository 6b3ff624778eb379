/*
 * Checks hooks that see sent messages after the window has answered, and the choice of keyboard
 * layout for a thread. Two hook procedures append to one shared list, marked 1 or 2, so the list
 * shows both who was called and in which order. Each passes the call on through its own global
 * handle, so a test must store the result of SetWindowsHookEx there.
 */
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/Hooks.h"
#include "platform/user/KeyboardLayout.h"
#include "platform/win32.h"

#include <thread>
#include <vector>

namespace {

class HooksTest : public CHeadlessDesktop {};

struct Seen {
    UINT message;
    LRESULT result;
    HWND hwnd;
    int hook;
};

std::vector<Seen> g_seen;
HHOOK g_first = NULL;
HHOOK g_second = NULL;

LRESULT CALLBACK FirstHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    const auto* pInfo = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    // The filter leaves out system messages, so the counts in the test cover the messages it sends
    // itself.
    if (nCode == HC_ACTION && pInfo->message >= WM_APP)
        g_seen.push_back({pInfo->message, pInfo->lResult, pInfo->hwnd, 1});
    return CallNextHookEx(g_first, nCode, wParam, lParam);
}

LRESULT CALLBACK SecondHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    const auto* pInfo = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pInfo->message >= WM_APP)
        g_seen.push_back({pInfo->message, pInfo->lResult, pInfo->hwnd, 2});
    // The newest hook is called first, and the older one runs because of this call. Without it,
    // FirstHook would see nothing while both are installed.
    return CallNextHookEx(g_second, nCode, wParam, lParam);
}

LRESULT CALLBACK AnswerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A result other than the default 0 shows that the hook receives the window's real answer.
    if (message == WM_APP + 1)
        return 41;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

TEST_F(HooksTest, AReturnHookSeesEachSentMessageWithItsResultNewestFirst)
{
    HWND hwnd = zultest::CreatePlainWindow(WS_OVERLAPPED, 0, 0, 100, 100);
    ASSERT_NE(hwnd, nullptr);
    SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AnswerProc));
    g_seen.clear();
    g_first = SetWindowsHookEx(WH_CALLWNDPROCRET, FirstHook, NULL, GetCurrentThreadId());
    // A thread id of 0 is accepted as well as the calling thread's own, and this hook also sees
    // the messages sent here.
    g_second = SetWindowsHookEx(WH_CALLWNDPROCRET, SecondHook, NULL, 0);
    ASSERT_NE(g_first, nullptr);
    ASSERT_NE(g_second, nullptr);
    EXPECT_EQ(SendMessage(hwnd, WM_APP + 1, 0, 0), 41);
    ASSERT_EQ(g_seen.size(), 2u);
    EXPECT_EQ(g_seen[0].hook, 2);
    EXPECT_EQ(g_seen[1].hook, 1);
    // A return hook runs after the window procedure, so the 41 from AnswerProc is already in the
    // structure.
    EXPECT_EQ(g_seen[1].result, 41);
    EXPECT_EQ(g_seen[1].hwnd, hwnd);
    EXPECT_TRUE(UnhookWindowsHookEx(g_second));
    // The handle is spent after the first removal, so a second one fails.
    EXPECT_FALSE(UnhookWindowsHookEx(g_second));
    g_seen.clear();
    SendMessage(hwnd, WM_APP + 2, 0, 0);
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(g_seen[0].hook, 1);
    EXPECT_TRUE(UnhookWindowsHookEx(g_first));
    g_seen.clear();
    SendMessage(hwnd, WM_APP + 1, 0, 0);
    EXPECT_TRUE(g_seen.empty());
    DestroyWindow(hwnd);
}

TEST_F(HooksTest, OnlyTheCallingThreadsReturnHookIsTaken)
{
    DWORD nOther = 0;
    // Joining at once makes sure nOther is written before it is read, and gives an id that is not
    // the calling thread's.
    std::thread([&] { nOther = GetCurrentThreadId(); }).join();
    EXPECT_EQ(SetWindowsHookEx(WH_CALLWNDPROCRET, FirstHook, NULL, nOther), nullptr);
    // An unsupported hook type and a null procedure are refused in the same way, with a null
    // handle.
    EXPECT_EQ(SetWindowsHookEx(WH_CALLWNDPROCRET + 1, FirstHook, NULL, 0), nullptr);
    EXPECT_EQ(SetWindowsHookEx(WH_CALLWNDPROCRET, NULL, NULL, 0), nullptr);
}

TEST_F(HooksTest, AnActivatedLayoutIsTheThreadsUntilAnotherIs)
{
    char szName[KL_NAMELENGTH] = {};
    ASSERT_NE(LoadKeyboardLayout("00000404", KLF_ACTIVATE), nullptr);
    ASSERT_TRUE(GetKeyboardLayoutName(szName));
    EXPECT_STREQ(szName, "00000404");
    // Loaded without KLF_ACTIVATE it waits.
    const HKL hUS = LoadKeyboardLayout("00000409", 0);
    ASSERT_NE(hUS, nullptr);
    GetKeyboardLayoutName(szName);
    EXPECT_STREQ(szName, "00000404");
    // The call returns the layout it replaces, which is kept so that it can be put back below.
    const HKL hPrevious = ActivateKeyboardLayout(hUS, 0);
    EXPECT_EQ(GetKeyboardLayout(0), hUS);
    GetKeyboardLayoutName(szName);
    EXPECT_STREQ(szName, "00000409");
    ActivateKeyboardLayout(hPrevious, 0);
    GetKeyboardLayoutName(szName);
    EXPECT_STREQ(szName, "00000404");
    // A layout name is eight hexadecimal digits: "US" is too short and "0000040Z" ends in a letter
    // that is no digit. Even with KLF_ACTIVATE, a refused name leaves the active layout as it was.
    EXPECT_EQ(LoadKeyboardLayout("US", KLF_ACTIVATE), nullptr);
    EXPECT_EQ(LoadKeyboardLayout("0000040Z", KLF_ACTIVATE), nullptr);
    GetKeyboardLayoutName(szName);
    EXPECT_STREQ(szName, "00000404");
}
