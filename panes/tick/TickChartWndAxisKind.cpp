/*
 * Decides how a price becomes a vertical position and how it is written. The axis kind supplies a
 * reference price or 0, GetPriceScale uses that to keep one area or split it in two, and
 * GetPriceMapping bundles the result so that ToY can place any price later. Free scales are
 * widened to their percent band on the way. All of this builds on m_nMaxPrice and m_nMinPrice,
 * which must be set beforehand.
 */
#include "panes/tick/TickChartWnd.h"

#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>

// The order of the tests matters: percent labels with a valid base give kind 3 even on a limit
// scale, and the limit scale is tested before symbol type 1. Only kind 3 passes on a reference;
// the 0 of the others makes GetPriceScale keep a single linear area.
BOOL CTickChartWnd::GetPriceAxisKind(CStockKey* pKey, int* pKind, int* pRange)
{
    int nType = 0;
    int nParam = 0;
    if (pKey == NULL || !GetPriceScaleType(pKey, &nType, &nParam))
        return FALSE;
    int nPercent = 0;
    // Writes only when the labels are in percent, so nPercent must start at 0.
    IsPercentAxis(&nPercent);
    BOOL bValid = FALSE;
    const int R = GetBasePrice(pKey, &bValid);
    // A band around the reference is labelled from the reference outward.
    const BOOL bAroundRef = bValid && (nPercent == 1 || nType == 4 || (nType == 3 && nParam == 3));
    if (bAroundRef)
        *pKind = 3;
    else if (nType == 2)
        *pKind = 4;
    else if (IsSymbolType1(pKey))
        *pKind = 2;
    else
        *pKind = 1;
    if (pRange != NULL)
        *pRange = *pKind == 3 ? R : 0;
    return TRUE;
}

// FALSE for a limit scale labelled in percent around a valid base, since that counts as kind 3.
BOOL CTickChartWnd::ShowsPriceLimits(CStockKey* pKey)
{
    int nKind = 0;
    return GetPriceAxisKind(pKey, &nKind, NULL) && nKind == 4;
}

// The return value says only that mode data exists. The answer is in *pPercent, which is set to 1
// or left untouched, so the caller must clear it first.
BOOL CTickChartWnd::IsPercentAxis(int* pPercent)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL)
        return FALSE;
    if (pPercent != NULL && pData->GetYLabel() == 2)
        *pPercent = 1;
    return TRUE;
}

BOOL CTickChartWnd::IsVolumeScaleReady(int* pLog)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL)
        return FALSE;
    // Setting 1 is the linear scale, any other the base-10 logarithmic one.
    if (pLog != NULL)
        *pLog = pData->GetVolumeScale() == 1 ? 0 : 1;
    return TRUE;
}

BOOL CTickChartWnd::IsSymbolType1(CStockKey* pKey)
{
    return pKey != NULL && pKey->GetSymbolType() == 1;
}

void CTickChartWnd::FormatType1Price(CStockKey* pKey, long nPrice, CString* pText, BOOL bUnit)
{
    if (pKey == NULL || nPrice == MU_NOVALUE) {
        *pText = "--";
        return;
    }
    // Whole units from 10,000 on, so that large prices keep the column narrow.
    const double dValue = static_cast<double>(nPrice) / pKey->GetScale();
    // With scale 100, a price of 1234567 is 12345.67 and prints as "12346", while 999999 is
    // 9999.99 and still goes through GetPriceString.
    if (bUnit && dValue >= 10000)
        pText->Format("%.0f", dValue);
    else
        pKey->GetPriceString(static_cast<int>(nPrice), *pText, 0);
}

void CTickChartWnd::FormatPrice(CStockKey* pKey, double dPrice, CString* pText)
{
    // Rounds halves away from zero: 2.5 becomes 3 and -2.5 becomes -3. A bare cast would cut
    // towards zero.
    const long nPrice = static_cast<long>(dPrice >= 0 ? dPrice + 0.5 : dPrice - 0.5);
    if (pKey == NULL)
        *pText = "--";
    else if (IsSymbolType1(pKey))
        FormatType1Price(pKey, nPrice, pText, TRUE);
    else
        pKey->GetPriceString(static_cast<int>(nPrice), *pText, 0);
}

