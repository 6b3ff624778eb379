/*
 * Fills value records from the extra numbers that data series bars carry, either one bar at a time
 * or as changes, sums, shares and averages over several bars. The calculations that take a bar
 * count gather their results in a Scratch and pass them to WriteLines, which also stamps the
 * records with dates; those without a count write straight into the records and leave dates alone.
 * CalcBarLines is the general form of the first kind: a shape supplies a function for one bar's
 * four lines and the values for a hole. A bar with date 0 is a hole throughout, though each
 * calculation decides what it does to its neighbours.
 */
#include "charts/indicators/families/DataSeriesCalc.h"

#include "charts/TAObj.h"
#include "panes/tick/TADataSeries.h"

#include <cmath>
#include <vector>

namespace {

constexpr double EMPTY = TA_EMPTY_VALUE;

// An exact comparison is enough, as EMPTY is stored as a marker and not arrived at by arithmetic.
bool IsEmpty(double d)
{
    return d == EMPTY;
}

bool HasBars(const CTABarSeries* pBars, int nBars)
{
    return pBars != NULL && pBars->GetSize() > 0 && nBars > 0;
}

// The bars the free calculations may write: those with a record to write.
int WritableBars(const CTABarSeries* pBars, const CTAValueSeries* pValues)
{
    return std::min(pBars->GetSize(), pValues->GetSize());
}

// Four scratch lines of nBars values each.
struct Scratch {
    explicit Scratch(int nBars, double dStart) : m_nBars(nBars), m_ar(4 * static_cast<size_t>(nBars), dStart) {}
    double& At(int nLine, int i) { return m_ar[static_cast<size_t>(nLine) * m_nBars + i]; }
    int m_nBars;
    std::vector<double> m_ar;
};

// The second pass: each record takes its bar's date, time 0 and the lines.
BOOL WriteLines(CTABarSeries* pBars, int nBars, CTAValueSeries* pValues, Scratch& lines, BOOL bSkipMissing)
{
    for (int i = 0; i < nBars; ++i) {
        const CTABarRef pBar = pBars->GetAt(i);
        if (pBar == NULL || i >= pValues->GetSize()) {
            if (bSkipMissing)
                continue;
            return FALSE;
        }
        pValues->SetDateTime(i, pBar->GetDate(), 0);
        pValues->SetValues(i, lines.At(0, i), lines.At(1, i), lines.At(2, i), lines.At(3, i));
    }
    return TRUE;
}

// The first value's percentage of the pair: 30 and 10 give 75. A pair that sums to 0 counts as
// evenly split, which also avoids the division by zero.
double Share(double a, double b)
{
    return a + b == 0 ? 50.0 : a / (a + b) * 100.0;
}

BOOL CopyValue(const CTABarSeries* pBars, CTAValueSeries* pValues, double dSign)
{
    if (!HasBars(pBars, pBars != NULL ? pBars->GetSize() : 0))
        return FALSE;
    for (int i = 0; i < WritableBars(pBars, pValues); ++i) {
        const CTABarRef pBar = pBars->GetAt(i);
        // Here a date equal to the empty marker counts as a hole as well, besides a missing bar
        // and date 0.
        const bool bDated = pBar != NULL && pBar->GetDate() != 0 && pBar->GetDate() != static_cast<LONG>(EMPTY);
        pValues->SetValues(i, bDated ? dSign * SeriesExtra(*pBar, 0) : EMPTY, EMPTY, EMPTY, EMPTY);
    }
    return TRUE;
}

// The pair of values 0 and 1 and a difference: nSign 1 for the first less
// the second, -1 for the reverse; bFirstZero gives bar 0 a difference of 0.
BOOL CalcPair(const CTABarSeries* pBars, CTAValueSeries* pValues, double dSign, bool bFirstZero)
{
    if (!HasBars(pBars, pBars != NULL ? pBars->GetSize() : 0))
        return FALSE;
    for (int i = 0; i < WritableBars(pBars, pValues); ++i) {
        const CTABarRef pBar = pBars->GetAt(i);
        if (pBar == NULL || pBar->GetDate() == 0) {
            pValues->SetValues(i, EMPTY, EMPTY, EMPTY, EMPTY);
            continue;
        }
        const double a = SeriesExtra(*pBar, 0), b = SeriesExtra(*pBar, 1);
        pValues->SetValues(i, a, b, bFirstZero && i == 0 ? 0.0 : dSign * (a - b), EMPTY);
    }
    return TRUE;
}

// Values 5, 8, hole, 9 give the changes 0, 3, EMPTY, EMPTY: a hole clears dPrevious, so no change
// is taken across a gap.
BOOL CalcValueChange(const CTABarSeries* pBars, CTAValueSeries* pValues, UINT k)
{
    if (!HasBars(pBars, pBars != NULL ? pBars->GetSize() : 0))
        return FALSE;
    double dPrevious = EMPTY;
    for (int i = 0; i < WritableBars(pBars, pValues); ++i) {
        const CTABarRef pBar = pBars->GetAt(i);
        if (pBar == NULL || pBar->GetDate() == 0) {
            pValues->SetValues(i, EMPTY, EMPTY, EMPTY, EMPTY);
            dPrevious = EMPTY;
            continue;
        }
        const double v = SeriesExtra(*pBar, k);
        const double c = i == 0 ? 0.0 : IsEmpty(dPrevious) ? EMPTY : v - dPrevious;
        pValues->SetValues(i, v, c, EMPTY, EMPTY);
        dPrevious = v;
    }
    return TRUE;
}

} // namespace

