#include "platform/core/OleDateTime.h"

#include "platform/core/Clock.h"
#include "platform/core/TimeFunctions.h"

#include <cctype>
#include <cmath>

namespace {

// 0100-01-01 and the last second of 9999-12-31, the range OLE dates cover.
constexpr double kMinDate = -657434.0;
constexpr double kMaxDate = 2958465.99999;
constexpr LONGLONG kDaysFrom1899To1970 = 25569;
const char kInvalidText[] = "Invalid DateTime";

struct Fields {
    int year, month, day, hour, minute, second, dayOfWeek, dayOfYear;
};

bool FieldsValid(int year, int month, int day, int hour, int min, int sec)
{
    return year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= ZulDaysInMonth(year, month) && hour >= 0 && hour <= 23 && min >= 0 && min <= 59 && sec >= 0 &&
           sec <= 59;
}

DATE DateFromFields(int year, int month, int day, int hour, int min, int sec)
{
    LONGLONG dayNumber = ZulDaysFromCivil(year, month, day) + kDaysFrom1899To1970;
    double time = (hour * 3600 + min * 60 + sec) / 86400.0;
    return dayNumber >= 0 ? dayNumber + time : dayNumber - time;
}

bool FieldsFromDate(DATE date, Fields& fields)
{
    if (!(date >= kMinDate && date <= kMaxDate))
        return false;
    double whole = std::trunc(date);
    LONGLONG dayNumber = static_cast<LONGLONG>(whole);
    LONGLONG seconds = std::llround(std::fabs(date - whole) * 86400.0);
    if (seconds >= 86400) {
        seconds -= 86400;
        ++dayNumber;
    }
    LONGLONG days1970 = dayNumber - kDaysFrom1899To1970;
    ZulCivilFromDays(days1970, fields.year, fields.month, fields.day);
    if (fields.year > 9999)
        return false;
    fields.hour = static_cast<int>(seconds / 3600);
    fields.minute = static_cast<int>(seconds / 60 % 60);
    fields.second = static_cast<int>(seconds % 60);
    fields.dayOfWeek = static_cast<int>(((days1970 % 7) + 11) % 7);
    fields.dayOfYear = static_cast<int>(days1970 - ZulDaysFromCivil(fields.year, 1, 1)) + 1;
    return true;
}

// Dates before day 0 run backward in whole days but forward within a day;
// arithmetic and ordering need one straight line.
double ToLinear(DATE date)
{
    if (date >= 0)
        return date;
    double whole = std::trunc(date);
    return whole + (whole - date);
}

DATE FromLinear(double linear)
{
    if (linear >= 0)
        return linear;
    double whole = std::floor(linear);
    return whole - (linear - whole);
}

COleDateTime::DateTimeStatus CombinedStatus(COleDateTime::DateTimeStatus a, COleDateTimeSpan::DateTimeSpanStatus b)
{
    if (a == COleDateTime::null || b == COleDateTimeSpan::null)
        return COleDateTime::null;
    if (a != COleDateTime::valid || b != COleDateTimeSpan::valid)
        return COleDateTime::invalid;
    return COleDateTime::valid;
}

class Scanner {
public:
    explicit Scanner(const char* text) : m_p(text) {}
    void SkipSpaces()
    {
        while (*m_p == ' ' || *m_p == '\t')
            ++m_p;
    }
    bool Number(int minDigits, int maxDigits, int& value)
    {
        int count = 0;
        value = 0;
        while (count < maxDigits && std::isdigit(static_cast<unsigned char>(*m_p))) {
            value = value * 10 + (*m_p++ - '0');
            ++count;
        }
        return count >= minDigits && !std::isdigit(static_cast<unsigned char>(*m_p));
    }
    bool Accept(char ch)
    {
        if (*m_p != ch)
            return false;
        ++m_p;
        return true;
    }
    char Peek() const { return *m_p; }
    bool AtEnd() const { return *m_p == '\0'; }
    const char* Position() const { return m_p; }
    void Rewind(const char* position) { m_p = position; }

private:
    const char* m_p;
};

bool ParseDate(Scanner& scan, int& year, int& month, int& day)
{
    int y = 0, m = 0, d = 0;
    if (!scan.Number(4, 4, y))
        return false;
    char separator = scan.Peek();
    if (separator != '/' && separator != '-')
        return false;
    scan.Accept(separator);
    if (!scan.Number(1, 2, m) || !scan.Accept(separator) || !scan.Number(1, 2, d))
        return false;
    year = y;
    month = m;
    day = d;
    return true;
}

bool ParseTime(Scanner& scan, int& hour, int& min, int& sec)
{
    sec = 0;
    if (!scan.Number(1, 2, hour) || !scan.Accept(':') || !scan.Number(1, 2, min))
        return false;
    return !scan.Accept(':') || scan.Number(1, 2, sec);
}

} // namespace

