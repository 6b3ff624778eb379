/*
 * Computes the mass index, TRIX, the vertical horizontal filter and an accumulation sum, together
 * with the absolute changes the filter needs. Each calculation clips its stretch, gathers the
 * prices it looks back on and writes the first lines of the records. Most of what a later call
 * resumes from lies in those lines: the mass index keeps its averages and ratios there, the filter
 * its changes and the accumulation its sum. TRIX stores only its results and so runs its averages
 * from bar 0 on each call.
 */
#include "charts/indicators/families/SmoothedCalc.h"

#include "charts/indicators/families/PriceColumns.h"

#include <climits>
#include <cmath>
#include <functional>

namespace {

// A price as CalcBarPrice reads it: the integer no-value mark counts as 0.
double PriceOf(long long v)
{
    return v == INT_MIN ? 0.0 : static_cast<double>(v);
}

// The closes of bars [nFrom, nEnd) into x, indexed by bar.
void GatherCloses(const CTABarSeries* pBars, int nFrom, int nEnd, CArray<double, double>& arX)
{
    double* pX = arX.GetData();
    for (int i = nFrom; i < nEnd;) {
        size_t nSlot;
        const CTABarColumns& bars = pBars->ColumnsAt(i, nSlot);
        for (const int nTo = SlotRunEnd(bars, nSlot, i, nEnd); i < nTo; ++i, ++nSlot)
            pX[i] = SlotPrice(bars, nSlot, 0);
    }
}

// Williams' accumulation of a bar against the previous close.
long long AccumulationOf(long long c, long long pc, long long h, long long l)
{
    if (c > pc)
        return c - std::min(pc, l);
    if (c < pc)
        return c - std::max(pc, h);
    return 0;
}

// The last index before nIndex whose record holds line nLine, or -1.
int LastHolding(const CTAValueSeries* pValues, int nIndex, UINT nLine)
{
    int j = nIndex - 1;
    while (j >= 0 && RecordLine(pValues, j, nLine) == TA_EMPTY_VALUE)
        --j;
    return j;
}

} // namespace

