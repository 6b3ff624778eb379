/*
 * Maps prices, volumes and indicator values to pixel rows and back, and chooses the volume maximum
 * and its axis labels. Rectangle bottoms are exclusive, so a scale runs from bottom - 1 for its
 * minimum up to top for its maximum. Prices use one linear scale, or two that meet at the
 * reference price, with rises in the upper rectangle and falls in the lower. CalcMaxVolume has to
 * set m_nMaxVolume before CalcVolumeLabels runs, since the labels are derived from it.
 */
#include "panes/tick/TickChartWnd.h"

#include "outside/muStock/StockKey.h"

#include <algorithm>
#include <iterator>
#include <cmath>

namespace {

// With rows 0 to 101 and a range of 100 to 200, the value 150 gives 100 - 50 * 100 / 100 = 50. The
// products are 64-bit because a price difference times a height can exceed an int. A range of zero
// gives the top row instead of dividing by zero.
int LinearY(long long nValue, const CRect& rc, long long nMax, long long nMin)
{
    if (nMax == nMin)
        return rc.top;
    const long long nBottom = rc.bottom - 1;
    const long long y = nBottom - (nValue - nMin) * (nBottom - rc.top) / (nMax - nMin);
    return static_cast<int>(std::clamp<long long>(y, rc.top, nBottom));
}

double LinearYDouble(double dValue, const CRect& rc, double dMax, double dMin)
{
    if (dMax == dMin)
        return rc.top;
    const double dBottom = rc.bottom - 1;
    return std::clamp(dBottom - (dValue - dMin) * (dBottom - rc.top) / (dMax - dMin), static_cast<double>(rc.top),
        dBottom);
}

// The reverse of LinearY without rounding; rows outside the rectangle give the price at the nearer
// end. A rectangle of one row or less has no scale and gives the minimum.
double LinearPrice(double y, const CRect& rc, double dMax, double dMin)
{
    const double dBottom = rc.bottom - 1;
    const double dHeight = dBottom - rc.top;
    if (dHeight <= 0)
        return dMin;
    y = std::clamp(y, static_cast<double>(rc.top), dBottom);
    return (dBottom - y) * (dMax - dMin) / dHeight + dMin;
}

} // namespace

// With a split scale, a price equal to nRef belongs to the upper rectangle and lands on its last
// row. For upper rows 0 to 50, nRef 1000 and nMax 1100, price 1050 gives 49 - 50 * 49 / 100 = 25.
int CTickChartWnd::PriceToY(int nPrice, CRect rcUpper, CRect rcLower, int nRef, int nMax, int nMin, BOOL bLinear)
{
    if (bLinear)
        return LinearY(nPrice, rcUpper, nMax, nMin);
    if (nPrice >= nRef)
        return nMax == nRef ? rcUpper.top : LinearY(std::min(nPrice, nMax), rcUpper, nMax, nRef);
    return nMin == nRef ? rcLower.top : LinearY(std::max(nPrice, nMin), rcLower, nRef, nMin);
}

double CTickChartWnd::PriceToYDouble(
    double dValue, CRect rcUpper, CRect rcLower, int nRef, int nMax, int nMin, BOOL bLinear)
{
    if (bLinear)
        return LinearYDouble(dValue, rcUpper, nMax, nMin);
    if (dValue >= nRef)
        return nMax == nRef ? rcUpper.top : LinearYDouble(std::min<double>(dValue, nMax), rcUpper, nMax, nRef);
    return nMin == nRef ? rcLower.top : LinearYDouble(std::max<double>(dValue, nMin), rcLower, nRef, nMin);
}

// The row chooses the half of the scale. Rows between the two rectangles are clamped to the lower
// one's top and give the reference price.
double CTickChartWnd::YToPrice(double y, CRect rcUpper, CRect rcLower, int nRef, int nMax, int nMin, BOOL bLinear)
{
    if (bLinear)
        return LinearPrice(y, rcUpper, nMax, nMin);
    if (y < rcUpper.bottom)
        return LinearPrice(y, rcUpper, nMax, nRef);
    return LinearPrice(y, rcLower, nRef, nMin);
}

// On the logarithmic scale the share is a ratio of logarithms: volume 100 of at most 10000 gives 2
// / 4, half the height. Volumes of 1 and of 0 both lie on the bottom row.
int CTickChartWnd::VolumeToY(int nVolume, CRect rc, BOOL bLinear, int nMaxVolume)
{
    const int nBottom = rc.bottom - 1;
    const int nHeight = nBottom - rc.top;
    if (nMaxVolume <= 0 || nVolume <= 0)
        return nBottom;
    // Stays 0 for a logarithmic maximum of 1, whose logarithm of 0 would otherwise be the divisor.
    double dRatio = 0;
    if (bLinear)
        dRatio = static_cast<double>(nVolume) / nMaxVolume;
    else if (nMaxVolume > 1)
        dRatio = std::log10(static_cast<double>(nVolume)) / std::log10(static_cast<double>(nMaxVolume));
    const int y = bLinear ? nBottom - static_cast<int>(static_cast<long long>(nHeight) * nVolume / nMaxVolume)
                          : nBottom - static_cast<int>(nHeight * dRatio);
    return std::max(y, static_cast<int>(rc.top));
}

