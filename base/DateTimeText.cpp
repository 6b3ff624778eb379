/*
 * Turns fixed-width digit texts into times and compares moments by day or directly as text. The
 * text comparison builds no times: with the largest unit first and fixed widths, character order
 * is time order.
 */
#include "base/DateTimeText.h"

#include <cctype>
#include <cstring>

namespace {
const int kDateTimeTextLength = 15;

int Digits(const CString& strText, int nFirst, int nCount)
{
    return atoi(strText.Mid(nFirst, nCount));
}
}

BOOL ParseDateTime14(const CString& strText, CTime* pTime)
{
    if (pTime == NULL || strText.GetLength() != 14)
        return FALSE;
    // atoi would accept signs and blanks and stop quietly at a letter, so each character is
    // checked first.
    for (int i = 0; i < 14; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(strText[i])))
            return FALSE;
    }
    *pTime = CTime(Digits(strText, 0, 4), Digits(strText, 4, 2), Digits(strText, 6, 2), Digits(strText, 8, 2),
        Digits(strText, 10, 2), Digits(strText, 12, 2));
    return TRUE;
}

BOOL IsSameDay(CTime tA, CTime tB)
{
    if (tA.GetTime() == -1 || tB.GetTime() == -1)
        return FALSE;
    return tA.GetYear() == tB.GetYear() && tA.GetMonth() == tB.GetMonth() && tA.GetDay() == tB.GetDay();
}

BOOL CompareDateTimeText(LPCSTR lpszA, LPCSTR lpszB, BOOL* pbLater)
{
    if (lpszA == NULL || lpszB == NULL || pbLater == NULL)
        return FALSE;
    if (std::strlen(lpszA) < kDateTimeTextLength || std::strlen(lpszB) < kDateTimeTextLength)
        return FALSE;
    // Index 8, the separator, is skipped: "20240102 093000" is later than "20240102-080000"
    // because 093000 is greater than 080000.
    int nDate = std::strncmp(lpszA, lpszB, 8);
    *pbLater = nDate > 0 || (nDate == 0 && std::strncmp(lpszA + 9, lpszB + 9, 6) > 0);
    return TRUE;
}
