#include "platform/core/Clock.h"

#include <atomic>
#include <ctime>

namespace {

LONGLONG ReadClock(clockid_t id)
{
    timespec now{};
    clock_gettime(id, &now);
    return static_cast<LONGLONG>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// Running: the system's clocks plus the offsets. Stopped: the offsets are the
// clocks' values themselves.
std::atomic<bool> g_stopped{false};
std::atomic<LONGLONG> g_wallOffset{0};
std::atomic<LONGLONG> g_monotonicOffset{0};

} // namespace

LONGLONG CProcessClock::WallMicros()
{
    if (g_stopped.load())
        return g_wallOffset.load();
    return ReadClock(CLOCK_REALTIME) + g_wallOffset.load();
}

LONGLONG CProcessClock::MonotonicMicros()
{
    if (g_stopped.load())
        return g_monotonicOffset.load();
    return ReadClock(CLOCK_MONOTONIC) + g_monotonicOffset.load();
}

void CProcessClock::SetWall(LONGLONG microsSince1970)
{
    LONGLONG monotonic = MonotonicMicros();
    g_wallOffset.store(microsSince1970);
    g_monotonicOffset.store(monotonic);
    g_stopped.store(true);
}

void CProcessClock::Advance(LONGLONG micros)
{
    g_wallOffset.fetch_add(micros);
    g_monotonicOffset.fetch_add(micros);
}

void CProcessClock::Reset()
{
    g_stopped.store(false);
    g_wallOffset.store(0);
    g_monotonicOffset.store(0);
}
