/*
 * Sets the close or the bar's range against a window that ends at each bar. A stretch is widened
 * backwards so that its first windows are complete, and the prices from there on are gathered
 * once. AR, BR and the two BIAS calculations take their sums as differences of prefix sums, while
 * Williams %R pushes bars through sliding extremes and so must meet them in order. No result is
 * read back from earlier records, so a stretch can be calculated on its own.
 */
#include "charts/indicators/families/WindowRatioCalc.h"

#include "charts/indicators/families/PriceColumns.h"

#include <functional>

namespace {

// Running sums of a window's integer terms, exact, so that a stretch gives
// the very doubles of a whole-series pass.
struct CPrefixSums {
    // One element more than there are terms, so that arSum[0] = 0 stands before the first term and
    // Sum(0, b) needs no special case.
    void Reset(size_t nCount) { arSum.assign(nCount + 1, 0); }
    // Terms must be added in order from k = 0, as each sum builds on the one before. Terms 3, 5
    // and 2 give 0, 3, 8, 10, and Sum(1, 3) = 10 - 3 = 7.
    void Add(size_t k, long long v) { arSum[k + 1] = arSum[k] + v; }
    // The sum of terms [a, b).
    long long Sum(size_t a, size_t b) const { return arSum[b] - arSum[a]; }
    std::vector<long long> arSum;
};

// AR from the open, BR from the previous close.
BOOL CalcEnergy(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd,
                bool bFromClose)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    const int n = PeriodParam(arParam, 0);
    // Reaches n bars back, one more than the window needs, because BR also uses the close before
    // the window's first bar. With nFirst = 100 and n = 26 the first window starts at bar 75 and
    // needs the close of bar 74.
    const int nFrom = std::max(nFirst - std::max(n, 0), 0);
    CTABarFields bars;
    bars.Gather(pBars, nFrom, nEnd);
    const size_t nCount = static_cast<size_t>(std::max(nEnd - nFrom, 0));
    CPrefixSums up, down, missing;
    up.Reset(nCount);
    down.Reset(nCount);
    missing.Reset(nCount);
    for (int j = nFrom; j < nEnd; ++j) {
        const size_t k = bars.Slot(j);
        long long a = 0, b = 0, bMissing = 0;
        if (!bFromClose) {
            a = bars.High(j) - bars.Open(j);
            b = bars.Open(j) - bars.Low(j);
            bMissing = !bars.Exists(j);
        } else if (j > nFrom) {
            // The first gathered bar has no previous close here and keeps zero terms. No window
            // includes it: either it lies one bar before the first window, or it is bar 0, which
            // nLow leaves out.
            a = bars.High(j) - bars.Close(j - 1);
            b = bars.Close(j - 1) - bars.Low(j);
            bMissing = !bars.Exists(j) || !bars.Exists(j - 1);
        }
        up.Add(k, a);
        down.Add(k, b);
        // Counted like the prices, so one subtraction tells whether a window has a gap.
        missing.Add(k, bMissing);
    }
    BOOL bResult = TRUE;
    ForEachBlockRun(pBars, pValues, nFirst, nEnd, [&](int i, int nTo, size_t nSlot, const CTABarColumns&, CTAValueColumns& columns) {
        const CTAFirstLines lines = columns.FirstLines();
        for (; i < nTo && bResult; ++i, ++nSlot) {
            if (!bars.Exists(i) || !bars.HasDate(i))
                continue;
            double v = TA_EMPTY_VALUE;
            if (n >= 1 && i >= n - 1) {
                // Tested before the gap check, so a close of 0 gives -1.0 even when the window
                // misses a bar.
                if (bars.Close(i) == 0) {
                    v = -1.0;
                } else {
                    const int nLow = bFromClose ? std::max(i - n + 1, 1) : i - n + 1;
                    const size_t a = bars.Slot(nLow);
                    const size_t b = bars.Slot(i) + 1;
                    if (missing.Sum(a, b) != 0) {
                        // A gap ends the whole calculation: bResult also stops the loop in later
                        // runs. Records already written keep their values.
                        bResult = FALSE;
                        break;
                    }
                    const double A = static_cast<double>(up.Sum(a, b));
                    const double B = static_cast<double>(down.Sum(a, b));
                    // An upward sum of 30 against a downward sum of 20 gives 150.0; the fixed
                    // 1000.0 avoids dividing by zero.
                    v = B == 0.0 ? 1000.0 : A * 100.0 / B;
                }
            }
            lines.Set(nSlot, v, 0.0, 0.0, TA_EMPTY_VALUE);
        }
    });
    return bResult;
}

// The closes' running sums over the reach of a stretch, and the deviation of
// the close from its average of p bars.
struct CBiasWindow {
    // nFrom must lie at least the largest period less one before the first bar asked for, or at
    // bar 0; otherwise Bias would reach below the gathered closes.
    CBiasWindow(CTABarSeries* pBars, int nFrom, int nEnd)
    {
        bars.Gather(pBars, nFrom, nEnd);
        closes.Reset(bars.date.size());
        for (int j = nFrom; j < nEnd; ++j)
            closes.Add(bars.Slot(j), bars.Close(j));
    }
    double Bias(int i, int p) const
    {
        if (p < 1 || i < p - 1)
            return TA_EMPTY_VALUE;
        const double S = static_cast<double>(closes.Sum(bars.Slot(i - p + 1), bars.Slot(i) + 1));
        if (S == 0.0)
            return TA_EMPTY_VALUE;
        // The deviation from the average S / p, divided by that average. With p = 5, S = 5000 and
        // a close of 1100 the average is 1000 and the result 5 * (100 * 100) / 5000 = 10.
        return p * ((static_cast<double>(bars.Close(i)) - S / p) * 100.0) / S;
    }
    CTABarFields bars;
    CPrefixSums closes;
};

