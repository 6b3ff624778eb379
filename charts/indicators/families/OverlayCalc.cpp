#include "charts/indicators/families/OverlayCalc.h"

#include "charts/indicators/TAWindowSum.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr UINT PRICE_CLOSE = 0;

// The last n prices a walk pushed, oldest first: the window of a run of
// usable bars once n of them went in. It starts with the n bars before the
// stretch, so that a run going on from there finds its window.
class PriceRing {
public:
    PriceRing(const CTABarSeries* pBars, int nFirst, int n, UINT nKind) : m_arPrice(static_cast<size_t>(n)), m_n(n)
    {
        for (int b = std::max(nFirst - n, 0); b < nFirst; ++b)
            Push(CalcBarPriceAt(pBars, b, nKind));
    }
    // Puts dPrice in; answers the price pushed n pushes before it.
    double Push(double dPrice)
    {
        const double dOut = m_arPrice[static_cast<size_t>(m_nNext)];
        m_arPrice[static_cast<size_t>(m_nNext)] = dPrice;
        m_nNext = m_nNext + 1 == m_n ? 0 : m_nNext + 1;
        return dOut;
    }

private:
    std::vector<double> m_arPrice;
    int m_n;
    int m_nNext = 0;
};

// Bounds shared by the overlays: FALSE when there is nothing to compute. The
// lines of nFilled are made, the others stay empty; bWritesAll for a walk
// that writes every record of the stretch, which then touches them first.
BOOL PrepareStretch(CTABarSeries* pBars, CTAValueSeries* pValues, int nPeriod, int& nFirst, int& nEnd,
                    unsigned nFilled = CTAValueColumns::ALL_FIRST, bool bWritesAll = false)
{
    if (nPeriod < 1)
        return FALSE;
    nFirst = std::max(nFirst, 0);
    nEnd = ClipStretchEnd(pBars, pValues, nEnd, nFilled, bWritesAll ? nFirst : INT_MAX);
    return nEnd >= 0;
}

// Walks bars [nFirst, nEnd) block by block. A usable bar gives the state
// step(i, nRun, dState, bars, lines, values, nSlot), nRun the length of the
// run of usable bars before it, at most nLimit; an unusable bar ends the run.
// The run and the state go by value, so that they stay in registers; so may
// what a mutable step keeps in itself.
template <class Step>
void RunUsableBars(const CTABarSeries* pBars, CTAValueSeries* pValues, int nFirst, int nEnd, int nRun, int nLimit,
                   double dState, Step step)
{
    for (int i = nFirst; i < nEnd;) {
        size_t nSlot;
        const CTABarColumns& bars = pBars->ColumnsAt(i, nSlot);
        CTAValueColumns& values = pValues->ColumnsAt(i, nSlot);
        const CTAFirstLines lines = values.FirstLines();
        for (const int nTo = SlotRunEnd(bars, nSlot, i, nEnd); i < nTo; ++i, ++nSlot) {
            if (!IsUsableSlot(bars, nSlot)) {
                nRun = 0;
                continue;
            }
            dState = step(i, nRun, dState, bars, lines, values, nSlot);
            nRun = std::min(nRun + 1, nLimit);
        }
    }
}

enum BandKind { BAND_CHANNEL, BAND_BOLLINGER };

// A close in whole price units, as SlotPrice prices it: the no-value mark is 0.
inline long long CloseUnits(LONG lClose)
{
    return static_cast<double>(lClose) == TA_EMPTY_VALUE ? 0 : lClose;
}

// Below this share of the mean's square a window's variance is rounding, not
// spread: a flat window's bands lie on its average.
constexpr double VARIANCE_FLOOR = 1e-8;

// Whole numbers of up to 62 bits as doubles: one instruction for most.
inline double ToDouble(unsigned long long n)
{
    return static_cast<double>(static_cast<long long>(n));
}
inline double ToDouble(unsigned __int128 n)
{
    return n >> 63 == 0 ? ToDouble(static_cast<unsigned long long>(n)) : static_cast<double>(n);
}

// The closes of a window as whole numbers. Their sum, the sum of their
// squares and n Σx² − (Σx)², n² times the variance, are exact, so nothing the
// window held before stays in them and no square of a price cancels another.
// Squares is an unsigned type wide enough for n² times the largest square:
// 128 bits hold any, 64 bits the closes up to SmallCloseLimit(n).
template <class Squares>
struct CloseMoments {
    long long nSum = 0;
    Squares nSquares = 0;

