#include "charts/indicators/TACalc.h"

#include "app/PositiveValue.h"
#include "charts/indicators/TAWindowSum.h"

#include <algorithm>
#include <cfloat>
#include <type_traits>
#include <vector>

namespace {

double RecordValue(CTAValueSeries* pValues, int nIndex, UINT nLine)
{
    const CTAValueRecord* pRecord = pValues->GetAt(nIndex);
    return pRecord != NULL ? pRecord->GetValue(nLine) : TA_EMPTY_VALUE;
}

// The line average's stretches go in chunks, so that one empty input or
// record leaves the plain loop for its own chunk only.
constexpr int LINE_CHUNK = 512;

// Whether n inputs are all set and their n records all held. Counted, not
// searched, so that the loops run in vector registers.
bool IsPlainChunk(const double* pIn, const unsigned char* pUsed, int n)
{
    int nSet = 0;
    int nHeld = 0;
    for (int k = 0; k < n; ++k) {
        nSet += pIn[k] != TA_EMPTY_VALUE;
        nHeld += pUsed[k] != 0;
    }
    return nSet == n && nHeld == n;
}

// A kind that prices every bar at 0.
constexpr UINT PRICE_NONE = 6;

// Calls run with the price kind as a constant, so that a loop picks the
// price once, not once per bar.
template <class Run>
auto WithPriceKind(UINT nKind, Run run)
{
    switch (nKind) {
    case 0:
        return run(std::integral_constant<UINT, 0>());
    case 1:
        return run(std::integral_constant<UINT, 1>());
    case 2:
        return run(std::integral_constant<UINT, 2>());
    case 3:
        return run(std::integral_constant<UINT, 3>());
    case 4:
        return run(std::integral_constant<UINT, 4>());
    case 5:
        return run(std::integral_constant<UINT, 5>());
    case 7:
        return run(std::integral_constant<UINT, 7>());
    default:
        return run(std::integral_constant<UINT, PRICE_NONE>());
    }
}

// The price of the usable bars of [nFirst, nEnd) that beats every other one.
template <UINT KIND, class Beats>
double RunExtreme(const CTABarSeries* pBars, int nFirst, int nEnd, double dStart, Beats beats)
{
    double dBest = dStart;
    for (int i = std::max(nFirst, 0); i < nEnd;) {
        size_t nSlot;
        const CTABarColumns& bars = pBars->ColumnsAt(i, nSlot);
        for (const int nTo = SlotRunEnd(bars, nSlot, i, nEnd); i < nTo; ++i, ++nSlot) {
            if (!IsUsableSlot(bars, nSlot))
                continue;
            const double dPrice = SlotPrice(bars, nSlot, KIND);
            if (beats(dPrice, dBest))
                dBest = dPrice;
        }
    }
    return dBest;
}

template <class Beats>
double CalcExtreme(const CTABarSeries* pBars, int nFirst, int nEnd, UINT nKind, double dStart, Beats beats)
{
    if (pBars == NULL || nEnd > pBars->GetSize())
        return TA_EMPTY_VALUE;
    return WithPriceKind(nKind, [&](auto kind) { return RunExtreme<kind.value>(pBars, nFirst, nEnd, dStart, beats); });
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

int ClipStretchEnd(const CTABarSeries* pBars, const CTAValueSeries* pValues, int nEnd)
{
    if (pBars == NULL || pValues == NULL || pBars->GetSize() == 0)
        return -1;
    return std::min({nEnd, pBars->GetSize(), pValues->GetSize()});
}

double CalcBarPrice(const CTABar* pBar, UINT nKind)
{
    return pBar != NULL ? BarPriceOf(*pBar, nKind) : 0.0;
}

double CalcHighest(const CTABarSeries* pBars, int nFirst, int nEnd, UINT nKind)
{
    return CalcExtreme(pBars, nFirst, nEnd, nKind, DBL_MIN, [](double dPrice, double dHi) { return dPrice >= dHi; });
}

double CalcLowest(const CTABarSeries* pBars, int nFirst, int nEnd, UINT nKind)
{
    return CalcExtreme(pBars, nFirst, nEnd, nKind, DBL_MAX, [](double dPrice, double dLo) { return dPrice <= dLo; });
}

BOOL CalcSMA(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars, int nFirst,
             int nEnd)
{
    if (arParam.GetSize() < 3)
        return FALSE;
    const int n = arParam[0];
    const UINT nKind = static_cast<UINT>(arParam[2]);
    nEnd = ClipStretchEnd(pBars, pValues, nEnd);
    if (nEnd < 0 || n < 1)
        return FALSE;
    nFirst = std::max(nFirst, 0);
    const double dPeriod = n;
    WithPriceKind(nKind, [&](auto kind) {
        RunWindowSum<kind.value>(pBars, pValues, n, nFirst, nEnd, 1,
                                 [dPeriod](const CTAFirstLines& lines, size_t nSlot, bool bFull, double dSum) {
                                     lines.Set(nSlot, bFull ? dSum / dPeriod : TA_EMPTY_VALUE, dSum, TA_EMPTY_VALUE,
                                               TA_EMPTY_VALUE);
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
        dSum += arIn[i];
        if (i > a + n - 1)
            dSum -= arIn[i - n];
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
        size_t nSlot = 0;
        const unsigned char* pUsed = NULL;
        double* pLine = NULL;
        double* pInput = NULL;
        double* pSum = NULL;
        int nTo = i + 1;
        if (bRecords) {
            CTAValueColumns* pColumns = &pValues->ColumnsAt(i, nSlot);
            pUsed = pColumns->m_pUsed;
            pLine = nLine < CTAValueColumns::FIRST_LINES ? &pColumns->First(nLine, 0) : pColumns->MoreLineToWrite(nLine);
            pInput = &pColumns->First(3, 0);
            pSum = pColumns->MoreLineToWrite(4);
            nTo = static_cast<int>(std::min<size_t>(std::min(nLast, nSize), i + (pColumns->m_nCapacity - nSlot)));
            const UINT* pCount = pColumns->m_pCount;
            for (int k = i; k < nTo; ++k) {
                const size_t nAt = nSlot + static_cast<size_t>(k - i);
                if (pUsed[nAt] && pCount[nAt] <= nTop)
                    pValues->ElementAt(k)->SetValue(0.0, nTop);
            }
        }
        while (i < nTo) {
            const int nChunkEnd = std::min(nTo, i + LINE_CHUNK);
            if (bRecords && nRun == n && i > f && i >= f + n - 1 &&
                IsPlainChunk(pIn + (i - nFirst), pUsed + nSlot, nChunkEnd - i)) {
                // Every input set and every record there behind a full window:
                // the same steps as below with none of their branches.
                for (; i < nChunkEnd; ++i, ++nSlot, nOldest = nOldest + 1 == nWindow ? 0 : nOldest + 1) {
                    const double x = pIn[i - nFirst];
                    dSum = dLastSum - pWindow[nOldest] + x;
                    pLine[nSlot] = dSum != TA_EMPTY_VALUE ? dSum / dPeriod : TA_EMPTY_VALUE;
                    pInput[nSlot] = x;
                    pSum[nSlot] = dSum;
                    dLastSum = dSum;
                    pWindow[nOldest] = x;
                }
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