// An extra the bar does not carry reads as 0.0, so a calculation over two extras also works on
// bars with only one.
double SeriesExtra(const CTABar& bar, UINT k)
{
    return k < bar.GetExtraCount() ? bar.GetExtra(k) : 0.0;
}

// Fills all four places whatever the bar carries, so the line functions may read e[0] to e[3]
// without a count. The caller's array must have room for four, and extras beyond the fourth are
// dropped.
void ReadSeriesExtras(const CTABar& bar, double* pValues)
{
    const UINT n = std::min<UINT>(bar.GetExtraCount(), 4);
    for (UINT k = 0; k < n; ++k)
        pValues[k] = bar.GetExtra(k);
    for (UINT k = n; k < 4; ++k)
        pValues[k] = 0.0;
}

// K has to be below 4, the size of the array that ReadSeriesExtras fills. The unnamed bar index is
// there because all line functions share one signature.
template <UINT K>
void ExtraLines(const double* e, int, double* pLines)
{
    pLines[0] = e[K];
    pLines[1] = pLines[2] = 0.0;
    pLines[3] = EMPTY;
}

// Treats a value of 0 as no data, so it shows as a gap rather than as a point at zero.
template <UINT K>
void NonZeroLines(const double* e, int, double* pLines)
{
    pLines[0] = e[K] != 0.0 ? e[K] : EMPTY;
    pLines[1] = pLines[2] = 0.0;
    pLines[3] = EMPTY;
}

// The template bodies are in this source file, so another source file can link only against the
// instances listed here; using a further K elsewhere needs another line.
template void ExtraLines<0>(const double*, int, double*);
template void ExtraLines<1>(const double*, int, double*);
template void ExtraLines<2>(const double*, int, double*);
template void ExtraLines<3>(const double*, int, double*);
template void NonZeroLines<0>(const double*, int, double*);
template void NonZeroLines<2>(const double*, int, double*);

void PercentLines(const double* e, int i, double* pLines)
{
    ExtraLines<0>(e, i, pLines);
    pLines[0] *= 100.0;
}

void TripleLines(const double* e, int, double* pLines)
{
    pLines[0] = e[0];
    pLines[1] = e[1];
    pLines[2] = e[2];
    pLines[3] = EMPTY;
}

void PairNetLines(const double* e, int, double* pLines)
{
    pLines[0] = e[0];
    pLines[1] = e[1];
    pLines[2] = e[0] - e[1];
    pLines[3] = EMPTY;
}

// Bar 0 keeps its pair of values, and only the difference is set to 0.0.
void PairNetAfterFirstLines(const double* e, int i, double* pLines)
{
    PairNetLines(e, i, pLines);
    if (i == 0)
        pLines[2] = 0.0;
}

