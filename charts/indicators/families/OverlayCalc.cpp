#include "charts/indicators/families/OverlayCalc.h"

#include "charts/indicators/TAWindowSum.h"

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
    double* pPrice = arPrice.data();
    for (int i = nFrom; i < nEnd;) {
        size_t nSlot;
        const CTABarColumns& bars = pBars->ColumnsAt(i, nSlot);
        for (const int nTo = SlotRunEnd(bars, nSlot, i, nEnd); i < nTo; ++i, ++nSlot)
            pPrice[i - nFrom] = SlotPrice(bars, nSlot, nKind);
    }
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

// Walks bars [nFirst, nEnd) block by block. A usable bar gives the state
// step(i, nRun, dState, bars, lines, nSlot), nRun the length of the run of
// usable bars before it, at most nLimit; an unusable bar ends the run. The
// run and the state go by value, so that they stay in registers.
template <class Step>
void RunUsableBars(const CTABarSeries* pBars, CTAValueSeries* pValues, int nFirst, int nEnd, int nRun, int nLimit,
                   double dState, Step step)
{
    for (int i = nFirst; i < nEnd;) {
        size_t nSlot;
        const CTABarColumns& bars = pBars->ColumnsAt(i, nSlot);
        const CTAFirstLines lines = pValues->ColumnsAt(i, nSlot).FirstLines();
        for (const int nTo = SlotRunEnd(bars, nSlot, i, nEnd); i < nTo; ++i, ++nSlot) {
            if (!IsUsableSlot(bars, nSlot)) {
                nRun = 0;
                continue;
            }
            dState = step(i, nRun, dState, bars, lines, nSlot);
            nRun = std::min(nRun + 1, nLimit);
        }
    }
}

enum BandKind { BAND_CHANNEL, BAND_BOLLINGER };

// Band j of k a side around the average M: 0 to k-1 upper (outermost first),
// k+1 to 2k lower. D is the deviation, for the Bollinger bands.
struct BandShape {
    double dUpper;
    double dLower;
    int k;

    template <BandKind KIND>
    double Band(int j, double M, double D) const
    {
        if (j < k)
            return KIND == BAND_CHANNEL ? (dUpper * (k - j) + 100.0) * M / 100.0 : M + (dUpper / 100.0) * (k - j) * D;
        return KIND == BAND_CHANNEL ? (100.0 - dLower * (j - k)) * M / 100.0 : M - (dLower / 100.0) * (j - k) * D;
    }
};

// The bands over a checked stretch, for one kind, and for one band a side or
// any number: each picks its loop once, not once per bar.
template <BandKind KIND, bool ONE_BAND>
void RunBands(CTABarSeries* pBars, CTAValueSeries* pValues, const BandShape& shape, int n, int nFirst, int nEnd)
{
    const int k = shape.k;
    const UINT nSumLine = static_cast<UINT>(2 * k + 1);
    // The channel of one band a side needs only the window's sum: no copy of
    // the prices.
    if constexpr (KIND == BAND_CHANNEL && ONE_BAND) {
        RunWindowSum<PRICE_CLOSE>(pBars, pValues, n, nFirst, nEnd, nSumLine,
                                  [shape, n](const CTAFirstLines& lines, size_t nSlot, bool bFull, double dSum) {
                                      const double M = bFull ? dSum / n : TA_EMPTY_VALUE;
                                      lines.Set(nSlot, bFull ? shape.Band<KIND>(0, M, 0.0) : TA_EMPTY_VALUE, M,
                                                bFull ? shape.Band<KIND>(2, M, 0.0) : TA_EMPTY_VALUE, dSum);
                                  });
        return;
    }
    const int nFrom = std::max(nFirst - n, 0);
    std::vector<double> arClose;
    GatherPrices(pBars, nFrom, nEnd, PRICE_CLOSE, arClose);
    const double* pClose = arClose.data();
    auto close = [pClose, nFrom](int i) { return pClose[i - nFrom]; };

    const int nRun = CountUsableBars(pBars, nFirst, n);
    // The sum carries on as the state: the same double as the stored one.
    const double dStoredSum = nRun > 0 ? pValues->ElementAt(nFirst - 1)->GetValue(nSumLine) : 0.0;
    RunUsableBars(pBars, pValues, nFirst, nEnd, nRun, n, dStoredSum,
                  [=](int i, int nBefore, double dSum, const CTABarColumns&, const CTAFirstLines& lines, size_t nSlot) {
                      if (nBefore == 0)
                          dSum = close(i);
                      else if (nBefore < n)
                          dSum = dSum + close(i);
                      else
                          dSum = close(i) + (dSum - close(i - n));

                      const bool bFull = std::min(nBefore + 1, n) == n;
                      const double M = bFull ? dSum / n : TA_EMPTY_VALUE;
                      double D = 0.0;
                      if (KIND == BAND_BOLLINGER && bFull) {
                          double dSquares = 0.0;
                          for (int b = i - n + 1; b <= i; ++b) {
                              const double d = close(b) - M;
                              dSquares += d * d;
                          }
                          D = std::sqrt(dSquares / n);
                      }
                      if constexpr (ONE_BAND) {
                          lines.Set(nSlot, bFull ? shape.Band<KIND>(0, M, D) : TA_EMPTY_VALUE, M,
                                    bFull ? shape.Band<KIND>(2, M, D) : TA_EMPTY_VALUE, dSum);
                      } else {
                          CTAValueRecord* pRecord = pValues->ElementAt(i);
                          for (int j = 0; j <= 2 * k; ++j) {
                              const double dLine = bFull && j != k ? shape.Band<KIND>(j, M, D) : M;
                              pRecord->SetValue(dLine, static_cast<UINT>(j));
                          }
                          pRecord->SetValue(dSum, nSumLine);
                      }
                      return dSum;
                  });
}

