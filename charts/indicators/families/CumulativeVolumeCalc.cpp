#include "charts/indicators/families/CumulativeVolumeCalc.h"

#include "charts/indicators/families/VolumeWindow.h"

#include <climits>

namespace {

const double E = TA_EMPTY_VALUE;

// How one running value goes: skip(bar before) a dated bar that has no step,
// seed(bar) the first value, step(prev, bar, bar before) the others. The
// bars are walked block by block over their columns.
enum SeedRule { SEED_FROM_START, SEED_NEVER };

// Seeding depends only on whether a written value is found from nStart on. A stretch that begins
// at nStart finds none and seeds on its first dated bar; a later stretch picks up the stored value
// and steps from it. With SEED_NEVER a dated bar without such a value ends the walk with FALSE,
// while a stretch of undated bars alone writes nothing and still returns TRUE.
template <class Skip, class Seed, class Step>
BOOL RunSum(CTABarSeries* pBars, CTAValueSeries* pValues, int nStart, SeedRule seed, int nFirst, int nEnd, Skip skip,
            Seed seedOf, Step step)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    // The clamp comes before the lookup, so that neither the search for an earlier value nor the
    // bar before starts from a place ahead of nStart.
    nFirst = std::max(nFirst, nStart);
    const int nPrev = LastWrittenRecord(pValues, nFirst, nStart);
    bool bHave = nPrev >= 0;
    double dPrev = bHave ? pValues->GetAt(nPrev)->GetValue(0) : 0.0;
    CVolumeBar before = BarOf(pBars, nFirst - 1);
    bool bFailed = false;
    // i is the bar's index in the series and nSlot its place in the block's columns, so the two
    // must advance together. dPrev, bHave and before live outside the lambda and carry the sum
    // from one block into the next.
    ForEachBlockRun(pBars, pValues, nFirst, nEnd, [&](int i, int nTo, size_t nSlot, const CTABarColumns& bars,
                                                      CTAValueColumns& values) {
        const CTAFirstLines lines = values.FirstLines();
        for (; i < nTo && !bFailed; ++i, ++nSlot) {
            const CVolumeBar bar = BarAt(bars, nSlot);
            const CVolumeBar last = before;
            // Moved on before the date test, so that a hole becomes the bar before. With
            // BeforeUnusable and a hole at bar 6, bar 7 is skipped too, and bar 8 steps from the
            // value of bar 5 using the change from bar 7 to bar 8.
            before = bar;
            if (!bar.bDated)
                continue;
            double v;
            if (!bHave) {
                if (seed == SEED_NEVER) {
                    // The break leaves only this block; the flag in the loop condition keeps later
                    // blocks from writing anything.
                    bFailed = true;
                    break;
                }
                v = seedOf(bar);
            } else {
                if (skip(last))
                    continue;
                v = step(dPrev, bar, last);
            }
            lines.Set(nSlot, v, E, E, E);
            dPrev = v;
            bHave = true;
        }
    });
    return !bFailed;
}

// Lambdas, not functions: the walk takes them as types and inlines them.
const auto BeforeUnusable = [](const CVolumeBar& before) -> bool {
    return !before.bDated;
};

// For flows worked out from the bar's own prices, which a hole before does not disturb.
const auto NeverSkip = [](const CVolumeBar&) -> bool {
    return false;
};

// Weighs the volume by where the close lies in the range, from -1 at the low to 1 at the high.
// High 12, low 8, close 11 and volume 100 give (3 - 1) / 4 * 100 = 50. A bar without a range adds
// 0.0, which also avoids the division by zero.
const auto ADFlow = [](const CVolumeBar& bar) -> double {
    if (bar.h == bar.l)
        return 0.0;
    return bar.v * static_cast<double>((bar.c - bar.l) - (bar.h - bar.c)) / static_cast<double>(bar.h - bar.l);
};

// Open 11, close 9, high 12, low 8 and volume 100 give -2 / 4 * 100 = -50.
const auto IntradayFlow = [](const CVolumeBar& bar) -> double {
    if (bar.h == bar.l)
        return 0.0;
    return bar.v * static_cast<double>(bar.c - bar.o) / static_cast<double>(bar.h - bar.l);
};

const auto ForceStep = [](double dPrev, const CVolumeBar& bar, const CVolumeBar& before) -> double {
    return dPrev + bar.v * static_cast<double>(bar.c - before.c);
};

// Multiplies rather than adds, so changes compound: from 1.0, a close going from 100 to 110 on
// falling volume gives 1.1. Equal volume or a previous close of 0 leaves the index as it was.
const auto NVIStep = [](double dPrev, const CVolumeBar& bar, const CVolumeBar& before) -> double {
    const double dCp = static_cast<double>(before.c);
    if (dCp != 0.0 && before.v > bar.v)
        return dPrev * ((static_cast<double>(bar.c) - dCp) / dCp + 1.0);
    return dPrev;
};

