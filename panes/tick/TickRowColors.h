// The colour slots the tick charts give a data-window value: against its
// reference, by its sign, and by the direction of its trade.
#pragma once

#include "platform/afx.h"

class CStockKey;

#define TICK_COLOR_NEUTRAL 27
#define TICK_COLOR_RISE 28
#define TICK_COLOR_FALL 29

// Neutral without a reference.
int TickColorByReference(int nRef, int nValue);
// Neutral for 0 and the no-value mark.
int TickColorBySign(int nValue);
// Types 2, 3, 4 and 11 against the previous trade's price, the others by
// the trade's side mark ('2' rise, '1' fall).
int TickColorByTickDirection(CStockKey* pKey, int nList, int nIndex);
