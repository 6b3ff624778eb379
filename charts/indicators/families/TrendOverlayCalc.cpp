/*
 * Fills the value records of four price overlays from the bar series. The functions clip the
 * stretch first and return FALSE when that fails. CalcAlligator and CalcSAR are recursive: they
 * pick up their state from records before nFirst, so those records must already be calculated.
 * CalcCDP needs just the bar before. CalcIKH gathers bars on both sides of the stretch, takes
 * window midpoints from MidRanges and reads older conversion and base values back from the
 * records.
 */
#include "charts/indicators/families/TrendOverlayCalc.h"

#include "charts/indicators/families/VolumeWindow.h"

#include <cstdlib>
#include <limits>
#include <vector>

namespace {

// Marks a line without a value. It is recognised by equality, so test for it before doing
// arithmetic on a line.
const double E = TA_EMPTY_VALUE;

double MedianOf(const CTABar& bar)
{
    // The sum is formed in 64 bits, so two large prices cannot overflow, and the division in
    // double keeps the half: 101 and 100 give 100.5.
    return static_cast<double>(static_cast<long long>(bar.GetHigh()) + bar.GetLow()) / 2.0;
}

// The last value of line nLine before bar nBefore, or the empty value.
double LastLineValue(const CTAValueSeries* pValues, int nBefore, UINT nLine)
{
    // The min keeps the first index inside the value series when nBefore lies past its end.
    // Missing records and empty values are stepped over, so a gap does not end the search.
    for (int j = std::min(nBefore, pValues->GetSize()) - 1; j >= 0; --j) {
        const CTAValueRecordRef pRecord = pValues->GetAt(j);
        const double v = pRecord != NULL ? pRecord->GetValue(nLine) : E;
        if (v != E)
            return v;
    }
    return E;
}

// (highest high + lowest low) / 2 over the dated bars of the n indices that
// end at each gathered bar (fewer at the gathered range's start), or E where
// none is dated. The extremes come in blocks of n, from each block's prefix
// and suffix: three steps a bar whatever n.
std::vector<double> MidRanges(const CTABarFields& bars, int n)
{
    const size_t m = bars.date.size();
    std::vector<double> mid(m, E);
    if (n < 1 || m == 0)
        return mid;
    constexpr double NONE = std::numeric_limits<double>::infinity();
    const size_t w = static_cast<size_t>(n);
    std::vector<double> preHigh(m), preLow(m), sufHigh(m), sufLow(m);
    // The place in its block of each bar, counted: no division a bar.
    size_t nInBlock = 0;
    // Prefix extremes start afresh at each block's first bar. An undated bar enters as -NONE and
    // NONE, which can win neither the max nor the min.
    for (size_t k = 0; k < m; ++k, nInBlock = nInBlock + 1 == w ? 0 : nInBlock + 1) {
        const bool bDated = bars.date[k] > 0;
        const double h = bDated ? static_cast<double>(bars.high[k]) : -NONE;
        const double l = bDated ? static_cast<double>(bars.low[k]) : NONE;
        preHigh[k] = nInBlock == 0 ? h : std::max(preHigh[k - 1], h);
        preLow[k] = nInBlock == 0 ? l : std::min(preLow[k - 1], l);
        sufHigh[k] = h;
        sufLow[k] = l;
    }
    // The backward pass starts from the last bar's place in its block, since the last block may be
    // partial. A suffix never merges across a block's last bar, the one at place w - 1.
    nInBlock = (m - 1) % w;
    for (size_t k = m - 1; k-- > 0;) {
        nInBlock = nInBlock == 0 ? w - 1 : nInBlock - 1;
        if (nInBlock != w - 1) {
            sufHigh[k] = std::max(sufHigh[k], sufHigh[k + 1]);
            sufLow[k] = std::min(sufLow[k], sufLow[k + 1]);
        }
    }
    for (size_t k = 0; k < m; ++k) {
        // A window of w bars touches at most two blocks: the suffix at its first bar covers the
        // older part, the prefix at its last bar the newer. With w = 3 and k = 4, sufHigh[2]
        // covers bar 2 and preHigh[4] bars 3 and 4. Before bar w - 1 the prefix alone is the whole
        // window.
        const double h = k + 1 < w ? preHigh[k] : std::max(sufHigh[k + 1 - w], preHigh[k]);
        const double l = k + 1 < w ? preLow[k] : std::min(sufLow[k + 1 - w], preLow[k]);
        // Extremes still at infinity mean that the window held no dated bar, so mid keeps E.
        if (h != -NONE && l != NONE)
            mid[k] = (h + l) / 2.0;
    }
    return mid;
}

} // namespace

