/*
 * Advances three exponential averages over the dated bars of a stretch and derives the shown lines
 * from them. The averages are stored with each bar, so a call starting in mid-series picks them up
 * from the last dated bar before it, and a call without such state seeds itself at the first dated
 * bar.
 */
#include "charts/indicators/families/MACDCalc.h"

#include "charts/indicators/TABlockWalk.h"

#include <algorithm>

namespace {

constexpr UINT PRICE_WEIGHTED = 4;
constexpr UINT MACD_LINES = 6;

} // namespace

BOOL CalcMACD(CTABarSeries* pBars, CTAValueSeries* pValues, const CArray<int, int>& arParam, int, int nFirst,
              int nEnd)
{
    if (arParam.GetSize() < 3)
        return FALSE;
    const int f = arParam[0];
    const int s = arParam[1];
    const int g = arParam[2];
    nEnd = ClipStretchEnd(pBars, pValues, nEnd);
    if (nEnd < 0 || f < 1 || s < 1 || g < 1)
        return FALSE;
    nFirst = std::max(nFirst, 0);
    const int nShown = std::max(f, s);
    // The usual exponential weight: a period of 12 gives 2 / 13, about 0.154.
    const double kFast = 2.0 / (f + 1);
    const double kSlow = 2.0 / (s + 1);
    const double kSignal = 2.0 / (g + 1);
    // The averages run on from the last dated bar: an undated one between
    // holds only empty values.
    bool bRunning = false;
    double dFast = 0.0;
    double dSlow = 0.0;
    double dSignal = 0.0;
    const int nLast = LastDatedBarBefore(pBars, nFirst);
    if (const CTAValueRecordRef pRecord = nLast >= 0 ? pValues->GetAt(nLast) : CTAValueRecordRef()) {
        dFast = pRecord->GetValue(3);
        dSlow = pRecord->GetValue(4);
        dSignal = pRecord->GetValue(5);
        // One empty average is enough to drop the stored state, and the next dated bar then seeds
        // anew.
        bRunning = dFast != TA_EMPTY_VALUE && dSlow != TA_EMPTY_VALUE && dSignal != TA_EMPTY_VALUE;
    }
    ForEachBlockRun(pBars, pValues, nFirst, nEnd,
                    [&](int i, int nTo, size_t nSlot, const CTABarColumns& bars, CTAValueColumns& values) {
                        const CTALineColumns<MACD_LINES> lines(values);
                        // The state in locals of the run, which no store of a line can reach.
                        bool bRun = bRunning;
                        double F = dFast, S = dSlow, G = dSignal;
                        for (; i < nTo; ++i, ++nSlot) {
                            if (!IsUsableSlot(bars, nSlot))
                                continue;
                            const double P = SlotPrice(bars, nSlot, PRICE_WEIGHTED);
                            double dDif = 0.0;
                            if (bRun) {
                                // With periods 12, 26 and 9, both averages at 100, the signal at 0
                                // and a price of 110, F becomes about 101.54, S 100.74, DIF 0.80
                                // and the signal 0.16.
                                F += (P - F) * kFast;
                                S += (P - S) * kSlow;
                                dDif = F - S;
                                G += (dDif - G) * kSignal;
                            } else {
                                // Both averages start at the price itself, so DIF and the signal
                                // begin at 0.
                                F = S = P;
                                G = 0.0;
                                bRun = true;
                            }
                            // Periods 12 and 26 hide bars 0 to 25, but their averages are still
                            // stored for the bars that follow.
                            const bool bShown = i >= nShown;
                            lines.Set(nSlot, bShown ? dDif : TA_EMPTY_VALUE, bShown ? G : TA_EMPTY_VALUE,
                                      bShown ? dDif - G : TA_EMPTY_VALUE, F, S, G);
                        }
                        // Handing the state back lets the next block run continue where this one
                        // stopped.
                        bRunning = bRun;
                        dFast = F;
                        dSlow = S;
                        dSignal = G;
                    });
    return TRUE;
}
