/*
 * Works out the vertical scales of the odd-lot tick chart: the price range, the volume maximum and
 * the price labels. CalcPriceRange chooses between the daily limits and the prices in the minute
 * bars and leaves its result in m_nMaxPrice and m_nMinPrice. CalcOddPriceLabels reads that pair,
 * so the range has to be calculated first. The range from data joins the odd-lot bars with the
 * board-lot ones and fails until GetBasePrice has a price. MU_NOVALUE marks an unset high,
 * 2147483647 an unset low.
 */
#include "panes/tick/OddTickChart.h"

#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>

namespace {

// This kind may be priced below 1: GetBasePrice accepts such a reference for it, and
// CalcPriceRangeByData sets it no floor.
BOOL IsType6Sub1(CStockAttr* pAttr)
{
    return pAttr->GetSymbolType() == 6 && pAttr->GetSubType() == 1;
}

BOOL IsValid(CStockAttr* pAttr, int nPrice)
{
    return CTickChartWnd::IsValidPointPrice(pAttr->GetSymbolType(), pAttr->GetSubType(), nPrice);
}

const int kFieldHigh = 512;
const int kFieldLow = 513;

BOOL IsSetNonZero(int v)
{
    return v != MU_NOVALUE && v != 0;
}

} // namespace

// Callers must test *pValid, not the returned price, since for IsType6Sub1 a value below 1 is a
// real reference.
int COddTickChart::GetBasePrice(CStockAttr* pAttr, BOOL* pValid)
{
    *pValid = FALSE;
    CStockKey* pKey = dynamic_cast<CStockKey*>(pAttr);
    if (pKey == NULL)
        return MU_NOVALUE;
    const int v = GetQuoteField(pKey, MU_FIELD_ODDREF);
    if (v == MU_NOVALUE || (v < 1 && !IsType6Sub1(pKey))) {
        // No reference of its own: the first odd-lot match stands in.
        const int n = GetTickCurrentIndex(pKey, m_nOddDealSeries);
        for (int i = 0; i < n; ++i) {
            const int nPrice = GetTickField(pKey, m_nOddDealSeries, i, MU_FIELD_LAST);
            // IsType6Sub1 takes the very first match whatever its price; other symbols skip
            // matches until one passes IsValid.
            if (IsType6Sub1(pKey) || IsValid(pKey, nPrice)) {
                *pValid = nPrice != MU_NOVALUE;
                return nPrice;
            }
        }
        return MU_NOVALUE;
    }
    *pValid = TRUE;
    return v;
}

// Type 1, the scale by limits, holds only if both board-lot limits are valid prices; otherwise it
// falls back to type 0 with kind 3. Type 0 chosen in the settings gets kind 4 instead.
BOOL COddTickChart::GetPriceScaleType(CStockAttr* pAttr, int* pType, int* pKind)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL || pAttr == NULL)
        return FALSE;
    *pType = pData->GetChartCoordTypeForOdd();
    *pKind = 3;
    if (*pType == 0) {
        *pKind = 4;
    } else if (*pType == 1 && !(IsValid(pAttr, GetQuoteField(static_cast<CStockKey*>(pAttr), MU_FIELD_LIMITUP))
                                 && IsValid(pAttr, GetQuoteField(static_cast<CStockKey*>(pAttr), MU_FIELD_LIMITDOWN)))) {
        *pType = 0;
        *pKind = 3;
    }
    return TRUE;
}

BOOL COddTickChart::CalcPriceRange(int* pChanged)
{
    *pChanged = 0;
    // The old pair must be saved before ResetPriceRange, because it is merged back below. With an
    // old high of 105000 and a new one of 104000, 105000 stays and *pChanged is not set by the
    // high.
    const int nOldHigh = m_nMaxPrice;
    const int nOldLow = m_nMinPrice;
    ResetPriceRange();
    CStockKey* pKey = GetStockKey();
    int nType = 0;
    int nKind = 0;
    BOOL bResult = FALSE;
    if (pKey != NULL && GetPriceScaleType(pKey, &nType, &nKind)) {
        if (nType == 0)
            bResult = CalcPriceRangeByData(pKey, nKind);
        else if (nType == 1 && !(bResult = CalcLimitPriceRange(pKey)))
            bResult = CalcPriceRangeByData(pKey, 4);
    }
    // The scale only widens until the chart is reset.
    if (nOldHigh != MU_NOVALUE && !(m_nMaxPrice != MU_NOVALUE && m_nMaxPrice > nOldHigh))
        m_nMaxPrice = nOldHigh;
    else if (m_nMaxPrice != nOldHigh)
        *pChanged = 1;
    // The low mirrors the high: only a lower value replaces a set one. The old range also survives
    // a failed calculation, so bResult can be FALSE while the members still hold a usable range.
    if (nOldLow != 2147483647 && !(m_nMinPrice < nOldLow))
        m_nMinPrice = nOldLow;
    else if (m_nMinPrice != nOldLow)
        *pChanged = 1;
    return bResult;
}