void AbsNetLines(const double* e, int i, double* pLines)
{
    ExtraLines<0>(e, i, pLines);
    // Whole units toward zero, in the double's own range rather than an int's.
    pLines[0] = std::fabs(std::trunc(e[0] - e[1]));
}

void RatioLines(const double* e, int i, double* pLines)
{
    ExtraLines<0>(e, i, pLines);
    // A zero on either side leaves a gap, so a zero numerator does not show as 0 percent. 30 and
    // 40 give 75.
    pLines[0] = e[0] != 0.0 && e[1] != 0.0 ? e[0] / e[1] * 100.0 : EMPTY;
}

// Works out (e[0] / e[1]) / (e[2] / e[3]) in a form that divides only by e[1] and e[2], so an e[3]
// of 0 gives 0 rather than a division by zero. 6, 3, 4 and 8 give 2 * 2 = 4. The zero test comes
// first, so a zero divisor gives the neutral 1.0 even when another of the values is EMPTY.
void CrossRatioLines(const double* e, int, double* pLines)
{
    if (e[1] == 0.0 || e[2] == 0.0)
        pLines[0] = 1.0;
    else if (IsEmpty(e[0]) || IsEmpty(e[1]) || IsEmpty(e[2]) || IsEmpty(e[3]))
        pLines[0] = EMPTY;
    else
        pLines[0] = (e[0] / e[1]) * (e[3] / e[2]);
    pLines[1] = pLines[2] = pLines[3] = EMPTY;
}

void PairAverageLines(const double* e, int, double* pLines)
{
    const double sum = e[0] + e[1];
    pLines[0] = sum / 2 * 100.0;
    pLines[1] = e[0] * 100.0;
    pLines[2] = e[1] * 100.0;
    pLines[3] = EMPTY;
}

TABarLinesShape ValueShape(TABarLinesFunction pfnLines)
{
    return TABarLinesShape{pfnLines, {EMPTY, 0.0, 0.0, EMPTY}, TRUE, FALSE};
}

TABarLinesShape LinesShape(TABarLinesFunction pfnLines)
{
    return TABarLinesShape{pfnLines, {EMPTY, EMPTY, EMPTY, EMPTY}, TRUE, FALSE};
}

// A missing bar ends the calculation before any record is written, unless the shape skips missing
// bars, in which case WriteLines passes over the same bars. Without the shape's date test an
// undated bar goes through the line function like the others.
BOOL CalcBarLines(CTABarSeries* pBars, int nBars, CTAValueSeries* pValues, const TABarLinesShape& shape)
{
    if (!HasBars(pBars, nBars) || pValues == NULL)
        return FALSE;
    Scratch lines(nBars, 0.0);
    // Shared by all bars, so a line function must set all four entries; one it leaves out would
    // carry over the number of an earlier bar.
    double ar[4];
    for (int i = 0; i < nBars; ++i) {
        const CTABarRef pBar = pBars->GetAt(i);
        if (pBar == NULL) {
            if (shape.bSkipMissing)
                continue;
            return FALSE;
        }
        if (shape.bDateTest && pBar->GetDate() == 0) {
            for (int k = 0; k < 4; ++k)
                lines.At(k, i) = shape.arHole[k];
            continue;
        }
        double e[4];
        ReadSeriesExtras(*pBar, e);
        shape.pfnLines(e, i, ar);
        for (int k = 0; k < 4; ++k)
            lines.At(k, i) = ar[k];
    }
    return WriteLines(pBars, nBars, pValues, lines, shape.bSkipMissing);
}

