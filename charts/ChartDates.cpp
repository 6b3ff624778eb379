/*
 * Turns yyyymmdd numbers into serial day counts and back, so that adding and subtracting days
 * carries over month and year ends.
 */
#include "charts/ChartDates.h"

#include <chrono>

int ChartDayNumber(int nDate)
{
    using namespace std::chrono;
    const sys_days day {year {nDate / 10000} / month {static_cast<unsigned>(nDate / 100 % 100)}
        / std::chrono::day {static_cast<unsigned>(nDate % 100)}};
    return static_cast<int>(day.time_since_epoch().count());
}

int ChartDateFromDayNumber(int nDay)
{
    using namespace std::chrono;
    const year_month_day ymd {sys_days {days {nDay}}};
    return static_cast<int>(ymd.year()) * 10000 + static_cast<int>(static_cast<unsigned>(ymd.month())) * 100
        + static_cast<int>(static_cast<unsigned>(ymd.day()));
}

int ChartDaysBetween(int nFrom, int nTo)
{
    return nFrom > 0 && nTo > 0 ? ChartDayNumber(nTo) - ChartDayNumber(nFrom) : 0;
}

int ChartAddDays(int nDate, int nDays)
{
    // 20240301 moved by -1 goes through the day count and comes out as 20240229.
    return ChartDateFromDayNumber(ChartDayNumber(nDate) + nDays);
}

CString ChartDateText(int nDate)
{
    CString str;
    str.Format("%.4d%.2d%.2d", nDate / 10000, nDate / 100 % 100, nDate % 100);
    return str;
}

BOOL ChartIsDate(int nDate)
{
    // Only zero parts are refused: 20240300 fails for its day, 20240012 for its month.
    return nDate / 10000 != 0 && nDate % 10000 / 100 != 0 && nDate % 100 != 0;
}
