/*
 * Creates stock keys and reads prices, price steps, lot sizes and daily limits from them. Prices
 * in a key are integers scaled by its decimal base; GetPriceNow divides by that base, while
 * FindNearestPrice and GetProdUpDowmLimit take and return the scaled integers. A price counts as
 * present only when it is above zero and not MU_NOVALUE.
 */
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muTrade/StockMgr2.h"

#include <memory>

namespace {

BOOL HasValue(int nValue)
{
    return nValue != MU_NOVALUE && nValue > 0;
}

}

BOOL CStockMgr2::GetNewStockKey(LPCTSTR lpszSymbol, CStockKey** ppKey, BOOL bWithData, BOOL bWait) const
{
    if (ppKey == NULL)
        return FALSE;
    *ppKey = NULL;
    if (lpszSymbol == NULL || *lpszSymbol == '\0')
        return FALSE;
    // The smart pointer frees the key on the failing return below. On success release() passes it
    // to the caller, who must delete it, as GetProdLotSize does by wrapping it again.
    auto pKey = std::make_unique<CStockKey>();
    CString appID = m_strAppID.IsEmpty() ? CString("ZUL") : m_strAppID;
    if (!pKey->Setup(lpszSymbol, 0, NULL, appID, 1, bWait) || !pKey->HasAttr())
        return FALSE;
    if (bWithData)
        pKey->LoadSnapshot();
    *ppKey = pKey.release();
    return TRUE;
}

double CStockMgr2::GetPriceNow(CStockKey* pKey, CString* pText, LPCTSTR lpszDefault)
{
    int nPrice = pKey != NULL ? pKey->GetField(MU_FIELD_LAST) : MU_NOVALUE;
    // The reference price stands in when there is no usable last price; the default text and 0
    // come only when both are missing.
    if (!HasValue(nPrice) && pKey != NULL)
        nPrice = pKey->GetField(MU_FIELD_REF);
    if (!HasValue(nPrice)) {
        if (pText != NULL)
            *pText = lpszDefault != NULL ? lpszDefault : "";
        return 0;
    }
    if (pText != NULL)
        pKey->GetPriceString(nPrice, *pText, 1);
    // pKey cannot be null here, since a null key leaves nPrice at MU_NOVALUE and returns above.
    // With a base of 100, 12345 gives 123.45.
    return static_cast<double>(nPrice) / GetDecimalBase(pKey, 0);
}

double CStockMgr2::GetPriceNow(LPCTSTR lpszSymbol, CString* pText) const
{
    return GetPriceNow(GetPoolStockKey(lpszSymbol), pText, "");
}

int CStockMgr2::GetDecimalBase(CStockKey* pKey, int)
{
    // The result is at least 1, so callers can divide by it without a check.
    return pKey != NULL && pKey->GetScale() > 0 ? pKey->GetScale() : 1;
}

BOOL CStockMgr2::GetProdLotSize(LPCTSTR lpszSymbol, int* pnLotSize, int* pnUnitFlag) const
{
    CStockKey* pRaw = NULL;
    if (!GetNewStockKey(lpszSymbol, &pRaw, FALSE, FALSE))
        return FALSE;
    std::unique_ptr<CStockKey> pKey(pRaw);
    // Taiwan board lots are counted in lots, one unit a step.
    BOOL bLots = pKey->HasOddLots();
    if (pnLotSize != NULL)
        *pnLotSize = bLots ? 1 : pKey->GetLotSize();
    if (pnUnitFlag != NULL)
        *pnUnitFlag = bLots ? 1 : 0;
    return TRUE;
}

int CStockMgr2::FindNearestPrice(int nPrice, CStockKey* pKey)
{
    if (pKey == NULL)
        return nPrice;
    int nUp = pKey->FindUpperPrice1(nPrice);
    int nDown = pKey->FindLowerPrice1(nPrice);
    // A tie goes up: between steps 100 and 110, 104 gives 100 and 105 gives 110.
    return nUp - nPrice <= nPrice - nDown ? nUp : nDown;
}

BOOL CStockMgr2::GetProdUpDowmLimit(CStockKey* pKey, int* pnUp, int* pnDown)
{
    if (pKey == NULL)
        return FALSE;
    int nUp = pKey->GetField(MU_FIELD_LIMITUP);
    int nDown = pKey->GetField(MU_FIELD_LIMITDOWN);
    // Both limits or neither: if one is missing, the caller's variables are left untouched.
    if (!HasValue(nUp) || !HasValue(nDown))
        return FALSE;
    if (pnUp != NULL)
        *pnUp = nUp;
    if (pnDown != NULL)
        *pnDown = nDown;
    return TRUE;
}
