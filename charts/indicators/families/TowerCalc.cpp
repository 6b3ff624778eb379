/*
 * Computes tower and three-line-break boxes from closes and writes one record a bar. Each record
 * builds on earlier ones in the same series, so bars run in ascending order and a stretch needs
 * the records before it in place. CalcThreeLineBreak has CalcThreeLineBreakStart find the first
 * line, then lets CalcThreeLineBreakLines go on from the bar after it. A tick enters at
 * CalcThreeLineBreakInstant, which continues from the record before or computes everything again.
 */
#include "charts/indicators/families/TowerCalc.h"

#include "charts/indicators/families/VolumeWindow.h"

#include <deque>

namespace {

const double E = TA_EMPTY_VALUE;
// The lowest 32-bit value, written as a subtraction because 2147483648 itself does not fit a
// 32-bit LONG.
constexpr LONG NO_CLOSE = -2147483647 - 1;
constexpr double RISING = 1.0;
constexpr double FALLING = 2.0;
constexpr double NO_STATE = 3.0;
constexpr double NEW_LINE = 1.0;
constexpr double NO_LINE = -1.0;

double LineOf(const CTAValueRecordRef& pRecord, UINT nLine)
{
    return pRecord != NULL ? pRecord->GetValue(nLine) : E;
}

} // namespace

BOOL CalcTower(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    const int N = PeriodParam(arParam, 0);
    for (int i = nFirst; i < nEnd; ++i) {
        const CTABarRef pBar = pBars->GetAt(i);
        if (!IsUsableBar(pBar))
            continue;
        const double C = pBar->GetClose();
        // The box starts at the last close written: a skipped bar has none.
        const int nPrev = i >= N ? LastWrittenRecord(pValues, i, 0) : -1;
        // The first N bars have no full window, so they get a flat box at the close without a
        // direction. A period of 0 or less makes this so for each usable bar.
        if (N <= 0 || nPrev < 0) {
            pValues->SetValues(i, C, C, NO_STATE, E);
            continue;
        }
        // The window's extremes start from its own first close, so that no
        // price is too high or too low for them.
        bool bAny = false;
        double hi = 0.0;
        double lo = 0.0;
        auto take = [&](double v) {
            // A skipped bar's empty value must not become an extreme.
            if (v == E)
                return;
            hi = bAny ? std::max(hi, v) : v;
            lo = bAny ? std::min(lo, v) : v;
            bAny = true;
        };
        // The oldest bar gives both ends of its box, later ones only their close, since a box
        // starts at a close written before it. With N = 3, bar 10 takes both ends of bar 7 and the
        // closes of 8 and 9.
        const CTAValueRecordRef pOldest = pValues->GetAt(i - N);
        take(LineOf(pOldest, 0));
        take(LineOf(pOldest, 1));
        for (int j = i - N + 1; j < i; ++j)
            take(LineOf(pValues->GetAt(j), 1));
        const CTAValueRecordRef pBefore = pValues->GetAt(nPrev);
        // The direction carries over unless the close leaves the range. With extremes 100 and 103,
        // a close of 104 rises, 99 falls, and 103 or 100 keeps the old state.
        double dState = pBefore->GetValue(2);
        if (bAny && C > hi)
            dState = RISING;
        else if (bAny && C < lo)
            dState = FALLING;
        pValues->SetValues(i, pBefore->GetValue(1), C, dState, E);
    }
    return TRUE;
}

BOOL CalcThreeLineBreakStart(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&, int* pNext)
{
    if (pBars == NULL || pValues == NULL || pBars->GetSize() == 0 || pNext == NULL)
        return FALSE;
    *pNext = 0;
    bool bFirst = false;
    double P = 0.0;
    for (int i = 0; i < pBars->GetSize(); ++i) {
        const CTABarRef pBar = pBars->GetAt(i);
        if (pBar == NULL)
            return FALSE;
        // A bar without a date is passed over, as the lines pass it over.
        if (!IsUsableBar(pBar))
            continue;
        *pNext = i + 1;
        // Kept as LONG for the tests against NO_CLOSE; the double is for comparing and writing.
        const LONG lClose = pBar->GetClose();
        const double C = lClose;
        if (!bFirst) {
            if (lClose == NO_CLOSE) {
                WriteLines(pValues, i, {E, E, E, E, E, E});
            } else {
                P = C;
                bFirst = true;
                WriteLines(pValues, i, {C, C, NO_STATE, E, E, NO_LINE});
            }
        } else if (lClose == NO_CLOSE) {
            // A missing close repeats the first close as a flat mark, and P stays the reference.
            WriteLines(pValues, i, {P, P, NO_STATE, E, E, NO_LINE});
        } else if (C == P) {
            WriteLines(pValues, i, {C, C, NO_STATE, E, E, NO_LINE});
        } else {
            // Closes 100, 100, 103 write 103, 100, RISING, 100, 103, NEW_LINE at bar 2 and leave
            // *pNext at 3. The upper end comes first, then the lower; values 3 and 4 are the
            // line's start and end.
            WriteLines(pValues, i, {std::max(P, C), std::min(P, C), C > P ? RISING : FALLING, P, C, NEW_LINE});
            return TRUE;
        }
    }
    return TRUE;
}

