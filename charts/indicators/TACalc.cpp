#include "charts/indicators/TACalc.h"

#include "base/PositiveValue.h"
#include "charts/indicators/TAWindowSum.h"

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

namespace {

double RecordValue(CTAValueSeries* pValues, int nIndex, UINT nLine)
{
    const CTAValueRecordRef pRecord = pValues->GetAt(nIndex);
    return pRecord != NULL ? pRecord->GetValue(nLine) : TA_EMPTY_VALUE;
}

// The line average's stretches go in chunks, so that one empty input or
// record leaves the plain loop for its own chunk only.
constexpr int LINE_CHUNK = 512;

// Whether n inputs are all set. Two doubles a lane: the compiler leaves a
// scalar compare of doubles unvectorised.
bool AreAllSet(const double* pIn, int n)
{
    using Doubles2 = double __attribute__((vector_size(16)));
    using Masks2 = long long __attribute__((vector_size(16)));
    const Doubles2 empty = {TA_EMPTY_VALUE, TA_EMPTY_VALUE};
    Masks2 anyEmpty = {0, 0};
    int k = 0;
    for (; k + 2 <= n; k += 2) {
        Doubles2 v;
        std::memcpy(&v, pIn + k, sizeof v);
        anyEmpty |= v == empty;
    }
    bool bEmpty = anyEmpty[0] != 0 || anyEmpty[1] != 0;
    for (; k < n; ++k)
        bEmpty = bEmpty || pIn[k] == TA_EMPTY_VALUE;
    return !bEmpty;
}

// Whether n records are all held. Counted, not searched, so that the loop
// runs in vector registers.
bool AreAllHeld(const unsigned char* pUsed, int n)
{
    int nHeld = 0;
    for (int k = 0; k < n; ++k)
        nHeld += pUsed[k] != 0 ? 1 : 0;
    return nHeld == n;
}

// Over the slots [nFrom, nEnd): how many hold a record with too few lines for
// line nTop, and whether every slot is held. One counting pass, as the usual
// answers, none and all, need no more.
int CountToGrow(const unsigned char* pUsed, const UINT* pCount, size_t nFrom, size_t nEnd, UINT nTop, bool& bAllHeld)
{
    int nGrow = 0;
    int nHeld = 0;
    for (size_t k = nFrom; k < nEnd; ++k) {
        const int nUsed = pUsed[k] != 0 ? 1 : 0;
        nHeld += nUsed;
        nGrow += nUsed & (pCount[k] <= nTop ? 1 : 0);
    }
    bAllHeld = static_cast<size_t>(nHeld) == nEnd - nFrom;
    return nGrow;
}

// The first slot from nFrom on whose record holds too few lines for line
// nTop; nEnd when none does. No call inside, so the scan stays in registers.
size_t NextToGrow(const unsigned char* pUsed, const UINT* pCount, size_t nFrom, size_t nEnd, UINT nTop)
{
    while (nFrom < nEnd && !((pUsed[nFrom] != 0) & (pCount[nFrom] <= nTop)))
        ++nFrom;
    return nFrom;
}

// The sum of the window, oldest first, once x took the place of the oldest
// input, pWindow[nOldest].
double RingSum(const double* pWindow, size_t nWindow, size_t nOldest, double x)
{
    double dSum = 0.0;
    for (size_t w = 1; w < nWindow; ++w)
        dSum += pWindow[nOldest + w < nWindow ? nOldest + w : nOldest + w - nWindow];
    return dSum + x;
}

// A stretch of the line average where every input is set and every record
// held behind a full window: the step-by-step path's steps with none of its
// branches, on pointers at the stretch's start so that the state stays in
// registers (kept out of line: inlined, the caller's state spills them). The
// first sum is summed directly when bResumFirst. Returns the last sum;
// nOldest moves on around the window.
[[gnu::noinline]] double RunPlainLineSMA(const double* pX, double* pLine, double* pInput, double* pSum, size_t nCount,
                                         double* pWindow, size_t nWindow, size_t& nOldest, double dLastSum,
                                         double dPeriod, bool bResumFirst)
{
    size_t o = nOldest;
    const auto step = [&](size_t k, double dSum) {
        const double x = pX[k];
        pLine[k] = dSum != TA_EMPTY_VALUE ? dSum / dPeriod : TA_EMPTY_VALUE;
        pInput[k] = x;
        pSum[k] = dSum;
        dLastSum = dSum;
        pWindow[o] = x;
        o = o + 1 == nWindow ? 0 : o + 1;
    };
    size_t k = 0;
    if (bResumFirst && nCount > 0)
        step(k++, RingSum(pWindow, nWindow, o, pX[0]));
    for (; k < nCount; ++k)
        step(k, dLastSum - pWindow[o] + pX[k]);
    nOldest = o;
    return dLastSum;
}

// The column a price kind reads alone; FIELDS for a kind that mixes them.
constexpr CTABarColumns::Field SingleColumn(UINT nKind)
{
    return nKind == 0 ? CTABarColumns::CLOSE
           : nKind == 1 ? CTABarColumns::HIGH
           : nKind == 2 ? CTABarColumns::LOW
                        : CTABarColumns::FIELDS;
}

// The highest (else lowest) price of the usable bars of [nFirst, nEnd),
// dStart when none beats it. A kind of one column is read from its integers,
// an unusable bar's price masked out, so that the loop has no branch a bar
// and goes in vector registers.
template <UINT KIND, bool HIGHEST>
double RunExtreme(const CTABarSeries* pBars, int nFirst, int nEnd, double dStart)
{
    const auto beats = [](double dPrice, double dBest) { return HIGHEST ? dPrice >= dBest : dPrice <= dBest; };
    double dBest = dStart;
    for (int i = std::max(nFirst, 0); i < nEnd;) {
        size_t nSlot;
        const CTABarColumns& bars = pBars->ColumnsAt(i, nSlot);
        const int nTo = SlotRunEnd(bars, nSlot, i, nEnd);
        constexpr CTABarColumns::Field FIELD = SingleColumn(KIND);
        if constexpr (FIELD != CTABarColumns::FIELDS) {
            const LONG* pDate = bars.Column(CTABarColumns::DATE) + nSlot;
            const LONG* pPrice = bars.Column(FIELD) + nSlot;
            constexpr double NONE = HIGHEST ? -std::numeric_limits<double>::infinity()
                                            : std::numeric_limits<double>::infinity();
            double dRun = NONE;
            for (int j = 0; j < nTo - i; ++j) {
                const double dPrice = pDate[j] > 0 ? static_cast<double>(pPrice[j]) : NONE;
                dRun = HIGHEST ? std::max(dRun, dPrice) : std::min(dRun, dPrice);
            }
            if (dRun != NONE && beats(dRun, dBest))
                dBest = dRun;
            i = nTo;
        } else {
            for (; i < nTo; ++i, ++nSlot) {
                if (!IsUsableSlot(bars, nSlot))
                    continue;
                const double dPrice = SlotPrice(bars, nSlot, KIND);
                if (beats(dPrice, dBest))
                    dBest = dPrice;
            }
        }
    }
    return dBest;
}

template <bool HIGHEST>
double CalcExtreme(const CTABarSeries* pBars, int nFirst, int nEnd, UINT nKind, double dStart)
{
    if (pBars == NULL || nEnd > pBars->GetSize())
        return TA_EMPTY_VALUE;
    return WithPriceKind(nKind, [&](auto kind) { return RunExtreme<kind.value, HIGHEST>(pBars, nFirst, nEnd, dStart); });
}

} // namespace