BOOL CalcValueAndBlankedChange(CTABarSeries* pBars, int nBars, CTAValueSeries* pValues, UINT k, int nBlank)
{
    if (!HasBars(pBars, nBars) || pValues == NULL)
        return FALSE;
    Scratch lines(nBars, 0.0);
    int nFirst = -1;
    for (int i = 0; i < nBars; ++i) {
        const CTABarRef pBar = pBars->GetAt(i);
        if (pBar == NULL)
            return FALSE;
        if (pBar->GetDate() == 0) {
            lines.At(0, i) = lines.At(1, i) = EMPTY;
            continue;
        }
        if (nFirst < 0)
            nFirst = i;
        lines.At(0, i) = SeriesExtra(*pBar, k);
        // Bar 0 keeps the 0.0 of the scratch lines unless it is blanked below. After a hole the
        // change is EMPTY, since the value before it is.
        if (i > 0)
            lines.At(1, i) = IsEmpty(lines.At(0, i - 1)) ? EMPTY : lines.At(0, i) - lines.At(0, i - 1);
    }
    for (int i = std::max(0, nFirst); i < nBars && i < std::max(0, nFirst) + nBlank; ++i)
        lines.At(1, i) = EMPTY;
    for (int i = 0; i < nBars; ++i)
        lines.At(3, i) = EMPTY;
    return WriteLines(pBars, nBars, pValues, lines, FALSE);
}

BOOL CalcValueAndChange(CTABarSeries* pBars, int nBars, CTAValueSeries* pValues)
{
    if (!HasBars(pBars, nBars) || pValues == NULL)
        return FALSE;
    Scratch lines(nBars, 0.0);
    for (int i = 0; i < nBars; ++i) {
        const CTABarRef pBar = pBars->GetAt(i);
        if (pBar == NULL)
            return FALSE;
        lines.At(3, i) = EMPTY;
        if (pBar->GetDate() == 0) {
            lines.At(0, i) = lines.At(1, i) = EMPTY;
            continue;
        }
        lines.At(0, i) = SeriesExtra(*pBar, 0);
        // Bar 0 counts its whole value as the change, and a dated bar after a hole keeps the 0.0
        // of the scratch lines. Values 5, 8, hole, 9 give 5, 3, EMPTY, 0.
        if (i == 0)
            lines.At(1, i) = lines.At(0, i);
        else if (!IsEmpty(lines.At(0, i - 1)))
            lines.At(1, i) = lines.At(0, i) - lines.At(0, i - 1);
    }
    return WriteLines(pBars, nBars, pValues, lines, FALSE);
}

BOOL CalcYearSum(CTABarSeries* pBars, int nBars, CTAValueSeries* pValues, int nStart, int nEnd, BOOL bRunning,
    BOOL bNet)
{
    if (!HasBars(pBars, nBars) || pValues == NULL)
        return FALSE;
    Scratch lines(nBars, EMPTY);
    if (bRunning) {
        // A hole adds nothing: the sum carries on from the last dated bar.
        double dSum = 0.0;
        for (int i = std::max(0, nStart); i < nEnd; ++i) {
            // An nEnd beyond nBars ends in an empty reference and so in FALSE; an nEnd at or below
            // nStart leaves the sum lines EMPTY.
            const CTABarRef pBar = i < nBars ? pBars->GetAt(i) : CTABarRef();
            if (pBar == NULL)
                return FALSE;
            if (pBar->GetDate() == 0)
                continue;
            const double v = SeriesExtra(*pBar, 0) - (bNet ? SeriesExtra(*pBar, 1) : 0.0);
            dSum += v;
            lines.At(0, i) = dSum;
            if (!bNet)
                lines.At(1, i) = v;
        }
    } else {
        for (int i = 0; i < nBars; ++i) {
            const CTABarRef pBar = pBars->GetAt(i);
            if (pBar == NULL)
                return FALSE;
            if (pBar->GetDate() != 0) {
                lines.At(0, i) = SeriesExtra(*pBar, 1);
                lines.At(1, i) = SeriesExtra(*pBar, 0);
            }
        }
    }
    if (!bNet) {
        for (int i = 0; i < nBars; ++i)
            lines.At(2, i) = 0.0;
    }
    return WriteLines(pBars, nBars, pValues, lines, FALSE);
}

