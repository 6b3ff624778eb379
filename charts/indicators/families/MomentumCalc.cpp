#include "charts/indicators/families/MomentumCalc.h"

#include "charts/indicators/families/PriceColumns.h"

namespace {

// The simple average of the close as CalcSMA makes it: line 0.
BOOL CalcCloseSMA(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd)
{
    CArray<int, int> arClose;
    arClose.SetSize(3);
    arClose[0] = PeriodParam(arParam, 0);
    arClose[1] = PeriodParam(arParam, 1);
    arClose[2] = 0;
    return CalcSMA(pBars, pValues, arClose, 0, nFirst, nEnd);
}

// Line 2 of record nIndex where it holds an average, else the empty value.
double AverageAt(const CTAValueSeries* pValues, int nIndex)
{
    // Callers step back from their bar, so an index before the first record counts as no average.
    return nIndex >= 0 ? RecordLine(pValues, nIndex, 2) : TA_EMPTY_VALUE;
}

} // namespace

BOOL CalcOSC(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars, int nFirst,
             int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    const int p[2] = {PeriodParam(arParam, 0), PeriodParam(arParam, 1)};
    const int nLongest = std::max(p[0], p[1]);
    CTABarFields bars;
    // The longest window ending at nFirst reaches nLongest - 1 bars back, so that many are
    // gathered before the stretch.
    bars.GatherBack(pBars, nFirst, nEnd, nLongest - 1);
    // Sums of the dated closes: exact, so a window's sum is the same double
    // whichever bar the pass started at.
    std::vector<long long> arSum(bars.date.size() + 1, 0);
    for (int j = bars.nFrom; j < nEnd; ++j)
        arSum[bars.Slot(j) + 1] = arSum[bars.Slot(j)] + (bars.Dated(j) ? bars.Close(j) : 0);
    ForEachBlockRun(pBars, pValues, nFirst, nEnd, [&](int a, int nTo, size_t nSlot, const CTABarColumns&, CTAValueColumns& columns) {
        const CTAFirstLines lines = columns.FirstLines();
        for (; a < nTo; ++a, ++nSlot) {
            if (!bars.Dated(a))
                continue;
            // A period of 0 leaves its sum's line as it was.
            double S[2] = {HeldLine(lines, nSlot, 1), HeldLine(lines, nSlot, 2)};
            for (int k = 0; k < 2; ++k) {
                if (p[k] < 1)
                    continue;
                const int nLow = std::max(a - p[k] + 1, bars.nFrom);
                S[k] = static_cast<double>(arSum[bars.Slot(a) + 1] - arSum[bars.Slot(nLow)]);
            }
            // With periods 5 and 10 the first value falls on bar 9. The divisor is the full
            // period, so an undated bar inside the window counts as a close of 0.
            const bool bValue = p[0] >= 1 && p[1] >= 1 && a >= nLongest - 1;
            SetLines(lines, nSlot, bValue ? S[0] / p[0] - S[1] / p[1] : TA_EMPTY_VALUE, S[0], S[1]);
        }
    });
    return TRUE;
}