    void Add(long long x)
    {
        nSum += x;
        nSquares += static_cast<Squares>(x * x);
    }
    void Remove(long long x)
    {
        nSum -= x;
        nSquares -= static_cast<Squares>(x * x);
    }
    // The squared deviations of n closes from their mean, Σ(x − M)²; 0 for a
    // variance below the floor.
    double SquaredDeviations(int n, double dInverseN) const
    {
        // Unsigned products: the sum's square is the same number whatever its sign.
        const Squares nScaled =
            static_cast<Squares>(n) * nSquares - static_cast<Squares>(nSum) * static_cast<Squares>(nSum);
        const double dScaled = ToDouble(nScaled);
        const double dSum = static_cast<double>(nSum);
        return dScaled < VARIANCE_FLOOR * dSum * dSum ? 0.0 : dScaled * dInverseN;
    }
};
using WideMoments = CloseMoments<unsigned __int128>;
using SmallMoments = CloseMoments<unsigned long long>;

// The largest close whose windows of n fit SmallMoments: n² x² below 2^62.
inline long long SmallCloseLimit(int n)
{
    return std::min<long long>(INT_MAX, static_cast<long long>(std::sqrt(0x1p62) / n));
}

// The moments of the nRun usable bars before nFirst.
WideMoments MomentsBefore(const CTABarSeries* pBars, int nFirst, int nRun)
{
    WideMoments moments;
    for (int b = nFirst - nRun; b < nFirst; ++b)
        moments.Add(static_cast<long long>(CalcBarPriceAt(pBars, b, PRICE_CLOSE)));
    return moments;
}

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

// The channel of one band a side needs only the window's sum: no copy of
// the prices, and no line of its own.
void RunChannelOneBand(CTABarSeries* pBars, CTAValueSeries* pValues, const BandShape& shape, int n, int nFirst,
                       int nEnd)
{
    RunWindowSum<PRICE_CLOSE>(pBars, pValues, n, nFirst, nEnd,
                              [shape, n](const auto& lines, size_t nSlot, bool bFull, double dSum) {
                                  const double M = bFull ? dSum / n : TA_EMPTY_VALUE;
                                  lines.SetLeading(nSlot, bFull ? shape.Band<BAND_CHANNEL>(0, M, 0.0) : TA_EMPTY_VALUE,
                                                   M, bFull ? shape.Band<BAND_CHANNEL>(2, M, 0.0) : TA_EMPTY_VALUE);
                              });
}

// The bands over a checked stretch, for one kind and any number of bands, a
// record at a time.
template <BandKind KIND>
void RunBands(CTABarSeries* pBars, CTAValueSeries* pValues, const BandShape& shape, int n, int nFirst, int nEnd)
{
    const int k = shape.k;
    const UINT nSumLine = static_cast<UINT>(2 * k + 1);
    PriceRing window(pBars, nFirst, n, PRICE_CLOSE);
    const int nRun = CountUsableBars(pBars, nFirst, n);
    // The sum carries on as the state: the same double as the stored one. The
    // Bollinger bands' squared deviations come from the bars each time, so
    // they are not stored.
    const double dStoredSum = nRun > 0 ? pValues->ElementAt(nFirst - 1)->GetValue(nSumLine) : 0.0;
    const double dInverseN = 1.0 / n;
    RunUsableBars(pBars, pValues, nFirst, nEnd, nRun, n, dStoredSum,
                  [=, window = std::move(window), moments = MomentsBefore(pBars, nFirst, nRun)](
                      int i, int nBefore, double dSum, const CTABarColumns& bars, const CTAFirstLines&,
                      CTAValueColumns&, size_t nSlot) mutable {
                      const double dClose = SlotPrice(bars, nSlot, PRICE_CLOSE);
                      const double dOut = window.Push(dClose);
                      if (nBefore == 0)
                          dSum = dClose;
                      else if (nBefore < n)
                          dSum = dSum + dClose;
                      else
                          dSum = dClose + (dSum - dOut);

                      const bool bFull = std::min(nBefore + 1, n) == n;
                      const double M = bFull ? dSum / n : TA_EMPTY_VALUE;
                      double dSquares = 0.0;
                      if constexpr (KIND == BAND_BOLLINGER) {
                          if (nBefore == 0)
                              moments = WideMoments();
                          else if (nBefore == n)
                              moments.Remove(static_cast<long long>(dOut));
                          moments.Add(static_cast<long long>(dClose));
                          if (bFull)
                              dSquares = moments.SquaredDeviations(n, dInverseN);
                      }
                      const double D = std::sqrt(dSquares * dInverseN);
                      const CTAValueRecordRef pRecord = pValues->ElementAt(i);
                      for (int j = 0; j <= 2 * k; ++j) {
                          const double dLine = bFull && j != k ? shape.Band<KIND>(j, M, D) : M;
                          pRecord->SetValue(dLine, static_cast<UINT>(j));
                      }
                      pRecord->SetValue(dSum, nSumLine);
                      return dSum;
                  });
}