// GetBasePrice is called here just for its validity flag; the price itself enters later, through
// the scans of GetDataPriceRange.
BOOL COddTickChart::CalcPriceRangeByData(CStockAttr* pAttr, int)
{
    BOOL bValid = FALSE;
    int nHigh = MU_NOVALUE;
    int nLow = MU_NOVALUE;
    if (GetModeData() == NULL || (GetBasePrice(pAttr, &bValid), !bValid) || !GetDataPriceRange(pAttr, &nHigh, &nLow))
        return FALSE;
    // A single price gives a range of no height, so it is opened by a spread on each side.
    if (nHigh == nLow) {
        nHigh += pAttr->FindSpread(nHigh);
        nLow -= pAttr->FindSpread(nHigh);
    }
    PadPriceRange(pAttr, &nHigh, &nLow);
    if (!IsType6Sub1(pAttr))
        nLow = std::max(nLow, pAttr->FindSpread(0));
    // Each end merges with what the member already holds, if that is a valid price. The low also
    // needs the test against 2147483647, or its unset mark could count as a price.
    m_nMaxPrice = IsValid(pAttr, m_nMaxPrice) ? std::max(m_nMaxPrice, nHigh) : nHigh;
    m_nMinPrice = IsValid(pAttr, m_nMinPrice) && m_nMinPrice != 2147483647 ? std::min(m_nMinPrice, nLow) : nLow;
    return TRUE;
}

// Moves both ends outward by 0.5 percent, then on to the price grid, and last back inside the
// daily limits.
void COddTickChart::PadPriceRange(CStockAttr* pAttr, int* pHigh, int* pLow)
{
    if (*pHigh == MU_NOVALUE || *pLow == MU_NOVALUE)
        return;
    // The factor depends on the sign so that the high always moves up and the low down: a high of
    // 100000 becomes 100500 and one of -1000 becomes -995, while a low of -1000 becomes -1005.
    const double h = *pHigh > 0 ? *pHigh / 1000.0 * 1005 : *pHigh / 1000.0 * 995;
    const double l = *pLow > 0 ? *pLow / 1000.0 * 995 : *pLow / 1000.0 * 1005;
    *pHigh = static_cast<int>(h);
    *pLow = static_cast<int>(l);
    *pHigh = *pHigh >= 0 ? pAttr->FindUpperPrice1(*pHigh) : pAttr->FindUpperPrice2(*pHigh);
    *pLow = *pLow >= 0 ? pAttr->FindLowerPrice1(*pLow) : pAttr->FindLowerPrice2(*pLow);
    CStockKey* pKey = static_cast<CStockKey*>(pAttr);
    const int nOddUp = GetQuoteField(pKey, MU_FIELD_ODDLIMITUP);
    const int nOddDown = GetQuoteField(pKey, MU_FIELD_ODDLIMITDOWN);
    const int nUp = GetQuoteField(pKey, MU_FIELD_LIMITUP);
    const int nDown = GetQuoteField(pKey, MU_FIELD_LIMITDOWN);
    // All four limits must be set, as a 0 or MU_NOVALUE among them would cut the range wrongly.
    // With both upper limits at 110000, a padded high of 110550 comes back to 110000.
    if (IsSetNonZero(nOddUp) && IsSetNonZero(nOddDown) && IsSetNonZero(nUp) && IsSetNonZero(nDown)) {
        *pHigh = std::min(*pHigh, std::max(nOddUp, nUp));
        *pLow = std::max(*pLow, std::min(nOddDown, nDown));
    }
}

