/*
 * Converts between calendar dates and a running day number, and builds weekdays, month steps and
 * validity checks on that. DaysFromCivil and ZulSetDayNumber are inverses of each other and must
 * keep the same constants.
 */
#include "platform/controls/CalendarDays.h"

#include <algorithm>
#include <tuple>

namespace {

bool Leap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Counts years from March, which puts the leap day at the end of the year, in eras of 400 years or
// 146097 days. 1 January 1970 belongs to year 1969: era 4, year 369 of it and day 306 give 719468,
// so subtracting that makes it day 0.
long long DaysFromCivil(long long y, unsigned m, unsigned d)
{
    y -= m <= 2 ? 1 : 0;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

} // namespace

int ZulDaysInMonth(int year, int month)
{
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && Leap(year) ? 29 : kDays[month - 1];
}

int ZulDayOfWeek(int year, int month, int day)
{
    const long long days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // 1 January 1970 was a Thursday.
    return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

bool ZulValidSystemTime(const SYSTEMTIME& st)
{
    return st.wYear >= 1601 && st.wYear <= 9999 && st.wMonth >= 1 && st.wMonth <= 12 && st.wDay >= 1 &&
        st.wDay <= ZulDaysInMonth(st.wYear, st.wMonth) && st.wHour < 24 && st.wMinute < 60 && st.wSecond < 60 &&
        st.wMilliseconds < 1000;
}

long long ZulDayNumber(const SYSTEMTIME& st)
{
    return DaysFromCivil(st.wYear, st.wMonth, st.wDay);
}

void ZulSetDayNumber(SYSTEMTIME& st, long long dayNumber)
{
    // Here mp counts months from March as 0, so 10 and 11 are January and February of the next
    // civil year.
    const long long z = dayNumber + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const long long y = static_cast<long long>(yoe) + era * 400 + (m <= 2 ? 1 : 0);
    st.wYear = static_cast<WORD>(y);
    st.wMonth = static_cast<WORD>(m);
    st.wDay = static_cast<WORD>(d);
    st.wDayOfWeek = static_cast<WORD>(ZulDayOfWeek(st.wYear, st.wMonth, st.wDay));
}

// Year and month are set before the day is clamped to them: 31 January 2024 plus 1 gives index
// 24289, which is February 2024, and day 29. Going back a month then gives 29 January, not the
// 31st.
void ZulAddMonths(SYSTEMTIME& st, int months)
{
    const int index = st.wYear * 12 + (st.wMonth - 1) + months;
    st.wYear = static_cast<WORD>(index / 12);
    st.wMonth = static_cast<WORD>(index % 12 + 1);
    st.wDay = static_cast<WORD>(std::min<int>(st.wDay, ZulDaysInMonth(st.wYear, st.wMonth)));
    st.wDayOfWeek = static_cast<WORD>(ZulDayOfWeek(st.wYear, st.wMonth, st.wDay));
}

int ZulCompareSystemTimes(const SYSTEMTIME& a, const SYSTEMTIME& b)
{
    // The weekday is left out of the key, so a stale wDayOfWeek does not affect the order.
    auto key = [](const SYSTEMTIME& t) {
        return std::make_tuple(t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds);
    };
    return key(a) < key(b) ? -1 : (key(b) < key(a) ? 1 : 0);
}