// The Bollinger bands of one band a side: lines 0 to 3 the bands, the average
// and the sum. The bars go in chunks, their closes kept behind the window's
// last n as in RunWindowSum, so a chunk of usable bars behind a full window
// runs with no branch a bar.
void RunBollingerOneBand(CTABarSeries* pBars, CTAValueSeries* pValues, const BandShape& shape, int n, int nFirst,
                         int nEnd)
{
    constexpr int CHUNK = 1024;
    int nRun = CountUsableBars(pBars, nFirst, n);
    CloseMoments moments = MomentsBefore(pBars, nFirst, nRun);
    // The deviation's factors, as Band works them out.
    const double dUpperFactor = shape.dUpper / 100.0, dLowerFactor = shape.dLower / 100.0;
    const double dInverseN = 1.0 / n;
    const long long nSmallLimit = SmallCloseLimit(n);
    const size_t nWindow = static_cast<size_t>(n);
    std::vector<long long> arClose(nWindow + static_cast<size_t>(std::clamp(nEnd - nFirst, 0, CHUNK)));
    for (int b = 0; b < nRun; ++b)
        arClose[nWindow - static_cast<size_t>(nRun - b)] =
            static_cast<long long>(CalcBarPriceAt(pBars, nFirst - nRun + b, PRICE_CLOSE));
    long long* pChunk = arClose.data() + nWindow;
    for (int i = nFirst; i < nEnd;) {
        size_t nSlot;
        const CTABarColumns& bars = pBars->ColumnsAt(i, nSlot);
        CTAValueColumns& values = pValues->ColumnsAt(i, nSlot);
        const CTAFirstLines lines = values.FirstLines();
        const int nCount = std::min(SlotRunEnd(bars, nSlot, i, nEnd) - i, CHUNK);
        const LONG* pDate = bars.Column(CTABarColumns::DATE) + nSlot;
        const LONG* pClose = bars.Column(CTABarColumns::CLOSE) + nSlot;
        int nUsable = 0;
        for (int j = 0; j < nCount; ++j)
            nUsable += pDate[j] > 0;
        for (int j = 0; j < nCount; ++j)
            pChunk[j] = CloseUnits(pClose[j]);
        // A bar with a whole window: its lines.
        const auto writeFull = [&](size_t nAt, const auto& window) {
            const double dSum = static_cast<double>(window.nSum);
            const double M = dSum / n;
            const double dSquares = window.SquaredDeviations(n, dInverseN);
            const double D = std::sqrt(dSquares * dInverseN);
            lines.Set(nAt, M + dUpperFactor * D, M, M - dLowerFactor * D, dSum);
        };
        if (nUsable == nCount && nRun == n) {
            const auto slide = [&](auto& window) {
                for (int j = 0; j < nCount; ++j) {
                    window.Remove(pChunk[j - n]);
                    window.Add(pChunk[j]);
                    writeFull(nSlot + static_cast<size_t>(j), window);
                }
            };
            // The closes of usual prices go in 64 bits, which are faster.
            int nSmall = 0;
            for (int j = -n; j < nCount; ++j)
                nSmall += pChunk[j] >= -nSmallLimit && pChunk[j] <= nSmallLimit;
            if (nSmall == nCount + n) {
                SmallMoments small = {moments.nSum, static_cast<unsigned long long>(moments.nSquares)};
                slide(small);
                moments = {small.nSum, small.nSquares};
            } else {
                slide(moments);
            }
        } else {
            for (int j = 0; j < nCount; ++j) {
                const size_t nAt = nSlot + static_cast<size_t>(j);
                if (pDate[j] <= 0) {
                    nRun = 0;
                    moments = WideMoments();
                    continue;
                }
                if (nRun == n)
                    moments.Remove(pChunk[j - n]);
                moments.Add(pChunk[j]);
                nRun = std::min(nRun + 1, n);
                if (nRun < n) {
                    // A bar without a whole window holds the four lines a fresh
                    // calculation gives it, whatever it held before.
                    lines.Set(nAt, TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE,
                              static_cast<double>(moments.nSum));
                    values.m_pCount[nAt] = CTAValueColumns::FIRST_LINES;
                    continue;
                }
                writeFull(nAt, moments);
            }
        }
        std::copy(pChunk + nCount - n, pChunk + nCount, arClose.data());
        i += nCount;
    }
}

