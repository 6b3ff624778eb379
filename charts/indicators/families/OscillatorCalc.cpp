/*
 * Fills indicator lines for bars [nFirst, nEnd) from whole-number prices. An entry point checks
 * the stretch with ClipPriceStretch, gathers the prices it needs, with earlier bars where a window
 * or a previous close reaches back, and then writes the records block by block. PSY and CCI
 * prepare running counts or whole lines ahead of that writing pass; the other two work each value
 * out from one or two bars.
 */
#include "charts/indicators/families/OscillatorCalc.h"

#include "charts/indicators/families/PriceColumns.h"

namespace {

constexpr double CCI_CONSTANT = 0.015;

// One CCI line over the stretch. The typical prices stay sums of three
// integer prices and every sum is taken in integers, so that a value is the
// same double whichever bar the pass started at, and a window's deviation
// moves with each bar instead of being summed again:
// (TP - MA) / (0.015 MD) = n (n HLC - S) / (0.015 sum |S_j - n HLC_j|).
void RunCCILine(const std::vector<long long>& arHLC, int nFrom, int n, int nFirst, int nEnd, std::vector<double>& arOut)
{
    // A value needs n distances and the oldest of them needs n prices, so 2n - 1 bars in all: for
    // n = 14 the pass starts 27 bars before nFirst, or at bar 0.
    const int s = std::max(nFirst - (2 * n - 1), 0);
    auto hlc = [&](int j) { return arHLC[static_cast<size_t>(j - nFrom)]; };
    std::vector<long long> arDistance(static_cast<size_t>(std::max(nEnd - s, 0)), 0);
    long long S = 0;
    __int128 nDistances = 0;
    for (int j = s; j < nEnd; ++j) {
        S += hlc(j);
        if (j - s >= n)
            S -= hlc(j - n);
        if (j - s + 1 < n)
            continue;
        // n times the gap between price and average, whole because nothing is divided. With n = 2
        // and price sums 30, 33, 39 the distances are 3 and 6, and the last value is 2 * 6 /
        // (0.015 * 9), about 88.9.
        const long long nOff = n * hlc(j) - S;
        const long long nDistance = nOff < 0 ? -nOff : nOff;
        arDistance[static_cast<size_t>(j - s)] = nDistance;
        nDistances += nDistance;
        // From the 2n-th bar of the pass on, the distance n bars old leaves, so that exactly n
        // stay summed.
        if (j - s + 1 > 2 * n - 1)
            nDistances -= arDistance[static_cast<size_t>(j - n - s)];
        if (j - s + 1 < 2 * n - 1 || j < nFirst)
            continue;
        arOut[static_cast<size_t>(j - nFirst)] =
            nDistances == 0 ? 0.0
                            : static_cast<double>(n) * static_cast<double>(nOff) /
                                  (CCI_CONSTANT * static_cast<double>(nDistances));
    }
}

} // namespace

BOOL CalcPSY(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    const int N[2] = {PeriodParam(arParam, 0), PeriodParam(arParam, 1)};
    const int nLongest = std::max({N[0], N[1], 0});
    CTABarFields bars;
    bars.GatherBack(pBars, nFirst, nEnd, nLongest);
    // Counts of rises, so that each window's count is two look-ups.
    std::vector<int> arRises(bars.date.size() + 1, 0);
    // The first gathered bar never counts as a rise, having no gathered predecessor; nor does a
    // bar where either close is 0.
    for (int j = bars.nFrom; j < nEnd; ++j) {
        const bool bRise = j > bars.nFrom && bars.Close(j) != 0 && bars.Close(j - 1) != 0 &&
                           bars.Close(j) > bars.Close(j - 1);
        arRises[bars.Slot(j) + 1] = arRises[bars.Slot(j)] + (bRise ? 1 : 0);
    }
    ForEachBlockRun(pBars, pValues, nFirst, nEnd, [&](int i, int nTo, size_t nSlot, const CTABarColumns&, CTAValueColumns& columns) {
        const CTAFirstLines lines = columns.FirstLines();
        for (; i < nTo; ++i, ++nSlot) {
            if (!bars.HasDate(i))
                continue;
            double v[2];
            for (int k = 0; k < 2; ++k) {
                v[k] = TA_EMPTY_VALUE;
                // N[k] comparisons take N[k] + 1 closes, so bar N[k] is the first with a value.
                // With 9 rises among 12 bars it is 75.0.
                if (N[k] >= 1 && i >= N[k]) {
                    const int nCount = arRises[bars.Slot(i) + 1] - arRises[bars.Slot(i - N[k] + 1)];
                    v[k] = 100.0 * nCount / N[k];
                }
            }
            SetLines(lines, nSlot, v[0], v[1]);
        }
    });
    return TRUE;
}