BOOL IsUsableBar(const CTABar* pBar)
{
    return pBar != NULL && IsPositiveValue(pBar->GetDate());
}

int CountUsableBars(const CTABarSeries* pBars, int nEnd, int nLimit)
{
    // No bar outside the series is usable.
    const int nInside = std::min(nEnd, pBars->GetSize());
    int nCount = 0;
    while (nCount < nLimit && nEnd - 1 - nCount >= 0 && nEnd - 1 - nCount < nInside &&
           IsUsableBarAt(pBars, nEnd - 1 - nCount))
        ++nCount;
    return nCount;
}

int ClipStretchEnd(const CTABarSeries* pBars, const CTAValueSeries* pValues, int nEnd, unsigned nFilled,
                   int nWrittenFrom)
{
    if (pBars == NULL || pValues == NULL || pBars->GetSize() == 0)
        return -1;
    const int nClipped = std::min({nEnd, pBars->GetSize(), pValues->GetSize()});
    pValues->MakeFirstLines(nClipped, nFilled, nWrittenFrom);
    return nClipped;
}

double CalcBarPrice(const CTABar* pBar, UINT nKind)
{
    return pBar != NULL ? BarPriceOf(*pBar, nKind) : 0.0;
}

double CalcHighest(const CTABarSeries* pBars, int nFirst, int nEnd, UINT nKind)
{
    return CalcExtreme<true>(pBars, nFirst, nEnd, nKind, DBL_MIN);
}

