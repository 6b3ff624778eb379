/*
 * Picks the prices to label on the vertical axis and measures how wide their text is.
 * CalcPriceLabels clears the label array, then fills it by axis kind: stepped prices from the low
 * up to the high, or steps outward from a reference price. Candidates too close in pixels are
 * dropped, with PriceLabelY giving their position. CalcPriceLabelWidth reads the finished array,
 * so CalcPriceLabelsAndWidth runs the two in that order.
 */
#include "panes/tick/TickChartWnd.h"

#include "base/FontRef.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>
#include <cstdlib>

int CTickChartWnd::PriceLabelY(CStockKey* pKey, CRect rcPrice, int nRange, int nPrice)
{
    CRect rcUpper;
    CRect rcLower;
    int nMax = 0;
    int nMin = 0;
    BOOL bLinear = TRUE;
    // Without a scale each price maps to the top edge, so the callers' spacing tests reject the
    // candidates and just the high or the reference is labelled.
    if (!GetPriceScale(pKey, rcPrice, nRange, &rcUpper, &rcLower, &nMax, &nMin, &bLinear))
        return rcPrice.top;
    return PriceToY(nPrice, rcUpper, rcLower, nRange, nMax, nMin, bLinear);
}

BOOL CTickChartWnd::CalcPriceLabels(CDC* pDC)
{
    std::fill(std::begin(m_nPriceLabel), std::end(m_nPriceLabel), MU_NOVALUE);
    m_nPriceSplitY = -1;
    m_nPriceLabelCount2 = 0;
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || m_nMaxPrice == MU_NOVALUE || m_nMinPrice == 2147483647
        || (m_nMaxPrice == 0 && m_nMinPrice == 0))
        return FALSE;
    CRect rcPrice;
    int h = 0;
    if (GetSafeHwnd() == NULL || !GetPriceChartRect(pDC, &rcPrice)
        || !WithMeasureDC(pDC, [&](CDC* pDst) { return GetDigitRowHeight(pDst, &h); }))
        return FALSE;
    int nKind = 1;
    int nRange = 0;
    if (!GetPriceAxisKind(pKey, &nKind, &nRange))
        return FALSE;
    if (m_nMaxPrice == m_nMinPrice) {
        int nType = 0;
        int nParam = 0;
        BOOL bValid = FALSE;
        const long long R = GetBasePrice(pKey, &bValid);
        CTickModeData* pData = GetModeData();
        if (GetPriceScaleType(pKey, &nType, &nParam) && nType == 4 && bValid && pData != NULL) {
            const double Q = pData->GetPercent();
            // A flat price has no span to divide, so the percent band around the base supplies the
            // label: R 10000 and Q 2 give 10200 and 9800. The 0.0001 makes up for a product that
            // lands just below a whole number.
            const int nMax = static_cast<int>(R * (1 + Q / 100) + 0.0001);
            const int nMin = static_cast<int>(R * (1 - Q / 100) + 0.0001);
            if (nMax != nMin)
                m_nPriceLabel[0] = nMax;
        }
    } else if (nKind == 3) {
        PlaceReferenceLabels(pKey, rcPrice, nRange, h);
    } else if (nKind == 2) {
        int nUnit = 10;
        // Ten times more for each decimal beyond four: 6 decimals give 1000, 4 or fewer give 10.
        for (int i = 4; i < pKey->GetDecimalPt(); ++i)
            nUnit *= 10;
        PlaceTickLabels(pKey, rcPrice, nRange, h, nUnit, TRUE);
    } else {
        PlaceTickLabels(pKey, rcPrice, nRange, h, std::max(pKey->FindSpread(m_nMinPrice), 1), FALSE);
    }
    int nPercent = 0;
    if (IsPercentAxis(&nPercent) && nPercent == 1)
        m_nPriceSplitY = GetThirdLine(rcPrice);
    return TRUE;
}

void CTickChartWnd::PlaceTickLabels(CStockKey* pKey, CRect rcPrice, int nRange, int nRowHeight, int nUnit,
    BOOL bDecimal)
{
    const long long nSpan = static_cast<long long>(m_nMaxPrice) - m_nMinPrice;
    int nFit = 0;
    CalcFitRows(rcPrice, nRowHeight, &nFit);
    nFit = std::max(nFit, 1);
    // This division and the next round up: a span of 95, unit 10 and 4 rows make 10 units and a
    // step of 30.
    const long long nUnits = (nSpan + nUnit - 1) / nUnit;
    long long nStep = std::max<long long>(nUnit * ((nUnits + nFit - 1) / nFit), nUnit);
    const long long nMost = bDecimal ? 8 : 7;
    // Widens the step until the count fits, by one unit near the limit and by multiplying when far
    // off. With span 300, unit 10 and limit 8, step 20 counts 16, 30 counts 11 and 40 counts 8.
    while (nSpan / nStep + 1 > nMost) {
        const long long nFactor = (nSpan / nStep + 1) / nMost;
        nStep = nFactor < 3 ? nStep + nUnit : nStep * nFactor;
    }
    long long v = m_nMinPrice;
    // Rounds up to a multiple of ten so the first label is not below the low: 123 becomes 130, and
    // -123 becomes -120 because division truncates toward zero.
    if (bDecimal)
        v = v >= 0 ? (v + 9) / 10 * 10 : v / 10 * 10;
    const int yMax = PriceLabelY(pKey, rcPrice, nRange, m_nMaxPrice);
    int n = 0;
    int yPrev = 0;
    for (; v < m_nMaxPrice && n < 9; v += nStep) {
        const int y = PriceLabelY(pKey, rcPrice, nRange, static_cast<int>(v));
        // Spacing is measured from the last kept label, not the last candidate. Stopping at n 9
        // leaves a slot for the high, which is written whatever the spacing.
        if ((n == 0 || std::abs(y - yPrev) > nRowHeight) && std::abs(y - yMax) > nRowHeight) {
            m_nPriceLabel[n++] = static_cast<int>(v);
            yPrev = y;
        }
    }
    m_nPriceLabel[n] = m_nMaxPrice;
}

