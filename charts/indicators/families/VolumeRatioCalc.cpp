#include "charts/indicators/families/VolumeRatioCalc.h"

#include "charts/indicators/families/VolumeWindow.h"

namespace {

const double E = TA_EMPTY_VALUE;
constexpr UINT PRICE_VOLUME = 7;

} // namespace

BOOL CalcMoneyFlowVolume(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&, int nFirst, int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    for (int i = nFirst; i < nEnd; ++i) {
        const CTABar* pBar = pBars->GetAt(i);
        if (!IsUsableBar(pBar))
            continue;
        const long long h = pBar->GetHigh();
        const long long l = pBar->GetLow();
        const long long c = pBar->GetClose();
        const double v =
            h == l ? 0.0 : static_cast<double>((c - l) - (h - c)) / static_cast<double>(h - l) * pBar->GetVolume();
        pValues->SetValues(i, v, E, E, E);
    }
    return TRUE;
}

BOOL CalcVolumeToPrice(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst,
                       int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    for (int i = std::max(nFirst, PeriodParam(arParam, 0) - 1); i < nEnd; ++i) {
        const CTABar* pBar = pBars->GetAt(i);
        if (!IsUsableBar(pBar))
            continue;
        const double C = pBar->GetClose();
        pValues->SetValues(i, C == 0.0 ? E : pBar->GetVolume() / C, E, E, E);
    }
    return TRUE;
}

BOOL CalcVROC(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    const int N = PeriodParam(arParam, 0);
    for (int i = nFirst; i < nEnd; ++i) {
        if (i < N || N <= 0) {
            pValues->SetValues(i, E, E, E, E);
            continue;
        }
        const CTABar* pBar = pBars->GetAt(i);
        const CTABar* pBack = pBars->GetAt(i - N);
        if (!IsUsableBar(pBar) || !IsUsableBar(pBack))
            continue;
        const double Vn = pBack->GetVolume();
        pValues->SetValues(i, Vn == 0.0 ? 0.0 : (pBar->GetVolume() - Vn) / Vn * 100, E, E, E);
    }
    return TRUE;
}

BOOL CalcVolumeDeviation(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst,
                         int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    const int N = PeriodParam(arParam, 0);
    if (N < 1)
        return FALSE;
    RunVolumeAverage(pBars, pValues, N, nFirst, nEnd, 1, [&](int i, double A, double S) {
        double v = E;
        if (A != E)
            v = A == 0.0 ? 0.0 : (CalcBarPriceAt(pBars, i, PRICE_VOLUME) - A) / A * 100;
        pValues->SetValues(i, v, S, E, E);
    });
    return TRUE;
}
