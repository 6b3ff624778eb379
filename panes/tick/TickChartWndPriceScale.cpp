/*
 * Works out m_nMaxPrice and m_nMinPrice, the price range of the tick chart's scale. CalcPriceRange
 * is the entry: it resets the pair, then takes the range from the limit prices, from the data or
 * from a fixed percentage around the base price, depending on the scale type. The data path
 * gathers highs and lows, benchmarks included, widens them to a band and then caps, pads and
 * rounds. Prices are integers, and FindSpread gives the tick at a price level.
 */
#include "panes/tick/TickChartWnd.h"

#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Tried from the smallest up until one leaves room around the data, so this table and the next
// must stay ascending.
const int kPercentSteps[] = {2, 5, 7, 10, 15, 25, 50, 100, 200, 300, 500};
const double kBandSteps[] = {0.5, 2, 3, 4, 5, 7, 10, 15, 25, 50, 100, 200, 300, 500, 1000, 1150, 1300, 1500, 1650,
    1800, 2000, 2300, 2500, 3000};

BOOL IsSpread(const CStockAttr* pKey)
{
    return pKey->GetSymbolType() == 6 && pKey->GetSubType() == 1;
}

} // namespace

void CTickChartWnd::ResetPriceRange()
{
    // CalcPriceRange takes exactly these two values to mean that there is no range yet.
    m_nMaxPrice = MU_NOVALUE;
    m_nMinPrice = 2147483647;
}

BOOL CTickChartWnd::GetLimitPrices(CStockAttr* pKey, int* pUp, int* pDown)
{
    auto* pStock = dynamic_cast<CStockKey*>(pKey);
    *pUp = GetQuoteField(pStock, MU_FIELD_LIMITUP);
    *pDown = GetQuoteField(pStock, MU_FIELD_LIMITDOWN);
    // Both limits must be present and non-zero. The outputs are written even when this is FALSE,
    // so test the result first.
    return *pUp != MU_NOVALUE && *pDown != MU_NOVALUE && *pUp != 0 && *pDown != 0;
}

void CTickChartWnd::CapByLimits(CStockAttr* pKey, int* pMax, int* pMin)
{
    int nUp = 0;
    int nDown = 0;
    if (!GetLimitPrices(pKey, &nUp, &nDown))
        return;
    *pMax = std::min(*pMax, nUp);
    *pMin = std::max(*pMin, nDown);
}

BOOL CTickChartWnd::CalcPriceRange(int* pChanged)
{
    CStockKey* pKey = GetStockKey();
    if (pChanged != NULL)
        *pChanged = FALSE;
    const int nOldMax = m_nMaxPrice;
    const int nOldMin = m_nMinPrice;
    // The old pair is saved above because the reset wipes it; without a key or scale type it stays
    // wiped and the next call starts afresh.
    ResetPriceRange();
    int nType = 0;
    int nParam = 0;
    if (pKey == NULL || !GetPriceScaleType(pKey, &nType, &nParam))
        return FALSE;
    BOOL bDone = FALSE;
    if (nType == 2) {
        int nUp = 0;
        int nDown = 0;
        const BOOL bLimits = GetLimitPrices(pKey, &nUp, &nDown);
        if (bLimits) {
            m_nMaxPrice = nUp;
            m_nMinPrice = nDown;
            bDone = TRUE;
        } else {
            // Mode 4 is neither 2 nor 3, so the data's own high and low are used without a
            // symmetric band.
            nType = 3;
            nParam = 4;
        }
    }
    if (nType == 3 || nType == 5)
        bDone = CalcPriceRangeByData(pKey, nParam);
    else if (nType == 4)
        bDone = CalcFixedBand(pKey, &m_nMaxPrice, &m_nMinPrice);
    const BOOL bOldValid = nOldMax != MU_NOVALUE && nOldMin != 2147483647;
    if (m_bTickStep || !bOldValid) {
        if (pChanged != NULL)
            *pChanged = m_nMaxPrice != nOldMax || m_nMinPrice != nOldMin;
        return bDone;
    }
    // The time-based scale only widens between resets.
    const BOOL bWider = m_nMaxPrice > nOldMax || m_nMinPrice < nOldMin;
    // An old 9800 to 10200 and a new 9900 to 10300 give 9800 to 10300, and pChanged reports TRUE
    // because the top grew.
    m_nMaxPrice = std::max(m_nMaxPrice, nOldMax);
    m_nMinPrice = std::min(m_nMinPrice, nOldMin);
    if (pChanged != NULL)
        *pChanged = bWider;
    return bDone;
}

