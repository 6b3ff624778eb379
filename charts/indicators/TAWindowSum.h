// The running sum of a window of n bars' prices, the core of the simple
// average and of the channel around it.
#pragma once

#include "charts/indicators/TACalc.h"

#include <algorithm>
#include <vector>

// n prices summed directly, oldest first.
inline double DirectSum(const double* pPrice, int n)
{
    double dSum = 0.0;
    for (int w = 0; w < n; ++w)
        dSum += pPrice[w];
    return dSum;
}

// Makes again from the bars the window a walk carried into bar nFirst, so
// that no record need keep its sums: the walk summed the window directly at
// the first full window of the run of usable bars there, or at the last resum
// bar after it, and slid it a bar at a time from there. Calls
// summed(pPrice, nLength) with that window's prices, oldest first (fewer
// than n where the run is shorter), then slide(dIn, dOut) for each bar after
// it. Where the prices are whole numbers, all below dExactBelow, the
// caller's sums are exact, so the slid sums are the direct ones: the last
// window is summed alone. Answers the run's length, at most n.
template <UINT KIND, class Summed, class Slide>
int ReplayWindow(const CTABarSeries* pBars, int n, int nFirst, double dExactBelow, Summed summed, Slide slide)
{
    if (nFirst <= 0)
        return 0;
    const int nLast = nFirst - 1;
    const int nResum = nLast - nLast % RESUM_BARS;
    // A kind of one field prices a bar as a LONG.
    const bool bExact = KIND <= 2 && 0x1p31 < dExactBelow;
    // The bars that can matter: a run reaching back past them was full at
    // the resum bar, or, exact, at the window before nFirst.
    const int nFrom = std::max(0, bExact ? nFirst - n : nResum - n);
    std::vector<double> arPrice(static_cast<size_t>(nFirst - nFrom));
    int nRunFirst = nFrom;
    for (int i = nFrom; i < nFirst;) {
        size_t nSlot;
        const CTABarColumns& bars = pBars->ColumnsAt(i, nSlot);
        const int nTo = SlotRunEnd(bars, nSlot, i, nFirst);
        const LONG* pDate = bars.Column(CTABarColumns::DATE) + nSlot;
        for (int j = 0; j < nTo - i; ++j)
            nRunFirst = pDate[j] > 0 ? nRunFirst : i + j + 1;
        SlotPrices<KIND>(bars, nSlot, nTo - i, arPrice.data() + (i - nFrom));
        i = nTo;
    }
    const int nRun = nFirst - nRunFirst;
    if (nRun == 0)
        return 0;
    const int nSummed = nRun < n || bExact ? nLast : std::max(nRunFirst + n - 1, nResum);
    const int nWindowFirst = std::max(nRunFirst, nSummed - n + 1);
    summed(arPrice.data() + (nWindowFirst - nFrom), nSummed - nWindowFirst + 1);
    for (int j = nSummed + 1; j < nFirst; ++j)
        slide(arPrice[static_cast<size_t>(j - nFrom)], arPrice[static_cast<size_t>(j - nFrom - n)]);
    return std::min(nRun, n);
}

// The bars a slide over a chunk checks and prices at a time, in vector
// registers, before its sums run over them: few enough that the next
// group's loads start while this group's sums still run, so that a long
// series, out of the cache, streams all its columns at once instead of
// waiting on one column a pass.
constexpr int SLIDE_GROUP = 32;

// Slides over slots [nSlot, nSlot + nCount) of a chunk behind a full window,
// taken as all usable, with no branch a bar: each group's prices go to
// pChunk, then slide(nFrom, nTo, held) runs the sums over chunk positions
// [nFrom, nTo), writing through held. Answers false when a bar was unusable,
// leaving the line counts as they were: the caller then walks the chunk again
// from the sums it started with, writing every record of it. Gaps are rare.
template <UINT KIND, class Slide>
bool SlideUsableChunk(const CTABarColumns& bars, const CTAFirstLines& lines, size_t nSlot, int nCount,
                      double* pChunk, Slide slide)
{
    const LONG* pDate = bars.Column(CTABarColumns::DATE) + nSlot;
    const CTAHeldLines held = lines;
    int nUnusable = 0;
    int nShort = 0;
    for (int nGroup = 0; nGroup < nCount; nGroup += SLIDE_GROUP) {
        const int nGroupEnd = std::min(nGroup + SLIDE_GROUP, nCount);
        for (int j = nGroup; j < nGroupEnd; ++j) {
            nUnusable += pDate[j] <= 0;
            nShort += lines.IsShort(nSlot + static_cast<size_t>(j));
        }
        SlotPrices<KIND>(bars, nSlot + static_cast<size_t>(nGroup), nGroupEnd - nGroup, pChunk + nGroup);
        slide(nGroup, nGroupEnd, held);
    }
    if (nUnusable != 0)
        return false;
    lines.HoldRun(nSlot, static_cast<size_t>(nCount), nShort);
    return true;
}

