#include "platform/core/Time.h"

#include "platform/core/Clock.h"
#include "platform/core/TimeFunctions.h"

namespace {

constexpr LONGLONG kFileTimeEpoch = 116444736000000000LL;

time_t MakeLocal(int year, int month, int day, int hour, int min, int sec, int nDST)
{
    if (year < 1900)
        return -1;
    struct tm local {};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = min;
    local.tm_sec = sec;
    local.tm_isdst = nDST;
    return mktime(&local);
}

} // namespace

CTime CTime::GetCurrentTime()
{
    LONGLONG micros = CProcessClock::WallMicros();
    LONGLONG seconds = micros / 1000000 - (micros % 1000000 < 0 ? 1 : 0);
    return CTime(static_cast<time_t>(seconds));
}

BOOL CTime::IsValidFILETIME(const FILETIME& fileTime)
{
    SYSTEMTIME systemTime{};
    return FileTimeToSystemTime(&fileTime, &systemTime) && systemTime.wYear >= 1900 && systemTime.wYear <= 3000;
}

CTime::CTime(int year, int month, int day, int hour, int min, int sec, int nDST)
    : m_time(MakeLocal(year, month, day, hour, min, sec, nDST))
{
}

CTime::CTime(WORD dosDate, WORD dosTime, int nDST)
    : m_time(MakeLocal((dosDate >> 9) + 1980, (dosDate >> 5) & 0x0F, dosDate & 0x1F, dosTime >> 11,
                       (dosTime >> 5) & 0x3F, (dosTime & 0x1F) * 2, nDST))
{
}

CTime::CTime(const SYSTEMTIME& systemTime, int nDST)
    : m_time(MakeLocal(systemTime.wYear, systemTime.wMonth, systemTime.wDay, systemTime.wHour, systemTime.wMinute,
                       systemTime.wSecond, nDST))
{
}

CTime::CTime(const FILETIME& fileTime, int nDST)
{
    LONGLONG ticks = static_cast<LONGLONG>((static_cast<ULONGLONG>(fileTime.dwHighDateTime) << 32) |
                                           fileTime.dwLowDateTime);
    LONGLONG since1970 = ticks - kFileTimeEpoch;
    m_time = static_cast<time_t>(since1970 / 10000000 - (since1970 % 10000000 < 0 ? 1 : 0));
}

CTime& CTime::operator=(time_t time)
{
    m_time = time;
    return *this;
}

CTime& CTime::operator+=(CTimeSpan span)
{
    m_time += span.GetTimeSpan();
    return *this;
}

CTime& CTime::operator-=(CTimeSpan span)
{
    m_time -= span.GetTimeSpan();
    return *this;
}

struct tm* CTime::GetGmtTm(struct tm* ptm) const
{
    return ptm ? gmtime_r(&m_time, ptm) : nullptr;
}

struct tm* CTime::GetLocalTm(struct tm* ptm) const
{
    return ptm ? localtime_r(&m_time, ptm) : nullptr;
}

bool CTime::GetAsSystemTime(SYSTEMTIME& systemTime) const
{
    struct tm local {};
    if (!GetLocalTm(&local) || local.tm_year + 1900 > 9999 || local.tm_year + 1900 < 1601)
        return false;
    systemTime.wYear = static_cast<WORD>(local.tm_year + 1900);
    systemTime.wMonth = static_cast<WORD>(local.tm_mon + 1);
    systemTime.wDayOfWeek = static_cast<WORD>(local.tm_wday);
    systemTime.wDay = static_cast<WORD>(local.tm_mday);
    systemTime.wHour = static_cast<WORD>(local.tm_hour);
    systemTime.wMinute = static_cast<WORD>(local.tm_min);
    systemTime.wSecond = static_cast<WORD>(local.tm_sec);
    systemTime.wMilliseconds = 0;
    return true;
}

int CTime::GetYear() const
{
    struct tm local {};
    return GetLocalTm(&local) ? local.tm_year + 1900 : 0;
}

int CTime::GetMonth() const
{
    struct tm local {};
    return GetLocalTm(&local) ? local.tm_mon + 1 : 0;
}

int CTime::GetDay() const
{
    struct tm local {};
    return GetLocalTm(&local) ? local.tm_mday : 0;
}

int CTime::GetHour() const
{
    struct tm local {};
    return GetLocalTm(&local) ? local.tm_hour : -1;
}

int CTime::GetMinute() const
{
    struct tm local {};
    return GetLocalTm(&local) ? local.tm_min : -1;
}

int CTime::GetSecond() const
{
    struct tm local {};
    return GetLocalTm(&local) ? local.tm_sec : -1;
}

int CTime::GetDayOfWeek() const
{
    struct tm local {};
    return GetLocalTm(&local) ? local.tm_wday + 1 : 0;
}

CString CTime::Format(LPCTSTR format) const
{
    struct tm local {};
    if (!format || !GetLocalTm(&local))
        return CString();
    return ZulFormatTm(local, format);
}

CString CTime::FormatGmt(LPCTSTR format) const
{
    struct tm utc {};
    if (!format || !GetGmtTm(&utc))
        return CString();
    return ZulFormatTm(utc, format);
}

CString CTime::Format(UINT formatId) const
{
    CString format;
    if (!format.LoadString(formatId))
        return CString();
    return Format(format.GetString());
}

CString CTime::FormatGmt(UINT formatId) const
{
    CString format;
    if (!format.LoadString(formatId))
        return CString();
    return FormatGmt(format.GetString());
}
