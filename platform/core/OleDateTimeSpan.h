// COleDateTimeSpan: a span of days as a double, as MFC's.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

class COleDateTimeSpan {
public:
    enum DateTimeSpanStatus { valid = 0, invalid = 1, null = 2 };

    COleDateTimeSpan() = default;
    COleDateTimeSpan(double spanDays) : m_span(spanDays) {}
    COleDateTimeSpan(LONG days, int hours, int mins, int secs);

    void SetStatus(DateTimeSpanStatus status) { m_status = status; }
    DateTimeSpanStatus GetStatus() const { return m_status; }
    void SetDateTimeSpan(LONG days, int hours, int mins, int secs);

    // Whole units, rounded to the second and then cut toward zero, as MFC's.
    double GetTotalDays() const;
    double GetTotalHours() const;
    double GetTotalMinutes() const;
    double GetTotalSeconds() const;
    LONG GetDays() const;
    LONG GetHours() const;
    LONG GetMinutes() const;
    LONG GetSeconds() const;

    operator double() const { return m_span; }
    COleDateTimeSpan& operator=(double spanDays);

    // A null operand makes the result null, else an invalid one makes it invalid.
    COleDateTimeSpan operator+(const COleDateTimeSpan& span) const;
    COleDateTimeSpan operator-(const COleDateTimeSpan& span) const;
    COleDateTimeSpan& operator+=(const COleDateTimeSpan& span);
    COleDateTimeSpan& operator-=(const COleDateTimeSpan& span);
    COleDateTimeSpan operator-() const;

    bool operator==(const COleDateTimeSpan& span) const;
    bool operator!=(const COleDateTimeSpan& span) const;
    bool operator<(const COleDateTimeSpan& span) const;
    bool operator>(const COleDateTimeSpan& span) const;
    bool operator<=(const COleDateTimeSpan& span) const;
    bool operator>=(const COleDateTimeSpan& span) const;

    // %D %H %M %S %%, as CTimeSpan::Format.
    CString Format(LPCTSTR format) const;

    double m_span = 0;
    DateTimeSpanStatus m_status = valid;
};