BOOL CalcMassIndex(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst,
                   int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    const int n = PeriodParam(arParam, 0);
    const int m = PeriodParam(arParam, 1);
    // With a period below 1 nothing is computed, and the dated bars get empty lines.
    const bool bPeriods = n >= 1 && m >= 1;
    // The averages carry on from the last dated bar before the stretch: the
    // walk starts after it, and the undated bars between change only the
    // index's window, as they do in a whole-series pass.
    int j = nFirst - 1;
    while (j >= 0 && pBars->GetAt(j) != NULL && !IsUsableBarAt(pBars, j))
        --j;
    // The search back also stops at a missing bar, and there are no averages to resume across one.
    if (j >= 0 && pBars->GetAt(j) == NULL)
        return FALSE;
    const int nStart = bPeriods ? j + 1 : nFirst;
    bool bState = bPeriods && j >= 0;
    double E1 = bState ? RecordLine(pValues, j, 1) : 0.0;
    double E2 = bState ? RecordLine(pValues, j, 2) : 0.0;
    // The first bar with a full sum: n 9 and m 25 give 33, where the ratios of bars 9 to 33 are
    // added, 25 in all.
    const int nFirstSum = n + m - 1;
    double MI = bState && j >= nFirstSum ? RecordLine(pValues, j, 0) : 0.0;
    // The ratios of the sum's reach, an undated bar's as 0.0.
    const int nRatioFrom = std::max(nStart - std::max(m, 0), 0);
    std::vector<double> arQ(static_cast<size_t>(std::max(nEnd - nRatioFrom, 0)), 0.0);
    for (int t = nRatioFrom; t < nStart; ++t) {
        const double q = RecordLine(pValues, t, 3);
        arQ[static_cast<size_t>(t - nRatioFrom)] = q != TA_EMPTY_VALUE && IsUsableBarAt(pBars, t) ? q : 0.0;
    }
    auto ratio = [&](int t) { return arQ[static_cast<size_t>(t - nRatioFrom)]; };
    CTABarFields bars;
    bars.Gather(pBars, nStart, nEnd);
    BOOL bResult = TRUE;
    ForEachBlockRun(pBars, pValues, nStart, nEnd, [&](int i, int nTo, size_t nSlot, const CTABarColumns&, CTAValueColumns& columns) {
        const CTAFirstLines lines = columns.FirstLines();
        for (; i < nTo && bResult; ++i, ++nSlot) {
            if (!bars.Exists(i)) {
                bResult = FALSE;
                break;
            }
            const bool bDated = bars.Dated(i);
            if (!bPeriods) {
                if (bDated)
                    lines.Set(nSlot, TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE);
                continue;
            }
            double Q = 0.0;
            if (bDated) {
                const double R = PriceOf(bars.High(i)) - PriceOf(bars.Low(i));
                // The first dated bar seeds both averages with its own range, so its ratio is 1,
                // or 0 when the range is 0.
                if (!bState) {
                    E1 = E2 = R;
                    bState = true;
                } else {
                    // The second average takes in the new E1, so the order matters. With n 9, both
                    // averages at 10 and a range of 20, E1 becomes 12, E2 10.4 and the ratio about
                    // 1.154.
                    E1 = (2.0 * R + (n - 1) * E1) / (n + 1);
                    E2 = (2.0 * E1 + (n - 1) * E2) / (n + 1);
                }
                Q = E2 == 0.0 ? 0.0 : E1 / E2;
            }
            // Stored for undated bars too, as 0, because later bars read this place when they
            // slide or add up the window.
            arQ[static_cast<size_t>(i - nRatioFrom)] = Q;
            if (i == nFirstSum) {
                MI = 0.0;
                for (int t = n; t < i; ++t)
                    MI += ratio(t);
                MI += Q;
            } else if (i > nFirstSum && IsResumBar(i)) {
                MI = 0.0;
                for (int t = i - m + 1; t < i; ++t)
                    MI += ratio(t);
                MI += Q;
            } else if (i > nFirstSum) {
                MI = MI - ratio(i - m) + Q;
            }
            if (bDated)
                lines.Set(nSlot, i >= nFirstSum ? MI : TA_EMPTY_VALUE, E1, E2, Q);
        }
    });
    return bResult;
}

BOOL CalcTRIX(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    const int nSize = pBars->GetSize();
    CArray<double, double> C;
    C.SetSize(nSize);
    GatherCloses(pBars, 0, nSize, C);
    // One value per bar of the stretch, at index i - nFirst. Places not filled below stay empty,
    // such as bars before the period is reached or a period below 1.
    const size_t nStretch = static_cast<size_t>(std::max(nEnd - nFirst, 0));
    std::vector<double> T[2] = {std::vector<double>(nStretch, TA_EMPTY_VALUE),
                                std::vector<double>(nStretch, TA_EMPTY_VALUE)};
    // Both periods' three exponential averages (factor 2 / (n + 1), seeded
    // with the first close) in one walk: the six recursions overlap, where
    // six passes would each wait on one division a bar.
    struct Triple {
        int n;
        double dKeep, dDivisor, E1, E2, E3;
    };
    Triple triples[2];
    const double* pC = C.GetData();
    for (int k = 0; k < 2; ++k) {
        const int n = PeriodParam(arParam, k);
        // The series is not empty once the stretch has been clipped, so pC[0] exists to seed the
        // averages.
        triples[k] = {n, static_cast<double>(n - 1), static_cast<double>(n + 1), pC[0], pC[0], pC[0]};
    }
    // Bars before nFirst are walked as well, for their effect on the averages; only the results
    // from nFirst on are kept.
    for (int i = 1; i < nEnd; ++i) {
        for (int k = 0; k < 2; ++k) {
            Triple& t = triples[k];
            if (t.n < 1)
                continue;
            const double dBefore = t.E3;
            // Each stage feeds the next within the same bar. With n 3, a close going from a steady
            // 100 to 108 gives E1 104, E2 102 and E3 101, a change of 1 percent.
            t.E1 = (t.dKeep * t.E1 + 2.0 * pC[i]) / t.dDivisor;
            t.E2 = (t.dKeep * t.E2 + 2.0 * t.E1) / t.dDivisor;
            t.E3 = (t.dKeep * t.E3 + 2.0 * t.E2) / t.dDivisor;
            // A triple average of 0 has no percent change.
            if (i >= std::max(nFirst, t.n) && dBefore != 0.0)
                T[k][static_cast<size_t>(i - nFirst)] = (t.E3 - dBefore) / dBefore * 100.0;
        }
    }
    ForEachBlockRun(pBars, pValues, nFirst, nEnd, [&](int i, int nTo, size_t nSlot, const CTABarColumns&, CTAValueColumns& columns) {
        const CTAFirstLines lines = columns.FirstLines();
        for (; i < nTo; ++i, ++nSlot) {
            const size_t k = static_cast<size_t>(i - nFirst);
            lines.Set(nSlot, T[0][k], T[1][k], TA_EMPTY_VALUE, TA_EMPTY_VALUE);
        }
    });
    return TRUE;
}