double CalcLowest(const CTABarSeries* pBars, int nFirst, int nEnd, UINT nKind)
{
    return CalcExtreme<false>(pBars, nFirst, nEnd, nKind, DBL_MAX);
}

BOOL CalcSMA(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars, int nFirst,
             int nEnd)
{
    if (arParam.GetSize() < 3)
        return FALSE;
    const int n = arParam[0];
    const UINT nKind = static_cast<UINT>(arParam[2]);
    if (n < 1)
        return FALSE;
    nFirst = std::max(nFirst, 0);
    // Lines 1 to 3 stay empty: they are never made. The walk writes every
    // record of the stretch, so line 0 is first touched there.
    nEnd = ClipStretchEnd(pBars, pValues, nEnd, 0x1, nFirst);
    if (nEnd < 0)
        return FALSE;
    const double dPeriod = n;
    WithPriceKind(nKind, [&](auto kind) {
        RunWindowSum<kind.value>(pBars, pValues, n, nFirst, nEnd,
                                 [dPeriod](const auto& lines, size_t nSlot, bool bFull, double dSum) {
                                     lines.SetLeading(nSlot, bFull ? dSum / dPeriod : TA_EMPTY_VALUE);
                                 });
    });
    return TRUE;
}

void CalcArraySMA(const CArray<double, double>& arIn, CArray<double, double>& arOut, int nFirst, int nEnd,
                  int nPeriod)
{
    const int a = std::max(nFirst, 0);
    const int e = static_cast<int>(std::min<INT_PTR>({static_cast<INT_PTR>(nEnd), arIn.GetSize(), arOut.GetSize()}));
    const int n = nPeriod;
    if (n < 1 || e - a < n) {
        for (int i = a; i < e; ++i)
            arOut[i] = TA_EMPTY_VALUE;
        return;
    }
    double dSum = 0.0;
    for (int i = a; i <= a + n - 2; ++i) {
        dSum += arIn[i];
        arOut[i] = TA_EMPTY_VALUE;
    }
    for (int i = a + n - 1; i < e; ++i) {
        if (i > a + n - 1 && IsResumBar(i)) {
            dSum = 0.0;
            for (int b = i - n + 1; b <= i; ++b)
                dSum += arIn[b];
        } else {
            dSum += arIn[i];
            if (i > a + n - 1)
                dSum -= arIn[i - n];
        }
        arOut[i] = dSum / n;
    }
}