BOOL CalcAlligator(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&, int, int nFirst, int nEnd)
{
    static const int PERIOD[3] = {13, 8, 5};
    static const int SHIFT[3] = {8, 5, 3};
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    // Each line's last smoothed value, carried over the bars that leave it empty; E means that the
    // line has not started.
    double dLast[3];
    for (UINT k = 0; k < 3; ++k)
        dLast[k] = LastLineValue(pValues, nFirst, k);
    for (int i = nFirst; i < nEnd; ++i) {
        double v[3] = {E, E, E};
        for (UINT k = 0; k < 3; ++k) {
            const int n = PERIOD[k];
            const int s = SHIFT[k];
            // The first bar with a value: the n seed bars 0 to n - 1, moved s bars forward. The
            // jaw starts at 8 + 13 - 1 = 20, the teeth at 12 and the lips at 7.
            const int c = s + n - 1;
            if (i < c)
                continue;
            // The seed smooths the first n bars from scratch, starting at the first usable median.
            // If none is usable, x stays E and a later usable bar starts the line with its own
            // median.
            if (i == c) {
                bool bStarted = false;
                double x = E;
                for (int j = 0; j < n; ++j) {
                    const CTABarRef pBar = pBars->GetAt(j);
                    if (pBar == NULL)
                        return FALSE;
                    if (!IsUsableBar(pBar))
                        continue;
                    x = bStarted ? x + (MedianOf(*pBar) - x) / n : MedianOf(*pBar);
                    bStarted = true;
                }
                v[k] = x;
            } else {
                // Bar i shows the median of bar i - s, so the forward shift is already in the
                // record: with s = 8, record 21 takes bar 13.
                const CTABarRef pBar = pBars->GetAt(i - s);
                if (pBar == NULL)
                    return FALSE;
                if (IsUsableBar(pBar))
                    v[k] = dLast[k] == E ? MedianOf(*pBar) : dLast[k] + (MedianOf(*pBar) - dLast[k]) / n;
            }
            if (v[k] != E)
                dLast[k] = v[k];
        }
        if (pValues->GetAt(i) != NULL)
            pValues->SetValues(i, v[0], v[1], v[2], E);
    }
    return TRUE;
}