BOOL CalcYearToDate(CTAIndicator& indicator, CTAObj* pOwner, CTABarSeries* pBars, int nBars, CTAValueSeries* pValues,
    BOOL bRunning, BOOL bNet)
{
    if (!HasBars(pBars, nBars) || pOwner == NULL)
        return FALSE;
    // The chart's bars: where the year starts and where they end.
    const std::shared_ptr<CTADataSeries> pMain = pOwner->GetMainDataSet();
    if (!pMain)
        return FALSE;
    // The end comes from the chart's main data and not from nBars. If the main data is shorter,
    // the later bars stay EMPTY; if it is longer, the running sum returns FALSE. A negative first
    // bar is raised to 0 in CalcYearSum.
    return CalcYearSum(pBars, nBars, pValues, indicator.GetFirstBarOfYear(pBars), pMain->GetLength(), bRunning, bNet);
}

BOOL CalcWindowSum(CTABarSeries* pBars, int nBars, CTAValueSeries* pValues, int nWindow, int nBlank, BOOL bRatio)
{
    if (!HasBars(pBars, nBars) || pValues == NULL)
        return FALSE;
    Scratch lines(nBars, 0.0);
    // Each bar's pair, 0.0 for a bar without data, which adds nothing to a window.
    std::vector<double> in(2 * static_cast<size_t>(nBars), 0.0);
    int nFirst = -1;
    double s0 = 0.0, s1 = 0.0;
    for (int i = 0; i < nBars; ++i) {
        const CTABarRef pBar = pBars->GetAt(i);
        if (pBar == NULL)
            return FALSE;
        lines.At(3, i) = EMPTY;
        const bool bDated = pBar->GetDate() != 0;
        if (bDated) {
            double e[4];
            ReadSeriesExtras(*pBar, e);
            in[2 * static_cast<size_t>(i)] = e[0];
            in[2 * static_cast<size_t>(i) + 1] = e[1];
        }
        // The window's sums move by the bar that comes and the one that goes;
        // over whole-number values they are exactly the sums made afresh.
        s0 += in[2 * static_cast<size_t>(i)];
        s1 += in[2 * static_cast<size_t>(i) + 1];
        // With a window of 3, bar 3 brings itself in and drops bar 0, leaving bars 1 to 3. This
        // has to come before the test for a hole: a hole still pushes an old bar out, and what
        // leaves must be what was added, which the zeros kept in the array ensure.
        if (nWindow >= 1 && i >= nWindow) {
            s0 -= in[2 * static_cast<size_t>(i - nWindow)];
            s1 -= in[2 * static_cast<size_t>(i - nWindow) + 1];
        }
        if (!bDated) {
            lines.At(0, i) = EMPTY;
            continue;
        }
        if (nFirst < 0)
            nFirst = i;
        if (nWindow < 1 || i < nWindow - 1)
            lines.At(0, i) = EMPTY;
        else
            lines.At(0, i) = !bRatio ? s0 - s1 : s1 != 0.0 ? s0 / s1 : EMPTY;
    }
    // Blanks nBlank - 1 bars from the first dated one, so that the nBlank-th is the first that may
    // show. With nFirst 2 and nBlank 3, bars 2 and 3 are emptied and bar 4 keeps its value.
    for (int i = std::max(0, nFirst), n = 0; i < nBars && n < nBlank - 1; ++i, ++n)
        lines.At(0, i) = EMPTY;
    return WriteLines(pBars, nBars, pValues, lines, FALSE);
}

BOOL CalcShareAverage(CTABarSeries* pBars, int nBars, CTAValueSeries* pValues, int nAverage)
{
    if (!HasBars(pBars, nBars) || pValues == NULL)
        return FALSE;
    Scratch lines(nBars, EMPTY);
    for (int i = 0; i < nBars; ++i) {
        const CTABarRef pBar = pBars->GetAt(i);
        if (pBar == NULL)
            return FALSE;
        if (pBar->GetDate() == 0)
            continue;
        const double a = SeriesExtra(*pBar, 0), b = SeriesExtra(*pBar, 1);
        if (!IsEmpty(a) && !IsEmpty(b))
            lines.At(0, i) = Share(a, b);
    }
    for (int i = 0; i < nBars; ++i) {
        const CTABarRef pBar = pBars->GetAt(i);
        // The order of the tests matters: i < nAverage - 1 must be ruled out before the oldest
        // share is read, or its index would be negative. An empty oldest share settles the matter
        // without the inner loop.
        if (nAverage < 1 || i < nAverage - 1 || pBar == NULL || pBar->GetDate() == 0 ||
            IsEmpty(lines.At(0, i - nAverage + 1)))
            continue;
        double s = 0.0;
        for (int k = 0; k < nAverage; ++k) {
            if (IsEmpty(lines.At(0, i - k))) {
                s = 0.0;
                break;
            }
            s += lines.At(0, i - k);
        }
        if (s != 0.0)
            lines.At(1, i) = s / nAverage;
    }
    return WriteLines(pBars, nBars, pValues, lines, FALSE);
}

