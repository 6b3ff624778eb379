#include "platform/user/ExitSignal.h"

#include "platform/kernel/AsideThread.h"
#include "platform/user/Messages.h"
#include "platform/user/ModalLoop.h"
#include "platform/user/Window.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace {

const char kCallWindowClass[] = "ZulExitSignalWindow";
constexpr UINT kRunExitCall = WM_USER;

std::atomic<ZULEXITPROC> g_call{nullptr};
std::atomic<HWND> g_mainWindow{nullptr};
std::atomic<HWND> g_callWindow{nullptr};
std::once_flag g_installed;
int g_pipe[2] = {-1, -1};

void OnSignal(int signo)
{
    int saved = errno;
    unsigned char byte = static_cast<unsigned char>(signo);
    ssize_t written = write(g_pipe[1], &byte, 1);
    (void)written;
    errno = saved;
}

void Deliver(int signo)
{
    HWND callWindow = g_callWindow.load();
    if (g_call.load() && callWindow && PostMessage(callWindow, kRunExitCall, 0, 0))
        return;
    HWND mainWindow = g_mainWindow.load();
    if (mainWindow && PostMessage(mainWindow, WM_CLOSE, 0, 0))
        return;
    std::signal(signo, SIG_DFL);
    kill(getpid(), signo);
}

void Watch()
{
    for (;;) {
        unsigned char byte = 0;
        ssize_t got = read(g_pipe[0], &byte, 1);
        if (got == 1)
            Deliver(byte);
        else if (got == 0 || errno != EINTR)
            return;
    }
}

void Install()
{
    if (pipe2(g_pipe, O_CLOEXEC) != 0)
        return;
    // A flood of signals must never block the handler.
    fcntl(g_pipe[1], F_SETFL, fcntl(g_pipe[1], F_GETFL) | O_NONBLOCK);
    CAsideThread(Watch).detach();
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    // The terminal closed; unless the program was started to outlive it (nohup).
    struct sigaction hangUp = {};
    if (sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler != SIG_IGN)
        sigaction(SIGHUP, &action, nullptr);
}

LRESULT CALLBACK ExitCallWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == kRunExitCall) {
        // Under a dialog or a menu the windows the exit takes away are still
        // in use on the stack: the loops end first, and the call comes once
        // they have handed back.
        if (CModalLoop::AnyRunning()) {
            CModalLoop::EndAll();
            PostMessage(hwnd, kRunExitCall, 0, 0);
            return 0;
        }
        if (ZULEXITPROC call = g_call.load())
            call();
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

void MakeCallWindow()
{
    if (g_callWindow.load())
        return;
    WNDCLASS wc = {};
    wc.lpfnWndProc = ExitCallWndProc;
    wc.lpszClassName = kCallWindowClass;
    RegisterClass(&wc);
    g_callWindow = CreateWindowEx(0, kCallWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
}

} // namespace

void ZulSetExitCall(ZULEXITPROC call)
{
    if (call)
        MakeCallWindow();
    g_call = call;
    std::call_once(g_installed, Install);
}

void ZulSetMainWindow(HWND hwnd)
{
    g_mainWindow = hwnd;
    std::call_once(g_installed, Install);
}

HWND ZulGetMainWindow()
{
    return g_mainWindow.load();
}