BOOL CTickChartWnd::CalcPriceRangeByData(CStockAttr* pKey, int nMode)
{
    BOOL bValid = FALSE;
    const int R = GetBasePrice(pKey, &bValid);
    if (!bValid)
        return FALSE;
    int nMax = R;
    int nMin = R;
    GetDataPriceRange(pKey, &nMax, &nMin);
    auto* pStock = dynamic_cast<CStockKey*>(pKey);
    if (IsBenchmarkShown()) {
        const int nDate = GetQuoteField(pStock, MU_FIELD_DATE);
        const CPtrArray& keys = m_arrBenchKeys[GetBenchmarkSel()];
        for (INT_PTR k = 0; k < keys.GetSize(); ++k) {
            auto* pOther = static_cast<CStockKey*>(keys[k]);
            BOOL bOtherValid = FALSE;
            const int nOtherRef = GetBasePrice(pOther, &bOtherValid);
            int nHigh = 0;
            int nLow = 0;
            if (pOther == NULL || !bOtherValid || GetQuoteField(pOther, MU_FIELD_DATE) != nDate
                || !GetDataPriceRange(pOther, &nHigh, &nLow))
                continue;
            nMax = std::max(nMax, static_cast<int>(ConvertBenchValue(pOther, nHigh, nOtherRef, pKey, R)));
            nMin = std::min(nMin, static_cast<int>(ConvertBenchValue(pOther, nLow, nOtherRef, pKey, R)));
        }
    }
    const int nTickAtR = std::max(pKey->FindSpread(R), 1);
    if (nMode == 2 || nMode == 3) {
        const long long nFar = std::max<long long>(std::llabs(static_cast<long long>(nMax) - R),
            std::llabs(static_cast<long long>(R) - nMin));
        // C is what the band must exceed: the farthest price from R plus one tick, so the extreme
        // does not sit on the edge.
        long long C = nFar + (nMode == 2 ? std::max(pKey->FindSpread(nMax), 1) : nTickAtR);
        if (nMax == 0 && nMin == 0)
            C = nTickAtR;
        if (nMode == 2) {
            for (int p : kPercentSteps) {
                // With R 10000, high 10300, low 9900 and tick 5, C is 305: 2 percent reaches only
                // 10200, so 5 percent wins and gives 9500 to 10500. If no step is large enough,
                // the data range stays.
                if (static_cast<long long>(R) * (100 + p) / 100 > R + C) {
                    nMax = static_cast<int>(static_cast<long long>(R) * (100 + p) / 100);
                    nMin = static_cast<int>(static_cast<long long>(R) * (100 - p) / 100);
                    break;
                }
            }
        } else {
            long long nHalf = -1;
            if (C > 0 && static_cast<double>(C + R) / R >= 1.005) {
                for (double g : kBandSteps) {
                    if (R * (1 + g / 100) > R + C) {
                        nHalf = static_cast<long long>(R * g / 100);
                        // Rounds up to whole ticks: R 1230 at 3 percent gives 36, which becomes 40
                        // with a tick of 5.
                        if (nTickAtR >= 2)
                            nHalf = (nHalf + nTickAtR - 1) / nTickAtR * nTickAtR;
                        nHalf = std::max<long long>(nHalf, nTickAtR);
                        break;
                    }
                }
            } else {
                nHalf = (static_cast<long long>(R * 0.5 / 100) + nTickAtR - 1) / nTickAtR * nTickAtR;
                nHalf = std::max<long long>(nHalf, nTickAtR);
            }
            if (nHalf >= 0) {
                // The low mirrors the fitted top, which keeps R in the middle until the caps and
                // padding below. A top equal to R would leave no height, so it moves up one price.
                nMax = pKey->CheckUpperPrice(static_cast<int>(R + nHalf));
                if (nMax == R)
                    nMax = pKey->FindUpperPrice(R);
                nMin = 2 * R - nMax;
            }
        }
    } else {
        if (nMax == nMin) {
            nMax += std::max(pKey->FindSpread(nMax), 1);
            nMin -= std::max(pKey->FindSpread(nMax), 1);
        }
        RoundType17(pKey, &nMax, &nMin);
    }
    // PadPriceRange caps again after widening, but the index rounding comes later and can pass the
    // limits, so Y scale 1 is capped once more at the end.
    CapByLimits(pKey, &nMax, &nMin);
    PadPriceRange(pKey, &nMax, &nMin);
    if (!IsSpread(pKey))
        nMin = std::max(nMin, pKey->FindSpread(0));
    if (IsSymbolType1(pStock))
        RoundIndexRange(&nMax, &nMin);
    CTickModeData* pData = GetModeData();
    if (pData != NULL && pData->GetYScale() == 1)
        CapByLimits(pKey, &nMax, &nMin);
    m_nMaxPrice = nMax;
    m_nMinPrice = nMin;
    return TRUE;
}