BOOL CalcMTM(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    const int n = PeriodParam(arParam, 0);
    // The momenta of the averages' reach only: a tick costs its stretch.
    const int s = n >= 1 ? std::max(nFirst - (2 * n - 1), 0) : nFirst;
    CTABarFields bars;
    bars.GatherBack(pBars, s, nEnd, n);
    const int nReach = std::max(nEnd - s, 0);
    CArray<double, double> M;
    CArray<double, double> A;
    M.SetSize(nReach);
    A.SetSize(nReach);
    for (int i = s; i < nEnd; ++i) {
        // A missing or undated bar enters the averaging as 0, though its own record is not
        // written.
        double m = 0.0;
        if (n >= 1 && bars.Exists(i) && bars.HasDate(i))
            m = i < n ? TA_EMPTY_VALUE : static_cast<double>(bars.Close(i) - bars.Close(i - n));
        M[i - s] = m;
        A[i - s] = TA_EMPTY_VALUE;
    }
    if (n >= 1)
        CalcArraySMA(M, A, n, nReach, n);
    ForEachBlockRun(pBars, pValues, nFirst, nEnd, [&](int i, int nTo, size_t nSlot, const CTABarColumns&, CTAValueColumns& columns) {
        const CTAFirstLines lines = columns.FirstLines();
        for (; i < nTo; ++i, ++nSlot) {
            if (!bars.Exists(i) || !bars.HasDate(i))
                continue;
            if (n < 1)
                SetLines(lines, nSlot, TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE);
            else
                SetLines(lines, nSlot, M[i - s], A[i - s], TA_EMPTY_VALUE);
        }
    });
    return TRUE;
}

BOOL CalcAcceleration(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst,
                      int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    const int n = PeriodParam(arParam, 0);
    CTABarFields bars;
    // The formula reads closes n and 2n bars back, so the gathering reaches 2n.
    bars.GatherBack(pBars, nFirst, nEnd, 2 * n);
    ForEachBlockRun(pBars, pValues, nFirst, nEnd, [&](int i, int nTo, size_t nSlot, const CTABarColumns&, CTAValueColumns& columns) {
        const CTAFirstLines lines = columns.FirstLines();
        for (; i < nTo; ++i, ++nSlot) {
            if (!bars.Exists(i) || !bars.HasDate(i))
                continue;
            double v = TA_EMPTY_VALUE;
            // The latest n-bar change less the one before it: closes of 100, 110 and 125, each n
            // bars apart, give 15 - 10 = 5.
            if (n >= 1 && i >= 2 * n)
                v = static_cast<double>((bars.Close(i) - bars.Close(i - n)) -
                                        (bars.Close(i - n) - bars.Close(i - 2 * n)));
            lines.Set(nSlot, v, TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE);
        }
    });
    return TRUE;
}

BOOL CalcDPO(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd) || !CalcCloseSMA(pBars, pValues, arParam, nFirst, nEnd))
        return FALSE;
    const int n = PeriodParam(arParam, 0);
    // The average is taken from k bars back: a period of 20 makes k 11. The first value then falls
    // on bar 30, which reads the average of bar 19, the first with 20 closes behind it.
    const int k = n / 2 + 1;
    CTABarFields bars;
    bars.Gather(pBars, nFirst, nEnd);
    for (int i = nFirst; i < nEnd; ++i) {
        if (!bars.Exists(i))
            return FALSE;
        if (!bars.Dated(i))
            continue;
        const CTAValueRecordRef pRecord = pValues->ElementAt(i);
        const double MA = pRecord->GetValue(0);
        // An average missing k bars back (an undated bar there) leaves the
        // oscillator empty rather than the close less the empty value.
        const double dBack = i >= n + k - 1 ? AverageAt(pValues, i - k) : TA_EMPTY_VALUE;
        pRecord->SetValue(dBack != TA_EMPTY_VALUE ? static_cast<double>(bars.Close(i)) - dBack : TA_EMPTY_VALUE, 0);
        pRecord->SetValue(MA, 2);
    }
    return TRUE;
}

BOOL CalcPriceRatio(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst,
                    int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    const int n = PeriodParam(arParam, 0);
    CTABarFields bars;
    bars.GatherBack(pBars, nFirst, nEnd, n);
    ForEachBlockRun(pBars, pValues, nFirst, nEnd, [&](int i, int nTo, size_t nSlot, const CTABarColumns&, CTAValueColumns& columns) {
        const CTAFirstLines lines = columns.FirstLines();
        for (; i < nTo; ++i, ++nSlot) {
            double v = TA_EMPTY_VALUE;
            if (n >= 1 && i >= n) {
                // A missing bar leaves the record as it stands, whereas an undated one on either
                // side writes the empty value.
                if (!bars.Exists(i - n) || !bars.Exists(i))
                    continue;
                if (bars.Dated(i) && bars.Dated(i - n)) {
                    const long long c0 = bars.Close(i - n);
                    // The ratio is in percent, so a close of 110 against 100 gives 110.0.
                    v = c0 == 0 ? 1.0 : static_cast<double>(bars.Close(i)) / static_cast<double>(c0) * 100.0;
                }
            }
            lines.Set(nSlot, v, TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE);
        }
    });
    return TRUE;
}

