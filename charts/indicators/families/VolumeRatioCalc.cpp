#include "charts/indicators/families/VolumeRatioCalc.h"

#include "charts/indicators/families/VolumeWindow.h"

namespace {

const double E = TA_EMPTY_VALUE;
// The same field index that RunVolumeAverage uses, so the volume and its average measure the same
// thing.
constexpr UINT PRICE_VOLUME = 7;

} // namespace

BOOL CalcMoneyFlowVolume(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&, int nFirst, int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    ForEachBlockRun(pBars, pValues, nFirst, nEnd, [&](int i, int nTo, size_t nSlot, const CTABarColumns& bars,
                                                      CTAValueColumns& values) {
        const CTAFirstLines lines = values.FirstLines();
        for (; i < nTo; ++i, ++nSlot) {
            const CVolumeBar b = BarAt(bars, nSlot);
            if (!b.bDated)
                continue;
            // With high 110, low 100, close 108 and volume 1000 this is (8 - 2) / 10 * 1000 = 600.
            // The casts come before the division, as a whole-number quotient would lose the
            // fraction.
            const double v =
                b.h == b.l ? 0.0 : static_cast<double>((b.c - b.l) - (b.h - b.c)) / static_cast<double>(b.h - b.l) * b.v;
            lines.Set(nSlot, v, E, E, E);
        }
    });
    return TRUE;
}

BOOL CalcVolumeToPrice(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst,
                       int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    ForEachBlockRun(pBars, pValues, std::max(nFirst, PeriodParam(arParam, 0) - 1), nEnd,
                    [&](int i, int nTo, size_t nSlot, const CTABarColumns& bars, CTAValueColumns& values) {
        const CTAFirstLines lines = values.FirstLines();
        for (; i < nTo; ++i, ++nSlot) {
            const CVolumeBar b = BarAt(bars, nSlot);
            if (b.bDated)
                lines.Set(nSlot, b.c == 0 ? E : b.v / static_cast<double>(b.c), E, E, E);
        }
    });
    return TRUE;
}

BOOL CalcVROC(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    const int N = PeriodParam(arParam, 0);
    ForEachBlockRun(pBars, pValues, nFirst, nEnd, [&](int i, int nTo, size_t nSlot, const CTABarColumns& bars,
                                                      CTAValueColumns& values) {
        const CTAFirstLines lines = values.FirstLines();
        for (; i < nTo; ++i, ++nSlot) {
            // Without a bar N places back the record is set to empty, where an undated bar below
            // is left alone.
            if (i < N || N <= 0) {
                lines.Set(nSlot, E, E, E, E);
                continue;
            }
            const CVolumeBar b = BarAt(bars, nSlot);
            // Looked up by index because the earlier bar may lie before this run. A volume of 150
            // against 120 gives 25.
            const CVolumeBar back = BarOf(pBars, i - N);
            if (!b.bDated || !back.bDated)
                continue;
            lines.Set(nSlot, back.v == 0.0 ? 0.0 : (b.v - back.v) / back.v * 100, E, E, E);
        }
    });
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
        // S is stored even while the average is still empty, since the next stretch resumes from
        // it.
        pValues->SetValues(i, v, S, E, E);
    });
    return TRUE;
}
