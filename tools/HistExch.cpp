/*
 * Reads an exchange's closed weekdays and holidays from comma-separated text and answers whether a
 * given day is closed. Both parsers append to the arrays that the two queries search, so parsing
 * must come first, and a second parse adds to the first.
 */
#include "tools/HistExch.h"

#include "base/DateTimeText.h"

#include <cctype>
#include <cstdlib>

void CHistExch::ParseWeekDays(LPCTSTR lpszDays)
{
    const CString strDays = CString(lpszDays).Left(127);
    int nPos = 0;
    // Tokenize sets nPos to -1 once the text is used up, which ends the loop; empty text therefore
    // adds nothing.
    for (CString strToken = strDays.Tokenize(",", nPos); nPos >= 0; strToken = strDays.Tokenize(",", nPos))
        m_weekDays.Add(static_cast<BYTE>(std::atoi(strToken)));
}

void CHistExch::ParseHolidays(LPCTSTR lpszDates)
{
    const CString strDates = CString(lpszDates).Left(2303);
    int nPos = 0;
    for (CString strToken = strDates.Tokenize(",", nPos); nPos >= 0; strToken = strDates.Tokenize(",", nPos)) {
        // Only the first eight characters count; anything after them up to the comma is ignored.
        if (strToken.GetLength() < 8)
            continue;
        BOOL bDigits = TRUE;
        for (int i = 0; i < 8; ++i)
            bDigits = bDigits && std::isdigit(static_cast<unsigned char>(strToken[i]));
        if (!bDigits)
            continue;
        const CTime tDay(std::atoi(strToken.Left(4)), std::atoi(strToken.Mid(4, 2)), std::atoi(strToken.Mid(6, 2)), 0, 0, 0);
        if (tDay.GetTime() != -1)
            m_holidays.Add(tDay);
    }
}

BOOL CHistExch::IsHoliday(CTime t) const
{
    for (INT_PTR i = 0; i < m_holidays.GetSize(); ++i) {
        if (m_holidays[i].GetTime() != -1 && IsSameDay(m_holidays[i], t))
            return TRUE;
    }
    return FALSE;
}

BOOL CHistExch::IsClosedWeekday(CTime t) const
{
    // An unset time has no weekday and is treated as open.
    if (t.GetTime() == -1)
        return FALSE;
    const int nDay = t.GetDayOfWeek();
    for (INT_PTR i = 0; i < m_weekDays.GetSize(); ++i) {
        if (m_weekDays[i] == nDay)
            return TRUE;
    }
    return FALSE;
}