COleDateTime COleDateTime::GetCurrentTime()
{
    LONGLONG micros = CProcessClock::WallMicros();
    LONGLONG seconds = micros / 1000000 - (micros % 1000000 < 0 ? 1 : 0);
    return COleDateTime(static_cast<time_t>(seconds));
}

COleDateTime::COleDateTime(time_t time)
{
    *this = time;
}

COleDateTime::COleDateTime(const SYSTEMTIME& systemTime)
{
    *this = systemTime;
}

COleDateTime::COleDateTime(const FILETIME& fileTime)
{
    *this = fileTime;
}

COleDateTime::COleDateTime(int year, int month, int day, int hour, int min, int sec)
{
    SetDateTime(year, month, day, hour, min, sec);
}

COleDateTime::COleDateTime(WORD dosDate, WORD dosTime)
{
    SetDateTime((dosDate >> 9) + 1980, (dosDate >> 5) & 0x0F, dosDate & 0x1F, dosTime >> 11, (dosTime >> 5) & 0x3F,
                (dosTime & 0x1F) * 2);
}

COleDateTime& COleDateTime::operator=(DATE date)
{
    m_dt = date;
    m_status = valid;
    return *this;
}

COleDateTime& COleDateTime::operator=(time_t time)
{
    struct tm local {};
    if (!localtime_r(&time, &local)) {
        m_dt = 0;
        m_status = invalid;
        return *this;
    }
    SetDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return *this;
}

COleDateTime& COleDateTime::operator=(const SYSTEMTIME& systemTime)
{
    SetDateTime(systemTime.wYear, systemTime.wMonth, systemTime.wDay, systemTime.wHour, systemTime.wMinute,
                systemTime.wSecond);
    return *this;
}

COleDateTime& COleDateTime::operator=(const FILETIME& fileTime)
{
    FILETIME local{};
    SYSTEMTIME systemTime{};
    if (FileTimeToLocalFileTime(&fileTime, &local) && FileTimeToSystemTime(&local, &systemTime)) {
        *this = systemTime;
    } else {
        m_dt = 0;
        m_status = invalid;
    }
    return *this;
}

bool COleDateTime::GetAsSystemTime(SYSTEMTIME& systemTime) const
{
    Fields fields{};
    if (m_status != valid || !FieldsFromDate(m_dt, fields))
        return false;
    systemTime.wYear = static_cast<WORD>(fields.year);
    systemTime.wMonth = static_cast<WORD>(fields.month);
    systemTime.wDayOfWeek = static_cast<WORD>(fields.dayOfWeek);
    systemTime.wDay = static_cast<WORD>(fields.day);
    systemTime.wHour = static_cast<WORD>(fields.hour);
    systemTime.wMinute = static_cast<WORD>(fields.minute);
    systemTime.wSecond = static_cast<WORD>(fields.second);
    systemTime.wMilliseconds = 0;
    return true;
}

int COleDateTime::GetYear() const
{
    Fields fields{};
    return m_status == valid && FieldsFromDate(m_dt, fields) ? fields.year : -1;
}

int COleDateTime::GetMonth() const
{
    Fields fields{};
    return m_status == valid && FieldsFromDate(m_dt, fields) ? fields.month : -1;
}

int COleDateTime::GetDay() const
{
    Fields fields{};
    return m_status == valid && FieldsFromDate(m_dt, fields) ? fields.day : -1;
}

int COleDateTime::GetHour() const
{
    Fields fields{};
    return m_status == valid && FieldsFromDate(m_dt, fields) ? fields.hour : -1;
}

int COleDateTime::GetMinute() const
{
    Fields fields{};
    return m_status == valid && FieldsFromDate(m_dt, fields) ? fields.minute : -1;
}

int COleDateTime::GetSecond() const
{
    Fields fields{};
    return m_status == valid && FieldsFromDate(m_dt, fields) ? fields.second : -1;
}

int COleDateTime::GetDayOfWeek() const
{
    Fields fields{};
    return m_status == valid && FieldsFromDate(m_dt, fields) ? fields.dayOfWeek + 1 : -1;
}

int COleDateTime::GetDayOfYear() const
{
    Fields fields{};
    return m_status == valid && FieldsFromDate(m_dt, fields) ? fields.dayOfYear : -1;
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int min, int sec)
{
    if (FieldsValid(year, month, day, hour, min, sec)) {
        m_dt = DateFromFields(year, month, day, hour, min, sec);
        m_status = valid;
    } else {
        m_dt = 0;
        m_status = invalid;
    }
    return m_status;
}

int COleDateTime::SetDate(int year, int month, int day)
{
    return SetDateTime(year, month, day, 0, 0, 0);
}

int COleDateTime::SetTime(int hour, int min, int sec)
{
    return SetDateTime(1899, 12, 30, hour, min, sec);
}