BOOL CalcSAR(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int, int nFirst, int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    // Factors are kept in thousandths. Parameters 2, 2 and 2 give a first factor of 20, a step of
    // 20 and a limit of 200, that is 0.02, 0.02 and 0.2.
    const double dFirst = PeriodParam(arParam, 0) * 10.0;
    const double dStep = PeriodParam(arParam, 1) * 10.0;
    const double dMost = PeriodParam(arParam, 2) * 100.0;
    // The state of the last record that holds a trend.
    bool bState = false;
    double b = E;
    double a = dFirst;
    double e = E;
    double t = -1.0;
    const int nState = [&] {
        for (int j = nFirst - 1; j >= 0; --j) {
            const CTAValueRecordRef pRecord = pValues->GetAt(j);
            if (pRecord != NULL && pRecord->GetValue(4) != E)
                return j;
        }
        return -1;
    }();
    if (nState >= 0) {
        const CTAValueRecordRef pRecord = pValues->GetAt(nState);
        bState = true;
        b = pRecord->GetValue(1);
        a = pRecord->GetValue(2);
        e = pRecord->GetValue(3);
        t = pRecord->GetValue(4);
    }
    for (int i = nFirst; i < nEnd; ++i) {
        const CTABarRef pBar = pBars->GetAt(i);
        if (pBar == NULL)
            return FALSE;
        if (!IsUsableBar(pBar))
            continue;
        double s;
        if (!bState) {
            // The trend starts from this bar and the next one.
            if (i + 1 >= pBars->GetSize())
                continue;
            const CTABarRef pNext = pBars->GetAt(i + 1);
            if (pNext == NULL)
                return FALSE;
            if (!IsUsableBar(pNext))
                continue;
            // A higher high on the next bar starts a rising trend from this bar's low; an equal or
            // lower one starts a falling trend from its high. The next bar may lie past nEnd, so
            // it is checked against the series size.
            if (pNext->GetHigh() > pBar->GetHigh()) {
                t = 1.0;
                s = pBar->GetLow();
                e = pBar->GetHigh();
            } else {
                t = -1.0;
                s = pBar->GetHigh();
                e = pBar->GetLow();
            }
            b = s;
            a = dFirst;
        } else {
            // The SAR moves from the base towards the extreme by the factor. With b = 100, e = 110
            // and a = 20 it is 100 + 10 * 20 / 1000 = 100.2. It must be taken before this bar
            // changes e and a, which count from the next bar on.
            s = b + (e - b) * a / 1000.0;
            auto stepFactor = [&] { a = dMost > a ? a + dStep : dMost; };
            if (t > 0) {
                if (pBar->GetHigh() > e) {
                    e = pBar->GetHigh();
                    stepFactor();
                }
                b = s;
                // Touching the SAR is enough to turn the trend. The old extreme becomes the base,
                // this bar's low the new extreme, and the factor starts over. As e was raised
                // first, a bar that both makes a new high and turns passes on that new high as the
                // base.
                if (pBar->GetLow() <= s) {
                    b = e;
                    e = pBar->GetLow();
                    a = dFirst;
                    t = -1.0;
                }
            } else {
                if (pBar->GetLow() < e) {
                    e = pBar->GetLow();
                    stepFactor();
                }
                b = s;
                if (pBar->GetHigh() >= s) {
                    b = e;
                    e = pBar->GetHigh();
                    a = dFirst;
                    t = 1.0;
                }
            }
        }
        WriteLines(pValues, i, {s, b, a, e, t});
        bState = true;
    }
    return TRUE;
}

BOOL CalcCDP(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&, int, int nFirst, int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    // Bar 0 has no bar before it, so its five lines are emptied and the loop starts at 1, which
    // keeps i - 1 in range.
    if (nFirst == 0 && nEnd > 0) {
        const CTABarRef pBar = pBars->GetAt(0);
        const CTAValueRecordRef pRecord = pValues->GetAt(0);
        if (IsUsableBar(pBar) && pRecord != NULL) {
            pValues->SetDateTime(0, pBar->GetDate(), pBar->GetTime());
            WriteLines(pValues, 0, {E, E, E, E, E});
        }
        nFirst = 1;
    }
    for (int i = nFirst; i < nEnd; ++i) {
        const CTABarRef pBar = pBars->GetAt(i);
        const CTABarRef pBefore = pBars->GetAt(i - 1);
        // Only the directly preceding bar counts. If it is unusable, the record is skipped and no
        // older bar takes its place.
        if (!IsUsableBar(pBar) || !IsUsableBar(pBefore))
            continue;
        const long long H = pBefore->GetHigh();
        const long long L = pBefore->GetLow();
        const long long C = pBefore->GetClose();
        // With a high of 110, a low of 100 and a close of 108, CDP is 426 / 4 = 106.5 and the
        // lines are 116.5, 113, 106.5, 103 and 96.5.
        const double CDP = static_cast<double>(H + L + 2 * C) / 4.0;
        const double dRange = static_cast<double>(H - L);
        WriteLines(pValues, i, {dRange + CDP, 2 * CDP - L, CDP, 2 * CDP - H, CDP - dRange});
    }
    return TRUE;
}

