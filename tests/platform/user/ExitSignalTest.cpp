#include "platform/user/ExitSignal.h"

#include "platform/kernel/Thread.h"
#include "platform/test/ChildProcess.h"
#include "platform/test/TempFolder.h"
#include "platform/user/MessageBox.h"
#include "platform/user/Messages.h"
#include "platform/user/ModalLoop.h"
#include "platform/user/ModalResponder.h"
#include "platform/user/Window.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace {

constexpr int kClosedByWindow = 41;
constexpr int kClosedByCall = 42;
constexpr int kCallOffThread = 43;

DWORD g_mainThread = 0;

LRESULT CALLBACK MainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_DESTROY) {
        PostQuitMessage(kClosedByWindow);
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

constexpr int kCallUnderAModal = 44;
constexpr int kModalNotEnded = 45;

void OnExit()
{
    if (CModalLoop::AnyRunning())
        PostQuitMessage(kCallUnderAModal);
    else
        PostQuitMessage(GetCurrentThreadId() == g_mainThread ? kClosedByCall : kCallOffThread);
}

// args: the ready file, then "window", "call", "modal" (the call, with a
// dialog's loop running when the signal comes) or "gone" (a main window that
// was destroyed before the signal came).
ZUL_TEST_CHILD(SignalledApp)
{
    g_mainThread = GetCurrentThreadId();
    // A test run under nohup hands its ignored SIGHUP down.
    std::signal(SIGHUP, SIG_DFL);
    WNDCLASS wc = {};
    wc.lpfnWndProc = MainProc;
    wc.lpszClassName = "ZulSignalTestFrame";
    RegisterClass(&wc);
    HWND hwnd = CreateWindowEx(0, wc.lpszClassName, "main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
        nullptr);
    if (!hwnd)
        return 2;
    ZulSetMainWindow(hwnd);
    const std::string& mode = args.at(1);
    if (mode == "call" || mode == "modal")
        ZulSetExitCall(OnExit);
    if (mode == "gone")
        DestroyWindow(hwnd);
    std::ofstream(args.at(0)) << "ready";
    if (mode == "modal") {
        // Nobody answers the dialog: only the signal ends it.
        CScopedModalResponder silent([](const CModalRequest&, INT_PTR*) { return false; });
        CModalRequest request;
        request.kind = ZUL_MODAL_DIALOG;
        request.hwnd = hwnd;
        CModalLoop loop(request, MSGF_DIALOGBOX, false);
        if (loop.Run(nullptr, IDCANCEL) != IDCANCEL)
            return kModalNotEnded;
    }
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0) > 0)
        DispatchMessage(&msg);
    // "gone" had its WM_QUIT at once: the signal itself must end it.
    if (mode == "gone") {
        std::this_thread::sleep_for(std::chrono::seconds(30));
        return 99;
    }
    return static_cast<int>(msg.wParam);
}

bool WaitForFile(const std::string& path)
{
    for (int i = 0; i < 1000; ++i) {
        if (std::filesystem::exists(path))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(ExitSignalTest, SignalClosesTheApplicationOnItsMainThread)
{
    struct Case {
        int signo;
        const char* mode;
        int exitCode;
    };
    const Case cases[] = {
        {SIGTERM, "window", kClosedByWindow},
        {SIGINT, "window", kClosedByWindow},
        {SIGHUP, "window", kClosedByWindow},
        {SIGTERM, "call", kClosedByCall},
        {SIGHUP, "call", kClosedByCall},
        {SIGTERM, "modal", kClosedByCall},
        {SIGTERM, "gone", 128 + SIGTERM},
    };
    for (const Case& c : cases) {
        zultest::CTempFolder folder;
        // The child's own instance channel stays out of the user's real folder.
        setenv("XDG_RUNTIME_DIR", folder.Path().c_str(), 1);
        std::string ready = folder.File("ready");
        pid_t child = zultest::SpawnChild("SignalledApp", {ready, c.mode});
        ASSERT_TRUE(WaitForFile(ready)) << c.mode;
        kill(child, c.signo);
        EXPECT_EQ(zultest::WaitChild(child), c.exitCode) << c.mode << " signal " << c.signo;
    }
}

} // namespace
