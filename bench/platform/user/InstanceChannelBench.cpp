/*
 * Times one request and its answer through this process's own channel, once for a message the
 * target accepts and once for one it refuses, with a bare class name look-up beside them. All
 * three benchmarks share one window, made on first use by a thread that registers the class,
 * allows a single message for it and then runs its message loop. The request is built before the
 * timed loop, and each pass checks the answer's code, so a failed exchange ends the run with an
 * error and is not counted as a fast one.
 */
#include "platform/kernel/AppPaths.h"
#include "platform/kernel/Error.h"
#include "platform/test/desktop/ChannelPeer.h"
#include "platform/user/InstanceChannel.h"
#include "platform/user/Messages.h"
#include "platform/user/RemoteWindow.h"
#include "platform/user/Window.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// RegisterClass and ZulAllowRemoteMessage must be given this same name, or the permission would
// not cover the window created here.
const char kClass[] = "ZulBenchPeerTarget";
constexpr UINT kDouble = WM_USER + 5;

LRESULT CALLBACK TargetProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kDouble)
        return static_cast<LRESULT>(wParam * 2);
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// A window of this process on a thread of its own, reached through this
// process's channel server as another instance reaches it.
class CTarget {
public:
    CTarget()
    {
        char pattern[] = "/tmp/zul-bench-ipc-XXXXXX";
        m_folder = ::mkdtemp(pattern) ? pattern : "/tmp";
        // The environment is changed before the thread below starts, because setenv must not run
        // while another thread may be reading it.
        setenv("XDG_RUNTIME_DIR", m_folder.c_str(), 1);
        setenv("ZUL_HOME", m_folder.c_str(), 1);
        // The last argument 0 keeps a platform the caller has already chosen.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        ZulResetAppPaths();
        std::promise<HWND> created;
        // The window is created on the thread that pumps it, since a window's messages go to the
        // queue of its creating thread.
        m_thread = std::thread([this, &created] {
            WNDCLASS wc{};
            wc.lpfnWndProc = TargetProc;
            wc.lpszClassName = kClass;
            RegisterClass(&wc);
            ZulAllowRemoteMessage(kClass, kDouble);
            HWND hwnd = CreateWindowEx(0, kClass, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
            created.set_value(hwnd);
            MSG msg;
            while (GetMessage(&msg, nullptr, 0, 0) > 0)
                DispatchMessage(&msg);
        });
        // Waits until the window exists, so the handle is set before the constructor returns. The
        // promise is a local captured by reference, which is another reason to wait.
        m_hwnd = created.get_future().get();
    }
    ~CTarget()
    {
        // PostQuitMessage would quit the calling thread's queue, so the quit is posted to the
        // target's window.
        PostMessage(m_hwnd, WM_QUIT, 0, 0);
        m_thread.join();
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }
    HWND Window() const { return m_hwnd; }

private:
    std::string m_folder;
    std::thread m_thread;
    HWND m_hwnd = nullptr;
};

CTarget& Target()
{
    static CTarget target;
    return target;
}

void SendThroughChannel(benchmark::State& state, UINT message, DWORD expected)
{
    CChannelFrame request = zultest::PeerRequest(CInstanceChannel::InstanceId(),
                                                 {false, Target().Window(), message, 21, 0});
    std::string path = CInstanceChannel::SocketPath();
    for (auto _ : state) {
        CChannelFrame reply;
        ULONGLONG result = 0;
        // The reply is read only after an exchange that returned 0; the short circuit keeps an
        // unfilled frame from being parsed.
        if (CInstanceChannel::Exchange(path, request, &reply, 5000) != 0 ||
            zultest::ReadPeerAnswer(reply, &result) != expected) {
            state.SkipWithError("the channel did not answer");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
}

// A plain value message: the target's class is looked up before delivery.
void BM_PeerSendValue(benchmark::State& state)
{
    SendThroughChannel(state, kDouble, ERROR_SUCCESS);
}

// The same check refusing the message: the round trip without delivery.
void BM_PeerSendRefused(benchmark::State& state)
{
    // WM_USER + 6 was not allowed for the class, so a delivery would count as a failure here.
    SendThroughChannel(state, kDouble + 1, ERROR_ACCESS_DENIED);
}

// The check's own work beside the round trips: reading the target's class.
void BM_TargetClassName(benchmark::State& state)
{
    HWND hwnd = Target().Window();
    for (auto _ : state) {
        char cls[256];
        benchmark::DoNotOptimize(GetClassName(hwnd, cls, sizeof cls));
    }
}

} // namespace

// Wall time is used because part of the work runs on other threads, which this thread's CPU time
// would leave out.
BENCHMARK(BM_PeerSendValue)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_PeerSendRefused)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_TargetClassName);
