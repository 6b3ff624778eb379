/*
 * Supplies the inputs for option pricing: days to expiry, volatility, the riskless rate, and the
 * ids under which products and symbols are looked up. The rate and the product volatilities come
 * from one universe that is loaded on first use and then shared; the rest is read from the key or
 * the tables. Missing data shows in two ways: StkFieldDouble gives kNoValue, while RemainDay and
 * Str2Dbl give 0.
 */
#include "outside/muTrade/StockMgr2.h"

#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimUniverse.h"

#include <algorithm>
#include <cstdlib>

namespace {

const int kFieldMoveVolatility = 219;
const int kFieldOptionVolatility = 185;
const double kNoValue = -2147483648.0;

// The market's rate and its products, read once.
const CSimUniverse& Universe()
{
    static const CSimUniverse s_universe = [] {
        CSimUniverse universe;
        universe.LoadDefault();
        return universe;
    }();
    return s_universe;
}

} // namespace

double CStockMgr2::Str2Dbl(LPCTSTR lpszText)
{
    if (lpszText == NULL)
        return 0.0;
    char* pEnd = NULL;
    const double d = strtod(lpszText, &pEnd);
    // strtod leaves pEnd at the start when it read no number, so "12abc" gives 12 and "abc" gives
    // 0.
    return pEnd != lpszText ? d : 0.0;
}

CString CStockMgr2::ProductIndexID(LPCTSTR lpszProductID)
{
    // Options are tried first, so an id found in both tables takes its index from the option
    // product.
    CStrikeMonth* pProduct = arrOption.LookupFromTargetID(lpszProductID);
    if (pProduct == NULL)
        pProduct = arrFutures.LookupFromTargetID(lpszProductID);
    return pProduct != NULL ? pProduct->GetIndexID() : CString();
}

CString CStockMgr2::PooledCode(LPCTSTR lpszSymbol) const
{
    const auto product = m_productKeys.find(lpszSymbol);
    return product != m_productKeys.end() ? product->second : CString(lpszSymbol);
}

int CStockMgr2::RemainDay(CStockKey* pKey)
{
    if (pKey == NULL || pKey->GetExpiry() <= 0)
        return 0;
    const int nToday = pKey->GetTradingDate();
    if (nToday == MU_NOVALUE || nToday <= 0)
        return 0;
    // Date difference in milliseconds over the milliseconds of a day: 259200000 gives 3. A past
    // expiry comes out negative and is raised to 0, the same answer as for a key without dates.
    const LONGLONG nDays = (SimUtcMillis(pKey->GetExpiry(), 0) - SimUtcMillis(nToday, 0)) / 86400000LL;
    return static_cast<int>(std::max<LONGLONG>(0, nDays));
}

double CStockMgr2::GetOptionDPS(LPCTSTR, int, int)
{
    return 0.0;
}

double CStockMgr2::StkFieldDouble(CStockKey* pKey, int nField)
{
    if (pKey == NULL || !pKey->HasAttr())
        return kNoValue;
    const BOOL bOption = pKey->GetCallPut() == 1 || pKey->GetCallPut() == 2;
    // The two volatility fields differ in scale: a stored 2500 gives 0.25 here, but 25 for an
    // option under kFieldOptionVolatility.
    if (nField == kFieldMoveVolatility)
        return pKey->GetVolatility() / 10000.0;
    if (nField == kFieldOptionVolatility) {
        if (bOption)
            return pKey->GetVolatility() / 100.0;
        CString strID;
        pKey->GetID(strID, 0);
        // A key that is not an option borrows the volatility of the first option product written
        // on it, times 100 to match the option scale: 0.25 becomes 25.
        for (const CSimProduct& product : Universe().m_products) {
            if (product.m_bOption && product.m_strUnderlying == strID)
                return product.m_dVolatility * 100.0;
        }
        return kNoValue;
    }
    const int nValue = pKey->GetField(nField);
    return nValue != MU_NOVALUE ? static_cast<double>(nValue) : kNoValue;
}

double CStockMgr2::GetRisklessRData()
{
    return Universe().m_dRate;
}
