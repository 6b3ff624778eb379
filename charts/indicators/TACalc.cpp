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

} // namespace

BOOL IsUsableBar(const CTABar* pBar)
{
    return pBar != NULL && IsPositiveValue(pBar->GetDate());
}

int CountUsableBars(const CTABarSeries* pBars, int nEnd, int nLimit)
{
    int nCount = 0;
    while (nCount < nLimit && IsUsableBar(pBars->GetAt(nEnd - 1 - nCount)))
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
    if (pBar == NULL)
        return 0.0;
    // 64-bit sums: four of the largest prices overflow a 32-bit one.
    const long long o = pBar->GetOpen();
    const long long h = pBar->GetHigh();
    const long long l = pBar->GetLow();
    const long long c = pBar->GetClose();
    double dPrice;
    switch (nKind) {
    case 0:
        dPrice = static_cast<double>(c);
        break;
    case 1:
        dPrice = static_cast<double>(h);
        break;
    case 2:
        dPrice = static_cast<double>(l);
        break;
    case 3:
        dPrice = static_cast<double>(h + l + c) / 3.0;
        break;
    case 4:
        dPrice = static_cast<double>(h + l + 2 * c) / 4.0;
        break;
    case 5:
        dPrice = static_cast<double>(o + h + l + c) / 4.0;
        break;
    case 7:
        dPrice = pBar->GetVolume();
        break;
    default:
        dPrice = 0.0;
        break;
    }
    return dPrice == TA_EMPTY_VALUE ? 0.0 : dPrice;
}

double CalcHighest(const CTABarSeries* pBars, int nFirst, int nEnd, UINT nKind)
{
    if (pBars == NULL || nEnd > pBars->GetSize())
        return TA_EMPTY_VALUE;
    double dHighest = DBL_MIN;
    for (int i = nFirst; i < nEnd; ++i) {
        const CTABar* pBar = pBars->GetAt(i);
        if (!IsUsableBar(pBar))
            continue;
        double dPrice = CalcBarPrice(pBar, nKind);
        if (dPrice >= dHighest)
            dHighest = dPrice;
    }
    return dHighest;
}

double CalcLowest(const CTABarSeries* pBars, int nFirst, int nEnd, UINT nKind)
{
    if (pBars == NULL || nEnd > pBars->GetSize())
        return TA_EMPTY_VALUE;
    double dLowest = DBL_MAX;
    for (int i = nFirst; i < nEnd; ++i) {
        const CTABar* pBar = pBars->GetAt(i);
        if (!IsUsableBar(pBar))
            continue;
        double dPrice = CalcBarPrice(pBar, nKind);
        if (dPrice <= dLowest)
            dLowest = dPrice;
    }
    return dLowest;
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
    // The window holds the usable bars since the last unusable one, at most n.
    int nRun = CountUsableBars(pBars, nFirst, n);
    // The sum carries on in a local and the window's prices in a ring, so each
    // bar is read once; the stored sum is the same double.
    double dSum = nRun > 0 ? pValues->ElementAt(nFirst - 1)->GetValue(1) : 0.0;
    std::vector<double> arRing(static_cast<size_t>(n));
    for (int b = 0; b < nRun; ++b) {
        const int nBar = nFirst - nRun + b;
        arRing[static_cast<size_t>(nBar % n)] = CalcBarPrice(pBars->GetAt(nBar), nKind);
    }
    for (int i = nFirst; i < nEnd; ++i) {
        const CTABar* pBar = pBars->GetAt(i);
        if (!IsUsableBar(pBar)) {
            nRun = 0;
            continue;
        }
        const double dPrice = CalcBarPrice(pBar, nKind);
        double& dSlot = arRing[static_cast<size_t>(i % n)];
        if (nRun == 0)
            dSum = dPrice;
        else if (nRun < n)
            dSum = dSum + dPrice;
        else
            dSum = dPrice + (dSum - dSlot);
        dSlot = dPrice;
        nRun = std::min(nRun + 1, n);
        CTAValueRecord* pRecord = pValues->ElementAt(i);
        pRecord->SetValue(nRun == n ? dSum / n : TA_EMPTY_VALUE, 0);
        pRecord->SetValue(dSum, 1);
        pRecord->SetValue(TA_EMPTY_VALUE, 2);
        pRecord->SetValue(TA_EMPTY_VALUE, 3);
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
    for (int i = nFirst; i < nEnd; ++i) {
        const int j = i - nFirst;
        if (j < 0 || j >= arIn.GetSize())
            break;
        const double x = arIn[j];
        CTAValueRecord* pRecord = pValues->GetAt(i);
        if (x == TA_EMPTY_VALUE) {
            nRun = 0;
            if (pRecord != NULL) {
                pRecord->SetValue(TA_EMPTY_VALUE, nLine);
                pRecord->SetValue(x, 3);
                pRecord->SetValue(dSum, 4);
            }
            continue;
        }
        if (i <= f || nRun == 0)
            dSum = x;
        else if (nRun < n)
            dSum = RecordValue(pValues, i - 1, 4) + x;
        else
            dSum = RecordValue(pValues, i - 1, 4) - RecordValue(pValues, i - n, 3) + x;
        nRun = i <= f ? 1 : std::min(nRun + 1, n);
        const BOOL bFull = nRun == n && i >= f + n - 1 && dSum != TA_EMPTY_VALUE;
        const double dAverage = bFull ? dSum / n : TA_EMPTY_VALUE;
        if (pRecord != NULL) {
            pRecord->SetValue(dAverage, nLine);
            pRecord->SetValue(x, 3);
            pRecord->SetValue(dSum, 4);
        }
    }
    return TRUE;
}
