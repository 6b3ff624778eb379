#include "platform/core/TimeFunctions.h"

#include "platform/core/Clock.h"
#include "platform/core/LastError.h"
#include "platform/core/OleDateTime.h"

#include <cstdio>
#include <string>

namespace {

// 100-nanosecond intervals from 1601-01-01 to 1970-01-01.
constexpr ULONGLONG kFileTimeEpoch = 116444736000000000ULL;
constexpr ULONGLONG kTicksPerSecond = 10000000ULL;
constexpr ULONGLONG kMaxFileTime = 0x7FFFFFFFFFFFFFFFULL;

const char* const kDayShort[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kDayLong[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kMonthShort[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kMonthLong[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};

ULONGLONG ToTicks(const FILETIME& fileTime)
{
    return (static_cast<ULONGLONG>(fileTime.dwHighDateTime) << 32) | fileTime.dwLowDateTime;
}

void FromTicks(ULONGLONG ticks, FILETIME& fileTime)
{
    fileTime.dwLowDateTime = static_cast<DWORD>(ticks);
    fileTime.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
}

void SystemTimeFromMicros(LONGLONG micros, SYSTEMTIME& systemTime)
{
    LONGLONG seconds = micros / 1000000;
    LONGLONG rest = micros % 1000000;
    if (rest < 0) {
        rest += 1000000;
        --seconds;
    }
    LONGLONG days = seconds / 86400;
    LONGLONG secondOfDay = seconds % 86400;
    if (secondOfDay < 0) {
        secondOfDay += 86400;
        --days;
    }
    int year = 0, month = 0, day = 0;
    ZulCivilFromDays(days, year, month, day);
    systemTime.wYear = static_cast<WORD>(year);
    systemTime.wMonth = static_cast<WORD>(month);
    systemTime.wDay = static_cast<WORD>(day);
    systemTime.wDayOfWeek = static_cast<WORD>(((days % 7) + 11) % 7);
    systemTime.wHour = static_cast<WORD>(secondOfDay / 3600);
    systemTime.wMinute = static_cast<WORD>(secondOfDay / 60 % 60);
    systemTime.wSecond = static_cast<WORD>(secondOfDay % 60);
    systemTime.wMilliseconds = static_cast<WORD>(rest / 1000);
}

// The zone's offset from UTC now, in seconds east.
LONGLONG CurrentLocalOffset()
{
    time_t now = static_cast<time_t>(CProcessClock::WallMicros() / 1000000);
    struct tm local {};
    if (!localtime_r(&now, &local))
        return 0;
    return local.tm_gmtoff;
}

void AppendNumber(std::string& out, long value, int width, bool noLeadingZeros)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*ld", noLeadingZeros ? 1 : width, value);
    out += buffer;
}

void AppendFormatted(std::string& out, const struct tm& t, const char* format)
{
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            out += *p;
            continue;
        }
        bool alternate = false;
        if (p[1] == '#') {
            alternate = true;
            ++p;
        }
        if (!p[1])
            break;
        ++p;
        int wday = (t.tm_wday % 7 + 7) % 7;
        int mon = (t.tm_mon % 12 + 12) % 12;
        switch (*p) {
        case 'a': out += kDayShort[wday]; break;
        case 'A': out += kDayLong[wday]; break;
        case 'b':
        case 'h': out += kMonthShort[mon]; break;
        case 'B': out += kMonthLong[mon]; break;
        case 'c':
            AppendFormatted(out, t, alternate ? "%#x, %H:%M:%S" : "%m/%d/%y %H:%M:%S");
            break;
        case 'C': AppendNumber(out, (t.tm_year + 1900) / 100, 2, alternate); break;
        case 'd': AppendNumber(out, t.tm_mday, 2, alternate); break;
        case 'D': AppendFormatted(out, t, "%m/%d/%y"); break;
        case 'e': {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, alternate ? "%d" : "%2d", t.tm_mday);
            out += buffer;
            break;
        }
        case 'F': AppendFormatted(out, t, "%Y-%m-%d"); break;
        case 'H': AppendNumber(out, t.tm_hour, 2, alternate); break;
        case 'I': AppendNumber(out, t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12, 2, alternate); break;
        case 'j': AppendNumber(out, t.tm_yday + 1, 3, alternate); break;
        case 'm': AppendNumber(out, mon + 1, 2, alternate); break;
        case 'M': AppendNumber(out, t.tm_min, 2, alternate); break;
        case 'n': out += '\n'; break;
        case 'p': out += t.tm_hour < 12 ? "AM" : "PM"; break;
        case 'r': AppendFormatted(out, t, "%I:%M:%S %p"); break;
        case 'R': AppendFormatted(out, t, "%H:%M"); break;
        case 'S': AppendNumber(out, t.tm_sec, 2, alternate); break;
        case 't': out += '\t'; break;
        case 'T': AppendFormatted(out, t, "%H:%M:%S"); break;
        case 'u': AppendNumber(out, wday == 0 ? 7 : wday, 1, alternate); break;
        case 'U': AppendNumber(out, (t.tm_yday + 7 - wday) / 7, 2, alternate); break;
        case 'w': AppendNumber(out, wday, 1, alternate); break;
        case 'W': AppendNumber(out, (t.tm_yday + 7 - (wday + 6) % 7) / 7, 2, alternate); break;
        case 'x': AppendFormatted(out, t, alternate ? "%A, %B %#d, %Y" : "%m/%d/%y"); break;
        case 'X': AppendFormatted(out, t, "%H:%M:%S"); break;
        case 'y': AppendNumber(out, ((t.tm_year + 1900) % 100 + 100) % 100, 2, alternate); break;
        case 'Y': AppendNumber(out, t.tm_year + 1900L, 1, alternate); break;
        case 'z': {
            long offset = t.tm_gmtoff / 60;
            out += offset < 0 ? '-' : '+';
            AppendNumber(out, (offset < 0 ? -offset : offset) / 60 * 100 + (offset < 0 ? -offset : offset) % 60, 4,
                         false);
            break;
        }
        case 'Z':
            if (t.tm_zone)
                out += t.tm_zone;
            break;
        case '%': out += '%'; break;
        default:
            out += '%';
            out += *p;
            break;
        }
    }
}

} // namespace

