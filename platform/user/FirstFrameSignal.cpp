#include "platform/user/FirstFrameSignal.h"

#include "platform/user/Backend.h"
#include "platform/user/Window.h"
#include "platform/user/WindowRecord.h"
#include "platform/user/WindowTable.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace {

int SignalFd()
{
    const char* value = std::getenv("ZUL_PAINT_SIGNAL_FD");
    return value && *value ? std::atoi(value) : -1;
}

std::atomic<bool> g_mainPainted{false};
std::atomic<bool> g_signalled{false};

} // namespace

bool ZulFirstFrameAwaited()
{
    return SignalFd() >= 0;
}

// The main window: shown, captioned, top-level and owned by nobody, not a
// floating bar's frame nor a dialog over it.
bool ZulFirstFrameDue()
{
    return SignalFd() >= 0 && !g_signalled.load();
}

void ZulNotePaintEnded(const CWindowRecord* record)
{
    if (SignalFd() < 0 || g_mainPainted.load())
        return;
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    if (record->IsChildStyle() || (record->m_style & WS_CAPTION) != WS_CAPTION ||
        (record->m_style & WS_VISIBLE) == 0 || record->m_owner != nullptr ||
        (record->m_exStyle & WS_EX_TOOLWINDOW) != 0)
        return;
    g_mainPainted.store(true);
}

void ZulSignalFrameIfComplete(DWORD threadId)
{
    if (SignalFd() < 0 || !g_mainPainted.load() || g_signalled.load())
        return;
    if (ZulNextWindowToPaint(threadId) != nullptr)
        return;
    if (CBackend* backend = ZulBackend(); backend != nullptr && !backend->ShowsAllDrawn())
        return;
    if (g_signalled.exchange(true))
        return;
    const char byte = 'p';
    [[maybe_unused]] const ssize_t written = ::write(SignalFd(), &byte, 1);
}
