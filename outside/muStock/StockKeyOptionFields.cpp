// The computed fields of an option or a warrant: Black's model of the
// market's one option formula on the underlying price given, its volatility
// the one the series' last trade implies.
#include "outside/muStock/StockKey.h"

#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimOption.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>

namespace {

const int kNoValueInt = MU_NOVALUE;
const double kNoValueDouble = MU_NOVALUE_DOUBLE;
const int kCall = 1;
const int kPut = 2;

BOOL InRange(int n, int nFirst, int nLast)
{
    return n >= nFirst && n <= nLast;
}

BOOL IsOptFormulaField(int nField)
{
    return nField == OPTFIELD_INTRINSIC || nField == OPTFIELD_TIME_VALUE || InRange(nField, 137, 140)
        || InRange(nField, 142, 144) || InRange(nField, 265, 267) || nField == OPTFIELD_DAYS_LEFT;
}

// Sets the text and returns the marker together, so that a caller can leave with a single return
// and the two always agree.
double NoValue(CString& strText)
{
    strText = "--";
    return kNoValueDouble;
}

// The text "%.*f" gives, and the suffix: a reload forms a row's formula
// fields for every series shown.
void SetFixedText(CString& strText, double d, int nDecimals, const char* pszSuffix = "")
{
    char szText[64];
    const std::to_chars_result result =
        std::to_chars(szText, szText + sizeof(szText), d, std::chars_format::fixed, nDecimals);
    // A number too long for the 64 characters makes to_chars fail; Format has no such limit and
    // takes over.
    if (result.ec != std::errc()) {
        strText.Format("%.*f%s", nDecimals, d, pszSuffix);
        return;
    }
    strText = CString(szText, static_cast<int>(result.ptr - szText)) + pszSuffix;
}

// Percent texts with two decimals; the number in hundredths.
double Percent(double d, CString& strText)
{
    SetFixedText(strText, d, 2);
    return d;
}

// The solve is pure in its inputs, so its last answers are kept: a row's
// fields and a reload over unchanged prices share one solve.
BOOL SolveImpliedVolatility(const CSimOptionInput& input, double dPrice, double* pVolatility)
{
    struct CSolve {
        double inputs[7] = {};
        BOOL bOk = FALSE;
        double dVolatility = 0;
        bool bHeld = false;
    };
    // Each thread has its own 256 slots, so no lock is needed. The hash picks one slot, and a new
    // set of inputs simply overwrites what was there.
    thread_local std::array<CSolve, 256> solves;
    // These seven numbers identify a solve, so whatever else comes to influence it must be added
    // here, or a stale answer would be returned. The input's volatility is left out because it is
    // what is being solved for.
    const double inputs[7] = {input.m_dUnderlying, input.m_dStrike, input.m_dYears, input.m_dRate, input.m_dCarry,
        input.m_bCall ? 1.0 : 0.0, dPrice};
    size_t nHash = 0;
    for (double d : inputs)
        nHash = nHash * 1000003u ^ std::hash<double>()(d);
    CSolve& solve = solves[nHash % solves.size()];
    // Different inputs can fall into the same slot, so the full set is compared, not just the
    // hash. A failed solve is kept as well, through bOk, and is not repeated.
    if (!solve.bHeld || !std::equal(std::begin(inputs), std::end(inputs), std::begin(solve.inputs))) {
        std::copy(std::begin(inputs), std::end(inputs), std::begin(solve.inputs));
        solve.bOk = SimImpliedVolatility(input, dPrice, &solve.dVolatility);
        solve.bHeld = true;
    }
    *pVolatility = solve.dVolatility;
    return solve.bOk;
}

} // namespace

// Gives the last price in points or, unless bLastOnly is set, the reference price when there is no
// last one. A raw 12350 at scale 100 becomes 123.5. The target is written only when TRUE is
// returned.
BOOL CStockKey::GetPricePoints(BOOL bLastOnly, double* pd) const
{
    int n = GetField(MU_FIELD_LAST);
    if (!bLastOnly && (n == kNoValueInt || n <= 0))
        n = GetField(MU_FIELD_REF);
    if (n == kNoValueInt || n <= 0 || GetScale() <= 0)
        return FALSE;
    *pd = static_cast<double>(n) / GetScale();
    return TRUE;
}

BOOL CStockKey::IsOptFieldID(int nField)
{
    return IsOptFormulaField(nField);
}

