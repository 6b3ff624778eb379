// Gregorian day arithmetic on SYSTEMTIME dates, shared by the month calendar
// and the date-time picker.
#pragma once

#include "platform/core/Types.h"

int ZulDaysInMonth(int year, int month);
// 0 for Sunday through 6 for Saturday.
int ZulDayOfWeek(int year, int month, int day);
// Years 1601 to 9999, months and days that exist, and a time of day that does.
bool ZulValidSystemTime(const SYSTEMTIME& st);
// Days since 1 January 1970 of the date part.
long long ZulDayNumber(const SYSTEMTIME& st);
// The date of a day number, keeping ST's time of day; sets wDayOfWeek.
void ZulSetDayNumber(SYSTEMTIME& st, long long dayNumber);
// Moves by MONTHS, the day clamped to the new month's length.
void ZulAddMonths(SYSTEMTIME& st, int months);
// <0, 0 or >0 as A's date and time is before, the same as or after B's.
int ZulCompareSystemTimes(const SYSTEMTIME& a, const SYSTEMTIME& b);
