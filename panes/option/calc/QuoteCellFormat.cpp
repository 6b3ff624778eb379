#include "panes/option/calc/QuoteCellFormat.h"

#include "outside/muStock/StockKey.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimOption.h"

#include <algorithm>
#include <cmath>

namespace {

const double kNoValue = -2147483648.0;
const int kNoValueInt = static_cast<int>(0x80000000);
const int kCall = 1;
const int kPut = 2;
const int kLast = 48;
const int kReference = 6;

// A key's price in points: its last, else its reference.
BOOL PricePoints(const CStockKey* pKey, BOOL bLastOnly, double* pd)
{
    if (pKey == NULL)
        return FALSE;
    int n = pKey->GetField(kLast);
    if (!bLastOnly && (n == kNoValueInt || n <= 0))
        n = pKey->GetField(kReference);
    if (n == kNoValueInt || n <= 0 || pKey->GetScale() <= 0)
        return FALSE;
    *pd = static_cast<double>(n) / pKey->GetScale();
    return TRUE;
}

double NoValue(CString& strText)
{
    strText = "--";
    return kNoValue;
}

} // namespace

BOOL IsOptionFormulaField(int nField)
{
    return nField == OPTFIELD_INTRINSIC || nField == OPTFIELD_TIME_VALUE || nField == OPTFIELD_IMPLIED_VOL
        || nField == OPTFIELD_DELTA;
}

double FormatOptionField(const CStockKey* pSeries, const CStockKey* pUnderlying, int nField, CString& strText)
{
    double dUnderlying = 0;
    if (pSeries == NULL || (pSeries->GetCallPut() != kCall && pSeries->GetCallPut() != kPut)
        || !PricePoints(pUnderlying, FALSE, &dUnderlying))
        return NoValue(strText);
    const BOOL bCall = pSeries->GetCallPut() == kCall;
    const double dStrike = pSeries->GetStrike();
    const double dIntrinsic = SimIntrinsicValue(dUnderlying, dStrike, bCall);
    const int nScale = std::max(pSeries->GetScale(), 1);
    if (nField == OPTFIELD_INTRINSIC) {
        strText = pSeries->FormatPrice(static_cast<int>(std::lround(dIntrinsic * nScale)));
        return dIntrinsic;
    }
    double dLast = 0;
    if (!PricePoints(pSeries, TRUE, &dLast))
        return NoValue(strText);
    if (nField == OPTFIELD_TIME_VALUE) {
        const double dTime = dLast - dIntrinsic;
        strText = pSeries->FormatPrice(static_cast<int>(std::lround(dTime * nScale)));
        return dTime;
    }
    const int nToday = pSeries->GetTradingDate();
    if (pSeries->GetExpiry() <= 0 || nToday == kNoValueInt || nToday <= 0)
        return NoValue(strText);
    const double dYears = (SimDayNumber(pSeries->GetExpiry()) - SimDayNumber(nToday)) / 365.0;
    double dVolatility = 0;
    const CSimOptionInput input = SimBlackInput(dUnderlying, dStrike, dYears, 0, bCall);
    if (!SimImpliedVolatility(input, dLast, &dVolatility))
        return NoValue(strText);
    if (nField == OPTFIELD_IMPLIED_VOL) {
        strText.Format("%.2f%%", dVolatility * 100);
        return dVolatility * 100;
    }
    CSimOptionInput priced = input;
    priced.m_dVolatility = dVolatility;
    const double dDelta = SimOptionValues(priced).m_dDelta;
    strText.Format("%.3f", dDelta);
    return dDelta;
}
