// The market's time: a virtual clock for tests and replays (a start, a speed
// and a step), or the wall clock of the process. Times are UTC milliseconds;
// the market's local time is Asia/Taipei (see SimCalendar.h).
#pragma once

#include "platform/core/Types.h"

class CSimClock {
public:
    // The process's wall clock (CProcessClock).
    CSimClock();
    // Starts at START; runs SPEED virtual milliseconds a real one (0: only when
    // stepped); Step moves it by STEP.
    CSimClock(LONGLONG startUtcMillis, double speed, LONGLONG stepMillis);

    BOOL IsVirtual() const { return m_bVirtual; }
    LONGLONG Now() const;
    void Step() { m_nAdvanced += m_nStep; }
    void Advance(LONGLONG millis) { m_nAdvanced += millis; }

    LONG LocalDate() const;
    LONGLONG LocalMillisOfDay() const;

private:
    BOOL m_bVirtual = FALSE;
    LONGLONG m_nStart = 0;
    double m_dSpeed = 0;
    LONGLONG m_nStep = 0;
    LONGLONG m_nAdvanced = 0;
    LONGLONG m_nMonotonicStart = 0;
};