void CTickChartWnd::PlaceReferenceLabels(CStockKey* pKey, CRect rcPrice, int nRange, int nRowHeight)
{
    BOOL bValid = FALSE;
    const int R = nRange != 0 ? nRange : GetBasePrice(pKey, &bValid);
    if (R == MU_NOVALUE || R > m_nMaxPrice || R < m_nMinPrice)
        return;
    const int nTick = std::max(pKey->FindSpread(R), 1);
    const int yRef = PriceLabelY(pKey, rcPrice, nRange, R);
    int n = 0;
    m_nPriceLabel[n++] = R;
    // Each side of the reference is labelled on its own, up to three steps.
    for (int nSide : {1, -1}) {
        const long long nSpan
            = nSide > 0 ? static_cast<long long>(m_nMaxPrice) - R : R - static_cast<long long>(m_nMinPrice);
        if (nSpan <= 0)
            continue;
        CRect rcHalf(rcPrice.left, nSide > 0 ? rcPrice.top : yRef, rcPrice.right, nSide > 0 ? yRef : rcPrice.bottom);
        int nFit = 0;
        CalcFitRows(rcHalf, nRowHeight, &nFit);
        const int nSteps = std::clamp(nFit, 1, 3);
        // Rounded up to whole ticks: a span of 100 in three steps with tick 5 gives 35, so the
        // third label at 105 falls outside and ends the side.
        const long long nStep = std::max<long long>((nSpan / nSteps + nTick - 1) / nTick * nTick, nTick);
        int yPrev = yRef;
        for (int k = 1; k <= nSteps && n < 10; ++k) {
            const long long v = R + nSide * k * nStep;
            if (v > m_nMaxPrice || v < m_nMinPrice)
                break;
            const int y = PriceLabelY(pKey, rcPrice, nRange, static_cast<int>(v));
            if (std::abs(y - yPrev) > nRowHeight) {
                m_nPriceLabel[n++] = static_cast<int>(v);
                yPrev = y;
            }
        }
        if (nSide > 0)
            m_nPriceLabelCount2 = n;
    }
}

BOOL CTickChartWnd::CalcPriceLabelsAndWidth(CDC* pDC)
{
    return WithMeasureDC(pDC, [&](CDC* pMeasure) {
        const BOOL bLabels = CalcPriceLabels(pMeasure);
        // The width call stands first in the expression so that it runs even when the labels
        // failed.
        return CalcPriceLabelWidth(pMeasure) && bLabels;
    });
}

BOOL CTickChartWnd::CalcPriceLabelWidth(CDC* pDC)
{
    m_nPriceLabelWidth = 0;
    CStockKey* pKey = GetStockKey();
    CFont* pFont = NULL;
    if (pKey == NULL || !GetChartFont(&pFont, FALSE))
        return FALSE;
    int nPercent = 0;
    IsPercentAxis(&nPercent);
    BOOL bValid = FALSE;
    const int R = GetBasePrice(pKey, &bValid);
    auto textOf = [&](int nPrice) {
        CString text;
        if (nPercent == 1)
            pKey->GetPriceChangeRatioString(nPrice, R, text, 0);
        else
            FormatPrice(pKey, nPrice, &text);
        return text;
    };
    m_nPriceLabelWidth = WithMeasureDC(pDC, [&](CDC* pDst) {
        CFontRef* pFontRef = CFontRef::FromFont(pFont);
        auto width = [&](const CString& text) { return static_cast<int>(MeasureChartText(pDst, pFontRef, text).cx); };
        // Without a valid base no ratio can be formed, so a sample text sets the width.
        if (nPercent == 1 && !bValid)
            return width("00.00") + width("0");
        int nWidth = 0;
        for (int nLabel : m_nPriceLabel)
            if (nLabel != MU_NOVALUE)
                nWidth = std::max(nWidth, width(textOf(nLabel)));
        return nWidth != 0 ? nWidth : width(bValid ? textOf(R) : CString("--"));
    });
    return TRUE;
}
