// CTime: seconds since 1970 UTC, read and shown in the process's time zone (TZ).
// CTime::GetCurrentTime is the clock the program uses; plain time() stays the
// C library's and does not follow the test clock.
#pragma once

#include "platform/core/String.h"
#include "platform/core/TimeSpan.h"
#include "platform/core/Types.h"

#include <ctime>

class CTime {
public:
    static CTime GetCurrentTime();
    static BOOL IsValidFILETIME(const FILETIME& fileTime);

    CTime() = default;
    CTime(time_t time) : m_time(time) {}
    // Local time; nDST < 0 lets the C library decide daylight saving time.
    // Fields past their range roll over as mktime does; years before 1900 give -1.
    CTime(int year, int month, int day, int hour, int min, int sec, int nDST = -1);
    CTime(WORD dosDate, WORD dosTime, int nDST = -1);
    CTime(const SYSTEMTIME& systemTime, int nDST = -1);
    // A UTC file time, as MFC takes it.
    CTime(const FILETIME& fileTime, int nDST = -1);

    CTime& operator=(time_t time);
    CTime& operator+=(CTimeSpan span);
    CTime& operator-=(CTimeSpan span);
    CTimeSpan operator-(CTime time) const { return CTimeSpan(m_time - time.m_time); }
    CTime operator-(CTimeSpan span) const { return CTime(m_time - span.GetTimeSpan()); }
    CTime operator+(CTimeSpan span) const { return CTime(m_time + span.GetTimeSpan()); }
    bool operator==(CTime time) const { return m_time == time.m_time; }
    bool operator!=(CTime time) const { return m_time != time.m_time; }
    bool operator<(CTime time) const { return m_time < time.m_time; }
    bool operator>(CTime time) const { return m_time > time.m_time; }
    bool operator<=(CTime time) const { return m_time <= time.m_time; }
    bool operator>=(CTime time) const { return m_time >= time.m_time; }

    struct tm* GetGmtTm(struct tm* ptm) const;
    struct tm* GetLocalTm(struct tm* ptm) const;
    // Local time, as MFC gives it.
    bool GetAsSystemTime(SYSTEMTIME& systemTime) const;

    time_t GetTime() const { return m_time; }
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    // 1 = Sunday.
    int GetDayOfWeek() const;

    // strftime codes as MSVC knows them; "%#d" drops leading zeros.
    CString Format(LPCTSTR format) const;
    CString FormatGmt(LPCTSTR format) const;
    CString Format(UINT formatId) const;
    CString FormatGmt(UINT formatId) const;

private:
    time_t m_time = 0;
};
