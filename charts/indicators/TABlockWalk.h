// The walk of the recursive calculations: a stretch of bars block by block,
// over the plain arrays of the bar and value columns, and records of more
// lines than the first four written as plain stores.
#pragma once

#include "charts/indicators/TACalc.h"


// Bars [nFirst, nEnd) of a checked stretch in runs that share a block:
// run(i, nTo, nSlot, bars, values) for bars [i, nTo), bar i at slot nSlot of
// bars and its record at the same slot of values. The state the caller keeps
// across runs stays in its locals. Lines 0 to 3 are made first, so that a
// run finds them in FirstLines.
template <class Run>
inline void ForEachBlockRun(const CTABarSeries* pBars, CTAValueSeries* pValues, int nFirst, int nEnd, Run run)
{
    pValues->MakeFirstLines(nEnd, CTAValueColumns::ALL_FIRST);
    for (int i = nFirst; i < nEnd;) {
        size_t nSlot;
        const CTABarColumns& bars = pBars->ColumnsAt(i, nSlot);
        CTAValueColumns& values = pValues->ColumnsAt(i, nSlot);
        const int nTo = SlotRunEnd(bars, nSlot, i, nEnd);
        run(i, nTo, nSlot, bars, values);
        i = nTo;
    }
}

// Lines 0 to N - 1 of one block of value columns, made if need be.
template <UINT N>
struct CTALineColumns {
    explicit CTALineColumns(CTAValueColumns& columns) : pCount(columns.m_pCount)
    {
        for (UINT k = 0; k < N; ++k)
            pLine[k] = columns.LineToWrite(k);
    }

    // What SetValue of each line leaves: the record holds at least N lines.
    // One store a line, unrolled: no array of the values is made.
    template <class... Values>
    void Set(size_t nSlot, Values... values) const
    {
        static_assert(sizeof...(Values) == N);
        if (pCount[nSlot] < N)
            pCount[nSlot] = N;
        UINT k = 0;
        ((pLine[k++][nSlot] = values), ...);
    }

    UINT* pCount;
    double* pLine[N];
};

// The last bar before nBefore that is dated, or -1.
inline int LastDatedBarBefore(const CTABarSeries* pBars, int nBefore)
{
    for (int j = std::min(nBefore, pBars->GetSize()) - 1; j >= 0; --j)
        if (IsUsableBarAt(pBars, j))
            return j;
    return -1;
}
