// An exchange of the history-data schedule: its symbol types, and the days
// on which its windows do not open.
#pragma once

#include "platform/core/Array.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Time.h"
#include "tools/HistNode.h"

class CHistExch : public CHistNode {
public:
    CHistExch(int nID, int nOrder) : CHistNode(nID, nOrder, NULL) {}

    // Comma-separated days of the week, 1 Sunday to 7 Saturday.
    void ParseWeekDays(LPCTSTR lpszDays);
    // Comma-separated dates "yyyymmdd"; any other token is skipped.
    void ParseHolidays(LPCTSTR lpszDates);

    BOOL IsHoliday(CTime t) const;
    BOOL IsClosedWeekday(CTime t) const;
    BOOL IsClosed(CTime t) const { return IsHoliday(t) || IsClosedWeekday(t); }

    CByteArray m_weekDays;
    // Midnight of each holiday.
    CArray<CTime, CTime> m_holidays;
};