BOOL CalcBands(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd,
               BandKind kind)
{
    if (arParam.GetSize() < 4)
        return FALSE;
    const int n = arParam[0];
    const BandShape shape = {static_cast<double>(arParam[1]), static_cast<double>(arParam[2]), arParam[3]};
    if (shape.k < 0 || !PrepareStretch(pBars, pValues, n, nFirst, nEnd))
        return FALSE;
    // One band a side fills lines 0 to 3, which the columns take at once.
    const bool bOneBand = shape.k == 1;
    if (kind == BAND_CHANNEL && bOneBand)
        RunBands<BAND_CHANNEL, true>(pBars, pValues, shape, n, nFirst, nEnd);
    else if (kind == BAND_CHANNEL)
        RunBands<BAND_CHANNEL, false>(pBars, pValues, shape, n, nFirst, nEnd);
    else if (bOneBand)
        RunBands<BAND_BOLLINGER, true>(pBars, pValues, shape, n, nFirst, nEnd);
    else
        RunBands<BAND_BOLLINGER, false>(pBars, pValues, shape, n, nFirst, nEnd);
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
    const double L = nRun >= n ? pValues->ElementAt(nFirst - 1)->GetValue(0) : TA_EMPTY_VALUE;
    RunUsableBars(pBars, pValues, nFirst, nEnd, nRun, nLimit, L,
                  [=](int i, int nBefore, double dLast, const CTABarColumns& bars, const CTAFirstLines& lines,
                      size_t nSlot) {
                      const int nLength = std::min(nBefore + 1, nLimit);
                      double dValue;
                      if (nLength < n) {
                          dValue = TA_EMPTY_VALUE;
                      } else if (nLength == n) {
                          double dSum = 0.0;
                          for (int b = i - n + 1; b <= i; ++b)
                              dSum += CalcBarPriceAt(pBars, b, nKind);
                          dValue = dSum / n;
                      } else {
                          dValue = (dLast * (n - 1) + 2.0 * SlotPrice(bars, nSlot, nKind)) / (n + 1);
                      }
                      lines.Set(nSlot, dValue, TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE);
                      return dValue;
                  });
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

    const double* pPrice = arPrice.data();
    RunUsableBars(pBars, pValues, nFirst, nEnd, CountUsableBars(pBars, nFirst, n), n, 0.0,
                  [=](int i, int nBefore, double, const CTABarColumns&, const CTAFirstLines& lines, size_t nSlot) {
                      double dValue = TA_EMPTY_VALUE;
                      if (nBefore + 1 >= n) {
                          const double* pWindow = pPrice + (i - n + 1 - nFrom);
                          double dSum = 0.0;
                          for (int w = 0; w < n; ++w)
                              dSum += pWindow[w] * (w + 1);
                          dValue = dSum / dWeights;
                      }
                      lines.Set(nSlot, dValue, TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE);
                      return 0.0;
                  });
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
