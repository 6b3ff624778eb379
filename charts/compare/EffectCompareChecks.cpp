/*
 * Checks typed dates, date ranges and symbol lists before they are used as settings. ParseDateEdit
 * wraps ParseDateText and writes the date back in a fixed form. CheckDateRange asks
 * IsDateRangeLongEnough, which reduces both ends to the period they lie in and compares the
 * results. GetDateRangeUnit serves both steps: its result selects the reduction and is also the
 * string ID of the unit named in the message, with 0 meaning that no minimum applies.
 */
#include "charts/compare/EffectCompareChecks.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"

#include <cstdlib>

namespace {

constexpr UINT kTooShort = 60050;
constexpr UINT kDays = 60051;
constexpr UINT kWeeks = 60052;
constexpr UINT kMonths = 60053;

int DaysInMonth(int nYear, int nMonth)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Century years are leap years only when divisible by 400: 2000 has a 29 February, 2100 has
    // none.
    const bool bLeap = (nYear % 4 == 0 && nYear % 100 != 0) || nYear % 400 == 0;
    return nMonth == 2 && bLeap ? 29 : kDays[nMonth - 1];
}

CTime Reduced(int nFreq, const CTime& t)
{
    switch (GetDateRangeUnit(nFreq)) {
    case kWeeks:
        return CTime(t.GetYear(), t.GetMonth(), t.GetDay() - t.GetDayOfWeek(), 0, 0, 0);
    case kMonths:
        // 5 March and 28 March both become 1 March, so a monthly range between them counts as too
        // short.
        return CTime(t.GetYear(), t.GetMonth(), 1, 0, 0, 0);
    default:
        return CTime(t.GetYear(), t.GetMonth(), t.GetDay(), 0, 0, 0);
    }
}

} // namespace

BOOL ParseDateText(CString strText, CTime& date, BOOL& bBadValue)
{
    strText.Remove(' ');
    strText.Remove('@');
    const int nFirst = strText.Find('/');
    const int nLast = strText.ReverseFind('/');
    if (strText.GetLength() < 8 || strText.GetLength() > 10 || nFirst < 0 || nFirst == nLast)
        return FALSE;
    const int nYear = atoi(strText.Left(nFirst));
    const int nMonth = atoi(strText.Mid(nFirst + 1, nLast - nFirst - 1));
    const int nDay = atoi(strText.Mid(nLast + 1));
    bBadValue = FALSE;
    // The month is tested before DaysInMonth is called, because that function indexes its table
    // with the month unchecked.
    if (nYear < 1970 || nYear > 3000 || nMonth < 1 || nMonth > 12 || nDay < 1 || nDay > DaysInMonth(nYear, nMonth)) {
        bBadValue = TRUE;
        return FALSE;
    }
    date = CTime(nYear, nMonth, nDay, 0, 0, 0);
    return TRUE;
}

BOOL ParseDateEdit(CWnd* pPage, UINT nID, CTime* pDate, BOOL* pbBadValue)
{
    CString strText;
    pPage->GetDlgItemText(static_cast<int>(nID), strText);
    CTime date;
    if (!ParseDateText(strText, date, *pbBadValue))
        return FALSE;
    pPage->SetDlgItemText(static_cast<int>(nID), date.Format("%Y/%m/%d"));
    *pDate = date;
    return TRUE;
}

UINT GetDateRangeUnit(int nFreq)
{
    switch (nFreq) {
    case 0:
    case 3:
        return kDays;
    case 1:
    case 4:
        return kWeeks;
    case 2:
    case 5:
        return kMonths;
    default:
        return 0;
    }
}

BOOL IsDateRangeLongEnough(int nFreq, const CTime& tStart, const CTime& tEnd)
{
    return GetDateRangeUnit(nFreq) == 0 || Reduced(nFreq, tStart) < Reduced(nFreq, tEnd);
}

BOOL CheckDateRange(CWnd* pOwner, int nFreq, const CTime& tStart, const CTime& tEnd)
{
    if (IsDateRangeLongEnough(nFreq, tStart, tEnd))
        return TRUE;
    CString strText;
    strText.Format(LoadResString(kTooShort), static_cast<LPCTSTR>(LoadResString(GetDateRangeUnit(nFreq))));
    ShowMessageStr(pOwner, strText, 0);
    return FALSE;
}

int RemoveDuplicates(const CString& strMain, CStringArray& arOthers)
{
    int nCleared = 0;
    for (INT_PTR i = 0; i < arOthers.GetSize(); ++i) {
        // Entries are emptied in place and keep their index. Skipping empty ones keeps them from
        // being counted as repeats of each other.
        if (arOthers[i].IsEmpty())
            continue;
        if (arOthers[i] == strMain) {
            arOthers[i].Empty();
            ++nCleared;
            continue;
        }
        // With main A and others B, A, B, the first pass empties the last B and the second empties
        // A, so 2 is returned.
        for (INT_PTR j = i + 1; j < arOthers.GetSize(); ++j) {
            if (arOthers[j] == arOthers[i]) {
                arOthers[j].Empty();
                ++nCleared;
            }
        }
    }
    return nCleared;
}
