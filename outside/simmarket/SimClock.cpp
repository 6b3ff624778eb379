#include "outside/simmarket/SimClock.h"

#include "outside/simmarket/SimCalendar.h"
#include "platform/core/Clock.h"

#include <cmath>

CSimClock::CSimClock() = default;

CSimClock::CSimClock(LONGLONG startUtcMillis, double speed, LONGLONG stepMillis)
    : m_bVirtual(TRUE), m_nStart(startUtcMillis), m_dSpeed(speed), m_nStep(stepMillis),
      m_nMonotonicStart(CProcessClock::MonotonicMicros())
{
}

LONGLONG CSimClock::Now() const
{
    if (!m_bVirtual)
        return CProcessClock::WallMicros() / 1000 + m_nAdvanced;
    LONGLONG now = m_nStart + m_nAdvanced;
    if (m_dSpeed > 0) {
        const double elapsedMillis = static_cast<double>(CProcessClock::MonotonicMicros() - m_nMonotonicStart) / 1000.0;
        now += static_cast<LONGLONG>(std::floor(elapsedMillis * m_dSpeed));
    }
    return now;
}

LONG CSimClock::LocalDate() const
{
    return SimLocalDate(Now());
}

LONGLONG CSimClock::LocalMillisOfDay() const
{
    return SimLocalMillisOfDay(Now());
}
