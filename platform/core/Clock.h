// The process's one clock. Every time call of the platform reads it, so that
// tests can fix the wall time and move both clocks forward at will.
//
// ZUL_CLOCK=yyyy-mm-ddThh:mm[:ss] (Taipei time) moves the wall clock there at
// the process's start; it then runs at real speed, the monotonic clock and the
// times of files unmoved. The process writes the value back pinned to that
// start ("...@seconds", the real Unix time at which the moved clock read it),
// so that the programs it starts keep the same moved time; a pinned value
// moves the clock alike.
#pragma once

#include "platform/core/Types.h"

class CProcessClock {
public:
    // Microseconds since 1970-01-01 00:00 UTC.
    static LONGLONG WallMicros();
    // Microseconds since an unspecified start; never goes back unless Reset.
    static LONGLONG MonotonicMicros();

    // Stops both clocks, the wall clock at the given instant; Advance moves them.
    static void SetWall(LONGLONG microsSince1970);
    // Moves wall and monotonic time forward, whether stopped or running.
    static void Advance(LONGLONG micros);
    // Back to the system's clocks, the wall clock moved as ZUL_CLOCK says.
    static void Reset();

    // What ZUL_CLOCK moves the wall clock by, microseconds; FALSE, with
    // *pMicros 0, when TEXT is no such value. NOW is the real wall clock.
    static BOOL ParseMove(const char* pszText, LONGLONG nNowMicros, LONGLONG* pMicros);
};
