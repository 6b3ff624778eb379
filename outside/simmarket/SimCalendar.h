// Dates (yyyymmdd) and trading days of the simulated market. Local time is
// Asia/Taipei (UTC+8, no daylight saving since 1979), which Hong Kong and the
// mainland share.
#pragma once

#include "platform/core/Types.h"

const LONGLONG SIM_LOCAL_OFFSET_MS = 8LL * 3600 * 1000;

// Days since 1970-01-01 and back.
LONG SimDayNumber(LONG date);
LONG SimDateFromDayNumber(LONG day);
// 0 = Sunday.
int SimWeekday(LONG date);
LONG SimAddDays(LONG date, int days);

// Weekdays other than New Year's Day.
BOOL SimIsTradingDay(LONG date);
// The first trading day after / before DATE.
LONG SimNextTradingDay(LONG date);
LONG SimPrevTradingDay(LONG date);
// DATE itself when it trades, else the next trading day.
LONG SimTradingDayOnOrAfter(LONG date);

// The third Wednesday of a month (TAIFEX's last trading day).
LONG SimThirdWednesday(int year, int month);

// UTC milliseconds of a local date and local milliseconds after midnight.
LONGLONG SimUtcMillis(LONG date, LONGLONG localMillis);
// The local date and milliseconds after midnight of a UTC instant.
LONG SimLocalDate(LONGLONG utcMillis);
LONGLONG SimLocalMillisOfDay(LONGLONG utcMillis);
// A local minute written yyyymmddhhmm to UTC milliseconds; FALSE for a text
// that is not one.
BOOL SimParseLocalMinute(const char* pszText, LONGLONG* pUtcMillis);