BOOL CalcLineSMA(const CArray<double, double>& arIn, int nStartBar, CTAValueSeries* pValues, UINT nLine, int nPeriod,
                 int nFirst, int nEnd)
{
    if (arIn.GetSize() == 0 || pValues == NULL || nPeriod < 1)
        return FALSE;
    const int f = nStartBar;
    const int n = nPeriod;
    // An empty input at the start of a stretch keeps the sum the record
    // before the stretch carries, not 0.
    double dSum = RecordValue(pValues, nFirst - 1, 4);
    if (dSum == TA_EMPTY_VALUE)
        dSum = 0.0;
    // The window holds the inputs since the last empty one, at most n; the
    // records before the stretch tell how many.
    int nRun = 0;
    while (nRun < n && nFirst - 1 - nRun >= f && RecordValue(pValues, nFirst - 1 - nRun, 3) != TA_EMPTY_VALUE)
        ++nRun;
    // Lines 4 of the record before and 3 of the record n before, as the loop
    // left them: read back from locals, not from the records.
    double dLastSum = RecordValue(pValues, nFirst - 1, 4);
    std::vector<double> arInput(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r)
        arInput[static_cast<size_t>(r)] = RecordValue(pValues, nFirst - n + r, 3);
    size_t nOldest = 0;
    const int nLast = static_cast<int>(std::min<INT_PTR>(nEnd, nFirst + arIn.GetSize()));
    const int nSize = pValues->GetSize();
    // Records that must grow do so before a block's loop, through the record,
    // which fills the gap with 0.0 as writing the three lines would; the loop
    // then makes plain stores and no call, so its state stays in registers.
    const UINT nTop = std::max<UINT>(nLine, 4);
    const double dPeriod = n;
    const double* pIn = arIn.GetData();
    double* pWindow = arInput.data();
    const size_t nWindow = arInput.size();
    for (int i = nFirst; i < nLast;) {
        const bool bRecords = i >= 0 && i < nSize;
        bool bAllHeld = false;
        size_t nSlot = 0;
        const unsigned char* pUsed = NULL;
        double* pLine = NULL;
        double* pInput = NULL;
        double* pSum = NULL;
        int nTo = i + 1;
        if (bRecords) {
            CTAValueColumns* pColumns = &pValues->ColumnsAt(i, nSlot);
            pUsed = pColumns->m_pUsed;
            pLine = pColumns->LineToWrite(nLine);
            pInput = pColumns->LineToWrite(3);
            pSum = pColumns->LineToWrite(4);
            nTo = static_cast<int>(std::min<size_t>(std::min(nLast, nSize), i + (pColumns->m_nCapacity - nSlot)));
            const UINT* pCount = pColumns->m_pCount;
            const size_t nSlotEnd = nSlot + static_cast<size_t>(nTo - i);
            if (CountToGrow(pUsed, pCount, nSlot, nSlotEnd, nTop, bAllHeld) != 0)
                for (size_t nAt = NextToGrow(pUsed, pCount, nSlot, nSlotEnd, nTop); nAt < nSlotEnd;
                     nAt = NextToGrow(pUsed, pCount, nAt + 1, nSlotEnd, nTop))
                    pValues->ElementAt(i + static_cast<int>(nAt - nSlot))->SetValue(0.0, nTop);
        }
        while (i < nTo) {
            const int nChunkEnd = std::min(ResumChunkEnd(i, nTo), i + LINE_CHUNK);
            if (bRecords && nRun == n && i > f && i >= f + n - 1 &&
                (bAllHeld || AreAllHeld(pUsed + nSlot, nChunkEnd - i)) &&
                AreAllSet(pIn + (i - nFirst), nChunkEnd - i)) {
                // Every input set and every record there behind a full window:
                // the same steps as below with none of their branches.
                const size_t nCount = static_cast<size_t>(nChunkEnd - i);
                dSum = dLastSum = RunPlainLineSMA(pIn + (i - nFirst), pLine + nSlot, pInput + nSlot, pSum + nSlot,
                                                  nCount, pWindow, nWindow, nOldest, dLastSum, dPeriod,
                                                  IsResumBar(i));
                i = nChunkEnd;
                nSlot += nCount;
                continue;
            }
            for (; i < nChunkEnd; ++i, ++nSlot, nOldest = nOldest + 1 == nWindow ? 0 : nOldest + 1) {
                const double x = pIn[i - nFirst];
                double dAverage = TA_EMPTY_VALUE;
                if (x == TA_EMPTY_VALUE) {
                    nRun = 0;
                } else {
                    if (i <= f || nRun == 0)
                        dSum = x;
                    else if (nRun < n)
                        dSum = dLastSum + x;
                    else if (IsResumBar(i))
                        dSum = RingSum(pWindow, nWindow, nOldest, x);
                    else
                        dSum = dLastSum - pWindow[nOldest] + x;
                    nRun = i <= f ? 1 : std::min(nRun + 1, n);
                    if (nRun == n && i >= f + n - 1 && dSum != TA_EMPTY_VALUE)
                        dAverage = dSum / dPeriod;
                }
                if (pUsed == NULL || !pUsed[nSlot]) {
                    dLastSum = TA_EMPTY_VALUE;
                    pWindow[nOldest] = TA_EMPTY_VALUE;
                    continue;
                }
                pLine[nSlot] = dAverage;
                pInput[nSlot] = x;
                pSum[nSlot] = dSum;
                // Lines 4 and 3 as just written: line nLine may be one of them.
                dLastSum = dSum;
                pWindow[nOldest] = x;
            }
        }
    }
    return TRUE;
}
