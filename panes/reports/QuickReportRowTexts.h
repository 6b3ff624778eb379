// What the quick report's rows show of an order: the text of each list
// column, and the sequence that tells the newest rows.
#pragma once

#include "outside/muTrade/Order.h"

// The order's time of day in milliseconds: later orders and fills come
// higher; 0 without a time.
int QuickRowSequence(const COrder& order);

// The text of column item nItem of a kind's (0 stock, 1 futures and options)
// order or fill list; empty for a column that draws itself.
CString QuickOrderCellText(int nKind, const COrder& order, int nItem);
CString QuickMatchCellText(int nKind, const COrder& order, int nItem);
