#include "platform/core/OleDateTimeSpan.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

LONGLONG RoundedSeconds(double spanDays)
{
    return std::llround(spanDays * 86400.0);
}

} // namespace

COleDateTimeSpan::COleDateTimeSpan(LONG days, int hours, int mins, int secs)
{
    SetDateTimeSpan(days, hours, mins, secs);
}

void COleDateTimeSpan::SetDateTimeSpan(LONG days, int hours, int mins, int secs)
{
    m_span = days + hours / 24.0 + mins / 1440.0 + secs / 86400.0;
    m_status = valid;
}

double COleDateTimeSpan::GetTotalDays() const
{
    return static_cast<double>(RoundedSeconds(m_span) / 86400);
}

double COleDateTimeSpan::GetTotalHours() const
{
    return static_cast<double>(RoundedSeconds(m_span) / 3600);
}

double COleDateTimeSpan::GetTotalMinutes() const
{
    return static_cast<double>(RoundedSeconds(m_span) / 60);
}

double COleDateTimeSpan::GetTotalSeconds() const
{
    return static_cast<double>(RoundedSeconds(m_span));
}

LONG COleDateTimeSpan::GetDays() const
{
    return static_cast<LONG>(RoundedSeconds(m_span) / 86400);
}

LONG COleDateTimeSpan::GetHours() const
{
    return static_cast<LONG>(RoundedSeconds(m_span) / 3600 % 24);
}

LONG COleDateTimeSpan::GetMinutes() const
{
    return static_cast<LONG>(RoundedSeconds(m_span) / 60 % 60);
}

LONG COleDateTimeSpan::GetSeconds() const
{
    return static_cast<LONG>(RoundedSeconds(m_span) % 60);
}

COleDateTimeSpan& COleDateTimeSpan::operator=(double spanDays)
{
    m_span = spanDays;
    m_status = valid;
    return *this;
}

COleDateTimeSpan COleDateTimeSpan::operator+(const COleDateTimeSpan& span) const
{
    COleDateTimeSpan result(m_span + span.m_span);
    if (m_status == null || span.m_status == null)
        result.m_status = null;
    else if (m_status != valid || span.m_status != valid)
        result.m_status = invalid;
    return result;
}

COleDateTimeSpan COleDateTimeSpan::operator-(const COleDateTimeSpan& span) const
{
    return *this + -span;
}

COleDateTimeSpan& COleDateTimeSpan::operator+=(const COleDateTimeSpan& span)
{
    *this = *this + span;
    return *this;
}

COleDateTimeSpan& COleDateTimeSpan::operator-=(const COleDateTimeSpan& span)
{
    *this = *this - span;
    return *this;
}

COleDateTimeSpan COleDateTimeSpan::operator-() const
{
    COleDateTimeSpan result(-m_span);
    result.m_status = m_status;
    return result;
}

bool COleDateTimeSpan::operator==(const COleDateTimeSpan& span) const
{
    return m_status == span.m_status && m_span == span.m_span;
}

bool COleDateTimeSpan::operator!=(const COleDateTimeSpan& span) const
{
    return !(*this == span);
}

bool COleDateTimeSpan::operator<(const COleDateTimeSpan& span) const
{
    return m_span < span.m_span;
}

bool COleDateTimeSpan::operator>(const COleDateTimeSpan& span) const
{
    return m_span > span.m_span;
}

bool COleDateTimeSpan::operator<=(const COleDateTimeSpan& span) const
{
    return m_span <= span.m_span;
}

bool COleDateTimeSpan::operator>=(const COleDateTimeSpan& span) const
{
    return m_span >= span.m_span;
}

CString COleDateTimeSpan::Format(LPCTSTR format) const
{
    std::string out;
    char buffer[32];
    for (const char* p = format ? format : ""; *p; ++p) {
        if (*p != '%' || !p[1]) {
            out += *p;
            continue;
        }
        switch (*++p) {
        case 'D': std::snprintf(buffer, sizeof buffer, "%ld", static_cast<long>(GetDays())); break;
        case 'H': std::snprintf(buffer, sizeof buffer, "%02ld", static_cast<long>(GetHours())); break;
        case 'M': std::snprintf(buffer, sizeof buffer, "%02ld", static_cast<long>(GetMinutes())); break;
        case 'S': std::snprintf(buffer, sizeof buffer, "%02ld", static_cast<long>(GetSeconds())); break;
        case '%': std::snprintf(buffer, sizeof buffer, "%%"); break;
        default: std::snprintf(buffer, sizeof buffer, "%%%c", *p); break;
        }
        out += buffer;
    }
    return CString(out);
}