BOOL CalcIKH(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int, int nFirst, int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    const int P0 = PeriodParam(arParam, 0);
    const int P1 = PeriodParam(arParam, 1);
    const int P2 = PeriodParam(arParam, 2);
    const int nSize = pBars->GetSize();
    // The shift of the lagging line and the spans, one less than the base period: a P1 of 26
    // shifts by 25 bars.
    const int nLead = P1 - 1;
    // The windows reach back from the stretch's first bar, the lagging line
    // forward past its last.
    const int nBack = std::max({P0, P1, P2 + nLead, 0});
    const int nFrom = std::max(nFirst - nBack, 0);
    const int nTo = std::min(nSize, nEnd + std::abs(nLead));
    CTABarFields bars;
    // With P1 = 0, nLead is -1 and the lagging line looks one bar back, so the start allows for
    // that too.
    bars.Gather(pBars, std::min(nFrom, std::max(nFirst + std::min(nLead, 0), 0)), nTo);
    const std::vector<double> arConversionMid = MidRanges(bars, P0);
    const std::vector<double> arBaseMid = MidRanges(bars, P1);
    const std::vector<double> arSpanBMid = MidRanges(bars, P2);
    // Lines 0 and 1 of this stretch, for the leading span A nLead bars on.
    const size_t nCount = static_cast<size_t>(std::max(nEnd - nFirst, 0));
    std::vector<double> arConversion(nCount, E);
    std::vector<double> arBase(nCount, E);
    auto earlier = [&](int j, UINT nLine) {
        if (j >= nFirst)
            return nLine == 0 ? arConversion[static_cast<size_t>(j - nFirst)] : arBase[static_cast<size_t>(j - nFirst)];
        return RecordLine(pValues, j, nLine);
    };
    ForEachBlockRun(pBars, pValues, nFirst, nEnd, [&](int i, int nStop, size_t nSlot, const CTABarColumns&,
                                                      CTAValueColumns& columns) {
        const CTALineColumns<5> lines(columns);
        for (; i < nStop; ++i, ++nSlot) {
            if (!bars.Dated(i))
                continue;
            const int nLag = i + nLead;
            double dLag = E;
            if (nLag >= 0 && nLag < nSize) {
                // Past the newest bar the lagging line is merely empty, but an existing undated
                // bar there skips the whole record.
                if (!bars.Dated(nLag))
                    continue;
                dLag = static_cast<double>(bars.Close(nLag));
            }
            const double w0 = i < P0 - 1 || P0 < 1 ? E : arConversionMid[bars.Slot(i)];
            const double w1 = i < P1 - 1 || P1 < 1 ? E : arBaseMid[bars.Slot(i)];
            // Stored before span A is worked out: with P1 = 1 the shift is 0, and earlier() reads
            // this very bar.
            arConversion[static_cast<size_t>(i - nFirst)] = w0;
            arBase[static_cast<size_t>(i - nFirst)] = w1;
            double w3 = E;
            // Span A needs a full base window at bar i - nLead, whose first is at P1 - 1. With P1
            // = 26 it therefore starts at bar 50.
            if (i >= 2 * nLead && P1 >= 1) {
                const double c = earlier(i - nLead, 0);
                const double d = earlier(i - nLead, 1);
                if (c != E && d != E)
                    w3 = (c + d) / 2.0;
            }
            // With P2 = 52 and nLead = 25, span B starts at bar 76, where the window ending at bar
            // 51 is first full.
            const double w4 = i < (P2 - 1) + nLead || P2 < 1 || P1 < 1 ? E : arSpanBMid[bars.Slot(i - nLead)];
            lines.Set(nSlot, w0, w1, dLag, w3, w4);
        }
    });
    return TRUE;
}