BOOL CalcROC(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    const int n = PeriodParam(arParam, 0);
    const int m = PeriodParam(arParam, 1);
    const bool bPeriods = n >= 1 && m >= 1;
    CTABarFields bars;
    bars.GatherBack(pBars, nFirst, nEnd, n);
    // The average carries on from the last record that holds one: a bar
    // skipped before the stretch left its record empty.
    int j = nFirst - 1;
    while (bPeriods && j >= n && AverageAt(pValues, j) == TA_EMPTY_VALUE)
        --j;
    // The search stops below n when no record holds an average; the first dated pair in the
    // stretch then seeds it. The flag and E live outside the block runs, so the average carries
    // from one run to the next.
    bool bAverage = bPeriods && j >= n;
    double E = bAverage ? AverageAt(pValues, j) : TA_EMPTY_VALUE;
    ForEachBlockRun(pBars, pValues, nFirst, nEnd, [&](int i, int nTo, size_t nSlot, const CTABarColumns&, CTAValueColumns& columns) {
        const CTAFirstLines lines = columns.FirstLines();
        for (; i < nTo; ++i, ++nSlot) {
            if (!bPeriods || i < n) {
                lines.Set(nSlot, TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE);
                continue;
            }
            if (!bars.Exists(i) || !bars.Exists(i - n))
                continue;
            double R = TA_EMPTY_VALUE;
            double dLine = TA_EMPTY_VALUE;
            if (bars.Dated(i) && bars.Dated(i - n)) {
                const long long c0 = bars.Close(i - n);
                // The change is a fraction, not a percentage: 100 to 110 gives 0.1. An earlier
                // close of 0 counts as no change.
                R = c0 == 0 ? 0.0 : static_cast<double>(bars.Close(i) - c0) / static_cast<double>(c0);
                // An exponential average of weight 2 / (m + 1): with m 9, an average of 0.05 and a
                // change of 0.1 give (0.2 + 0.4) / 10 = 0.06.
                E = bAverage ? (2.0 * R + (m - 1) * E) / (m + 1) : R;
                bAverage = true;
                dLine = E;
            }
            lines.Set(nSlot, R, i < n + m ? TA_EMPTY_VALUE : dLine, dLine, TA_EMPTY_VALUE);
        }
    });
    return TRUE;
}

BOOL CalcMAChange(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst,
                  int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd) || !CalcCloseSMA(pBars, pValues, arParam, nFirst, nEnd))
        return FALSE;
    const int n = PeriodParam(arParam, 0);
    const int m = PeriodParam(arParam, 1);
    for (int i = nFirst; i < nEnd; ++i) {
        const CTAValueRecordRef pRecord = pValues->GetAt(i);
        if (pRecord == NULL)
            return FALSE;
        const double MA = pRecord->GetValue(0);
        const double dBack = m >= 1 && i >= n + m - 1 ? AverageAt(pValues, i - m) : TA_EMPTY_VALUE;
        // An average missing on either side gives the empty value, so the marker never enters the
        // subtraction.
        const bool bValue = MA != TA_EMPTY_VALUE && dBack != TA_EMPTY_VALUE;
        pRecord->SetValue(bValue ? MA - dBack : TA_EMPTY_VALUE, 0);
        pRecord->SetValue(MA, 2);
    }
    return TRUE;
}