// Writes the absolute change of each element of arX to line nLine and also appends it to arOut,
// behind what that array already holds.
BOOL CalcAbsChange(const CArray<double, double>& arX, CArray<double, double>& arOut, int, int nFirst, int nEnd,
                   CTAValueSeries* pValues, UINT nLine)
{
    if (arX.GetSize() == 0 || pValues == NULL)
        return FALSE;
    nFirst = std::max(nFirst, 0);
    nEnd = static_cast<int>(std::min<INT_PTR>({static_cast<INT_PTR>(nEnd), arX.GetSize()}));
    const double* pX = arX.GetData();
    const INT_PTR nBase = arOut.GetSize();
    arOut.SetSize(nBase + std::max(nEnd - nFirst, 0));
    double* pOut = arOut.GetData() + nBase;
    INT_PTR nOut = 0;
    const int nRecords = std::min(nEnd, pValues->GetSize());
    for (int a = nFirst; a < nEnd; ++a) {
        // Bar 0 has no predecessor and counts as unchanged. The difference is cut to a whole
        // number, so -3.7 gives 3.
        const double c = a == 0 ? 0.0 : std::fabs(std::trunc(pX[a] - pX[a - 1]));
        const CTAValueRecordRef pRecord = a < nRecords ? pValues->ElementAt(a) : CTAValueRecordRef();
        if (pRecord == NULL)
            continue;
        pRecord->SetValue(c, nLine);
        pOut[nOut++] = c;
    }
    // Indices without a record add no entry, so the array is cut back to the number appended,
    // which can be less than the stretch.
    arOut.SetSize(nBase + nOut);
    return TRUE;
}