void CTickChartWnd::PadPriceRange(CStockAttr* pKey, int* pMax, int* pMin)
{
    // The factors swap for negative prices so that the ends still move apart: -1000 becomes -995
    // as a top and -1005 as a low. The products need 64 bits.
    const long long nMax = *pMax;
    const long long nMin = *pMin;
    *pMax = static_cast<int>(nMax >= 0 ? nMax * 1005 / 1000 : nMax * 995 / 1000);
    *pMin = static_cast<int>(nMin >= 0 ? nMin * 995 / 1000 : nMin * 1005 / 1000);
    *pMax = *pMax >= 0 ? pKey->FindUpperPrice1(*pMax) : pKey->FindUpperPrice2(*pMax);
    *pMin = *pMin >= 0 ? pKey->FindLowerPrice1(*pMin) : pKey->FindLowerPrice2(*pMin);
    CapByLimits(pKey, pMax, pMin);
}

BOOL CTickChartWnd::GetDataPriceRange(CStockAttr* pKey, int* pMax, int* pMin)
{
    auto* pStock = dynamic_cast<CStockKey*>(pKey);
    const int nSeries = m_bTickStep ? m_nPointSeries : m_nTickSeries;
    const int nCount = GetTickCurrentIndex(pStock, nSeries);
    const int nFrom = m_bTickStep ? std::max(m_nFirstShown, 0) : 0;
    return CalcPriceHighLow(pKey, nFrom, nCount <= 1 ? 0 : nCount - 1, pMax, pMin);
}

BOOL CTickChartWnd::CalcPriceHighLow(CStockAttr* pKey, int nFrom, int nTo, int* pMax, int* pMin)
{
    auto* pStock = dynamic_cast<CStockKey*>(pKey);
    BOOL bValid = FALSE;
    const int R = GetBasePrice(pKey, &bValid);
    const int nSeries = m_bTickStep ? m_nPointSeries : m_nTickSeries;
    const int nType = pKey->GetSymbolType();
    const int nSubType = pKey->GetSubType();
    *pMax = *pMin = R;
    if (GetTickCurrentIndex(pStock, nSeries) <= 0)
        return bValid;
    // A scan starting inside the series replaces the base price with the first valid price; for
    // tick steps a valid base price is put back after the loop.
    if (nFrom != 0) {
        while (nFrom <= nTo && !IsValidPointPrice(nType, nSubType, GetTickField(pStock, nSeries, nFrom, MU_FIELD_LAST)))
            ++nFrom;
        if (nFrom <= nTo)
            *pMax = *pMin = GetTickField(pStock, nSeries, nFrom, MU_FIELD_LAST);
    }
    for (int i = nFrom; i <= nTo; ++i) {
        const int nHigh = GetTickField(pStock, nSeries, i, m_bTickStep ? MU_FIELD_LAST : 512);
        const int nLow = GetTickField(pStock, nSeries, i, m_bTickStep ? MU_FIELD_LAST : 513);
        if (IsValidPointPrice(nType, nSubType, nHigh))
            *pMax = std::max(*pMax, nHigh);
        if (IsValidPointPrice(nType, nSubType, nLow))
            *pMin = std::min(*pMin, nLow);
    }
    if (m_bTickStep && bValid) {
        *pMax = std::max(*pMax, R);
        *pMin = std::min(*pMin, R);
    }
    return TRUE;
}

