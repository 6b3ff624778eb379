#include "charts/indicators/families/RSIStochasticCalc.h"

#include "charts/indicators/TABlockWalk.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <vector>

namespace {

constexpr UINT PRICE_HIGH = 1;
constexpr UINT PRICE_LOW = 2;
constexpr UINT RSI_LINES = 7;

// Tests only that the bar exists; it may still be undated. The index range is checked first, so -1
// is a valid question.
bool IsHeldBar(const CTABarSeries* pBars, int nIndex)
{
    return nIndex >= 0 && nIndex < pBars->GetSize() && pBars->GetAt(nIndex) != NULL;
}

// The up- and down-averages of the two periods.
struct RSIState {
    double U0 = 0.0;
    double U1 = 0.0;
    double D0 = 0.0;
    double D1 = 0.0;
};

double RSIOf(double U, double D, int nBar, int nPeriod)
{
    if (nBar < nPeriod)
        return TA_EMPTY_VALUE;
    // With no movement at all the quotient would be 0/0, so the index is set to 0. Otherwise U 3
    // and D 1 give 3 / 4 * 100 = 75.
    return U + D == 0.0 ? 0.0 : U / (U + D) * 100.0;
}

// Bars [nFirst, nEnd) from state, the averages after bar nFirst - 1. FALSE
// when a dated bar's change or seed reads a bar the series does not hold.
BOOL RunRSI(CTABarSeries* pBars, CTAValueSeries* pValues, int p0, int p1, int nFirst, int nEnd, RSIState state)
{
    const double r0 = 1.0 / p0;
    const double r1 = 1.0 / p1;
    // The bar before the one in hand: whether the series holds it, and its close.
    bool bPrevHeld = IsHeldBar(pBars, nFirst - 1);
    double dPrevClose = bPrevHeld ? pBars->GetAt(nFirst - 1)->GetClose() : 0.0;
    BOOL bResult = TRUE;
    ForEachBlockRun(pBars, pValues, nFirst, nEnd,
                    [&](int i, int nTo, size_t nSlot, const CTABarColumns& bars, CTAValueColumns& values) {
                        // A failure in an earlier run turns the remaining runs into no-ops; the
                        // records written before it keep their new values.
                        if (!bResult)
                            return;
                        const CTALineColumns<RSI_LINES> lines(values);
                        const LONG* pDate = bars.Column(CTABarColumns::DATE);
                        const LONG* pClose = bars.Column(CTABarColumns::CLOSE);
                        const unsigned char* pUsed = bars.m_pUsed;
                        // The averages and the previous close are worked on as locals and written
                        // back after the loop, which is how they pass from one block to the next.
                        double U0 = state.U0, U1 = state.U1, D0 = state.D0, D1 = state.D1;
                        bool bLastHeld = bPrevHeld;
                        double dLastClose = dPrevClose;
                        for (; i < nTo; ++i, ++nSlot) {
                            const bool bHeld = pUsed[nSlot] != 0;
                            const double dClose = pClose[nSlot];
                            if (!(bHeld && pDate[nSlot] > 0)) {
                                // The record is left alone, but the next dated bar smooths from 0
                                // instead of from the averages before the gap.
                                U0 = U1 = D0 = D1 = 0.0;
                            } else {
                                // Only a dated bar 0 is seeded. Up and down start equal: a close
                                // of 8000 at bar p0 - 1 gives U0 = D0 = 20. The seed reads ahead
                                // to bars p0 - 1 and p1 - 1, so both must exist.
                                if (i == 0) {
                                    if (!IsHeldBar(pBars, p0 - 1) || !IsHeldBar(pBars, p1 - 1)) {
                                        bResult = FALSE;
                                        break;
                                    }
                                    U0 = D0 = pBars->GetAt(p0 - 1)->GetClose() / 400.0;
                                    U1 = D1 = pBars->GetAt(p1 - 1)->GetClose() / 400.0;
                                } else {
                                    // The previous bar has to exist but need not be dated; the
                                    // close of an undated bar still serves for the change.
                                    if (!bLastHeld) {
                                        bResult = FALSE;
                                        break;
                                    }
                                    const double c = dClose - dLastClose;
                                    const double dUp = std::max(c, 0.0);
                                    const double dDown = std::max(-c, 0.0);
                                    // Each average moves 1/n of the way to the new value. With
                                    // period 5, U0 and D0 at 10 and a rise of 20, U0 becomes 12
                                    // and D0 becomes 8, an index of 60.
                                    U0 += (dUp - U0) * r0;
                                    U1 += (dUp - U1) * r1;
                                    D0 += (dDown - D0) * r0;
                                    D1 += (dDown - D1) * r1;
                                }
                                lines.Set(nSlot, RSIOf(U0, D0, i, p0), RSIOf(U1, D1, i, p1), TA_EMPTY_VALUE, U0, U1,
                                          D0, D1);
                            }
                            bLastHeld = bHeld;
                            dLastClose = dClose;
                        }
                        bPrevHeld = bLastHeld;
                        dPrevClose = dLastClose;
                        state = {U0, U1, D0, D1};
                    });
    return bResult;
}

// The periods of CalcRSI; FALSE when there are none to compute with.
BOOL RSIPeriods(const CTABarSeries* pBars, const CArray<int, int>& arParam, int& p0, int& p1)
{
    if (pBars == NULL || pBars->GetSize() == 0 || arParam.GetSize() < 2)
        return FALSE;
    p0 = arParam[0];
    p1 = arParam[1];
    // A period below 1 seeds from a bar before the first and divides by it.
    return p0 >= 1 && p1 >= 1;
}

// The extreme of the dated bars' prices in a window of n bars that moves one
// bar on at a time: a queue of the candidates, best first, in a ring.
template <bool HIGHEST>
class CWindowExtreme {
public:
    // The ring needs room for n + 1 candidates, because a push comes before From drops the expired
    // one. The size is rounded up to a power of two so that a mask can wrap the indices: n 9 gives
    // 16 slots and mask 15.
    explicit CWindowExtreme(int n)
        : m_nMask(std::bit_ceil(static_cast<size_t>(n) + 1) - 1), m_arBar(m_nMask + 1), m_arPrice(m_nMask + 1)
    {
    }