BOOL CalcVHF(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    const int n = PeriodParam(arParam, 0);
    const int nBack = std::max(n, 1);
    const int nFrom = std::max(std::min(nFirst, nEnd) - nBack, 0);
    CArray<double, double> C;
    C.SetSize(nEnd);
    GatherCloses(pBars, nFrom, nEnd, C);
    CArray<double, double> arScratch;
    if (!CalcAbsChange(C, arScratch, n, nFirst, nEnd, pValues, 1))
        return FALSE;
    // The changes' sums over the window, exact: integers.
    const int nWindowFrom = std::max(std::min(nFirst, nEnd) - nBack + 1, 0);
    std::vector<long long> arSum(static_cast<size_t>(std::max(nEnd - nWindowFrom, 0)) + 1, 0);
    for (int t = nWindowFrom; t < nEnd; ++t) {
        const double c = RecordLine(pValues, t, 1);
        const size_t k = static_cast<size_t>(t - nWindowFrom);
        // Running totals: arSum[k + 1] covers the first k + 1 bars, so any window's sum is one
        // subtraction. An empty change adds 0.
        arSum[k + 1] = arSum[k] + (c != TA_EMPTY_VALUE ? static_cast<long long>(c) : 0);
    }
    CTABarFields bars;
    bars.Gather(pBars, nWindowFrom, nEnd);
    CTAWindowExtreme<std::greater<long long>> highest(n);
    CTAWindowExtreme<std::less<long long>> lowest(n);
    // Fills the extremes with the bars before the stretch, so that its first window is complete.
    for (int q = nWindowFrom; q < nFirst; ++q) {
        highest.Push(q, bars.Close(q));
        lowest.Push(q, bars.Close(q));
    }
    ForEachBlockRun(pBars, pValues, nFirst, nEnd, [&](int q, int nTo, size_t nSlot, const CTABarColumns&, CTAValueColumns& columns) {
        double* pLine0 = columns.Line(0);
        for (; q < nTo; ++q, ++nSlot) {
            // Pushed before the date test, so that every bar of the stretch takes its place in the
            // window.
            highest.Push(q, bars.Close(q));
            lowest.Push(q, bars.Close(q));
            if (!bars.Dated(q))
                continue;
            double V = TA_EMPTY_VALUE;
            if (n >= 1 && q >= n) {
                const long long S = arSum[static_cast<size_t>(q - nWindowFrom) + 1] -
                                    arSum[static_cast<size_t>(q - n + 1 - nWindowFrom)];
                const long long nSpread = highest.Best() - lowest.Best();
                // With no change in the window there is nothing to divide by, and the value is set
                // to 1. Otherwise, for n 3, closes 12, 11, 15 after a 10 change by 2, 1 and 4, so
                // the value is 4 / 7, about 0.57.
                V = S == 0 ? 1.0 : static_cast<double>(nSpread) / static_cast<double>(S);
            }
            pLine0[nSlot] = V;
        }
    });
    return TRUE;
}

BOOL CalcYearWAD(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nStart)
{
    // INT_MAX asks for everything up to the end of the series; the clipping brings it down.
    const int nEnd = ClipStretchEnd(pBars, pValues, INT_MAX);
    if (nEnd < 0)
        return FALSE;
    nStart = std::max(nStart, 0);
    CTABarFields bars;
    bars.Gather(pBars, std::max(nStart - 1, 0), nEnd);
    // The sum carries on over undated bars, whose records stay empty.
    long long W = 0;
    ForEachBlockRun(pBars, pValues, nStart, nEnd, [&](int i, int nTo, size_t nSlot, const CTABarColumns&, CTAValueColumns& columns) {
        const CTAFirstLines lines = columns.FirstLines();
        for (; i < nTo; ++i, ++nSlot) {
            if (!bars.Dated(i))
                continue;
            // The start bar only sets the sum to 0. Its move against the bar before belongs to the
            // stretch before it and is not counted.
            if (i == nStart)
                W = 0;
            else
                W += AccumulationOf(bars.Close(i), bars.Close(i - 1), bars.High(i), bars.Low(i));
            lines.Set(nSlot, static_cast<double>(W), TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE);
        }
    });
    return TRUE;
}

BOOL CalcYearWADInstant(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars,
                        int nFirst, int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    // The sum is taken from before nFirst, so repeating the call for a bar that is still changing
    // replaces its share instead of adding it twice. With no earlier sum it starts at 0.
    const int j = LastHolding(pValues, nFirst, 0);
    double W = j >= 0 ? RecordLine(pValues, j, 0) : 0.0;
    for (int a = nFirst; a < nEnd; ++a) {
        const CTABarRef pBar = pBars->GetAt(a);
        if (pBar == NULL)
            return FALSE;
        if (!IsUsableBar(pBar))
            continue;
        // The bar directly before must exist, but it may be undated. Records already written by
        // this call keep their values when it fails here.
        const CTABarRef pBefore = pBars->GetAt(a - 1);
        if (pBefore == NULL)
            return FALSE;
        W += static_cast<double>(
            AccumulationOf(pBar->GetClose(), pBefore->GetClose(), pBar->GetHigh(), pBar->GetLow()));
        pValues->SetValues(a, W, TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE);
    }
    return TRUE;
}
