#include "platform/user/FirstFrameSignal.h"

#include "platform/user/Backend.h"
#include "platform/user/Window.h"
#include "platform/user/WindowRecord.h"
#include "platform/user/WindowTable.h"

#include <sys/stat.h>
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

// The descriptor's file, 0 for none: a frame is signalled once to each, so a
// driver that names another (a test's next one) awaits its own frame.
ino_t SignalFile()
{
    struct stat info = {};
    const int fd = SignalFd();
    return fd >= 0 && ::fstat(fd, &info) == 0 ? info.st_ino : 0;
}

std::atomic<ino_t> g_mainPaintedFor{0};
std::atomic<ino_t> g_signalledTo{0};

} // namespace

bool ZulFirstFrameAwaited()
{
    return SignalFd() >= 0;
}

bool ZulFirstFrameDue()
{
    const ino_t file = SignalFile();
    return file != 0 && g_signalledTo.load() != file;
}

// The main window: shown, captioned, top-level and owned by nobody, not a
// floating bar's frame nor a dialog over it.
void ZulNotePaintEnded(const CWindowRecord* record)
{
    const ino_t file = SignalFile();
    if (file == 0 || g_mainPaintedFor.load() == file)
        return;
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    if (record->IsChildStyle() || (record->m_style & WS_CAPTION) != WS_CAPTION ||
        (record->m_style & WS_VISIBLE) == 0 || record->m_owner != nullptr ||
        (record->m_exStyle & WS_EX_TOOLWINDOW) != 0)
        return;
    g_mainPaintedFor.store(file);
}

bool ZulFrameComplete(DWORD threadId)
{
    if (ZulNextWindowToPaint(threadId) != nullptr)
        return false;
    CBackend* backend = ZulBackend();
    return backend == nullptr || backend->ShowsAllDrawn();
}

void ZulSignalFrameIfComplete(DWORD threadId)
{
    const ino_t file = SignalFile();
    if (file == 0 || g_mainPaintedFor.load() != file || g_signalledTo.load() == file)
        return;
    if (!ZulFrameComplete(threadId))
        return;
    if (g_signalledTo.exchange(file) == file)
        return;
    const char byte = 'p';
    [[maybe_unused]] const ssize_t written = ::write(SignalFd(), &byte, 1);
}