BOOL COddTickChart::GetDataPriceRange(CStockAttr* pAttr, int* pHigh, int* pLow)
{
    CStockKey* pKey = static_cast<CStockKey*>(pAttr);
    // Bars before the redraw anchor are not read again; CalcPriceRange brings their extremes back
    // from the old range. The same first index serves both lists.
    const int nFirst = std::max(0, m_redrawAnchors.m_series[RedrawAnchors::OddPrice].nFirst);
    const int n = GetTickCurrentIndex(pKey, m_nOddMinuteSeries);
    const int m = GetTickCurrentIndex(pKey, MU_TICKLIST_MINUTES);
    int h1 = 0;
    int l1 = 0;
    int h2 = 0;
    int l2 = 0;
    if (!CalcPriceHighLow(pAttr, nFirst, n >= 2 ? n - 1 : 0, &h1, &l1)
        || !GetBoardLotPriceRange(pAttr, nFirst, m >= 2 ? m - 1 : 0, &h2, &l2))
        return FALSE;
    *pHigh = std::max(h1, h2);
    *pLow = std::min(l1, l2);
    return TRUE;
}

namespace {

// The highs (512) and lows (513) of list nList from nFirst to nLast, starting
// from the reference when nFirst is 0.
template <class TRead>
BOOL ScanHighLow(CStockAttr* pAttr, int nCount, int nRef, int nFirst, int nLast, int* pHigh, int* pLow, TRead read)
{
    // With no bars yet the range is the reference alone, and CalcPriceRangeByData then opens it.
    if (nCount <= 0) {
        *pHigh = *pLow = nRef;
        return TRUE;
    }
    nLast = std::min(nLast, nCount - 1);
    int nStart = 0;
    int nValue = nRef;
    // A scan from the middle leaves the reference out and starts from the first valid high. If
    // nFirst lies past nLast, as with nFirst 5 and 5 bars, both loops are skipped and the result
    // is the reference after all.
    if (nFirst != 0) {
        nStart = nFirst;
        for (int i = nFirst; i <= nLast; ++i) {
            nValue = read(i, kFieldHigh);
            nStart = i;
            if (IsValid(pAttr, nValue))
                break;
        }
    }
    *pHigh = *pLow = nValue;
    for (int i = nStart; i <= nLast; ++i) {
        const int h = read(i, kFieldHigh);
        const int l = read(i, kFieldLow);
        // The seed can be MU_NOVALUE when no valid high was found, so it is replaced rather than
        // compared.
        if (IsValid(pAttr, h))
            *pHigh = *pHigh == MU_NOVALUE ? h : std::max(*pHigh, h);
        if (IsValid(pAttr, l))
            *pLow = *pLow == MU_NOVALUE ? l : std::min(*pLow, l);
    }
    return TRUE;
}

} // namespace

BOOL COddTickChart::CalcPriceHighLow(CStockAttr* pAttr, int nFirst, int nLast, int* pHigh, int* pLow)
{
    CStockKey* pKey = dynamic_cast<CStockKey*>(pAttr);
    BOOL bValid = FALSE;
    const int nRef = pKey != NULL ? GetBasePrice(pKey, &bValid) : MU_NOVALUE;
    if (!bValid)
        return FALSE;
    return ScanHighLow(pAttr, GetTickCurrentIndex(pKey, m_nOddMinuteSeries), nRef, nFirst, nLast, pHigh, pLow,
        [&](int i, int nField) { return GetTickField(pKey, m_nOddMinuteSeries, i, nField); });
}

// The board-lot bars are scanned from the odd-lot reference too, so both ranges share one starting
// price.
BOOL COddTickChart::GetBoardLotPriceRange(CStockAttr* pAttr, int nFirst, int nLast, int* pHigh, int* pLow)
{
    CStockKey* pKey = dynamic_cast<CStockKey*>(pAttr);
    BOOL bValid = FALSE;
    const int nRef = pKey != NULL ? GetBasePrice(pKey, &bValid) : MU_NOVALUE;
    if (!bValid)
        return FALSE;
    return ScanHighLow(pAttr, GetTickCurrentIndex(pKey, MU_TICKLIST_MINUTES), nRef, nFirst, nLast, pHigh, pLow,
        [&](int i, int nField) { return GetTickField(pKey, MU_TICKLIST_MINUTES, i, nField); });
}

