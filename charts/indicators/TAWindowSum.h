// The running sum of a window of n bars' prices, the core of the simple
// average and of the channel around it.
#pragma once

#include "charts/indicators/TACalc.h"

#include <vector>

// Walks bars [nFirst, nEnd) of a checked stretch, for one price kind. The
// window holds the usable bars since the last unusable one, at most n; each
// usable bar gives write(lines, nSlot, bFull, dSum), bFull once the window
// holds n bars. The sum of the bar before the stretch is read back from line
// nSumLine. The sum carries on in a local and the window's prices in a ring,
// so each bar is read once and the stored sum is the same double.
template <UINT KIND, class Write>
void RunWindowSum(const CTABarSeries* pBars, CTAValueSeries* pValues, int n, int nFirst, int nEnd, UINT nSumLine,
                  Write write)
{
    int nRun = CountUsableBars(pBars, nFirst, n);
    double dSum = nRun > 0 ? pValues->ElementAt(nFirst - 1)->GetValue(nSumLine) : 0.0;
    std::vector<double> arRing(static_cast<size_t>(n));
    for (int b = 0; b < nRun; ++b) {
        const int nBar = nFirst - nRun + b;
        arRing[static_cast<size_t>(nBar % n)] = CalcBarPriceAt(pBars, nBar, KIND);
    }
    size_t nRingSlot = static_cast<size_t>(nFirst % n);
    double* pRing = arRing.data();
    const size_t nRing = arRing.size();
    for (int i = nFirst; i < nEnd;) {
        size_t nSlot;
        const CTABarColumns& bars = pBars->ColumnsAt(i, nSlot);
        const CTAFirstLines values = pValues->ColumnsAt(i, nSlot).FirstLines();
        for (const int nTo = SlotRunEnd(bars, nSlot, i, nEnd); i < nTo; ++i, ++nSlot) {
            const size_t nOld = nRingSlot;
            nRingSlot = nRingSlot + 1 == nRing ? 0 : nRingSlot + 1;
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
            write(values, nSlot, nRun == n, dSum);
        }
    }
}