// The fields are answered in order of what they need: intrinsic value first, then those needing
// dates, then those needing a last price, and finally those needing the implied volatility. An
// early field therefore still has a value when later inputs are missing, and moving a check upward
// would take that away.
double CStockKey::GetOptFieldString(int nField, const CStockKey* pRelated, double dUnderlying, CString& strText) const
{
    // An underlying price given by the caller wins; pRelated is asked only when there is none.
    if (dUnderlying == MU_NOVALUE_DOUBLE && pRelated != NULL && !pRelated->GetPricePoints(FALSE, &dUnderlying))
        dUnderlying = MU_NOVALUE_DOUBLE;
    const CStockKey* pSeries = this;
    // Written as a negated comparison so that NaN is refused along with zero and negative prices.
    if ((pSeries->GetCallPut() != kCall && pSeries->GetCallPut() != kPut)
        || !(dUnderlying > 0) || !IsOptFormulaField(nField))
        return NoValue(strText);
    const BOOL bCall = pSeries->GetCallPut() == kCall;
    const double dStrike = pSeries->GetStrike();
    const double dIntrinsic = SimIntrinsicValue(dUnderlying, dStrike, bCall);
    const int nScale = std::max(pSeries->GetScale(), 1);
    if (nField == OPTFIELD_INTRINSIC) {
        // FormatPrice takes raw prices while the return value is in points: 3.5 at scale 100 is
        // formatted from 350 and returned as 3.5.
        strText = pSeries->FormatPrice(static_cast<int>(std::lround(dIntrinsic * nScale)));
        return dIntrinsic;
    }
    const int nToday = pSeries->GetTradingDate();
    if (pSeries->GetExpiry() <= 0 || nToday == kNoValueInt || nToday <= 0)
        return NoValue(strText);
    const int nDays = SimDayNumber(pSeries->GetExpiry()) - SimDayNumber(nToday);
    if (nField == OPTFIELD_DAYS_LEFT) {
        strText.Format("%d", nDays);
        return nDays;
    }
    // 73 days become 0.2 years.
    const double dYears = nDays / 365.0;
    const CSimOptionInput input = SimBlackInput(dUnderlying, dStrike, dYears, 0, bCall);
    // This price does not use dUnderlying beyond the check above: GetTheoryPriceString takes the
    // spot from the key's own related key.
    if (nField == OPTFIELD_THEORY_PRICE) {
        // The key's own price at the market's volatility.
        const int nTheory = pSeries->GetTheoryPriceString(strText);
        return nTheory == kNoValueInt ? NoValue(strText) : static_cast<double>(nTheory) / nScale;
    }
    // From here on the series must have traded; the reference price is not accepted in place of a
    // last price.
    double dLast = 0;
    if (!pSeries->GetPricePoints(TRUE, &dLast))
        return NoValue(strText);
    if (nField == OPTFIELD_TIME_VALUE) {
        const double dTime = dLast - dIntrinsic;
        strText = pSeries->FormatPrice(static_cast<int>(std::lround(dTime * nScale)));
        return dTime;
    }
    if (nField == OPTFIELD_PREMIUM)
        return Percent(dLast * 100 / dUnderlying, strText);
    // For a call with strike 100, last price 5 and underlying 102, break-even is 105 and the
    // result (105 - 102) * 100 / 102, about 2.94 percent. A put mirrors this, so a positive result
    // is the move still needed in the option's favour.
    if (nField == OPTFIELD_BREAK_EVEN) {
        const double dBreakEven = bCall ? dStrike + dLast : dStrike - dLast;
        return Percent((bCall ? dBreakEven - dUnderlying : dUnderlying - dBreakEven) * 100 / dUnderlying, strText);
    }
    double dVolatility = 0;
    // The remaining fields all rest on this volatility, so when the solve fails none of them has a
    // value.
    if (!SolveImpliedVolatility(input, dLast, &dVolatility))
        return NoValue(strText);
    if (nField == OPTFIELD_IMPLIED_VOL) {
        SetFixedText(strText, dVolatility * 100, 2, "%");
        return dVolatility * 100;
    }
    CSimOptionInput priced = input;
    priced.m_dVolatility = dVolatility;
    const CSimOptionValues values = SimOptionValues(priced);
    // Delta is the answer for whatever the chain below does not name, so a field newly added to
    // IsOptFormulaField needs its own branch or it will show delta.
    double d = values.m_dDelta;
    if (nField == OPTFIELD_GAMMA)
        d = values.m_dGamma;
    else if (nField == OPTFIELD_THETA)
        d = values.m_dThetaPerDay;
    else if (nField == OPTFIELD_VEGA)
        d = values.m_dVega / 100;
    else if (nField == OPTFIELD_RHO)
        d = values.m_dRho / 100;
    else if (nField == OPTFIELD_LEVERAGE)
        return Percent(values.m_dDelta * dUnderlying / dLast, strText);
    // Gamma gets five decimals and the others three. Leverage has already returned with its own
    // two.
    SetFixedText(strText, d, nField == OPTFIELD_GAMMA ? 5 : 3);
    return d;
}

// Turns the points of GetOptFieldString back into a raw price, and the double marker into the
// integer one, which must not be scaled.
int CStockKey::GetOptInnerValueFieldString(const CStockKey* pRelated, double dUnderlying, CString& strText) const
{
    const double dInner = GetOptFieldString(OPTFIELD_INTRINSIC, pRelated, dUnderlying, strText);
    return dInner == kNoValueDouble ? kNoValueInt : static_cast<int>(std::lround(dInner * std::max(GetScale(), 1)));
}

// nInner is a raw price as GetOptInnerValueFieldString returns it, so the last price is brought to
// the same scale first. A last price of 5.2 at scale 100 is 520, and an inner value of 350 leaves
// 170.
int CStockKey::GetOptTimeValueFieldString(int nInner, CString& strText) const
{
    double dLast = 0;
    if (nInner == kNoValueInt || !GetPricePoints(TRUE, &dLast)) {
        strText = "--";
        return kNoValueInt;
    }
    const int nTime = static_cast<int>(std::lround(dLast * std::max(GetScale(), 1))) - nInner;
    strText = FormatPrice(nTime);
    return nTime;
}

double CStockKey::GetWarrantFieldString(int nField, const CStockKey* pRelated, double dUnderlying, CString& strText) const
{
    // A warrant is priced as the option it is, on its spot.
    return GetOptFieldString(nField, pRelated, dUnderlying, strText);
}