// Walks bars [nFirst, nEnd) of a checked stretch, for one price kind. The
// window holds the usable bars since the last unusable one, at most n; each
// usable bar gives write(lines, nSlot, bFull, dSum), bFull once the window
// holds n bars; lines are CTAFirstLines, or CTAHeldLines where the records
// hold four lines already. An unusable bar gives write(lines, nSlot, false,
// TA_EMPTY_VALUE), its lines empty: every record of the stretch is written.
// The sum of the bar before the stretch is replayed from the bars, and each
// sum is the same double a walk from the first bar makes.
//
// The bars go in chunks that end where the sum is summed again (see
// RESUM_BARS), their prices kept behind the window's last n prices, so that
// the price leaving the window is the one n places back and no ring index is
// carried. A chunk behind a full window slides as all usable
// (SlideUsableChunk), two bars a step.
template <UINT KIND, class Write>
void RunWindowSum(const CTABarSeries* pBars, CTAValueSeries* pValues, int n, int nFirst, int nEnd, Write write)
{
    double dSum = 0.0;
    int nRun = ReplayWindow<KIND>(
        pBars, n, nFirst, 0x1p53 / n, [&](const double* pPrice, int nLength) { dSum = DirectSum(pPrice, nLength); },
        [&](double dIn, double dOut) { dSum = dSum + (dIn - dOut); });
    const size_t nWindow = static_cast<size_t>(n);
    std::vector<double> arPrice(nWindow + static_cast<size_t>(RESUM_BARS));
    for (int b = 0; b < nRun; ++b)
        arPrice[nWindow - static_cast<size_t>(nRun - b)] = CalcBarPriceAt(pBars, nFirst - nRun + b, KIND);
    double* pChunk = arPrice.data() + nWindow;
    // The window ending at price j, summed directly, oldest first.
    const auto resum = [&](int j) { return DirectSum(pChunk + j - n + 1, n); };
    for (int i = nFirst; i < nEnd;) {
        size_t nSlot;
        const CTABarColumns& bars = pBars->ColumnsAt(i, nSlot);
        const CTAFirstLines values = pValues->ColumnsAt(i, nSlot).FirstLines();
        const int nCount = ResumChunkEnd(i, SlotRunEnd(bars, nSlot, i, nEnd)) - i;
        const LONG* pDate = bars.Column(CTABarColumns::DATE) + nSlot;
        const double dSumBefore = dSum;
        // Two bars a step: their sums one add a bar of a difference that
        // does not wait for it, their lines written together, so that the
        // divisions go in pairs beside the adds.
        const auto slide = [&](int nFrom, int nTo, const CTAHeldLines& held) {
            int j = nFrom;
            if (j == 0 && IsResumBar(i)) {
                dSum = resum(0);
                write(held, nSlot, true, dSum);
                j = 1;
            }
            for (; j + 2 <= nTo; j += 2) {
                const double dFirst = dSum + (pChunk[j] - pChunk[j - n]);
                dSum = dFirst + (pChunk[j + 1] - pChunk[j + 1 - n]);
                write(held, nSlot + static_cast<size_t>(j), true, dFirst);
                write(held, nSlot + static_cast<size_t>(j) + 1, true, dSum);
            }
            if (j < nTo) {
                dSum = dSum + (pChunk[j] - pChunk[j - n]);
                write(held, nSlot + static_cast<size_t>(j), true, dSum);
            }
        };
        if (nRun < n || !SlideUsableChunk<KIND>(bars, values, nSlot, nCount, pChunk, slide)) {
            dSum = dSumBefore;
            for (int j = 0; j < nCount; ++j) {
                pChunk[j] = SlotPrice(bars, nSlot + static_cast<size_t>(j), KIND);
                if (pDate[j] <= 0) {
                    nRun = 0;
                    write(values, nSlot + static_cast<size_t>(j), false, TA_EMPTY_VALUE);
                    continue;
                }
                if (nRun == 0)
                    dSum = pChunk[j];
                else if (nRun < n)
                    dSum = dSum + pChunk[j];
                else if (IsResumBar(i + j))
                    dSum = resum(j);
                else
                    dSum = dSum + (pChunk[j] - pChunk[j - n]);
                nRun = std::min(nRun + 1, n);
                write(values, nSlot + static_cast<size_t>(j), nRun == n, dSum);
            }
        }
        std::copy(pChunk + nCount - n, pChunk + nCount, arPrice.data());
        i += nCount;
    }
}
