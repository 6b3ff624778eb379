// Calendar days of yyyymmdd dates, for the chart's spans of days.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

// Days since 1970-01-01.
int ChartDayNumber(int nDate);
int ChartDateFromDayNumber(int nDay);
// Whole days from nFrom to nTo; 0 when either is not a date.
int ChartDaysBetween(int nFrom, int nTo);
// nDate moved by nDays through the calendar.
int ChartAddDays(int nDate, int nDays);
// "yyyymmdd" of a date.
CString ChartDateText(int nDate);
// Whether year, month and day are all there.
BOOL ChartIsDate(int nDate);
