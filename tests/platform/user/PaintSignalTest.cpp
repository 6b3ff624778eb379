// The start-up benchmark times exec to the first frame through the byte the
// platform writes to ZUL_PAINT_SIGNAL_FD: the frame is complete once the main
// window and every child are painted and the thread waits; a floating bar's
// frame or a dialog painting earlier must not send it, nor the main window's
// own background with its children still to paint.
#include "platform/kernel/Thread.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/Messages.h"
#include "platform/user/ModalLoop.h"
#include "platform/user/Paint.h"
#include "platform/user/Window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

const UINT kWake = WM_APP + 1;

LRESULT CALLBACK SignalProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

class PaintSignalTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_EQ(pipe(m_fds), 0);
        ASSERT_EQ(fcntl(m_fds[0], F_SETFL, O_NONBLOCK), 0);
        setenv("ZUL_PAINT_SIGNAL_FD", std::to_string(m_fds[1]).c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("ZUL_PAINT_SIGNAL_FD");
        close(m_fds[0]);
        close(m_fds[1]);
        CHeadlessDesktop::TearDown();
    }

    bool Signalled()
    {
        char byte = 0;
        return read(m_fds[0], &byte, 1) == 1 && byte == 'p';
    }

    // Another thread posts KWAKE after a while: until then this thread runs
    // what it has and then waits, as a program at rest does.
    static void WaitIdle(const std::function<bool(MSG&)>& filter = nullptr)
    {
        const DWORD self = GetCurrentThreadId();
        std::thread later([self] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            PostThreadMessage(self, kWake, 0, 0);
        });
        MSG msg;
        while (GetMessage(&msg, NULL, 0, 0) > 0 && msg.message != kWake) {
            if (filter && filter(msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        later.join();
    }

    int m_fds[2] = {-1, -1};
};

TEST_F(PaintSignalTest, TheFrameSignalsOnceTheMainWindowAndItsChildrenArePainted)
{
    WNDCLASS wc = {};
    wc.lpfnWndProc = SignalProc;
    wc.lpszClassName = "ZulPaintSignalTest";
    ASSERT_NE(RegisterClass(&wc), 0);
    const DWORD captioned = WS_POPUP | WS_CAPTION;
    HWND main = CreateWindowEx(0, "ZulPaintSignalTest", "main", captioned, 0, 0, 300, 200, nullptr, nullptr,
                               nullptr, nullptr);
    CreateWindowEx(0, "ZulPaintSignalTest", "child", WS_CHILD | WS_VISIBLE, 10, 10, 100, 50, main, nullptr,
                   nullptr, nullptr);
    HWND owned = CreateWindowEx(0, "ZulPaintSignalTest", "bar", captioned | WS_VISIBLE, 0, 0, 136, 39, main,
                                nullptr, nullptr, nullptr);
    HWND tool = CreateWindowEx(WS_EX_TOOLWINDOW, "ZulPaintSignalTest", "tool", captioned | WS_VISIBLE, 0, 0, 80,
                               40, nullptr, nullptr, nullptr, nullptr);
    WaitIdle();
    EXPECT_FALSE(Signalled()) << "a bar's frame or a tool window signalled";

    ShowWindow(main, SW_SHOW);
    UpdateWindow(main);
    EXPECT_FALSE(Signalled()) << "signalled with the child still to paint";
    WaitIdle();
    EXPECT_TRUE(Signalled());
    InvalidateRect(main, nullptr, TRUE);
    WaitIdle();
    EXPECT_FALSE(Signalled()) << "signalled twice";

    DestroyWindow(tool);
    DestroyWindow(owned);
    DestroyWindow(main);
    UnregisterClass("ZulPaintSignalTest", nullptr);
}

// Offscreen nobody answers a box, but a driver timing the start ends the
// process itself: the box waits for its answer as on a display.
TEST_F(PaintSignalTest, ABoxWaitsForItsAnswerWhileTheFrameIsAwaited)
{
    CModalRequest request;
    request.caption = "box";
    CModalLoop loop(request, MSGF_DIALOGBOX, false);
    const INT_PTR answered = 7;
    std::thread later([self = GetCurrentThreadId()] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        PostThreadMessage(self, kWake, 0, 0);
    });
    const INT_PTR result = loop.Run(
        [&](MSG& msg) {
            if (msg.message != kWake)
                return false;
            loop.End(answered);
            return true;
        },
        -1);
    later.join();
    EXPECT_EQ(result, answered) << "the box ended by itself";
}

} // namespace