    void Push(int nBar, double dPrice)
    {
        // Candidates the new price beats can no longer be the extreme, since they also leave the
        // window sooner. For the highest, pushing 10, 7, 8 leaves 10 and 8.
        while (m_nCount > 0 && Beats(dPrice, m_arPrice[(m_nHead + m_nCount - 1) & m_nMask]))
            --m_nCount;
        const size_t k = (m_nHead + m_nCount++) & m_nMask;
        m_arBar[k] = nBar;
        m_arPrice[k] = dPrice;
    }
    // The extreme of the bars from nOldest on; the start value of the
    // plain search when there is none.
    double From(int nOldest)
    {
        // Bars are pushed in rising order, so the expired ones are all at the head. Dropping them
        // is permanent, and nOldest must not go back between calls.
        while (m_nCount > 0 && m_arBar[m_nHead] < nOldest) {
            m_nHead = (m_nHead + 1) & m_nMask;
            --m_nCount;
        }
        const double dStart = HIGHEST ? DBL_MIN : DBL_MAX;
        if (m_nCount == 0)
            return dStart;
        // The plain search keeps its start value against prices that do not beat it.
        const double dBest = m_arPrice[m_nHead];
        return HIGHEST ? std::max(dBest, dStart) : std::min(dBest, dStart);
    }

private:
    // A later equal price replaces an earlier one: it stays in the window longer.
    static bool Beats(double dNew, double dOld) { return HIGHEST ? dNew >= dOld : dNew <= dOld; }