BOOL CalcValueChange17(const CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&)
{
    return CalcValueChange(pBars, pValues, 0);
}

// The same as the one above but over extra 1; a bar that carries only one extra counts as 0.0.
BOOL CalcValueChange18(const CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&)
{
    return CalcValueChange(pBars, pValues, 1);
}

BOOL CalcDataCopy32(const CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&)
{
    return CopyValue(pBars, pValues, 1.0);
}

BOOL CalcDataCopy33(const CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&)
{
    return CopyValue(pBars, pValues, 1.0);
}

BOOL CalcDataValue21(const CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&)
{
    return CopyValue(pBars, pValues, 1.0);
}

// Only dated bars change sign; a hole keeps the plain EMPTY marker, which IsEmpty would not
// recognise once negated.
BOOL CalcDataNegated(const CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&)
{
    return CopyValue(pBars, pValues, -1.0);
}

BOOL CalcPairSpread14(const CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&)
{
    return CalcPair(pBars, pValues, -1.0, false);
}

BOOL CalcPairSpread16(const CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&)
{
    return CalcPair(pBars, pValues, -1.0, false);
}

BOOL CalcPairNet45(const CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&)
{
    return CalcPair(pBars, pValues, 1.0, false);
}

BOOL CalcPairNet19(const CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&)
{
    return CalcPair(pBars, pValues, 1.0, true);
}

BOOL CalcPairNet20(const CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&)
{
    return CalcPair(pBars, pValues, 1.0, true);
}

// The share of the second value, unlike Share, which gives the first one's: 30 and 10 give 25
// here. An undated bar and a pair of two zeros leave the record as it was, while a pair such as 5
// and -5 empties it.
BOOL CalcSharePct15(const CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&)
{
    if (!HasBars(pBars, pBars != NULL ? pBars->GetSize() : 0))
        return FALSE;
    for (int i = 0; i < WritableBars(pBars, pValues); ++i) {
        const CTABarRef pBar = pBars->GetAt(i);
        if (pBar == NULL || pBar->GetDate() == 0)
            continue;
        const double a = SeriesExtra(*pBar, 0), b = SeriesExtra(*pBar, 1);
        // A pair summing to 0 has no share, whether it is two zeros or not.
        if (a + b != 0.0)
            pValues->SetValues(i, b / (a + b) * 100.0, EMPTY, EMPTY, EMPTY);
        else if (a != 0.0 || b != 0.0)
            pValues->SetValues(i, EMPTY, EMPTY, EMPTY, EMPTY);
    }
    return TRUE;
}