int LargestOf(const CArray<int, int>& arParam, int nCount)
{
    // Starting from 0 keeps negative periods from moving the window start forward.
    int nLargest = 0;
    for (int k = 0; k < nCount; ++k)
        nLargest = std::max(nLargest, PeriodParam(arParam, k));
    return nLargest;
}

// The stretch's bounds and the start of the windows that reach into it;
// FALSE for an empty bar series.
BOOL WindowStretch(CTABarSeries* pBars, CTAValueSeries* pValues, int nLargest, int& nFirst, int& nEnd, int& nFrom)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    // With nFirst = 100 and a largest period of 20 the windows start at bar 81. The smaller of the
    // two bounds is used so that an empty stretch does not put nFrom past its end.
    nFrom = std::max(std::min(nFirst, nEnd) - std::max(nLargest - 1, 0), 0);
    return TRUE;
}

} // namespace

BOOL CalcAR(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd)
{
    return CalcEnergy(pBars, pValues, arParam, nFirst, nEnd, false);
}

BOOL CalcBR(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd)
{
    return CalcEnergy(pBars, pValues, arParam, nFirst, nEnd, true);
}

BOOL CalcBIAS(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd)
{
    int nFrom;
    if (!WindowStretch(pBars, pValues, LargestOf(arParam, 3), nFirst, nEnd, nFrom))
        return FALSE;
    const CBiasWindow window(pBars, nFrom, nEnd);
    const int p0 = PeriodParam(arParam, 0), p1 = PeriodParam(arParam, 1), p2 = PeriodParam(arParam, 2);
    ForEachBlockRun(pBars, pValues, nFirst, nEnd, [&](int i, int nTo, size_t nSlot, const CTABarColumns&, CTAValueColumns& columns) {
        const CTAFirstLines lines = columns.FirstLines();
        for (; i < nTo; ++i, ++nSlot) {
            if (window.bars.Dated(i))
                SetLines(lines, nSlot, window.Bias(i, p0), window.Bias(i, p1), window.Bias(i, p2));
        }
    });
    return TRUE;
}

BOOL CalcBIASDiff(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst,
                  int nEnd)
{
    int nFrom;
    if (!WindowStretch(pBars, pValues, LargestOf(arParam, 2), nFirst, nEnd, nFrom))
        return FALSE;
    const CBiasWindow window(pBars, nFrom, nEnd);
    const int p0 = PeriodParam(arParam, 0), p1 = PeriodParam(arParam, 1);
    ForEachBlockRun(pBars, pValues, nFirst, nEnd, [&](int i, int nTo, size_t nSlot, const CTABarColumns&, CTAValueColumns& columns) {
        const CTAFirstLines lines = columns.FirstLines();
        for (; i < nTo; ++i, ++nSlot) {
            if (!window.bars.HasDate(i))
                continue;
            const double B0 = window.Bias(i, p0);
            const double B1 = window.Bias(i, p1);
            // Either side may be empty while its longer window fills; subtracting the empty marker
            // would give a number that looks like a result.
            const double v = B0 == TA_EMPTY_VALUE || B1 == TA_EMPTY_VALUE ? TA_EMPTY_VALUE : B0 - B1;
            lines.Set(nSlot, v, TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE);
        }
    });
    return TRUE;
}

BOOL CalcWR(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd)
{
    int nFrom;
    if (!WindowStretch(pBars, pValues, LargestOf(arParam, 3), nFirst, nEnd, nFrom))
        return FALSE;
    CTABarFields bars;
    bars.Gather(pBars, nFrom, nEnd);
    int p[3];
    std::vector<CTAWindowExtreme<std::greater<long long>>> highest;
    std::vector<CTAWindowExtreme<std::less<long long>>> lowest;
    for (int k = 0; k < 3; ++k) {
        p[k] = PeriodParam(arParam, k);
        highest.emplace_back(p[k]);
        lowest.emplace_back(p[k]);
    }
    // Each window takes only the bars before the stretch that it still holds.
    for (int k = 0; k < 3; ++k) {
        // Takes the p - 1 bars before the stretch, so the first push below completes the window. A
        // period below 1 takes none.
        for (int i = std::max(nFrom, nFirst - p[k] + 1); i < nFirst; ++i) {
            highest[k].Push(i, bars.High(i));
            lowest[k].Push(i, bars.Low(i));
        }
    }
    ForEachBlockRun(pBars, pValues, nFirst, nEnd, [&](int i, int nTo, size_t nSlot, const CTABarColumns&, CTAValueColumns& columns) {
        const CTAFirstLines lines = columns.FirstLines();
        for (; i < nTo; ++i, ++nSlot) {
            double v[3];
            for (int k = 0; k < 3; ++k) {
                // Pushed before the period and date checks, because a bar that gets no value still
                // belongs to the windows of later bars.
                highest[k].Push(i, bars.High(i));
                lowest[k].Push(i, bars.Low(i));
                if (p[k] < 1 || i < p[k] - 1) {
                    v[k] = TA_EMPTY_VALUE;
                    continue;
                }
                const double HH = static_cast<double>(highest[k].Best()) / 100.0;
                const double LL = static_cast<double>(lowest[k].Best()) / 100.0;
                const double C = static_cast<double>(bars.Close(i)) / 100.0;
                // A high of 110, a low of 90 and a close of 105 give 5 * -100 / 20 = -25. The flat
                // case is split off because its range of 0 cannot be a divisor.
                v[k] = HH == LL ? -50.0 : (HH - C) * -100.0 / (HH - LL);
            }
            if (bars.HasDate(i))
                SetLines(lines, nSlot, v[0], v[1], v[2]);
        }
    });
    return TRUE;
}
