// COleDateTime: an OLE DATE with a status. Before 1899-12-30 the integer part
// counts days back while the fraction still runs forward (-1.25 is
// 1899-12-29 06:00), as OLE defines it.
#pragma once

#include "platform/core/OleDateTimeSpan.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <ctime>

#define VAR_TIMEVALUEONLY ((DWORD)0x00000001)
#define VAR_DATEVALUEONLY ((DWORD)0x00000002)
#define LOCALE_NOUSEROVERRIDE 0x80000000
#define LANG_USER_DEFAULT ((LCID)0x0400)

class COleDateTime {
public:
    enum DateTimeStatus { error = -1, valid = 0, invalid = 1, null = 2 };

    static COleDateTime GetCurrentTime();

    COleDateTime() = default;
    COleDateTime(DATE date) : m_dt(date) {}
    // Local time of the process's time zone.
    COleDateTime(time_t time);
    COleDateTime(const SYSTEMTIME& systemTime);
    // A UTC file time, shown as local time.
    COleDateTime(const FILETIME& fileTime);
    COleDateTime(int year, int month, int day, int hour, int min, int sec);
    COleDateTime(WORD dosDate, WORD dosTime);

    COleDateTime& operator=(DATE date);
    COleDateTime& operator=(time_t time);
    COleDateTime& operator=(const SYSTEMTIME& systemTime);
    COleDateTime& operator=(const FILETIME& fileTime);

    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status) { m_status = status; }
    operator DATE() const { return m_dt; }

    bool GetAsSystemTime(SYSTEMTIME& systemTime) const;

    // Each returns -1 when the value is not valid.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    // 1 = Sunday.
    int GetDayOfWeek() const;
    // 1 = January 1st.
    int GetDayOfYear() const;

    // 0 on success; 1 with the status invalid when a field is out of range.
    int SetDateTime(int year, int month, int day, int hour, int min, int sec);
    int SetDate(int year, int month, int day);
    int SetTime(int hour, int min, int sec);

    // "YYYY/MM/DD", "YYYY-MM-DD", either with " HH:MM[:SS]", or "HH:MM[:SS]" alone.
    // Other text makes the status invalid and returns false; empty text is invalid too.
    bool ParseDateTime(LPCTSTR text, DWORD flags = 0, LCID lcid = LANG_USER_DEFAULT);

    // "YYYY/MM/DD HH:MM:SS"; the date alone when the time is midnight or
    // VAR_DATEVALUEONLY, the time alone when the date is day 0 or VAR_TIMEVALUEONLY.
    CString Format(DWORD flags = 0, LCID lcid = LANG_USER_DEFAULT) const;
    // strftime codes as CTime::Format. No string-id form: UINT and DWORD are one
    // type here, so it would collide with the flags form.
    CString Format(LPCTSTR format) const;

    // A null operand makes the result null, else an invalid one makes it invalid;
    // a result outside years 100 to 9999 is invalid.
    COleDateTime operator+(const COleDateTimeSpan& span) const;
    COleDateTime operator-(const COleDateTimeSpan& span) const;
    COleDateTime& operator+=(const COleDateTimeSpan& span);
    COleDateTime& operator-=(const COleDateTimeSpan& span);
    COleDateTimeSpan operator-(const COleDateTime& date) const;

    bool operator==(const COleDateTime& date) const;
    bool operator!=(const COleDateTime& date) const;
    bool operator<(const COleDateTime& date) const;
    bool operator>(const COleDateTime& date) const;
    bool operator<=(const COleDateTime& date) const;
    bool operator>=(const COleDateTime& date) const;

    DATE m_dt = 0;
    DateTimeStatus m_status = valid;
};