BOOL CTickChartWnd::CalcFixedBand(CStockAttr* pKey, int* pMax, int* pMin)
{
    BOOL bValid = FALSE;
    const long long R = GetBasePrice(pKey, &bValid);
    CTickModeData* pData = GetModeData();
    if (!bValid || pData == NULL)
        return FALSE;
    const long long Q = pData->GetPercent();
    long long nMax = R * (100 + Q) / 100;
    long long nMin = R * (100 - Q) / 100;
    const int t = std::max(pKey->FindSpread(static_cast<int>(nMax)), 1);
    // Both ends are cut down to a tick, then moved until they are within Q percent of R. With R
    // 1015, Q 10 and tick 5, 1116 becomes 1115 and 913 becomes 910; 910 is 105 away where 101.5 is
    // allowed, so it steps up to 915.
    nMax = nMax < 2 * t ? t : nMax - nMax % t;
    while ((nMax - R) * 100 > Q * R)
        nMax -= std::max(pKey->FindSpread(static_cast<int>(nMax) - 1), 1);
    const int u = std::max(pKey->FindSpread(static_cast<int>(nMin)), 1);
    nMin -= nMin % u;
    while ((R - nMin) * 100 > Q * R)
        nMin += std::max(pKey->FindSpread(static_cast<int>(nMin)), 1);
    if (!IsSpread(pKey))
        nMin = std::max<long long>(nMin, pKey->FindSpread(0));
    *pMax = static_cast<int>(nMax);
    *pMin = static_cast<int>(nMin);
    RoundType17(pKey, pMax, pMin);
    return TRUE;
}

void CTickChartWnd::RoundType17(CStockAttr* pKey, int* pMax, int* pMin)
{
    if (pKey->GetSymbolType() != 17)
        return;
    // A is ten ticks. With tick 1, 1234 and 1231 round to 1240 and 1230, less than two steps
    // apart, so each end moves half a step more, to 1245 and 1225.
    const long long A = 10LL * std::max(pKey->FindSpread(*pMax), 1);
    long long nMax = (*pMax + A - 1) / A * A;
    long long nMin = *pMin / A * A;
    if (nMin == *pMin)
        nMin -= A;
    nMin = std::max<long long>(nMin, 0);
    if (nMax - nMin < 2 * A) {
        nMax += A / 2;
        nMin = std::max<long long>(nMin - A / 2, 0);
    }
    *pMax = static_cast<int>(nMax);
    *pMin = static_cast<int>(nMin);
}

void CTickChartWnd::RoundIndexRange(int* pMax, int* pMin)
{
    long long nUnit = 1;
    // Keeps four leading digits: a seven-digit top gives a unit of 1000, so 1765432 becomes
    // 1766000 and a low of 1712345 becomes 1712000.
    for (int k = CountDigits(*pMax) - 4; k > 0; --k)
        nUnit *= 10;
    const auto floorTo = [nUnit](long long v) {
        return v >= 0 ? v / nUnit * nUnit : -((-v + nUnit - 1) / nUnit * nUnit);
    };
    *pMax = static_cast<int>(-floorTo(-static_cast<long long>(*pMax)));
    *pMin = static_cast<int>(floorTo(*pMin));
}

BOOL CTickChartWnd::SplitPriceRect(int left, int top, int right, int bottom, CRect* pUpper, CRect* pLower, int y)
{
    if (left >= right || top >= bottom)
        return FALSE;
    // Row y belongs to both parts, since the bottom of a CRect is exclusive.
    pUpper->SetRect(left, top, right, y + 1);
    pLower->SetRect(left, y, right, bottom);
    return TRUE;
}
