// CTimeMs: a report time to the millisecond: the CTime, the milliseconds
// and the same instant as a FILETIME, kept in step.
#pragma once

#include "platform/core/Time.h"
#include "platform/core/Types.h"

class CTimeMs {
public:
    CTimeMs() = default;
    // Local date and time parts; nDST < 0 lets the C library decide.
    CTimeMs(int nYear, int nMonth, int nDay, int nHour, int nMinute, int nSecond, int nMillis, int nDST = -1);
    CTimeMs(time_t time, int nMillis);

    const CTime& GetTime() const { return m_time; }
    int GetMillis() const { return m_nMillis; }
    const FILETIME& GetFileTime() const { return m_fileTime; }

private:
    void UpdateFileTime();

    CTime m_time;
    int m_nMillis = 0;
    FILETIME m_fileTime {};
};
