// The running sum of a window of n bars' prices, the core of the simple
// average and of the channel around it.
#pragma once

#include "charts/indicators/TACalc.h"

#include <algorithm>
#include <vector>

// Walks bars [nFirst, nEnd) of a checked stretch, for one price kind. The
// window holds the usable bars since the last unusable one, at most n; each
// usable bar gives write(lines, nSlot, bFull, dSum), bFull once the window
// holds n bars. The sum of the bar before the stretch is read back from line
// nSumLine, and each sum is the same double a bar-by-bar walk makes.
//
// The bars go in chunks that end where the sum is summed again (see
// RESUM_BARS), their prices kept behind the window's last n prices, so that
// the price leaving the window is the one n places back and no ring index is
// carried. A chunk whose dates are all usable (counted first, in vector
// registers) behind a full window runs with no branch a bar.
template <UINT KIND, class Write>
void RunWindowSum(const CTABarSeries* pBars, CTAValueSeries* pValues, int n, int nFirst, int nEnd, UINT nSumLine,
                  Write write)
{
    int nRun = CountUsableBars(pBars, nFirst, n);
    double dSum = nRun > 0 ? pValues->ElementAt(nFirst - 1)->GetValue(nSumLine) : 0.0;
    const size_t nWindow = static_cast<size_t>(n);
    std::vector<double> arPrice(nWindow + static_cast<size_t>(std::clamp(nEnd - nFirst, 0, RESUM_BARS)));
    for (int b = 0; b < nRun; ++b)
        arPrice[nWindow - static_cast<size_t>(nRun - b)] = CalcBarPriceAt(pBars, nFirst - nRun + b, KIND);
    double* pChunk = arPrice.data() + nWindow;
    // The window ending at price j, summed directly, oldest first.
    const auto resum = [&](int j) {
        double dResum = 0.0;
        for (int w = 0; w < n; ++w)
            dResum += pChunk[j - n + 1 + w];
        return dResum;
    };
    for (int i = nFirst; i < nEnd;) {
        size_t nSlot;
        const CTABarColumns& bars = pBars->ColumnsAt(i, nSlot);
        const CTAFirstLines values = pValues->ColumnsAt(i, nSlot).FirstLines();
        const int nCount = ResumChunkEnd(i, SlotRunEnd(bars, nSlot, i, nEnd)) - i;
        const LONG* pDate = bars.Column(CTABarColumns::DATE) + nSlot;
        int nUsable = 0;
        for (int j = 0; j < nCount; ++j)
            nUsable += pDate[j] > 0;
        if (nUsable == nCount && nRun == n) {
            int j = 0;
            if (IsResumBar(i)) {
                pChunk[0] = SlotPrice(bars, nSlot, KIND);
                dSum = resum(0);
                write(values, nSlot, true, dSum);
                j = 1;
            }
            for (; j < nCount; ++j) {
                const double dPrice = SlotPrice(bars, nSlot + static_cast<size_t>(j), KIND);
                pChunk[j] = dPrice;
                dSum = dPrice + (dSum - pChunk[j - n]);
                write(values, nSlot + static_cast<size_t>(j), true, dSum);
            }
        } else {
            for (int j = 0; j < nCount; ++j) {
                pChunk[j] = SlotPrice(bars, nSlot + static_cast<size_t>(j), KIND);
                if (pDate[j] <= 0) {
                    nRun = 0;
                    continue;
                }
                if (nRun == 0)
                    dSum = pChunk[j];
                else if (nRun < n)
                    dSum = dSum + pChunk[j];
                else if (IsResumBar(i + j))
                    dSum = resum(j);
                else
                    dSum = pChunk[j] + (dSum - pChunk[j - n]);
                nRun = std::min(nRun + 1, n);
                write(values, nSlot + static_cast<size_t>(j), nRun == n, dSum);
            }
        }
        std::copy(pChunk + nCount - n, pChunk + nCount, arPrice.data());
        i += nCount;
    }
}
