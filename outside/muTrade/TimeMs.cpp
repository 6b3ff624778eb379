/*
 * Combines a CTime with milliseconds and derives the FILETIME from both once, at the end of each
 * constructor that takes a time.
 */
#include "outside/muTrade/TimeMs.h"

#include "platform/core/TimeFunctions.h"

CTimeMs::CTimeMs(int nYear, int nMonth, int nDay, int nHour, int nMinute, int nSecond, int nMillis, int nDST)
    : m_time(nYear, nMonth, nDay, nHour, nMinute, nSecond, nDST)
    , m_nMillis(nMillis)
{
    UpdateFileTime();
}

CTimeMs::CTimeMs(time_t time, int nMillis)
    : m_time(time)
    , m_nMillis(nMillis)
{
    UpdateFileTime();
}

void CTimeMs::UpdateFileTime()
{
    SYSTEMTIME systemTime {};
    // A time that cannot be converted leaves m_fileTime at its initial zero.
    if (!m_time.GetAsSystemTime(systemTime))
        return;
    systemTime.wMilliseconds = static_cast<WORD>(m_nMillis);
    SystemTimeToFileTime(&systemTime, &m_fileTime);
}