    // Declared before the arrays because their sizes are computed from it during construction.
    const size_t m_nMask;
    std::vector<int> m_arBar;
    std::vector<double> m_arPrice;
    size_t m_nHead = 0;
    size_t m_nCount = 0;
};

enum StochasticKind { STOCH_KD, STOCH_RSVK, STOCH_KDJ };

// KIND decides at compile time which lines are written; the window, the smoothing and the resuming
// are common to all three.
template <StochasticKind KIND>
BOOL RunStochastic(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int nFirst,
                   int nEnd)
{
    if (arParam.GetSize() < 1)
        return FALSE;
    const int n = arParam[0];
    const int nJForm = arParam.GetSize() > 1 ? arParam[1] : 0;
    nEnd = ClipStretchEnd(pBars, pValues, nEnd);
    if (nEnd < 0 || n < 1)
        return FALSE;
    nFirst = std::max(nFirst, 0);
    // K and D run on from the last record that holds them: a record of an
    // undated bar holds none.
    constexpr UINT K_LINE = KIND == STOCH_RSVK ? 1 : 0;
    double K = 50.0;
    double D = 50.0;
    const int nLast = LastDatedBarBefore(pBars, nFirst);
    if (const CTAValueRecordRef pRecord = nLast >= 0 ? pValues->GetAt(nLast) : CTAValueRecordRef()) {
        // A record that shows no K yet, as at the start of the series, leaves both at their start
        // value of 50.
        if (pRecord->GetValue(K_LINE) != TA_EMPTY_VALUE) {
            K = pRecord->GetValue(K_LINE);
            D = KIND == STOCH_RSVK ? 50.0 : pRecord->GetValue(1);
        }
    }
    CWindowExtreme<true> highest(n);
    CWindowExtreme<false> lowest(n);
    // Pushes the up to n - 1 bars before the stretch, so that its first window is complete: nFirst
    // 100 and n 9 replay bars 92 to 99.
    for (int b = std::max(nFirst - n + 1, 0); b < nFirst; ++b) {
        if (IsUsableBarAt(pBars, b)) {
            highest.Push(b, CalcBarPriceAt(pBars, b, PRICE_HIGH));
            lowest.Push(b, CalcBarPriceAt(pBars, b, PRICE_LOW));
        }
    }
    ForEachBlockRun(pBars, pValues, nFirst, nEnd,
                    [&](int i, int nTo, size_t nSlot, const CTABarColumns& bars, CTAValueColumns& values) {
                        const CTAFirstLines lines = values.FirstLines();
                        for (; i < nTo; ++i, ++nSlot) {
                            // K, D and the queues carry on unchanged over the skipped bar, which
                            // still takes up one place in the window because the window is counted
                            // by index.
                            if (!IsUsableSlot(bars, nSlot))
                                continue;
                            highest.Push(i, SlotPrice(bars, nSlot, PRICE_HIGH));
                            lowest.Push(i, SlotPrice(bars, nSlot, PRICE_LOW));
                            const double H = highest.From(i - n + 1);
                            const double L = lowest.From(i - n + 1);
                            double RSV = 50.0;
                            // A window not yet full, or one with no range to divide by, keeps the
                            // neutral 50. With H 120, L 100 and a close of 115 the value is 75.
                            if (i >= n - 1 && H != L)
                                RSV = (SlotPrice(bars, nSlot, 0) - L) / (H - L) * 100.0;
                            if (i < n - 2) {
                                lines.Set(nSlot, TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE);
                                continue;
                            }
                            // Bar n - 2 starts from 50 whatever K and D hold, and so comes out as
                            // 50. The test i >= 1 matters only for n 1, where bar 0 already has a
                            // full window but nothing to continue from.
                            const bool bRun = i >= n - 1 && i >= 1;
                            K = (2.0 * (bRun ? K : 50.0) + RSV) / 3.0;
                            if constexpr (KIND == STOCH_RSVK) {
                                lines.Set(nSlot, RSV, K, TA_EMPTY_VALUE, TA_EMPTY_VALUE);
                                continue;
                            }
                            // D smooths the K just computed, so K must come first. From 50 and 50
                            // a raw value of 75 gives K 58.33 and D 52.78, and J in form 1 is then
                            // 69.44.
                            D = (2.0 * (bRun ? D : 50.0) + K) / 3.0;
                            double J = TA_EMPTY_VALUE;
                            if (KIND == STOCH_KDJ && nJForm == 1)
                                J = 3.0 * K - 2.0 * D;
                            else if (KIND == STOCH_KDJ && nJForm == 2)
                                J = 3.0 * D - 2.0 * K;
                            lines.Set(nSlot, K, D, J, TA_EMPTY_VALUE);
                        }
                    });
    return TRUE;
}

} // namespace

BOOL CalcRSI(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam)
{
    int p0;
    int p1;
    if (!RSIPeriods(pBars, arParam, p0, p1))
        return FALSE;
    // A series too short counts as success with nothing written, whereas the resuming form reports
    // FALSE for it.
    if (pBars->GetSize() < std::max(p0, p1))
        return TRUE;
    const int nEnd = ClipStretchEnd(pBars, pValues, pBars->GetSize());
    return nEnd >= 0 && RunRSI(pBars, pValues, p0, p1, 0, nEnd, RSIState());
}

BOOL CalcRSIInstant(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int, int nFirst,
                    int nEnd)
{
    int p0;
    int p1;
    if (!RSIPeriods(pBars, arParam, p0, p1) || pBars->GetSize() < std::max(p0, p1) || nFirst <= 0)
        return FALSE;
    nEnd = ClipStretchEnd(pBars, pValues, nEnd);
    if (nEnd < 0)
        return FALSE;
    // The averages after an undated bar start again from 0, as in the whole series.
    RSIState state;
    const CTABarRef pBar = pBars->GetAt(nFirst - 1);
    const CTAValueRecordRef pRecord = pValues->GetAt(nFirst - 1);
    // The record's averages are taken only if its bar is dated, since the record of an undated bar
    // is not written by the RSI loop.
    if (IsUsableBar(pBar) && pRecord != NULL)
        state = {pRecord->GetValue(3), pRecord->GetValue(4), pRecord->GetValue(5), pRecord->GetValue(6)};
    return RunRSI(pBars, pValues, p0, p1, nFirst, nEnd, state);
}

BOOL CalcKD(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int, int nFirst, int nEnd)
{
    return RunStochastic<STOCH_KD>(pBars, pValues, arParam, nFirst, nEnd);
}

BOOL CalcRSVK(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int, int nFirst,
              int nEnd)
{
    return RunStochastic<STOCH_RSVK>(pBars, pValues, arParam, nFirst, nEnd);
}

BOOL CalcKDJ(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int, int nFirst,
             int nEnd)
{
    return RunStochastic<STOCH_KDJ>(pBars, pValues, arParam, nFirst, nEnd);
}