// Keeps four sums, one for each extra, and sets the ratio of the first two against that of the
// last two. Sums of 6, 3, 4 and 8 give (6 / 3) / (4 / 8) = 4. Bars before index n - 1 are written
// EMPTY, and so are all dated bars when n is 0 or less. A hole's record is not written.
BOOL CalcCrossRatioSum(const CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam)
{
    if (!HasBars(pBars, pBars != NULL ? pBars->GetSize() : 0))
        return FALSE;
    const int n = arParam.GetSize() > 0 ? arParam[0] : 0;
    const int nBars = WritableBars(pBars, pValues);
    std::vector<double> sums(4 * static_cast<size_t>(std::max(0, nBars)), 0.0);
    // The four sums of a bar lie side by side here, so bar 2 starts at element 8, unlike the
    // line-by-line layout of Scratch.
    auto sum = [&](int k, int i) -> double& { return sums[static_cast<size_t>(i) * 4 + k]; };
    for (int i = 0; i < nBars; ++i) {
        const CTABarRef pBar = pBars->GetAt(i);
        if (pBar == NULL || pBar->GetDate() == 0) {
            // A hole adds nothing: the sums carry over.
            for (int k = 0; k < 4 && i > 0; ++k)
                sum(k, i) = sum(k, i - 1);
            continue;
        }
        double r = EMPTY;
        for (int k = 0; k < 4; ++k) {
            const double before = i > 0 ? sum(k, i - 1) : 0.0;
            double leaving = 0.0;
            // From bar n on, the bar n places back leaves as this one enters: with n 3, bar 5 adds
            // its own extras and takes off those of bar 2. A hole added nothing when it came, so
            // it takes off 0.0.
            if (i >= n && n > 0) {
                const CTABarRef pOut = pBars->GetAt(i - n);
                leaving = pOut != NULL && pOut->GetDate() != 0 ? SeriesExtra(*pOut, static_cast<UINT>(k)) : 0.0;
            }
            sum(k, i) = before - leaving + SeriesExtra(*pBar, static_cast<UINT>(k));
        }
        const double a = sum(0, i), b = sum(1, i), c = sum(2, i), d = sum(3, i);
        // The first full bar and the later ones treat zeros differently: at n - 1 a zero in any of
        // the four sums gives 0.0, while afterwards a zero in one of the last three gives the
        // neutral 1.0.
        if (i == n - 1)
            r = a != 0.0 && b != 0.0 && c != 0.0 && d != 0.0 ? (a / b) / (c / d) : 0.0;
        else if (i >= n && n > 0)
            r = b == 0.0 || c == 0.0 || d == 0.0 ? 1.0 : (a / b) / (c / d);
        pValues->SetValues(i, r, EMPTY, EMPTY, EMPTY);
    }
    return TRUE;
}

// Smooths the first value's share with weight 2 / (n + 1) for the new bar: with n 3, a previous 50
// and a share of 70 give (2 * 50 + 2 * 70) / 4 = 60. The average does not run across a hole but
// starts anew some bars later.
BOOL CalcShareEMA(const CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam)
{
    if (!HasBars(pBars, pBars != NULL ? pBars->GetSize() : 0))
        return FALSE;
    const int n = arParam.GetSize() > 0 ? arParam[0] : 0;
    const int nBars = WritableBars(pBars, pValues);
    std::vector<double> x(static_cast<size_t>(std::max(0, nBars)), EMPTY);
    // g is the last hole seen, r the bar where the average next starts from a plain share, and f
    // the first dated bar.
    int g = 0, r = 0, f = 0;
    bool bSeen = false;
    for (int i = 0; i < nBars; ++i) {
        const CTABarRef pBar = pBars->GetAt(i);
        if (pBar == NULL || pBar->GetDate() == 0) {
            g = i;
            continue;
        }
        if (!bSeen) {
            bSeen = true;
            f = r = i;
        }
        const double p = Share(SeriesExtra(*pBar, 0), SeriesExtra(*pBar, 1));
        // Drops the bars too close behind a hole and pushes r one past each of them. With n 3 and
        // a hole at bar 10, bars 11 and 12 are dropped and r reaches 13; bar 13 takes its share as
        // it is and bar 14 is the first to be smoothed.
        if (g != r - 1 && i < g + n) {
            r = i + 1;
            continue;
        }
        if (i == r)
            x[static_cast<size_t>(i)] = p;
        else if (i > r)
            x[static_cast<size_t>(i)] = ((n - 1) * x[static_cast<size_t>(i) - 1] + 2 * p) / (n + 1);
    }
    for (int i = 0; i < nBars; ++i)
        pValues->SetValues(i, i < f + n ? EMPTY : x[static_cast<size_t>(i)], EMPTY, EMPTY, EMPTY);
    return TRUE;
}

// Returns FALSE whatever the stretch and touches neither series, for calculations that cannot be
// extended bar by bar.
BOOL CalcDeclinedInstant(CTABarSeries*, CTAValueSeries*, const CArray<int, int>&, int, int, int)
{
    return FALSE;
}
