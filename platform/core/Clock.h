// The process's one clock. Every time call of the platform reads it, so that
// tests can fix the wall time and move both clocks forward at will.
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
    // Back to the system's clocks.
    static void Reset();
};