BOOL CalcCCI(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    int p[3];
    int m = 0;
    for (int k = 0; k < 3; ++k) {
        p[k] = PeriodParam(arParam, k);
        m = std::max(m, p[k]);
    }
    CTABarFields bars;
    // One gather serves all three lines, so it reaches back as far as the longest period's pass.
    bars.GatherBack(pBars, nFirst, nEnd, 2 * m - 1);
    const int nFrom = bars.nFrom;
    std::vector<long long> arHLC(bars.date.size(), 0);
    // A bar that is missing or undated keeps the sum 0, and that 0 enters the windows of the bars
    // after it.
    for (int i = nFrom; i < nEnd; ++i) {
        if (bars.Exists(i) && bars.HasDate(i))
            arHLC[bars.Slot(i)] = bars.High(i) + bars.Low(i) + bars.Close(i);
    }
    const size_t nStretch = static_cast<size_t>(std::max(nEnd - nFirst, 0));
    std::vector<double> arLine[3];
    for (int k = 0; k < 3; ++k) {
        arLine[k].assign(nStretch, TA_EMPTY_VALUE);
        if (p[k] >= 1)
            RunCCILine(arHLC, nFrom, p[k], nFirst, nEnd, arLine[k]);
    }
    ForEachBlockRun(pBars, pValues, nFirst, nEnd, [&](int i, int nTo, size_t nSlot, const CTABarColumns&, CTAValueColumns& columns) {
        const CTAFirstLines lines = columns.FirstLines();
        for (; i < nTo; ++i, ++nSlot) {
            const size_t k = static_cast<size_t>(i - nFirst);
            if (bars.Exists(i) && bars.HasDate(i))
                SetLines(lines, nSlot, arLine[0][k], arLine[1][k], arLine[2][k]);
        }
    });
    return TRUE;
}

BOOL CalcADOsc(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    const int p0 = PeriodParam(arParam, 0);
    if (p0 == 0)
        return TRUE;
    // The period only delays the first bar written; the formula below does not use it.
    nFirst = std::max(nFirst, p0 - 1);
    CTABarFields bars;
    // With p0 - 1 past nEnd the lower bound falls back to nEnd, giving an empty range, not a
    // reversed one.
    bars.Gather(pBars, std::min(nFirst, nEnd), nEnd);
    ForEachBlockRun(pBars, pValues, nFirst, nEnd, [&](int i, int nTo, size_t nSlot, const CTABarColumns&, CTAValueColumns& columns) {
        const CTAFirstLines lines = columns.FirstLines();
        for (; i < nTo; ++i, ++nSlot) {
            if (!bars.Dated(i) || bars.Close(i) == 0)
                continue;
            // For O = 10, H = 14, L = 8, C = 13 the value is (4 + 5) / 12 * 100 = 75.
            const long long O = bars.Open(i), H = bars.High(i), L = bars.Low(i), C = bars.Close(i);
            const double v =
                H == L ? 50.0 : static_cast<double>((H - O) + (C - L)) / static_cast<double>((H - L) * 2) * 100.0;
            lines.Set(nSlot, v, 0.0, 0.0, TA_EMPTY_VALUE);
        }
    });
    return TRUE;
}

BOOL CalcHighToTrueRange(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst,
                         int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    const int p0 = PeriodParam(arParam, 0);
    // At least 1, because each value reads the close of bar i - 1.
    const int nStart = std::max({nFirst, p0 - 1, 1});
    CTABarFields bars;
    bars.GatherBack(pBars, nStart, nEnd, 1);
    ForEachBlockRun(pBars, pValues, nStart, nEnd, [&](int i, int nTo, size_t nSlot, const CTABarColumns&, CTAValueColumns& columns) {
        const CTAFirstLines lines = columns.FirstLines();
        for (; i < nTo; ++i, ++nSlot) {
            if (!bars.Dated(i) || !bars.Dated(i - 1))
                continue;
            const long long H = bars.High(i), L = bars.Low(i), PC = bars.Close(i - 1);
            // With H at or above L the largest of the three is never negative, but H - PC can be:
            // H = 95, L = 90, PC = 100 gives TR = 10 and the value -50.
            const long long TR = std::max({H - PC, H - L, PC - L});
            const double v = TR != 0 ? static_cast<double>(H - PC) / static_cast<double>(TR) * 100.0 : 0.0;
            lines.Set(nSlot, v, TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE);
        }
    });
    // Runs from record 0 whatever nFirst was, and stops at the series' size, which p0 may exceed.
    for (int i = 0; i < std::min(p0 - 1, pValues->GetSize()); ++i)
        pValues->SetValues(i, TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE);
    return TRUE;
}
