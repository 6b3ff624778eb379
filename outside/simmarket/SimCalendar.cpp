#include "outside/simmarket/SimCalendar.h"

#include <cstring>
#include <string>

// Howard Hinnant's civil-calendar algorithms.
LONG SimDayNumber(LONG date)
{
    int y = date / 10000;
    const unsigned m = static_cast<unsigned>(date / 100 % 100);
    const unsigned d = static_cast<unsigned>(date % 100);
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<LONG>(doe) - 719468;
}

LONG SimDateFromDayNumber(LONG day)
{
    const LONG z = day + 719468;
    const LONG era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const LONG y = static_cast<LONG>(yoe) + era * 400 + (m <= 2);
    return y * 10000 + static_cast<LONG>(m) * 100 + static_cast<LONG>(d);
}

int SimWeekday(LONG date)
{
    const LONG day = SimDayNumber(date);
    return static_cast<int>(((day + 4) % 7 + 7) % 7);
}

LONG SimAddDays(LONG date, int days)
{
    return SimDateFromDayNumber(SimDayNumber(date) + days);
}

BOOL SimIsTradingDay(LONG date)
{
    const int weekday = SimWeekday(date);
    if (weekday == 0 || weekday == 6)
        return FALSE;
    return date % 10000 != 101;
}

LONG SimNextTradingDay(LONG date)
{
    do
        date = SimAddDays(date, 1);
    while (!SimIsTradingDay(date));
    return date;
}

LONG SimPrevTradingDay(LONG date)
{
    do
        date = SimAddDays(date, -1);
    while (!SimIsTradingDay(date));
    return date;
}

LONG SimTradingDayOnOrAfter(LONG date)
{
    return SimIsTradingDay(date) ? date : SimNextTradingDay(date);
}

LONG SimThirdWednesday(int year, int month)
{
    const LONG first = year * 10000 + month * 100 + 1;
    const int weekday = SimWeekday(first);
    const int firstWednesday = 1 + (3 - weekday + 7) % 7;
    return first + firstWednesday + 14 - 1;
}

LONGLONG SimUtcMillis(LONG date, LONGLONG localMillis)
{
    return static_cast<LONGLONG>(SimDayNumber(date)) * 86400000LL + localMillis - SIM_LOCAL_OFFSET_MS;
}

LONG SimLocalDate(LONGLONG utcMillis)
{
    const LONGLONG local = utcMillis + SIM_LOCAL_OFFSET_MS;
    LONGLONG day = local / 86400000LL;
    if (local < 0 && local % 86400000LL != 0)
        --day;
    return SimDateFromDayNumber(static_cast<LONG>(day));
}

LONGLONG SimLocalMillisOfDay(LONGLONG utcMillis)
{
    const LONGLONG local = utcMillis + SIM_LOCAL_OFFSET_MS;
    const LONGLONG rest = local % 86400000LL;
    return rest < 0 ? rest + 86400000LL : rest;
}

BOOL SimParseLocalMinute(const char* pszText, LONGLONG* pUtcMillis)
{
    if (pszText == nullptr || strlen(pszText) != 12 || strspn(pszText, "0123456789") != 12)
        return FALSE;
    const std::string text(pszText);
    const LONG date = std::stol(text.substr(0, 8));
    const int hour = std::stoi(text.substr(8, 2));
    const int minute = std::stoi(text.substr(10, 2));
    const int month = date / 100 % 100;
    const int day = date % 100;
    if (date < 19700101 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59)
        return FALSE;
    *pUtcMillis = SimUtcMillis(date, (hour * 60LL + minute) * 60000);
    return TRUE;
}
