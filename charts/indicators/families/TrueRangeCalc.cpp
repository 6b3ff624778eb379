#include "charts/indicators/families/TrueRangeCalc.h"

#include "charts/indicators/families/PriceColumns.h"

#include <climits>

BOOL CalcTrueRange(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arLag, int nFirst, int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    // A negative lag counts as 0. The k bars before nFirst are gathered too, so that the first
    // bars find their lagged close.
    const int k = std::max(PeriodParam(arLag, 0), 0);
    CTABarFields bars;
    bars.GatherBack(pBars, nFirst, nEnd, k);
    ForEachBlockRun(pBars, pValues, nFirst, nEnd, [&](int i, int nTo, size_t nSlot, const CTABarColumns&, CTAValueColumns& columns) {
        const CTAFirstLines lines = columns.FirstLines();
        for (; i < nTo; ++i, ++nSlot) {
            if (!bars.Dated(i))
                continue;
            const long long H = bars.High(i), L = bars.Low(i);
            long long TR = H - L;
            // The first k bars have no lagged close and keep the plain high minus low.
            if (i >= k) {
                if (!bars.Dated(i - k))
                    continue;
                const long long PC = bars.Close(i - k);
                // A gap widens the range: with a high of 110, a low of 105 and a lagged close of
                // 100, the distances are 5, 10 and 5, so TR is 10.
                TR = std::max({TR, PC > H ? PC - H : H - PC, PC > L ? PC - L : L - PC});
            }
            lines.Set(nSlot, static_cast<double>(TR), TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE);
        }
    });
    return TRUE;
}

BOOL CalcATR(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    CArray<int, int> arLag;
    // A lag of 1 measures each bar against the close just before it.
    arLag.Add(1);
    if (!CalcTrueRange(pBars, pValues, arLag, nFirst, nEnd))
        return FALSE;
    const int N = PeriodParam(arParam, 0);
    CArray<double, double> arRange;
    arRange.SetSize(std::max(nEnd - nFirst, 0));
    double* pRange = arRange.GetData();
    ForEachBlockRun(pBars, pValues, nFirst, nEnd, [&](int i, int nTo, size_t nSlot, const CTABarColumns&, CTAValueColumns& columns) {
        const CTAFirstLines lines = columns.FirstLines();
        for (; i < nTo; ++i, ++nSlot) {
            pRange[i - nFirst] = lines.pCount[nSlot] > 0 ? lines.pLine0[nSlot] : TA_EMPTY_VALUE;
            if (N < 1 && lines.pCount[nSlot] > 0)
                lines.pLine0[nSlot] = TA_EMPTY_VALUE;
        }
    });
    if (N < 1 || arRange.GetSize() == 0)
        return TRUE;
    return CalcLineSMA(arRange, 0, pValues, 0, N, nFirst, nEnd);
}

BOOL CalcWAD(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam)
{
    const int nEnd = ClipStretchEnd(pBars, pValues, INT_MAX);
    if (nEnd < 0)
        return FALSE;
    const long long P = PeriodParam(arParam, 0);
    const long long n = pBars->GetSize();
    const long long G = pBars->GetLastVisible();
    const long long nLowest = G - n + 1;
    // A period below 1 puts c at nLowest, so the loop ends before c % P could divide by 0, and the
    // anchor is bar 0. With 100 bars, G = 99 and P = 30, c falls from 99 to 90 and E is 90.
    long long c = P >= 1 ? G : nLowest;
    while (c > nLowest && c % P != 0)
        --c;
    const long long E = std::max(c - nLowest, 0LL);
    CTABarFields bars;
    bars.Gather(pBars, 0, nEnd);
    std::vector<long long> arSum(static_cast<size_t>(nEnd), 0);
    long long S = 0;
    long long D = 0;
    for (int j = 1; j < nEnd; ++j) {
        const long long C = bars.Close(j), PC = bars.Close(j - 1);
        // A rise adds the distance from the lower of low and previous close, a fall subtracts that
        // from the higher of high and previous close, and an equal close changes nothing. A close
        // of 105 after 100 with a low of 98 adds 7; with a low of 102 it adds 5.
        if (C > PC)
            S += C - std::min(bars.Low(j), PC);
        else if (C < PC)
            S -= std::max(bars.High(j), PC) - C;
        // Taken after bar E's own change, so the shifted sum is exactly 0 there. Bars before the
        // anchor need D as well, hence the second pass.
        if (j == E)
            D = -S;
        arSum[static_cast<size_t>(j)] = S;
    }
    ForEachBlockRun(pBars, pValues, 0, nEnd, [&](int j, int nTo, size_t nSlot, const CTABarColumns&, CTAValueColumns& columns) {
        const CTAFirstLines lines = columns.FirstLines();
        for (; j < nTo; ++j, ++nSlot) {
            if (j == 0) {
                lines.Set(nSlot, 0.0, 0.0, TA_EMPTY_VALUE, TA_EMPTY_VALUE);
                continue;
            }
            const double dShifted = static_cast<double>(arSum[static_cast<size_t>(j)] + D);
            lines.Set(nSlot, dShifted, dShifted, 0.0, TA_EMPTY_VALUE);
        }
    });
    return TRUE;
}

BOOL CalcWADInstant(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars,
                    int nFirst, int nEnd)
{
    return FALSE;
}
