#include "charts/indicators/TACalc.h"

#include "app/PositiveValue.h"

#include <algorithm>
#include <cfloat>
#include <vector>

namespace {

double RecordValue(CTAValueSeries* pValues, int nIndex, UINT nLine)
{
    const CTAValueRecord* pRecord = pValues->GetAt(nIndex);
    return pRecord != NULL ? pRecord->GetValue(nLine) : TA_EMPTY_VALUE;
}

// A kind that prices every bar at 0.
constexpr UINT PRICE_NONE = 6;

// CalcSMA over a checked stretch, for one price kind.
template <UINT KIND>
void RunSMA(const CTABarSeries* pBars, CTAValueSeries* pValues, int n, int nFirst, int nEnd)
{
    // The window holds the usable bars since the last unusable one, at most n.
    int nRun = CountUsableBars(pBars, nFirst, n);
    // The sum carries on in a local and the window's prices in a ring, so each
    // bar is read once; the stored sum is the same double.
    double dSum = nRun > 0 ? pValues->ElementAt(nFirst - 1)->GetValue(1) : 0.0;
    std::vector<double> arRing(static_cast<size_t>(n));
    for (int b = 0; b < nRun; ++b) {
        const int nBar = nFirst - nRun + b;
        arRing[static_cast<size_t>(nBar % n)] = CalcBarPriceAt(pBars, nBar, KIND);
    }
    size_t nRingSlot = static_cast<size_t>(nFirst % n);
    const double dPeriod = n;
    double* pRing = arRing.data();
    for (int i = nFirst; i < nEnd;) {
        size_t nSlot;
        const CTABarColumns& bars = pBars->ColumnsAt(i, nSlot);
        const CTAFirstLines values = pValues->ColumnsAt(i, nSlot).FirstLines();
        for (const int nTo = SlotRunEnd(bars, nSlot, i, nEnd); i < nTo; ++i, ++nSlot) {
            const size_t nOld = nRingSlot;
            nRingSlot = nRingSlot + 1 == arRing.size() ? 0 : nRingSlot + 1;
            if (!IsUsableSlot(bars, nSlot)) {
                nRun = 0;
                continue;
            }
            const double dPrice = SlotPrice(bars, nSlot, KIND);
            if (nRun == 0)
                dSum = dPrice;
            else if (nRun < n)
                dSum = dSum + dPrice;
            else
                dSum = dPrice + (dSum - pRing[nOld]);
            pRing[nOld] = dPrice;
            nRun = std::min(nRun + 1, n);
            values.Set(nSlot, nRun == n ? dSum / dPeriod : TA_EMPTY_VALUE, dSum, TA_EMPTY_VALUE,
                                 TA_EMPTY_VALUE);
        }
    }
}

// The price of the usable bars of [nFirst, nEnd) that beats every other one.
template <class Beats>
double CalcExtreme(const CTABarSeries* pBars, int nFirst, int nEnd, UINT nKind, double dStart, Beats beats)
{
    if (pBars == NULL || nEnd > pBars->GetSize())
        return TA_EMPTY_VALUE;
    double dBest = dStart;
    for (int i = std::max(nFirst, 0); i < nEnd;) {
        size_t nSlot;
        const CTABarColumns& bars = pBars->ColumnsAt(i, nSlot);
        for (const int nTo = SlotRunEnd(bars, nSlot, i, nEnd); i < nTo; ++i, ++nSlot) {
            if (!IsUsableSlot(bars, nSlot))
                continue;
            const double dPrice = SlotPrice(bars, nSlot, nKind);
            if (beats(dPrice, dBest))
                dBest = dPrice;
        }
    }
    return dBest;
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
    // The price kind picks the loop once, not once per bar.
    switch (nKind) {
    case 0:
        RunSMA<0>(pBars, pValues, n, nFirst, nEnd);
        break;
    case 1:
        RunSMA<1>(pBars, pValues, n, nFirst, nEnd);
        break;
    case 2:
        RunSMA<2>(pBars, pValues, n, nFirst, nEnd);
        break;
    case 3:
        RunSMA<3>(pBars, pValues, n, nFirst, nEnd);
        break;
    case 4:
        RunSMA<4>(pBars, pValues, n, nFirst, nEnd);
        break;
    case 5:
        RunSMA<5>(pBars, pValues, n, nFirst, nEnd);
        break;
    case 7:
        RunSMA<7>(pBars, pValues, n, nFirst, nEnd);
        break;
    default:
        RunSMA<PRICE_NONE>(pBars, pValues, n, nFirst, nEnd);
        break;
    }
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
    for (int i = nFirst; i < nLast; ++i, nOldest = nOldest + 1 == arInput.size() ? 0 : nOldest + 1) {
        const double x = arIn[i - nFirst];
        CTAValueRecord* pRecord = pValues->GetAt(i);
        double dAverage = TA_EMPTY_VALUE;
        if (x == TA_EMPTY_VALUE) {
            nRun = 0;
        } else {
            if (i <= f || nRun == 0)
                dSum = x;
            else if (nRun < n)
                dSum = dLastSum + x;
            else
                dSum = dLastSum - arInput[nOldest] + x;
            nRun = i <= f ? 1 : std::min(nRun + 1, n);
            if (nRun == n && i >= f + n - 1 && dSum != TA_EMPTY_VALUE)
                dAverage = dSum / n;
        }
        if (pRecord != NULL) {
            pRecord->SetValue(dAverage, nLine);
            pRecord->SetValue(x, 3);
            pRecord->SetValue(dSum, 4);
        }
        dLastSum = pRecord != NULL ? pRecord->GetValue(4) : TA_EMPTY_VALUE;
        arInput[nOldest] = pRecord != NULL ? pRecord->GetValue(3) : TA_EMPTY_VALUE;
    }
    return TRUE;
}