const auto PVIStep = [](double dPrev, const CVolumeBar& bar, const CVolumeBar& before) -> double {
    const double dCp = static_cast<double>(before.c);
    if (dCp != 0.0 && bar.v > before.v)
        return dPrev * ((static_cast<double>(bar.c) - dCp) / dCp + 1.0);
    return dPrev;
};

// From 0.0, a close going from 100 to 105 on a volume of 200 adds 0.05 * 200 = 10. A previous
// close of 0 has no relative change, so the value is repeated.
const auto PVTStep = [](double dPrev, const CVolumeBar& bar, const CVolumeBar& before) -> double {
    const double dCp = static_cast<double>(before.c);
    if (dCp == 0.0)
        return dPrev;
    return dPrev + (static_cast<double>(bar.c) - dCp) / dCp * bar.v;
};

// On-balance volume's step from the last dated close.
double OBVStep(double dPrev, const CVolumeBar& bar, long long nCp)
{
    if (bar.c > nCp)
        return dPrev + bar.v;
    if (bar.c < nCp)
        return dPrev - bar.v;
    return dPrev;
}

const auto One = [](const CVolumeBar&) -> double {
    return 1.0;
};

const auto Zero = [](const CVolumeBar&) -> double {
    return 0.0;
};

const auto ADStep = [](double dPrev, const CVolumeBar& bar, const CVolumeBar&) -> double {
    return dPrev + ADFlow(bar);
};

const auto FlowStep = [](double dPrev, const CVolumeBar& bar, const CVolumeBar&) -> double {
    return dPrev + IntradayFlow(bar);
};

} // namespace

BOOL CalcOBV(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam)
{
    if (pBars == NULL || pValues == NULL || pBars->GetSize() == 0 || pValues->GetSize() == 0)
        return FALSE;
    const int n = pBars->GetSize();
    // The anchor is sought in the numbering of GetLastVisible, where the series' last bar is G and
    // its first nLowest. With 50 bars, G 109 and P 20, nLowest is 60, c stops at 100 and k, the
    // index in the series, is 40.
    const int P = PeriodParam(arParam, 0);
    const int G = pBars->GetLastVisible();
    const int nLowest = G - n + 1;
    int c = G;
    // Without a step there is no multiple to find: the anchor is bar 0.
    while (P > 0 && c % P != 0 && c > nLowest)
        --c;
    if (P <= 0)
        c = nLowest;
    const int k = c - nLowest;
    const int nEnd = std::min(n, pValues->GetSize());
    double R = 0.0;
    double D = 0.0;
    const CVolumeBar first = BarOf(pBars, 0);
    bool bHaveClose = first.bDated;
    long long nCp = first.c;
    // The first pass writes the sum unshifted from 0 at bar 0 and notes the shift on the way. A
    // hole leaves R and nCp alone, so the next dated bar is compared across the gap.
    ForEachBlockRun(pBars, pValues, 0, nEnd, [&](int i, int nTo, size_t nSlot, const CTABarColumns& bars,
                                                 CTAValueColumns& values) {
        const CTAFirstLines lines = values.FirstLines();
        for (; i < nTo; ++i, ++nSlot) {
            const CVolumeBar bar = BarAt(bars, nSlot);
            if (i == 0) {
                lines.Set(nSlot, 0.0, E, E, E);
            } else if (bar.bDated) {
                if (bHaveClose)
                    R = OBVStep(R, bar, nCp);
                nCp = bar.c;
                bHaveClose = true;
                lines.Set(nSlot, R, E, E, E);
            }
            // Outside the date test, so an anchor that falls on a hole takes the sum carried to
            // it. With k 0, D stays 0.0, since bar 0 is 0 already.
            if (i == k && i > 0)
                D = 0.0 - R;
        }
    });
    // Bar 0 moves with the others: pinned at 0 it would show a step the
    // volume never made.
    ForEachBlockRun(pBars, pValues, 0, nEnd, [&](int i, int nTo, size_t nSlot, const CTABarColumns& bars,
                                                 CTAValueColumns& values) {
        const CTAFirstLines lines = values.FirstLines();
        for (; i < nTo; ++i, ++nSlot)
            if (i == 0 || IsUsableSlot(bars, nSlot))
                lines.Set(nSlot, lines.pLine0[nSlot] + D, D, 0.0, E);
    });
    return TRUE;
}

