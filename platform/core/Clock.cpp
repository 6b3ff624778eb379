#include "platform/core/Clock.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// Taipei's offset from UTC; the zone keeps no summer time.
const LONGLONG kTaipeiMicros = 8LL * 3600 * 1000000;

LONGLONG ReadClock(clockid_t id)
{
    timespec now{};
    clock_gettime(id, &now);
    return static_cast<LONGLONG>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// ZUL_CLOCK's move, pinned in the environment for the programs this one starts.
LONGLONG TakeMove()
{
    const char* pszText = std::getenv("ZUL_CLOCK");
    if (pszText == nullptr || *pszText == '\0')
        return 0;
    const LONGLONG nNow = ReadClock(CLOCK_REALTIME);
    LONGLONG nMove = 0;
    if (!CProcessClock::ParseMove(pszText, nNow, &nMove)) {
        std::fprintf(stderr, "ZUL_CLOCK wants yyyy-mm-ddThh:mm[:ss] (Taipei time), not %s\n", pszText);
        std::_Exit(2);
    }
    std::string pinned = pszText;
    if (pinned.find('@') == std::string::npos) {
        pinned += "@" + std::to_string(nNow / 1000000);
        CProcessClock::ParseMove(pinned.c_str(), nNow, &nMove);
        setenv("ZUL_CLOCK", pinned.c_str(), 1);
    }
    return nMove;
}

LONGLONG Move()
{
    static const LONGLONG s_nMove = TakeMove();
    return s_nMove;
}

// Taken as the library loads, before the program starts a thread that could
// read the environment while it is written.
[[maybe_unused]] const LONGLONG g_nMoveAtLoad = Move();

// Running: the system's clocks plus the offsets. Stopped: the offsets are the
// clocks' values themselves.
std::atomic<bool> g_stopped{false};
std::atomic<LONGLONG> g_wallOffset{0};
std::atomic<LONGLONG> g_monotonicOffset{0};

} // namespace

BOOL CProcessClock::ParseMove(const char* pszText, LONGLONG nNowMicros, LONGLONG* pMicros)
{
    *pMicros = 0;
    std::tm parts{};
    int nLength = 0;
    if (std::sscanf(pszText, "%4d-%2d-%2dT%2d:%2d%n", &parts.tm_year, &parts.tm_mon, &parts.tm_mday, &parts.tm_hour,
            &parts.tm_min, &nLength)
            != 5
        || nLength != 16)
        return FALSE;
    const char* pszRest = pszText + nLength;
    int nSecondLength = 0;
    if (*pszRest == ':' && (std::sscanf(pszRest, ":%2d%n", &parts.tm_sec, &nSecondLength) != 1 || nSecondLength != 3))
        return FALSE;
    pszRest += nSecondLength;
    LONGLONG nReference = nNowMicros;
    if (*pszRest == '@') {
        char* pEnd = nullptr;
        const long long nSeconds = std::strtoll(pszRest + 1, &pEnd, 10);
        if (pEnd == pszRest + 1 || *pEnd != '\0' || nSeconds < 0)
            return FALSE;
        nReference = static_cast<LONGLONG>(nSeconds) * 1000000;
    } else if (*pszRest != '\0') {
        return FALSE;
    }
    if (parts.tm_mon < 1 || parts.tm_mon > 12 || parts.tm_mday < 1 || parts.tm_mday > 31 || parts.tm_hour > 23
        || parts.tm_min > 59 || parts.tm_sec > 59)
        return FALSE;
    const int nDay = parts.tm_mday;
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    const time_t nUtc = timegm(&parts);
    // timegm carries a day past the month's end into the next month.
    if (parts.tm_mday != nDay)
        return FALSE;
    *pMicros = static_cast<LONGLONG>(nUtc) * 1000000 - kTaipeiMicros - nReference;
    return TRUE;
}

LONGLONG CProcessClock::WallMicros()
{
    if (g_stopped.load())
        return g_wallOffset.load();
    return ReadClock(CLOCK_REALTIME) + Move() + g_wallOffset.load();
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
