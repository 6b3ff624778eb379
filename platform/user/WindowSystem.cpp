#include "platform/user/WindowSystem.h"

#include "platform/controls/SystemControls.h"
#include "platform/gdi/GuiApplication.h"
#include "platform/kernel/Sync.h"
#include "platform/kernel/Thread.h"
#include "platform/user/Backend.h"
#include "platform/user/RemoteWindow.h"
#include "platform/user/backend/HeadlessBackend.h"
#include "platform/user/backend/QtBackend.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace {

std::atomic<DWORD> g_thread{0};
std::atomic<CBackend*> g_backend{nullptr};

// The main thread's kernel waits keep the display served, without running
// the thread's own messages.
void CALLBACK RunBackendEvents()
{
    if (CBackend* backend = g_backend.load())
        backend->ProcessPendingEvents();
}

} // namespace

void ZulEnsureWindowSystem()
{
    // The start registers the system classes, and registering comes back here.
    if (g_thread.load() == GetCurrentThreadId())
        return;
    static std::once_flag once;
    std::call_once(once, [] {
        ZulEnsureGuiApplication();
        // Without a display (offscreen, minimal) the windows live only in memory.
        static CBackend& backend = CQtBackend::SuitsPlatform() ? *static_cast<CBackend*>(new CQtBackend)
                                                               : *new CHeadlessBackend;
        g_backend.store(&backend);
        g_thread.store(GetCurrentThreadId());
        SetWaitPump(RunBackendEvents);
        ZulStartInstanceChannel();
        ZulRegisterSystemControls();
    });
}

DWORD ZulWindowSystemThreadId()
{
    return g_thread.load();
}

CBackend* ZulBackend()
{
    return g_backend.load();
}
