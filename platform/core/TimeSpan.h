// CTimeSpan: a signed number of seconds, as MFC's.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <ctime>

class CTimeSpan {
public:
    CTimeSpan() = default;
    CTimeSpan(time_t span) : m_span(span) {}
    CTimeSpan(LONG days, int hours, int mins, int secs);

    LONGLONG GetDays() const;
    LONGLONG GetTotalHours() const;
    LONG GetHours() const;
    LONGLONG GetTotalMinutes() const;
    LONG GetMinutes() const;
    LONGLONG GetTotalSeconds() const { return m_span; }
    LONG GetSeconds() const;
    time_t GetTimeSpan() const { return m_span; }

    CTimeSpan operator+(CTimeSpan span) const { return CTimeSpan(m_span + span.m_span); }
    CTimeSpan operator-(CTimeSpan span) const { return CTimeSpan(m_span - span.m_span); }
    CTimeSpan& operator+=(CTimeSpan span);
    CTimeSpan& operator-=(CTimeSpan span);
    bool operator==(CTimeSpan span) const { return m_span == span.m_span; }
    bool operator!=(CTimeSpan span) const { return m_span != span.m_span; }
    bool operator<(CTimeSpan span) const { return m_span < span.m_span; }
    bool operator>(CTimeSpan span) const { return m_span > span.m_span; }
    bool operator<=(CTimeSpan span) const { return m_span <= span.m_span; }
    bool operator>=(CTimeSpan span) const { return m_span >= span.m_span; }

    // %D total days, %H %M %S the hours, minutes and seconds of the day, %% a percent.
    CString Format(LPCTSTR format) const;
    CString Format(UINT formatId) const;

private:
    time_t m_span = 0;
};