BOOL CalcBands(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst, int nEnd,
               BandKind kind)
{
    if (arParam.GetSize() < 4)
        return FALSE;
    const int n = arParam[0];
    const BandShape shape = {static_cast<double>(arParam[1]), static_cast<double>(arParam[2]), arParam[3]};
    // One band a side fills lines 0 to 3, which the columns take at once;
    // the channel's sum is replayed, so it fills three, every record of the
    // stretch.
    const bool bOneBand = shape.k == 1;
    const bool bChannelOne = kind == BAND_CHANNEL && bOneBand;
    if (shape.k < 0 ||
        !PrepareStretch(pBars, pValues, n, nFirst, nEnd, bChannelOne ? 0x7 : CTAValueColumns::ALL_FIRST, bChannelOne))
        return FALSE;
    if (bChannelOne)
        RunChannelOneBand(pBars, pValues, shape, n, nFirst, nEnd);
    else if (kind == BAND_CHANNEL)
        RunBands<BAND_CHANNEL>(pBars, pValues, shape, n, nFirst, nEnd);
    else if (bOneBand)
        RunBollingerOneBand(pBars, pValues, shape, n, nFirst, nEnd);
    else
        RunBands<BAND_BOLLINGER>(pBars, pValues, shape, n, nFirst, nEnd);
    return TRUE;
}

// The weighted sum of n prices, oldest at weight 1, beside their plain sum.
void WeightedSum(const double* pPrice, int n, double& dPlain, double& dWeighted)
{
    dPlain = dWeighted = 0.0;
    for (int w = 0; w < n; ++w) {
        dPlain += pPrice[w];
        dWeighted += pPrice[w] * (w + 1);
    }
}

