// The performance settings' checks, for every page that edits them (the
// performance sheet's page and the settings wizard's): a typed date, a
// range too short for the frequency, and comparison symbols that repeat.
#pragma once

#include "platform/mfc.h"

// "year/month/day" with blanks and "@" left out, 8 to 10 characters and
// two different "/". FALSE with bBadValue FALSE when malformed, TRUE in
// bBadValue for a year outside 1970..3000, a month outside 1..12 or a day
// past its month's end (leap years counted), which no longer rolls into
// the next month and is saved as a day that was never typed.
BOOL ParseDateText(CString strText, CTime& date, BOOL& bBadValue);
// The same over edit nID of pPage, which then shows the date as
// "%04d/%02d/%02d".
BOOL ParseDateEdit(CWnd* pPage, UINT nID, CTime* pDate, BOOL* pbBadValue);

// The unit (string 60051 days, 60052 weeks, 60053 months) in which start
// must lie before end for frequency nFreq; 0 for a frequency without one.
UINT GetDateRangeUnit(int nFreq);
// Start before end in that unit: weeks end on their Saturday, months start
// on their first day.
BOOL IsDateRangeLongEnough(int nFreq, const CTime& tStart, const CTime& tEnd);
// The same, saying string 60050 with the unit when too short.
BOOL CheckDateRange(CWnd* pOwner, int nFreq, const CTime& tStart, const CTime& tEnd);

// Empties each comparison symbol equal to the main one or to an earlier
// comparison symbol (case counts); the number emptied.
int RemoveDuplicates(const CString& strMain, CStringArray& arOthers);
