/*
 * Works out an option's inner value, theoretical price and implied volatility, and the distance of
 * an option or a future from its spot. The methods share one path: SpotPoints reads the related
 * key, the calculation runs in points, and a price result is multiplied by the scale and rounded
 * for FormatPrice. When an input is missing, NoValue sets the text to "--" and returns MU_NOVALUE.
 */
#include "outside/muStock/StockKey.h"

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/simmarket/SimOption.h"

#include <algorithm>
#include <cmath>
#include <ctime>

// An option's or a future's figures against its spot, the key of its
// underlying kept inside this one. Prices are in points here: a raw price
// divided by its symbol's scale; a strike is kept in points.

namespace {

const int kCall = 1;
const int kPut = 2;

// Splits a yyyymmdd number into its parts, with struct tm counting years from 1900 and months from
// 0. timegm works in UTC, so two days differ by whole multiples of 86400 seconds, whatever the
// local clock changes.
time_t DayOf(int nDate)
{
    struct tm day = {};
    day.tm_year = nDate / 10000 - 1900;
    day.tm_mon = nDate / 100 % 100 - 1;
    day.tm_mday = nDate % 100;
    day.tm_hour = 12;
    return timegm(&day);
}

int NoValue(CString& strText)
{
    strText = "--";
    return MU_NOVALUE;
}

// The spot in points, FALSE without one.
BOOL SpotPoints(const CStockKey* pSpot, double* pdSpot)
{
    if (pSpot == nullptr || !pSpot->HasAttr())
        return FALSE;
    // The reference price stands in when there is no last price above zero.
    int nSpot = pSpot->GetField(MU_FIELD_LAST);
    if (nSpot == MU_NOVALUE || nSpot <= 0)
        nSpot = pSpot->GetField(MU_FIELD_REF);
    if (nSpot == MU_NOVALUE || nSpot <= 0)
        return FALSE;
    *pdSpot = static_cast<double>(nSpot) / pSpot->GetScale();
    return TRUE;
}

} // namespace

int CStockKey::GetInnerValueString(CString& strText) const
{
    double dSpot = 0;
    if ((GetCallPut() != kCall && GetCallPut() != kPut) || !SpotPoints(GetRelatedStockKey(), &dSpot))
        return NoValue(strText);
    // Out of the money the difference is negative and is cut to 0 below. A call with spot 105 and
    // strike 100 at scale 100 gives 500 before FindInnerValueSpread.
    const double dValue = GetCallPut() == kCall ? dSpot - GetStrike() : GetStrike() - dSpot;
    const int nValue = FindInnerValueSpread(static_cast<int>(std::lround(std::max(0.0, dValue) * GetScale())));
    strText = FormatPrice(nValue);
    return nValue;
}

int CStockKey::GetBaseDifString(CString& strText) const
{
    double dSpot = 0;
    if (!SpotPoints(GetRelatedStockKey(), &dSpot))
        return NoValue(strText);
    double dDif = 0;
    if (GetCallPut() == kCall || GetCallPut() == kPut) {
        // Spot minus strike serves calls and puts alike, so the result keeps its sign and may be
        // negative, unlike the inner value.
        dDif = dSpot - GetStrike();
    } else if (GetSymbolType() == ZN_SYMTYPE_FUTURE) {
        const int nLast = GetField(MU_FIELD_LAST);
        if (nLast == MU_NOVALUE || nLast <= 0)
            return NoValue(strText);
        dDif = static_cast<double>(nLast) / GetScale() - dSpot;
    } else {
        return NoValue(strText);
    }
    const int nDif = static_cast<int>(std::lround(dDif * GetScale()));
    strText = FormatPrice(nDif);
    return nDif;
}

int CStockKey::GetTheoryPriceString(CString& strText) const
{
    double dSpot = 0;
    const int nToday = GetTradingDate();
    if ((GetCallPut() != kCall && GetCallPut() != kPut) || GetStrike() <= 0 || GetExpiry() <= 0 ||
        nToday == MU_NOVALUE || !SpotPoints(GetRelatedStockKey(), &dSpot))
        return NoValue(strText);
    // Past expiry the time is held at 0 instead of going negative.
    const double dYears = std::max(0.0, std::difftime(DayOf(GetExpiry()), DayOf(nToday)) / 86400.0) / 365.0;
    // GetVolatility is in ten-thousandths, so 2500 enters the formula as 0.25.
    const double dPrice =
        SimOptionPrice(SimBlackInput(dSpot, GetStrike(), dYears, GetVolatility() / 10000.0, GetCallPut() == kCall));
    const int nPrice = CheckLowerPrice(static_cast<int>(std::lround(dPrice * GetScale())));
    strText = FormatPrice(nPrice);
    return nPrice;
}

int CStockKey::GetOPTVolatilityString(CString& strText) const
{
    double dSpot = 0;
    const int nToday = GetTradingDate();
    const int nLast = GetField(MU_FIELD_LAST);
    if ((GetCallPut() != kCall && GetCallPut() != kPut) || GetStrike() <= 0 || GetExpiry() <= 0 ||
        nToday == MU_NOVALUE || nLast == MU_NOVALUE || nLast <= 0 || !SpotPoints(GetRelatedStockKey(), &dSpot))
        return NoValue(strText);
    const double dYears = std::difftime(DayOf(GetExpiry()), DayOf(nToday)) / 86400.0 / 365.0;
    const double dTarget = static_cast<double>(nLast) / GetScale();
    // A price at or outside what any volatility gives implies none.
    double dVolatility = 0;
    const CSimOptionInput input = SimBlackInput(dSpot, GetStrike(), dYears, 0, GetCallPut() == kCall);
    if (!SimImpliedVolatility(input, dTarget, &dVolatility))
        return NoValue(strText);
    // A volatility of 0.2505 becomes 2505 and the text "25.05%"; the two-digit padding keeps it
    // from reading 25.5.
    const int nVolatility = static_cast<int>(std::lround(dVolatility * 10000));
    strText.Format("%d.%02d%%", nVolatility / 100, nVolatility % 100);
    return nVolatility;
}

// Zero and below give 0 directly, without going through CheckLowerPrice.
int CStockKey::FindInnerValueSpread(int nValue) const
{
    return nValue > 0 ? CheckLowerPrice(nValue) : 0;
}