// When it returns FALSE the outputs are not written. A reference of 0, or one not strictly inside
// the range, gives one linear area with both rectangles equal to the whole.
BOOL CTickChartWnd::GetPriceScale(CStockKey* pKey, CRect rcArea, int nRange, CRect* pUpper, CRect* pLower,
    int* pMax, int* pMin, BOOL* pLinear)
{
    if (pKey == NULL || rcArea.IsRectEmpty() || m_nMaxPrice == MU_NOVALUE || m_nMaxPrice < m_nMinPrice)
        return FALSE;
    *pMax = m_nMaxPrice;
    *pMin = m_nMinPrice;
    // A free scale reaches out to the exact band.
    if (IsScaleTypeFree(pKey))
        AdjustFreeRange(pKey, pMax, pMin, NULL);
    *pUpper = rcArea;
    *pLower = rcArea;
    *pLinear = TRUE;
    // Widened to 64 bits because the pixel height is multiplied by a price difference below.
    const long long nMax = *pMax;
    const long long nMin = *pMin;
    if (nRange == 0 || nRange >= nMax || nRange <= nMin)
        return TRUE;
    // The split is in proportion to the prices: height 300, high 110, low 80 and reference 100 put
    // it 300 * 10 / 30 = 100 pixels below the top.
    const long long nHeight = rcArea.bottom - 1 - rcArea.top;
    long long y = rcArea.top + nHeight * (nMax - nRange) / (nMax - nMin);
    // Symbol type 9 keeps five sixths of the panel above the reference when
    // the day never fell or rose five times as far as it fell.
    const long long nRise = nMax - nRange;
    const long long nFall = nRange - nMin;
    // Keeps room for the lower part: with height 300, a rise of 100 and a fall of 10, the split
    // moves from 272 up to 250.
    if (pKey->GetSymbolType() == 9 && (nFall == 0 || nRise >= 5 * nFall))
        y = rcArea.top + nHeight * 5 / 6;
    SplitPriceRect(rcArea.left, rcArea.top, rcArea.right, rcArea.bottom, pUpper, pLower, static_cast<int>(y));
    *pLinear = FALSE;
    return TRUE;
}

BOOL CTickChartWnd::IsScaleTypeFree(CStockAttr* pAttr)
{
    int nType = 0;
    int nParam = 0;
    return pAttr != NULL && GetPriceScaleType(pAttr, &nType, &nParam) && nType == 4;
}

// Moves the bounds only outwards, so prices already beyond the band stay in range. With pRect
// given, it is narrowed to where the stored high and low lie on the widened scale.
BOOL CTickChartWnd::AdjustFreeRange(CStockKey* pKey, int* pHigh, int* pLow, CRect* pRect)
{
    BOOL bValid = FALSE;
    const double R = GetBasePrice(pKey, &bValid);
    CTickModeData* pData = GetModeData();
    // A base of 1000 and 10 percent give 1100 and 900. The 0.0001 keeps a product that comes out
    // just under a whole number from being cut to the one below.
    if (bValid && pData != NULL) {
        // The band's own bounds, where the scale snapped them inward to the price grid.
        const double Q = pData->GetPercent();
        *pHigh = std::max(*pHigh, static_cast<int>(R * (100 + Q) / 100 + 0.0001));
        *pLow = std::min(*pLow, static_cast<int>(R * (100 - Q) / 100 + 0.0001));
    }
    // Equal bounds leave no span to map. Both edges are computed from the copy rc, so moving the
    // top does not disturb the bottom, and the + 1 is there because a rectangle's bottom is
    // exclusive.
    if (pRect != NULL && *pHigh != *pLow) {
        const CRect rc = *pRect;
        if (*pHigh != m_nMaxPrice)
            pRect->top = PriceToY(m_nMaxPrice, rc, rc, 0, *pHigh, *pLow, TRUE);
        if (*pLow != m_nMinPrice)
            pRect->bottom = PriceToY(m_nMinPrice, rc, rc, 0, *pHigh, *pLow, TRUE) + 1;
    }
    return TRUE;
}

BOOL CTickChartWnd::GetPriceMapping(CStockKey* pKey, CRect rcArea, TickPriceMapping* pMapping)
{
    int nKind = 1;
    int nRange = 0;
    BOOL bValid = FALSE;
    if (!GetPriceAxisKind(pKey, &nKind, &nRange))
        return FALSE;
    const int nBase = GetBasePrice(pKey, &bValid);
    // A flat scale gives no line to draw.
    if (!bValid || m_nMaxPrice == m_nMinPrice
        || !GetPriceScale(pKey, rcArea, nRange, &pMapping->rcUpper, &pMapping->rcLower, &pMapping->nHigh,
            &pMapping->nLow, &pMapping->bSingle))
        return FALSE;
    // A split scale splits at the base price, so the base is also its reference.
    pMapping->nBase = nBase;
    return TRUE;
}

int TickPriceMapping::ToY(int nPrice) const
{
    return CTickChartWnd::PriceToY(nPrice, rcUpper, rcLower, nBase, nHigh, nLow, bSingle);
}

// With setting 0, price 200, nDiv 400 and nMul 100 give 50. With setting 1 only the price scale
// changes: 5000 at scale 100 becomes 50000 at scale 1000. Other settings, a zero divisor or a
// missing symbol give 0.
double CTickChartWnd::ConvertBenchValue(CStockAttr* pOther, int nPrice, int nDiv, CStockAttr* pThis, int nMul)
{
    const int nSet = GetBenchmarkSel();
    if (nSet == 0)
        return nDiv != 0 ? nPrice * (static_cast<double>(nMul) / nDiv) : 0;
    if (nSet != 1 || pOther == NULL || pThis == NULL)
        return 0;
    return static_cast<double>(nPrice) * pThis->GetScale() / pOther->GetScale();
}