// Both members are written before the check, so they stay changed on FALSE; CalcPriceRangeByData,
// which CalcPriceRange tries next, tests each of them before merging.
BOOL COddTickChart::CalcLimitPriceRange(CStockAttr* pAttr)
{
    CStockKey* pKey = dynamic_cast<CStockKey*>(pAttr);
    if (GetModeData() == NULL || pKey == NULL)
        return FALSE;
    const int nOddUp = GetQuoteField(pKey, MU_FIELD_ODDLIMITUP);
    const int nOddDown = GetQuoteField(pKey, MU_FIELD_ODDLIMITDOWN);
    const int nUp = GetQuoteField(pKey, MU_FIELD_LIMITUP);
    const int nDown = GetQuoteField(pKey, MU_FIELD_LIMITDOWN);
    m_nMaxPrice = std::max(nOddUp, nUp);
    // An odd-lot lower limit of 0 means unset here; std::min would otherwise pull the scale down
    // to 0.
    m_nMinPrice = nOddDown != 0 && nOddDown != MU_NOVALUE ? std::min(nOddDown, nDown) : nDown;
    return m_nMaxPrice != MU_NOVALUE && m_nMinPrice != MU_NOVALUE && !(m_nMaxPrice == 0 && m_nMinPrice == 0);
}

// Starts at the volume anchor and only ever raises m_nMaxVolume, so earlier bars keep their effect
// without being read again.
BOOL COddTickChart::CalcMaxVolume(int* pChanged)
{
    *pChanged = 0;
    const int nOld = m_nMaxVolume;
    CStockKey* pKey = GetStockKey();
    const int n = pKey != NULL ? GetTickCurrentIndex(pKey, m_nOddMinuteSeries) : 0;
    if (n <= 0)
        return FALSE;
    for (int i = std::max(0, m_redrawAnchors.m_series[RedrawAnchors::Volume].nFirst); i < n; ++i) {
        const int v = GetTickField(pKey, m_nOddMinuteSeries, i, MU_FIELD_ODDBARVOL);
        if (v != MU_NOVALUE)
            m_nMaxVolume = std::max(m_nMaxVolume, v);
    }
    *pChanged = m_nMaxVolume > nOld;
    return TRUE;
}

BOOL COddTickChart::GetVolumeScale(int* pMax, int* pStep)
{
    *pMax = m_nMaxVolume;
    if (GetModeData() == NULL || m_nMaxVolume < 0)
        return FALSE;
    // CalcVolumeStep gets a copy, so whatever it writes there leaves *pMax at the true maximum.
    int nMax = m_nMaxVolume;
    CalcVolumeStep(&nMax, pStep);
    return TRUE;
}

void COddTickChart::CalcOddPriceLabels()
{
    for (int& v : m_nPriceLabel)
        v = MU_NOVALUE;
    CStockKey* pKey = GetStockKey();
    BOOL bValid = FALSE;
    const int nRef = pKey != NULL ? GetBasePrice(pKey, &bValid) : MU_NOVALUE;
    if (!bValid || m_nMaxPrice == MU_NOVALUE || m_nMinPrice == 2147483647 || m_nMaxPrice <= m_nMinPrice)
        return;
    // The reference, and four steps of the range each side of it, on the price grid.
    m_nPriceLabel[0] = nRef;
    int n = 1;
    // A range of 96000 to 104000 gives steps of 1000. Integer division yields 0 for a range under
    // 8, hence the minimum of 1.
    const int nStep = std::max(1, (m_nMaxPrice - m_nMinPrice) / 8);
    for (int k = 1; k <= 4 && n < 10; ++k) {
        // Both sides snap towards the reference. If the reference is off centre, the steps that
        // leave the range are dropped: with 97000 in the range above, 95000 falls below 96000 and
        // gets no label.
        const int up = pKey->FindLowerPrice1(nRef + k * nStep);
        const int down = pKey->FindUpperPrice1(nRef - k * nStep);
        if (up <= m_nMaxPrice && up > nRef)
            m_nPriceLabel[n++] = up;
        if (n < 10 && down >= m_nMinPrice && down < nRef && down > 0)
            m_nPriceLabel[n++] = down;
    }
}
