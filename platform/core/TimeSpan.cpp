#include "platform/core/TimeSpan.h"

#include <cstdio>
#include <string>

CTimeSpan::CTimeSpan(LONG days, int hours, int mins, int secs)
    : m_span(static_cast<time_t>(secs) + 60 * (static_cast<time_t>(mins) + 60 * (hours + 24 * static_cast<time_t>(days))))
{
}

LONGLONG CTimeSpan::GetDays() const
{
    return m_span / (24 * 3600);
}

LONGLONG CTimeSpan::GetTotalHours() const
{
    return m_span / 3600;
}

LONG CTimeSpan::GetHours() const
{
    return static_cast<LONG>(GetTotalHours() - GetDays() * 24);
}

LONGLONG CTimeSpan::GetTotalMinutes() const
{
    return m_span / 60;
}

LONG CTimeSpan::GetMinutes() const
{
    return static_cast<LONG>(GetTotalMinutes() - GetTotalHours() * 60);
}

LONG CTimeSpan::GetSeconds() const
{
    return static_cast<LONG>(GetTotalSeconds() - GetTotalMinutes() * 60);
}

CTimeSpan& CTimeSpan::operator+=(CTimeSpan span)
{
    m_span += span.m_span;
    return *this;
}

CTimeSpan& CTimeSpan::operator-=(CTimeSpan span)
{
    m_span -= span.m_span;
    return *this;
}

CString CTimeSpan::Format(LPCTSTR format) const
{
    std::string out;
    char buffer[32];
    for (const char* p = format ? format : ""; *p; ++p) {
        if (*p != '%' || !p[1]) {
            out += *p;
            continue;
        }
        switch (*++p) {
        case 'D': std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(GetDays())); break;
        case 'H': std::snprintf(buffer, sizeof buffer, "%02d", static_cast<int>(GetHours())); break;
        case 'M': std::snprintf(buffer, sizeof buffer, "%02d", static_cast<int>(GetMinutes())); break;
        case 'S': std::snprintf(buffer, sizeof buffer, "%02d", static_cast<int>(GetSeconds())); break;
        case '%': std::snprintf(buffer, sizeof buffer, "%%"); break;
        default: std::snprintf(buffer, sizeof buffer, "%%%c", *p); break;
        }
        out += buffer;
    }
    return CString(out);
}

CString CTimeSpan::Format(UINT formatId) const
{
    CString format;
    if (!format.LoadString(formatId))
        return CString();
    return Format(format.GetString());
}
