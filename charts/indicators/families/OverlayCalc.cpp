#include "charts/indicators/families/OverlayCalc.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr UINT PRICE_CLOSE = 0;

// The prices of bars [nFrom, nEnd) in one flat array, so that the window
// loops run over doubles and not over bar records.
void GatherPrices(const CTABarSeries* pBars, int nFrom, int nEnd, UINT nKind, std::vector<double>& arPrice)
{
    arPrice.resize(static_cast<size_t>(std::max(nEnd - nFrom, 0)));
    for (int i = nFrom; i < nEnd; ++i)
        arPrice[static_cast<size_t>(i - nFrom)] = CalcBarPrice(pBars->GetAt(i), nKind);
}

// Bounds shared by the overlays: FALSE when there is nothing to compute.
BOOL PrepareStretch(CTABarSeries* pBars, CTAValueSeries* pValues, int nPeriod, int& nFirst, int& nEnd)
{
    nEnd = ClipStretchEnd(pBars, pValues, nEnd);
    if (nEnd < 0 || nPeriod < 1)
        return FALSE;
    nFirst = std::max(nFirst, 0);
    return TRUE;
}

enum BandKind { BAND_CHANNEL, BAND_BOLLINGER };

BOOL CalcBands(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd,
               BandKind kind)
{
    if (arParam.GetSize() < 4)
        return FALSE;
    const int n = arParam[0];
    const double dUpper = arParam[1];
    const double dLower = arParam[2];
    const int k = arParam[3];
    if (k < 0 || !PrepareStretch(pBars, pValues, n, nFirst, nEnd))
        return FALSE;
    const UINT nSumLine = static_cast<UINT>(2 * k + 1);
    const int nFrom = std::max(nFirst - n, 0);
    std::vector<double> arClose;
    GatherPrices(pBars, nFrom, nEnd, PRICE_CLOSE, arClose);
    auto close = [&](int i) { return arClose[static_cast<size_t>(i - nFrom)]; };

    int nRun = CountUsableBars(pBars, nFirst, n);
    // The sum carries on in a local: the same double as the stored one.
    double dSum = nRun > 0 ? pValues->ElementAt(nFirst - 1)->GetValue(nSumLine) : 0.0;
    for (int i = nFirst; i < nEnd; ++i) {
        if (!IsUsableBar(pBars->GetAt(i))) {
            nRun = 0;
            continue;
        }
        if (nRun == 0)
            dSum = close(i);
        else if (nRun < n)
            dSum = dSum + close(i);
        else
            dSum = close(i) + (dSum - close(i - n));
        nRun = std::min(nRun + 1, n);

        CTAValueRecord* pRecord = pValues->ElementAt(i);
        if (nRun < n) {
            for (int j = 0; j <= 2 * k; ++j)
                pRecord->SetValue(TA_EMPTY_VALUE, static_cast<UINT>(j));
        } else {
            const double M = dSum / n;
            if (kind == BAND_CHANNEL) {
                for (int j = 0; j < k; ++j)
                    pRecord->SetValue((dUpper * (k - j) + 100.0) * M / 100.0, static_cast<UINT>(j));
                for (int j = k + 1; j <= 2 * k; ++j)
                    pRecord->SetValue((100.0 - dLower * (j - k)) * M / 100.0, static_cast<UINT>(j));
            } else {
                double dSquares = 0.0;
                for (int b = i - n + 1; b <= i; ++b) {
                    const double d = close(b) - M;
                    dSquares += d * d;
                }
                const double D = std::sqrt(dSquares / n);
                for (int j = 0; j < k; ++j)
                    pRecord->SetValue(M + (dUpper / 100.0) * (k - j) * D, static_cast<UINT>(j));
                for (int j = k + 1; j <= 2 * k; ++j)
                    pRecord->SetValue(M - (dLower / 100.0) * (j - k) * D, static_cast<UINT>(j));
            }
            pRecord->SetValue(M, static_cast<UINT>(k));
        }
        pRecord->SetValue(dSum, nSumLine);
    }
    return TRUE;
}

} // namespace

