/*
 * Chooses one of three colour slots by comparing numbers, keeping no state between calls.
 */
#include "panes/tick/TickRowColors.h"

#include "outside/muStock/StockKey.h"

#include <algorithm>

int TickColorByReference(int nRef, int nValue)
{
    if (nRef == 0 || nValue == nRef)
        return TICK_COLOR_NEUTRAL;
    return nValue > nRef ? TICK_COLOR_RISE : TICK_COLOR_FALL;
}

int TickColorBySign(int nValue)
{
    if (nValue == 0 || nValue == MU_NOVALUE)
        return TICK_COLOR_NEUTRAL;
    return nValue > 0 ? TICK_COLOR_RISE : TICK_COLOR_FALL;
}

int TickColorByTickDirection(CStockKey* pKey, int nList, int nIndex)
{
    if (pKey == NULL)
        return TICK_COLOR_NEUTRAL;
    const int t = pKey->GetSymbolType();
    if (t == 2 || t == 3 || t == 4 || t == 11) {
        const int nPrice = pKey->GetTickField(nList, nIndex, MU_FIELD_LAST);
        // At index 0 the trade is compared with itself, so the first one is neutral.
        const int nPrev = pKey->GetTickField(nList, std::max(nIndex - 1, 0), MU_FIELD_LAST);
        return nPrice > nPrev ? TICK_COLOR_RISE : nPrice < nPrev ? TICK_COLOR_FALL : TICK_COLOR_NEUTRAL;
    }
    const int nSide = pKey->GetTickField(nList, nIndex, MU_FIELD_SIDE);
    // The mark is a character code, hence '1' and not 1; any mark other than these two is neutral.
    return nSide == '1' ? TICK_COLOR_FALL : nSide == '2' ? TICK_COLOR_RISE : TICK_COLOR_NEUTRAL;
}