bool COleDateTime::ParseDateTime(LPCTSTR text, DWORD flags, LCID lcid)
{
    Scanner scan(text ? text : "");
    scan.SkipSpaces();
    int year = 1899, month = 12, day = 30, hour = 0, min = 0, sec = 0;
    bool hasDate = false;
    bool hasTime = false;
    const char* start = scan.Position();
    if (ParseDate(scan, year, month, day)) {
        hasDate = true;
        scan.SkipSpaces();
        if (!scan.AtEnd()) {
            hasTime = ParseTime(scan, hour, min, sec);
            if (!hasTime)
                scan.Rewind(start);
        }
    } else {
        scan.Rewind(start);
        hasTime = ParseTime(scan, hour, min, sec);
    }
    scan.SkipSpaces();
    if ((!hasDate && !hasTime) || !scan.AtEnd() || !FieldsValid(year, month, day, hour, min, sec)) {
        m_dt = 0;
        m_status = invalid;
        return false;
    }
    if (flags & VAR_DATEVALUEONLY)
        hour = min = sec = 0;
    if (flags & VAR_TIMEVALUEONLY) {
        year = 1899;
        month = 12;
        day = 30;
    }
    SetDateTime(year, month, day, hour, min, sec);
    return true;
}

CString COleDateTime::Format(DWORD flags, LCID lcid) const
{
    Fields fields{};
    if (m_status == null)
        return CString();
    if (m_status != valid || !FieldsFromDate(m_dt, fields))
        return CString(kInvalidText);
    bool midnight = fields.hour == 0 && fields.minute == 0 && fields.second == 0;
    bool dayZero = fields.year == 1899 && fields.month == 12 && fields.day == 30;
    if (flags & VAR_TIMEVALUEONLY || (dayZero && !(flags & VAR_DATEVALUEONLY)))
        return Format("%H:%M:%S");
    if (flags & VAR_DATEVALUEONLY || midnight)
        return Format("%Y/%m/%d");
    return Format("%Y/%m/%d %H:%M:%S");
}

CString COleDateTime::Format(LPCTSTR format) const
{
    Fields fields{};
    if (m_status == null || !format)
        return CString();
    if (m_status != valid || !FieldsFromDate(m_dt, fields))
        return CString(kInvalidText);
    struct tm time {};
    time.tm_year = fields.year - 1900;
    time.tm_mon = fields.month - 1;
    time.tm_mday = fields.day;
    time.tm_hour = fields.hour;
    time.tm_min = fields.minute;
    time.tm_sec = fields.second;
    time.tm_wday = fields.dayOfWeek;
    time.tm_yday = fields.dayOfYear - 1;
    time.tm_isdst = -1;
    return ZulFormatTm(time, format);
}

COleDateTime COleDateTime::operator+(const COleDateTimeSpan& span) const
{
    COleDateTime result;
    result.m_status = CombinedStatus(m_status, span.m_status);
    if (result.m_status != valid)
        return result;
    result.m_dt = FromLinear(ToLinear(m_dt) + span.m_span);
    if (!(result.m_dt >= kMinDate && result.m_dt <= kMaxDate)) {
        result.m_dt = 0;
        result.m_status = invalid;
    }
    return result;
}

COleDateTime COleDateTime::operator-(const COleDateTimeSpan& span) const
{
    return *this + -span;
}

COleDateTime& COleDateTime::operator+=(const COleDateTimeSpan& span)
{
    *this = *this + span;
    return *this;
}

COleDateTime& COleDateTime::operator-=(const COleDateTimeSpan& span)
{
    *this = *this - span;
    return *this;
}

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& date) const
{
    COleDateTimeSpan result;
    if (m_status == null || date.m_status == null)
        result.m_status = COleDateTimeSpan::null;
    else if (m_status != valid || date.m_status != valid)
        result.m_status = COleDateTimeSpan::invalid;
    else
        result.m_span = ToLinear(m_dt) - ToLinear(date.m_dt);
    return result;
}

bool COleDateTime::operator==(const COleDateTime& date) const
{
    return m_status == date.m_status && m_dt == date.m_dt;
}

bool COleDateTime::operator!=(const COleDateTime& date) const
{
    return !(*this == date);
}

bool COleDateTime::operator<(const COleDateTime& date) const
{
    return ToLinear(m_dt) < ToLinear(date.m_dt);
}

bool COleDateTime::operator>(const COleDateTime& date) const
{
    return ToLinear(m_dt) > ToLinear(date.m_dt);
}

bool COleDateTime::operator<=(const COleDateTime& date) const
{
    return ToLinear(m_dt) <= ToLinear(date.m_dt);
}

bool COleDateTime::operator>=(const COleDateTime& date) const
{
    return ToLinear(m_dt) >= ToLinear(date.m_dt);
}