BOOL CalcThreeLineBreak(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam)
{
    int nNext = 0;
    // nNext stays 0 when no bar was usable, and that counts as failure.
    if (!CalcThreeLineBreakStart(pBars, pValues, arParam, &nNext) || nNext <= 0)
        return FALSE;
    return CalcThreeLineBreakLines(pBars, pValues, arParam, nNext, pBars->GetSize());
}

BOOL CalcThreeLineBreakLines(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam,
                             int nFirst, int nEnd)
{
    const int N = PeriodParam(arParam, 0);
    // Bar 0 is refused because the current line is read from records before nFirst.
    if (nFirst == 0 || pBars == NULL || pValues == NULL || pBars->GetSize() == 0 || N <= 0)
        return FALSE;
    nFirst = std::max(nFirst, 0);
    nEnd = std::min({nEnd, pBars->GetSize(), pValues->GetSize()});
    // The current line, from the last record that holds one, and the last N
    // records where a line starts, newest last: one walk back a call, not
    // one a bar.
    double A = E;
    double B = E;
    for (int k = nFirst - 1; k >= 0; --k) {
        const CTAValueRecordRef pRecord = pValues->GetAt(k);
        if (pRecord != NULL && pRecord->GetValue(3) != E && pRecord->GetValue(4) != E) {
            A = pRecord->GetValue(3);
            B = pRecord->GetValue(4);
            break;
        }
    }
    std::deque<int> lines;
    for (int k = nFirst - 1; k >= 0 && static_cast<int>(lines.size()) < N; --k)
        if (LineOf(pValues->GetAt(k), 5) == NEW_LINE)
            lines.push_front(k);
    for (int s = nFirst; s < nEnd; ++s) {
        const CTABarRef pBar = pBars->GetAt(s);
        if (pBar == NULL)
            return FALSE;
        if (!IsUsableBar(pBar))
            continue;
        const LONG lClose = pBar->GetClose();
        // The row is emptied, but A, B and the remembered lines stay, so the next bar with a close
        // goes on from the same line.
        if (lClose == NO_CLOSE || A == E || pValues->GetAt(s - 1) == NULL) {
            WriteLines(pValues, s, {E, E, E, E, E, E});
            continue;
        }
        const double C = lClose;
        // The extremes of the last lines start from the newest line's own ends.
        auto extreme = [&](bool bLowest) {
            double x = 0.0;
            bool bAny = false;
            for (int k : lines) {
                const CTAValueRecordRef pLine = pValues->GetAt(k);
                const double a = pLine->GetValue(3);
                const double b = pLine->GetValue(4);
                const double v = bLowest ? std::min(a, b) : std::max(a, b);
                x = !bAny ? v : (bLowest ? std::min(x, v) : std::max(x, v));
                bAny = true;
            }
            // With no line remembered, the current line's own ends serve as the limit.
            return bAny ? x : (bLowest ? std::min(A, B) : std::max(A, B));
        };
        // No new line: a flat mark at the current line's end.
        double r[6] = {B, B, NO_STATE, A, B, NO_LINE};
        if (A == B)
            r[0] = r[1] = A;
        auto line = [&](double d0, double d1, double d2, double d3, double d4) {
            r[0] = d0;
            r[1] = d1;
            r[2] = d2;
            r[3] = d3;
            r[4] = d4;
            r[5] = NEW_LINE;
        };
        if (A < B) {
            if (C > B)
                line(C, B, RISING, B, C);
            else if (C < extreme(true))
                line(A, C, FALLING, A, C);
        } else if (A > B) {
            if (C < B)
                line(B, C, FALLING, B, C);
            else if (C > extreme(false))
                line(C, A, RISING, A, C);
        }
        WriteLines(pValues, s, {r[0], r[1], r[2], r[3], r[4], r[5]});
        if (r[5] != NEW_LINE)
            continue;
        A = r[3];
        B = r[4];
        // Only the index is kept; extreme reads the ends back from the record, which therefore has
        // to be written first.
        lines.push_back(s);
        if (static_cast<int>(lines.size()) > N)
            lines.pop_front();
    }
    return TRUE;
}

BOOL CalcThreeLineBreakInstant(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int,
                               int nFirst, int nEnd)
{
    if (nFirst <= 0 || pValues == NULL)
        return FALSE;
    const CTAValueRecordRef pBefore = pValues->GetAt(nFirst - 1);
    if (pBefore == NULL)
        return FALSE;
    // With no line ends in the record before, as after a bar without a close, there is nothing to
    // continue from there and the whole series is computed.
    if (pBefore->GetValue(3) == E || pBefore->GetValue(4) == E)
        return CalcThreeLineBreak(pBars, pValues, arParam);
    return CalcThreeLineBreakLines(pBars, pValues, arParam, nFirst, nEnd);
}
