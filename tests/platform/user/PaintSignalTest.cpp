// The start-up benchmark times exec to the main window's first paint through
// the byte the platform writes to ZUL_PAINT_SIGNAL_FD: a floating bar's frame
// or a dialog painting earlier must not send it.
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/Messages.h"
#include "platform/user/Paint.h"
#include "platform/user/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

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

class PaintSignalTest : public CHeadlessDesktop {};

TEST_F(PaintSignalTest, OnlyTheMainWindowsFirstPaintSignals)
{
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ASSERT_EQ(fcntl(fds[0], F_SETFL, O_NONBLOCK), 0);
    setenv("ZUL_PAINT_SIGNAL_FD", std::to_string(fds[1]).c_str(), 1);
    auto signalled = [&] {
        char byte = 0;
        return read(fds[0], &byte, 1) == 1 && byte == 'p';
    };

    WNDCLASS wc = {};
    wc.lpfnWndProc = SignalProc;
    wc.lpszClassName = "ZulPaintSignalTest";
    ASSERT_NE(RegisterClass(&wc), 0);
    const DWORD captioned = WS_POPUP | WS_CAPTION;
    HWND main = CreateWindowEx(0, "ZulPaintSignalTest", "main", captioned, 0, 0, 300, 200, nullptr, nullptr,
                               nullptr, nullptr);
    HWND owned = CreateWindowEx(0, "ZulPaintSignalTest", "bar", captioned | WS_VISIBLE, 0, 0, 136, 39, main,
                                nullptr, nullptr, nullptr);
    HWND tool = CreateWindowEx(WS_EX_TOOLWINDOW, "ZulPaintSignalTest", "tool", captioned | WS_VISIBLE, 0, 0, 80,
                               40, nullptr, nullptr, nullptr, nullptr);
    UpdateWindow(owned);
    UpdateWindow(tool);
    PumpUntilIdle();
    EXPECT_FALSE(signalled()) << "a bar's frame or a tool window signalled";

    ShowWindow(main, SW_SHOW);
    UpdateWindow(main);
    PumpUntilIdle();
    EXPECT_TRUE(signalled());
    InvalidateRect(main, nullptr, TRUE);
    UpdateWindow(main);
    EXPECT_FALSE(signalled()) << "signalled twice";

    DestroyWindow(tool);
    DestroyWindow(owned);
    DestroyWindow(main);
    UnregisterClass("ZulPaintSignalTest", nullptr);
    unsetenv("ZUL_PAINT_SIGNAL_FD");
    close(fds[0]);
    close(fds[1]);
}

} // namespace
