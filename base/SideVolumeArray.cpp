/*
 * Gives four numbers for a symbol: the day's two side volumes and the two for the 15 minutes that
 * end at its newest tick. The symbol type selects the tick list. Types with running totals take
 * differences between ticks, the others add up single trades by side.
 */
#include "base/SideVolumeArray.h"

#include "outside/muStock/StockKey.h"

namespace {

const int kWindowSeconds = 15 * 60;

BOOL HasSideVolumes(int nType)
{
    return (nType >= 1 && nType <= 4) || nType == 6 || nType == 9 || (nType >= 11 && nType <= 13) || nType == 15 ||
        nType == 16;
}

BOOL IsTotalsType(int nType)
{
    return (nType >= 2 && nType <= 4) || nType == 11 || nType == 15;
}

int ValueOrZero(int nValue)
{
    return nValue == MU_NOVALUE ? 0 : nValue;
}

} // namespace

BOOL FillSideVolumeArray(CStockKey* pKey, std::vector<int>& arr)
{
    arr.clear();
    if (pKey == NULL || !HasSideVolumes(pKey->GetSymbolType()))
        return FALSE;
    const BOOL bTotals = IsTotalsType(pKey->GetSymbolType());
    const int nList = bTotals ? MU_TICKLIST_TOTALS : MU_TICKLIST_TRADES;
    const int n = pKey->GetTickCurrentIndex(nList);
    int nDay1 = 0;
    int nDay2 = 0;
    if (bTotals && n > 0) {
        nDay1 = pKey->GetTickField(nList, n - 1, MU_FIELD_BIDSIDEVOL);
        nDay2 = pKey->GetTickField(nList, n - 1, MU_FIELD_ASKSIDEVOL);
    } else if (!bTotals) {
        nDay1 = pKey->GetField(MU_FIELD_BIDSIDEVOL);
        nDay2 = pKey->GetField(MU_FIELD_ASKSIDEVOL);
    }
    // One missing figure clears both, so a real volume is not set against an absent one.
    if (nDay1 == MU_NOVALUE || nDay2 == MU_NOVALUE)
        nDay1 = nDay2 = 0;
    long long nRecent1 = 0;
    long long nRecent2 = 0;
    if (n > 0) {
        // The window ends at the newest tick, not at the present time. With that tick at 36000 it
        // takes in ticks later than 35100, and the walk back stops at the first one that is not.
        const int nEnd = pKey->GetTickField(nList, n - 1, MU_FIELD_TIME);
        int i = n - 1;
        while (i > 0 && pKey->GetTickField(nList, i - 1, MU_FIELD_TIME) > nEnd - kWindowSeconds)
            --i;
        if (bTotals) {
            // The change of the running totals over the window.
            const int nFrom = i > 0 ? i - 1 : i;
            // The base is the tick before the window, so the window's first change counts: totals
            // 100, 130, 170 with the last two inside give 170 - 100 = 70. A single tick is its own
            // base and gives 0.
            nRecent1 = ValueOrZero(pKey->GetTickField(nList, n - 1, MU_FIELD_BIDSIDEVOL)) -
                ValueOrZero(pKey->GetTickField(nList, nFrom, MU_FIELD_BIDSIDEVOL));
            nRecent2 = ValueOrZero(pKey->GetTickField(nList, n - 1, MU_FIELD_ASKSIDEVOL)) -
                ValueOrZero(pKey->GetTickField(nList, nFrom, MU_FIELD_ASKSIDEVOL));
        } else {
            for (; i < n; ++i) {
                const int nVolume = ValueOrZero(pKey->GetTickField(nList, i, MU_FIELD_TICKVOL));
                const int nSide = pKey->GetTickField(nList, i, MU_FIELD_SIDE);
                // The side is accepted as a character or as a number; a tick with another value
                // counts for neither side.
                if (nSide == '1' || nSide == 1)
                    nRecent1 += nVolume;
                else if (nSide == '2' || nSide == 2)
                    nRecent2 += nVolume;
            }
        }
    }
    arr.push_back(nDay1);
    arr.push_back(nDay2);
    arr.push_back(static_cast<int>(nRecent1));
    arr.push_back(static_cast<int>(nRecent2));
    return TRUE;
}