LONGLONG ZulDaysFromCivil(int year, int month, int day)
{
    LONGLONG y = month <= 2 ? year - 1 : year;
    LONGLONG era = (y >= 0 ? y : y - 399) / 400;
    LONGLONG yearOfEra = y - era * 400;
    LONGLONG dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    LONGLONG dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void ZulCivilFromDays(LONGLONG days, int& year, int& month, int& day)
{
    days += 719468;
    LONGLONG era = (days >= 0 ? days : days - 146096) / 146097;
    LONGLONG dayOfEra = days - era * 146097;
    LONGLONG yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    LONGLONG dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    LONGLONG mp = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

int ZulDaysInMonth(int year, int month)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

CString ZulFormatTm(const struct tm& time, LPCTSTR format)
{
    std::string out;
    if (format)
        AppendFormatted(out, time, format);
    return CString(out);
}

void GetSystemTime(LPSYSTEMTIME systemTime)
{
    SystemTimeFromMicros(CProcessClock::WallMicros(), *systemTime);
}

void GetLocalTime(LPSYSTEMTIME systemTime)
{
    LONGLONG micros = CProcessClock::WallMicros();
    time_t seconds = static_cast<time_t>(micros / 1000000);
    struct tm local {};
    LONGLONG offset = localtime_r(&seconds, &local) ? local.tm_gmtoff : 0;
    SystemTimeFromMicros(micros + offset * 1000000, *systemTime);
}

void GetSystemTimeAsFileTime(LPFILETIME fileTime)
{
    LONGLONG micros = CProcessClock::WallMicros();
    FromTicks(kFileTimeEpoch + static_cast<ULONGLONG>(micros * 10), *fileTime);
}

BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, LPFILETIME fileTime)
{
    const SYSTEMTIME& st = *systemTime;
    if (st.wYear < 1601 || st.wYear > 30827 || st.wDay < 1 || st.wDay > ZulDaysInMonth(st.wYear, st.wMonth) ||
        st.wHour > 23 || st.wMinute > 59 || st.wSecond > 59 || st.wMilliseconds > 999) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    LONGLONG days = ZulDaysFromCivil(st.wYear, st.wMonth, st.wDay) - ZulDaysFromCivil(1601, 1, 1);
    ULONGLONG seconds = static_cast<ULONGLONG>(days) * 86400 + st.wHour * 3600ULL + st.wMinute * 60ULL + st.wSecond;
    FromTicks(seconds * kTicksPerSecond + st.wMilliseconds * 10000ULL, *fileTime);
    return TRUE;
}

BOOL FileTimeToSystemTime(const FILETIME* fileTime, LPSYSTEMTIME systemTime)
{
    ULONGLONG ticks = ToTicks(*fileTime);
    if (ticks > kMaxFileTime) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    LONGLONG micros = static_cast<LONGLONG>(ticks / 10) - static_cast<LONGLONG>(kFileTimeEpoch / 10);
    SystemTimeFromMicros(micros, *systemTime);
    return TRUE;
}

BOOL FileTimeToLocalFileTime(const FILETIME* fileTime, LPFILETIME localFileTime)
{
    LONGLONG ticks = static_cast<LONGLONG>(ToTicks(*fileTime)) +
                     CurrentLocalOffset() * static_cast<LONGLONG>(kTicksPerSecond);
    FromTicks(static_cast<ULONGLONG>(ticks), *localFileTime);
    return TRUE;
}

BOOL LocalFileTimeToFileTime(const FILETIME* localFileTime, LPFILETIME fileTime)
{
    LONGLONG ticks = static_cast<LONGLONG>(ToTicks(*localFileTime)) -
                     CurrentLocalOffset() * static_cast<LONGLONG>(kTicksPerSecond);
    FromTicks(static_cast<ULONGLONG>(ticks), *fileTime);
    return TRUE;
}

LONG CompareFileTime(const FILETIME* fileTime1, const FILETIME* fileTime2)
{
    ULONGLONG a = ToTicks(*fileTime1);
    ULONGLONG b = ToTicks(*fileTime2);
    return a < b ? -1 : (a > b ? 1 : 0);
}

INT SystemTimeToVariantTime(LPSYSTEMTIME systemTime, DOUBLE* variantTime)
{
    COleDateTime date(*systemTime);
    if (date.GetStatus() != COleDateTime::valid)
        return FALSE;
    *variantTime = date.m_dt;
    return TRUE;
}

INT VariantTimeToSystemTime(DOUBLE variantTime, LPSYSTEMTIME systemTime)
{
    return COleDateTime(variantTime).GetAsSystemTime(*systemTime) ? TRUE : FALSE;
}