double CTickChartWnd::YToVolume(double y, CRect rc, BOOL bLinear, int nMaxVolume)
{
    const double dBottom = rc.bottom - 1;
    const double dHeight = dBottom - rc.top;
    if (dHeight <= 0)
        return 0;
    if (bLinear)
        return (dBottom - y) * nMaxVolume / dHeight;
    if (nMaxVolume <= 0)
        return 0;
    const double v = std::pow(10.0, (dBottom - y) * std::log10(static_cast<double>(nMaxVolume)) / dHeight);
    // The bottom row computes to 10 to the power 0, which is 1; it is reported as 0 because an
    // empty volume is drawn there.
    return v == 1.0 ? 0 : v;
}

// Adds a fifth to the maximum, keeps its two leading digits and takes the first step whose
// fourfold exceeds them. For 12345 that is 14814, then 14; 5 is the first to pass, and the step is
// 5000.
int CTickChartWnd::CalcVolumeStep(int* pMaxVolume, int* pStep)
{
    const long long a = static_cast<long long>(*pMaxVolume) * 12 / 10;
    int d = 0;
    for (long long n = a; n > 0; n /= 10)
        ++d;
    long long c = a == 0 ? 6 : a < 5 ? a + 1 : a;
    long long scale = 1;
    for (int i = 0; i < d - 2; ++i)
        scale *= 10;
    if (d > 2)
        c /= scale;
    static const int steps[] = {1, 2, 3, 5, 10, 15, 20, 25};
    int nStep = 0;
    // At most two digits remain, so the search ends by 25, as 25 * 4 exceeds 99.
    for (int s : steps) {
        if (s * 4 > c) {
            nStep = s;
            break;
        }
    }
    *pStep = static_cast<int>(nStep * scale);
    return *pStep;
}

// Updates m_nMaxVolume and reports in *pChanged whether it changed. In tick step mode it is
// computed anew and may fall; in time mode it can only grow from its present value.
BOOL CTickChartWnd::CalcMaxVolume(int* pChanged)
{
    CStockKey* pKey = GetStockKey();
    if (pChanged != NULL)
        *pChanged = FALSE;
    if (pKey == NULL)
        return FALSE;
    if (m_bTickStep) {
        const int nCount = GetTickCurrentIndex(pKey, m_nPointSeries);
        if (nCount <= 0)
            return FALSE;
        int nMax = 0;
        for (int i = 0; i < nCount; ++i)
            nMax = std::max(nMax, GetTickField(pKey, m_nPointSeries, i, MU_FIELD_TICKVOL));
        if (pChanged != NULL)
            *pChanged = nMax != m_nMaxVolume;
        m_nMaxVolume = nMax;
        return TRUE;
    }
    const int nCount = GetTickCurrentIndex(pKey, m_nTickSeries);
    if (nCount <= 0)
        return FALSE;
    const int nOld = m_nMaxVolume;
    for (int i = std::max(m_nVolumeStart, 0); i < nCount; ++i) {
        const int v = GetTickField(pKey, m_nTickSeries, i, 515);
        if (v != MU_NOVALUE)
            m_nMaxVolume = std::max(m_nMaxVolume, v);
    }
    if (pChanged != NULL)
        *pChanged = m_nMaxVolume > nOld;
    return TRUE;
}

// Writes the power of ten and returns its exponent. Without bPercent an exact power stays, so 100
// gives 100 and 2; with bPercent the result is strictly greater, so 100 gives 1000 and 3. Values
// below 10 count as 10.
int CTickChartWnd::RoundUpToPowerOfTen(int* pValue, BOOL bPercent)
{
    long long nPower = 10;
    int nExp = 1;
    const long long nValue = std::max(*pValue, 10);
    if (bPercent) {
        for (long long n = nValue; n >= 10; n /= 10) {
            nPower *= 10;
            ++nExp;
        }
    } else {
        while (nPower < nValue) {
            nPower *= 10;
            ++nExp;
        }
    }
    *pValue = static_cast<int>(std::min<long long>(nPower, 2147483647));
    // The exponent is not limited when the power is: 2000000000 writes 2147483647 but returns 10.
    return nExp;
}

