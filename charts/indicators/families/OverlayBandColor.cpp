/*
 * Numbers band colours by replaying the lines from the top and giving each new offset the next
 * entry.
 */
#include "charts/indicators/families/OverlayBandColor.h"

#include <cstdlib>
#include <vector>

int GetBandColorEntry(int nBase, int k, int nUpper, int nLower, int nLine)
{
    if (nLine == k || nLine < 0 || nLine > 2 * k)
        return nBase;
    std::vector<long long> arSeen;
    for (int j = 0; j <= 2 * k; ++j) {
        if (j == k)
            continue;
        const long long nOffset = static_cast<long long>(j < k ? nUpper : nLower) * std::abs(j - k);
        int nSlot = 0;
        while (nSlot < static_cast<int>(arSeen.size()) && arSeen[static_cast<size_t>(nSlot)] != nOffset)
            ++nSlot;
        if (nSlot == static_cast<int>(arSeen.size()))
            arSeen.push_back(nOffset);
        if (j == nLine)
            return nBase + 1 + nSlot;
    }
    return nBase;
}
