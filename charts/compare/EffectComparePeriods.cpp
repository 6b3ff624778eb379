// The compared range's period keys and the calendar they lean on.
#include "charts/compare/EffectCompareWnd.h"

#include "charts/compare/EffectModeData.h"
#include "outside/muStock/StockKey.h"

namespace {

// February holds its common-year length; GetDaysInMonth handles that month before it reads the
// table.
const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

} // namespace

int CEffectCompareWnd::GetDaysInMonth(int nYear, int nMonth)
{
    // The range check also guards the table index, since month 1 maps to entry 0. Callers test for
    // the negative result.
    if (nMonth < 1 || nMonth > 12)
        return -1;
    if (nMonth == 2)
        return IsCalendarLeapYear(nYear) ? 29 : 28;
    return kMonthDays[nMonth - 1];
}

BOOL CEffectCompareWnd::IsCalendarLeapYear(int nYear)
{
    // Beyond the Gregorian rule, multiples of 3200 are common years: 2000 is a leap year, while
    // 1900 and 3200 are not.
    return (nYear % 4 == 0 && nYear % 100 != 0) || (nYear % 400 == 0 && nYear % 3200 != 0);
}

BOOL CEffectCompareWnd::ComputePeriodKeys(CTime tFrom, CTime tTo, int* pnFromKey, int* pnToKey) const
{
    CEffectModeData* pData = GetSettings();
    return pData != NULL && ComputePeriodKeysOf(pData->GetFreqType(), tFrom, tTo, pnFromKey, pnToKey);
}

BOOL CEffectCompareWnd::ComputePeriodKeysOf(
    int nFreqType, const CTime& tFrom, const CTime& tTo, int* pnFromKey, int* pnToKey)
{
    if (pnFromKey == NULL || pnToKey == NULL)
        return FALSE;
    // Types 1 and 4 are weekly and may need a date outside the given month; the other listed types
    // start from the dates as they are.
    switch (nFreqType) {
    case 0:
    case 2:
    case 3:
    case 5:
        *pnFromKey = YMD(tFrom);
        *pnToKey = YMD(tTo);
        break;
    case 1:
    case 4: {
        // The Sunday that opens the first day's week, maybe in the month before.
        const int s = tFrom.GetDay() - (tFrom.GetDayOfWeek() - 1);
        // With s above 0 the week opens in the same month and the date itself is used. Otherwise s
        // counts back from the end of the month before: Wednesday 1 January 2025 gives 1 - 3 = -2,
        // so 20241231 - 2 = 20241229.
        if (s > 0) {
            *pnFromKey = YMD(tFrom);
        } else if (tFrom.GetMonth() == 1) {
            *pnFromKey = (tFrom.GetYear() - 1) * 10000 + 1231 + s;
        } else {
            const int nDays = GetDaysInMonth(tFrom.GetYear(), tFrom.GetMonth() - 1);
            if (nDays < 0)
                return FALSE;
            *pnFromKey = tFrom.GetYear() * 10000 + (tFrom.GetMonth() - 1) * 100 + nDays + s;
        }
        // The Saturday that closes the last day's week, maybe in the month after.
        const int nToDays = GetDaysInMonth(tTo.GetYear(), tTo.GetMonth());
        if (nToDays < 0)
            return FALSE;
        // A negative e is the number of days the week runs into the next month. Tuesday 30 April
        // 2024 gives 0 - 4 = -4, so the key starts from 20240504.
        const int e = nToDays - tTo.GetDay() - (7 - tTo.GetDayOfWeek());
        if (e >= 0)
            *pnToKey = YMD(tTo);
        else if (tTo.GetMonth() == 12)
            *pnToKey = (tTo.GetYear() + 1) * 10000 + 100 - e;
        else
            *pnToKey = tTo.GetYear() * 10000 + (tTo.GetMonth() + 1) * 100 - e;
        break;
    }
    default:
        break;
    }
    *pnFromKey = PeriodKey(*pnFromKey, nFreqType);
    *pnToKey = PeriodKey(*pnToKey, nFreqType);
    return TRUE;
}

// A symbol counts only if it is listed in the settings, held by a slot and has at least one bar;
// the first such symbol ends the search.
BOOL CEffectCompareWnd::HasOthersData(CEffectModeData* pMode) const
{
    if (pMode == NULL)
        return FALSE;
    CStringArray others;
    pMode->GetOthersID(others);
    for (INT_PTR i = others.GetSize() - 1; i >= 0; --i) {
        for (int nSlot = 0; nSlot < OTHER_COUNT; ++nSlot) {
            CStockKey* pKey = GetOtherKey(nSlot);
            CString strID;
            if (pKey == NULL)
                continue;
            pKey->GetID(strID, 0);
            if (strID != others[i])
                continue;
            const CSeries* pSeries = FindSeries(strID);
            if (pSeries != NULL && !pSeries->bars.empty())
                return TRUE;
        }
    }
    return FALSE;
}