// Fills up to four label values, lowest first. They are cleared at the start, so a failed call
// leaves zeros.
BOOL CTickChartWnd::CalcVolumeLabels(CDC* pDC)
{
    std::fill(std::begin(m_nVolumeLabel), std::end(m_nVolumeLabel), 0);
    int nLog = 0;
    CRect rc;
    int h = 0;
    if (!HasVolume() || !IsVolumeScaleReady(&nLog) || GetSafeHwnd() == NULL || !GetVolumeChartRect(pDC, &rc)
        || !WithMeasureDC(pDC, [&](CDC* pDst) { return GetDigitRowHeight(pDst, &h); }))
        return FALSE;
    const BOOL bLinear = nLog == 0;
    int nPercent = 0;
    IsPercentAxis(&nPercent);
    if (m_nMaxVolume <= 0)
        return TRUE;
    int n = 0;
    if (nPercent == 1 && bLinear) {
        m_nVolumeLabel[0] = 0;
        m_nVolumeLabel[1] = m_nMaxVolume;
        return TRUE;
    }
    if (nPercent == 1) {
        // Four of the percentages of the range, both ends among them; the top
        // is always labelled and the others keep clear of it by two rows.
        static const int percents[] = {0, 5, 10, 20, 40, 80, 90, 100};
        const int nCount = static_cast<int>(std::size(percents));
        const int yTop = VolumeToY(m_nMaxVolume, rc, FALSE, m_nMaxVolume);
        int yLast = 0;
        for (int k = 0; k < 3; ++k) {
            // The index k * 7 / 3 picks entries 0, 2 and 4, that is 0, 10 and 40 percent: a
            // maximum of 5000 gives 0, 500 and 2000.
            const int nValue =
                static_cast<int>(static_cast<long long>(m_nMaxVolume) * percents[k * (nCount - 1) / 3] / 100);
            const int y = VolumeToY(nValue, rc, FALSE, m_nMaxVolume);
            if ((n == 0 || yLast - y > h) && y - yTop > 2 * h) {
                m_nVolumeLabel[n++] = nValue;
                yLast = y;
            }
        }
        m_nVolumeLabel[n] = m_nMaxVolume;
        return TRUE;
    }
    // The logarithmic axis starts at 1 because 0 has no logarithm.
    int yPrev = VolumeToY(bLinear ? 0 : 1, rc, bLinear, m_nMaxVolume);
    auto take = [&](long long v) {
        const int y = VolumeToY(static_cast<int>(v), rc, bLinear, m_nMaxVolume);
        // A value is dropped unless it lies more than one digit row above the last label kept, so
        // labels cannot overlap.
        if (yPrev - y > h && n < 4) {
            m_nVolumeLabel[n++] = static_cast<int>(v);
            yPrev = y;
        }
    };
    if (bLinear) {
        m_nVolumeLabel[n++] = 0;
        int nMax = m_nMaxVolume;
        int nStep = 0;
        CalcVolumeStep(&nMax, &nStep);
        long long nStepL = std::max(nStep, 1);
        // Leaves at most three multiples, which fill the four slots together with the 0.
        while (m_nMaxVolume / nStepL > 3)
            nStepL *= 2;
        for (long long v = nStepL; v <= m_nMaxVolume; v += nStepL)
            take(v);
    } else {
        int nTop = m_nMaxVolume;
        RoundUpToPowerOfTen(&nTop, FALSE);
        m_nVolumeLabel[n++] = 1;
        // Candidates run up to the rounded power: for a maximum of 500 they are 10, 100 and 1000.
        // The 64-bit counter can pass the largest int without overflowing.
        for (long long v = 10; v <= nTop; v *= 10)
            take(v);
    }
    return TRUE;
}

int CTickChartWnd::IndicatorToY(double dValue, CRect rc) const
{
    if (m_dIndHigh == m_dIndLow)
        return rc.top;
    const double dShare = (dValue - m_dIndLow) / (m_dIndHigh - m_dIndLow);
    const int y = static_cast<int>((rc.bottom - 1) - (rc.bottom - 1 - rc.top) * dShare);
    // The inner maximum keeps the limits in order for a rectangle without rows, as std::clamp
    // requires.
    return std::clamp(y, static_cast<int>(rc.top), std::max<int>(rc.top, rc.bottom - 1));
}

// Reverses IndicatorToY; a flat range or a rectangle of one row or less gives the low value.
double CTickChartWnd::YToIndicator(double y, CRect rc) const
{
    const int nHeight = rc.bottom - 1 - rc.top;
    if (m_dIndHigh == m_dIndLow || nHeight <= 0)
        return m_dIndLow;
    const double yc = std::clamp(y, static_cast<double>(rc.top), static_cast<double>(rc.bottom - 1));
    return (rc.bottom - 1 - yc) * (m_dIndHigh - m_dIndLow) / nHeight + m_dIndLow;
}