BOOL CalcMA(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars, int nFirst,
            int nEnd)
{
    if (arParam.GetSize() < 3)
        return FALSE;
    switch (arParam[1]) {
    case 0:
        return CalcSMA(pBars, pValues, arParam, nBars, nFirst, nEnd);
    case 1:
        return CalcEMA(pBars, pValues, arParam, nBars, nFirst, nEnd);
    case 2:
        return CalcWMA(pBars, pValues, arParam, nBars, nFirst, nEnd);
    default:
        return FALSE;
    }
}

BOOL CalcEMA(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars, int nFirst,
             int nEnd)
{
    if (arParam.GetSize() < 3)
        return FALSE;
    const int n = arParam[0];
    const UINT nKind = static_cast<UINT>(arParam[2]);
    if (!PrepareStretch(pBars, pValues, n, nFirst, nEnd))
        return FALSE;
    // Past n bars the run length no longer matters: the recurrence carries on.
    const int nLimit = n + 1;
    int nRun = CountUsableBars(pBars, nFirst, nLimit);
    // The last average carries on in a local: the same double as the stored one.
    double L = nRun >= n ? pValues->ElementAt(nFirst - 1)->GetValue(0) : TA_EMPTY_VALUE;
    for (int i = nFirst; i < nEnd; ++i) {
        const CTABar* pBar = pBars->GetAt(i);
        if (!IsUsableBar(pBar)) {
            nRun = 0;
            continue;
        }
        nRun = std::min(nRun + 1, nLimit);
        double dValue;
        if (nRun < n) {
            dValue = TA_EMPTY_VALUE;
        } else if (nRun == n) {
            double dSum = 0.0;
            for (int b = i - n + 1; b <= i; ++b)
                dSum += CalcBarPrice(pBars->GetAt(b), nKind);
            dValue = dSum / n;
        } else {
            dValue = (L * (n - 1) + 2.0 * CalcBarPrice(pBar, nKind)) / (n + 1);
        }
        L = dValue;
        pValues->SetValues(i, dValue, TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE);
    }
    return TRUE;
}

BOOL CalcWMA(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars, int nFirst,
             int nEnd)
{
    if (arParam.GetSize() < 3)
        return FALSE;
    const int n = arParam[0];
    const UINT nKind = static_cast<UINT>(arParam[2]);
    if (!PrepareStretch(pBars, pValues, n, nFirst, nEnd))
        return FALSE;
    // In 64 bits: n * (n + 1) overflows an int from n = 46341 on.
    const double dWeights = static_cast<double>(static_cast<long long>(n) * (n + 1) / 2);
    const int nFrom = std::max(nFirst - n + 1, 0);
    std::vector<double> arPrice;
    GatherPrices(pBars, nFrom, nEnd, nKind, arPrice);

    int nRun = CountUsableBars(pBars, nFirst, n);
    for (int i = nFirst; i < nEnd; ++i) {
        if (!IsUsableBar(pBars->GetAt(i))) {
            nRun = 0;
            continue;
        }
        nRun = std::min(nRun + 1, n);
        double dValue = TA_EMPTY_VALUE;
        if (nRun == n) {
            const double* pWindow = arPrice.data() + (i - n + 1 - nFrom);
            double dSum = 0.0;
            for (int w = 0; w < n; ++w)
                dSum += pWindow[w] * (w + 1);
            dValue = dSum / dWeights;
        }
        pValues->SetValues(i, dValue, TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE);
    }
    return TRUE;
}

BOOL CalcMAChannel(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars,
                   int nFirst, int nEnd)
{
    return CalcBands(pBars, pValues, arParam, nFirst, nEnd, BAND_CHANNEL);
}

BOOL CalcBBand(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nBars, int nFirst,
               int nEnd)
{
    return CalcBands(pBars, pValues, arParam, nFirst, nEnd, BAND_BOLLINGER);
}
