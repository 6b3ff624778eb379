// Times a pane's step for the performance log: it runs only while the
// application's "LogPerformance" setting is on.
#pragma once

#include "platform/afx.h"

class CPaneStopwatch {
public:
    CPaneStopwatch();

    BOOL IsRunning() const { return m_nCountsPerMs > 0; }
    // Whole milliseconds since the start; 0 when it does not run.
    int ElapsedMs() const;

private:
    LONGLONG m_nCountsPerMs = 0;
    LARGE_INTEGER m_start {};
};