BOOL CalcOBVInstant(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&, int, int nFirst, int nEnd)
{
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd) || nFirst == 0)
        return FALSE;
    const int nPrev = LastWrittenRecord(pValues, nFirst, 0);
    if (nPrev < 0)
        return FALSE;
    double dPrev = pValues->GetAt(nPrev)->GetValue(0);
    const double dOffset = pValues->GetAt(nPrev)->GetValue(1);
    // A record without an offset counts as unshifted. The stored value already includes the
    // offset, so D is only handed on to the new records and must not be added to the sum again.
    const double D = dOffset == E ? 0.0 : dOffset;
    const int nClose = LastDatedBarBefore(pBars, nFirst);
    // Without a dated bar before the stretch nCp is not used: the first dated bar repeats dPrev
    // and only supplies the close for the next one.
    bool bHaveClose = nClose >= 0;
    long long nCp = BarOf(pBars, nClose).c;
    ForEachBlockRun(pBars, pValues, nFirst, nEnd, [&](int i, int nTo, size_t nSlot, const CTABarColumns& bars,
                                                      CTAValueColumns& values) {
        const CTAFirstLines lines = values.FirstLines();
        for (; i < nTo; ++i, ++nSlot) {
            const CVolumeBar bar = BarAt(bars, nSlot);
            if (!bar.bDated)
                continue;
            if (bHaveClose)
                dPrev = OBVStep(dPrev, bar, nCp);
            nCp = bar.c;
            bHaveClose = true;
            lines.Set(nSlot, dPrev, D, 0.0, E);
        }
    });
    return TRUE;
}

BOOL CalcAD(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&, int nStart, int nFirst, int nEnd)
{
    return RunSum(pBars, pValues, nStart, SEED_FROM_START, nFirst, nEnd, NeverSkip, ADFlow, ADStep);
}

BOOL CalcCumDataNet(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&, int nFirst, int nEnd)
{
    // The extras are no column: read bar by bar.
    if (!ClipPriceStretch(pBars, pValues, nFirst, nEnd))
        return FALSE;
    const int nPrev = LastWrittenRecord(pValues, nFirst, 0);
    // No separate seed is needed: with nothing written before, the sum starts from 0.0 and the
    // first usable bar contributes its own difference.
    double dPrev = nPrev >= 0 ? pValues->GetAt(nPrev)->GetValue(0) : 0.0;
    for (int i = nFirst; i < nEnd; ++i) {
        const CTABarRef pBar = pBars->GetAt(i);
        if (!IsUsableBar(pBar))
            continue;
        dPrev += BarExtra(pBar, 0) - BarExtra(pBar, 1);
        pValues->SetValues(i, dPrev, E, E, E);
    }
    return TRUE;
}

BOOL CalcForceSum(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&, int nStart)
{
    // INT_MAX asks for everything from nStart on and leaves the real end to ClipPriceStretch.
    return RunSum(pBars, pValues, nStart, SEED_FROM_START, nStart, INT_MAX, BeforeUnusable,
                  [](const CVolumeBar& bar) { return bar.v * static_cast<double>(bar.c); }, ForceStep);
}

BOOL CalcForceSumInstant(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&, int, int nFirst,
                         int nEnd)
{
    // A seed function is required by the template but not called, as SEED_NEVER fails before
    // reaching it.
    return RunSum(pBars, pValues, 0, SEED_NEVER, nFirst, nEnd, BeforeUnusable, Zero, ForceStep);
}

BOOL CalcNVI(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&, int nStart)
{
    return RunSum(pBars, pValues, nStart, SEED_FROM_START, nStart, INT_MAX, BeforeUnusable, One, NVIStep);
}

BOOL CalcNVIInstant(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&, int, int nFirst, int nEnd)
{
    return RunSum(pBars, pValues, 0, SEED_NEVER, nFirst, nEnd, BeforeUnusable, One, NVIStep);
}

BOOL CalcPVI(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&, int nStart, int nFirst, int nEnd)
{
    return RunSum(pBars, pValues, nStart, SEED_FROM_START, nFirst, nEnd, BeforeUnusable, One, PVIStep);
}

BOOL CalcPVT(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&, int nStart, int nFirst, int nEnd)
{
    // Looks at the record before each bar to be calculated and gives up before writing anything if
    // one is NULL. The 1 in the lower bound keeps i - 1 from going below 0.
    if (pValues != NULL)
        for (int i = std::max({nFirst, nStart, 1}); i < nEnd && i < pValues->GetSize(); ++i)
            if (pValues->GetAt(i - 1) == NULL)
                return FALSE;
    return RunSum(pBars, pValues, nStart, SEED_FROM_START, nFirst, nEnd, BeforeUnusable, Zero, PVTStep);
}

BOOL CalcIntradayFlow(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&, int nStart)
{
    return RunSum(pBars, pValues, nStart, SEED_FROM_START, nStart, INT_MAX, NeverSkip, IntradayFlow, FlowStep);
}

BOOL CalcIntradayFlowInstant(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>&, int, int nFirst,
                             int nEnd)
{
    return RunSum(pBars, pValues, 0, SEED_NEVER, nFirst, nEnd, NeverSkip, IntradayFlow, FlowStep);
}
