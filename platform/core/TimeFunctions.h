// Win32's time calls, all reading CProcessClock. Local time is the process's
// time zone (TZ).
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <ctime>

void GetSystemTime(LPSYSTEMTIME systemTime);
void GetLocalTime(LPSYSTEMTIME systemTime);
void GetSystemTimeAsFileTime(LPFILETIME fileTime);
BOOL SystemTimeToFileTime(const SYSTEMTIME* systemTime, LPFILETIME fileTime);
BOOL FileTimeToSystemTime(const FILETIME* fileTime, LPSYSTEMTIME systemTime);
// Both use the time zone's offset of the present moment, as Windows does.
BOOL FileTimeToLocalFileTime(const FILETIME* fileTime, LPFILETIME localFileTime);
BOOL LocalFileTimeToFileTime(const FILETIME* localFileTime, LPFILETIME fileTime);
LONG CompareFileTime(const FILETIME* fileTime1, const FILETIME* fileTime2);
INT SystemTimeToVariantTime(LPSYSTEMTIME systemTime, DOUBLE* variantTime);
INT VariantTimeToSystemTime(DOUBLE variantTime, LPSYSTEMTIME systemTime);

// strftime as MSVC's C locale gives it: %a %A %b %B %c %d %H %I %j %m %M %p %S
// %U %w %W %x %X %y %Y %z %Z %%, with "#" dropping leading zeros ("%#m") and
// giving the long forms of %c and %x.
CString ZulFormatTm(const struct tm& time, LPCTSTR format);

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and back.
LONGLONG ZulDaysFromCivil(int year, int month, int day);
void ZulCivilFromDays(LONGLONG days, int& year, int& month, int& day);
int ZulDaysInMonth(int year, int month);