// The weighted average over a checked stretch, for one price kind: line 0.
// One step drops every weight by one (less the plain sum) and adds the new
// price at weight n; both sums carry on from the bars before, replayed as a
// walk from the first bar makes them. The bars go in chunks that end where
// the sums are summed again, their prices kept behind the window's last n as
// in RunWindowSum, and a chunk behind a full window slides as all usable
// (SlideUsableChunk). Every record of the stretch is written, an unusable
// bar's line empty.
template <UINT KIND>
void RunWeightedSums(const CTABarSeries* pBars, CTAValueSeries* pValues, int n, int nFirst, int nEnd)
{
    // In 64 bits: n * (n + 1) overflows an int from n = 46341 on.
    const double dInverseWeights = 1.0 / static_cast<double>(static_cast<long long>(n) * (n + 1) / 2);
    const double dTopWeight = n;
    double dPlain = 0.0, dWeighted = 0.0;
    // Whole prices below this keep the weighted sum, n(n + 1)/2 of them at
    // most, below 2^53.
    const double dExactBelow = 0x1p53 * dInverseWeights;
    int nRun = ReplayWindow<KIND>(
        pBars, n, nFirst, dExactBelow,
        [&](const double* pPrice, int nLength) {
            if (nLength == n)
                WeightedSum(pPrice, n, dPlain, dWeighted);
        },
        [&](double dIn, double dOut) {
            dWeighted = dWeighted + (dTopWeight * dIn - dPlain);
            dPlain = dPlain + (dIn - dOut);
        });
    const size_t nWindow = static_cast<size_t>(n);
    std::vector<double> arPrice(nWindow + static_cast<size_t>(std::clamp(nEnd - nFirst, 0, RESUM_BARS)));
    for (int b = 0; b < nRun; ++b)
        arPrice[nWindow - static_cast<size_t>(nRun - b)] = CalcBarPriceAt(pBars, nFirst - nRun + b, KIND);
    double* pChunk = arPrice.data() + nWindow;
    // The window ending at price j, summed directly, oldest at weight 1.
    const auto resum = [&](int j) { WeightedSum(pChunk + j - n + 1, n, dPlain, dWeighted); };
    for (int i = nFirst; i < nEnd;) {
        size_t nSlot;
        const CTABarColumns& bars = pBars->ColumnsAt(i, nSlot);
        const CTAFirstLines lines = pValues->ColumnsAt(i, nSlot).FirstLines();
        const int nCount = ResumChunkEnd(i, SlotRunEnd(bars, nSlot, i, nEnd)) - i;
        const LONG* pDate = bars.Column(CTABarColumns::DATE) + nSlot;
        const double dPlainBefore = dPlain, dWeightedBefore = dWeighted;
        const auto slide = [&](int nFrom, int nTo, const CTAHeldLines& held) {
            int j = nFrom;
            if (j == 0 && IsResumBar(i)) {
                resum(0);
                held.SetLeading(nSlot, dWeighted * dInverseWeights);
                j = 1;
            }
            for (; j < nTo; ++j) {
                const double dPrice = pChunk[j];
                dWeighted = dWeighted + (dTopWeight * dPrice - dPlain);
                dPlain = dPlain + (dPrice - pChunk[j - n]);
                held.SetLeading(nSlot + static_cast<size_t>(j), dWeighted * dInverseWeights);
            }
        };
        if (nRun < n || !SlideUsableChunk<KIND>(bars, lines, nSlot, nCount, pChunk, slide)) {
            dPlain = dPlainBefore;
            dWeighted = dWeightedBefore;
            SlotPrices<KIND>(bars, nSlot, nCount, pChunk);
            for (int j = 0; j < nCount; ++j) {
                const size_t nAt = nSlot + static_cast<size_t>(j);
                if (pDate[j] <= 0) {
                    nRun = 0;
                    lines.SetLeading(nAt, TA_EMPTY_VALUE);
                    continue;
                }
                const int nBefore = nRun;
                nRun = std::min(nRun + 1, n);
                if (nRun < n) {
                    lines.SetLeading(nAt, TA_EMPTY_VALUE);
                    continue;
                }
                if (nBefore < n || IsResumBar(i + j)) {
                    resum(j);
                } else {
                    const double dPrice = pChunk[j];
                    dWeighted = dWeighted + (dTopWeight * dPrice - dPlain);
                    dPlain = dPlain + (dPrice - pChunk[j - n]);
                }
                lines.SetLeading(nAt, dWeighted * dInverseWeights);
            }
        }
        std::copy(pChunk + nCount - n, pChunk + nCount, arPrice.data());
        i += nCount;
    }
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
    if (!PrepareStretch(pBars, pValues, n, nFirst, nEnd, 0x1))
        return FALSE;
    // Past n bars the run length no longer matters: the recurrence carries on.
    const int nLimit = n + 1;
    int nRun = CountUsableBars(pBars, nFirst, nLimit);
    // The last average carries on in a local: the same double as the stored one.
    const double L = nRun >= n ? pValues->ElementAt(nFirst - 1)->GetValue(0) : TA_EMPTY_VALUE;
    // (L (n - 1) + 2 P) / (n + 1) with the division taken out of the loop.
    const double dKeep = (n - 1) / (n + 1.0), dTake = 2.0 / (n + 1.0);
    RunUsableBars(pBars, pValues, nFirst, nEnd, nRun, nLimit, L,
                  [=](int i, int nBefore, double dLast, const CTABarColumns& bars, const CTAFirstLines& lines,
                      CTAValueColumns&, size_t nSlot) {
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
                          dValue = dLast * dKeep + SlotPrice(bars, nSlot, nKind) * dTake;
                      }
                      lines.SetLeading(nSlot, dValue);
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
    if (!PrepareStretch(pBars, pValues, n, nFirst, nEnd, 0x1, true))
        return FALSE;
    WithPriceKind(static_cast<UINT>(arParam[2]),
                  [&](auto kind) { RunWeightedSums<kind.value>(pBars, pValues, n, nFirst, nEnd); });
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
