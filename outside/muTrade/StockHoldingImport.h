// The trade side's reading of a securities holding of the trading proxy
// into an order: the holding's symbol, name and 24 share counts (m_anExt,
// in the record's order) on a board-lot sell of the Taiwan market, or of
// the emerging market (deal 5) for a product of type 5.
#pragma once

#include "platform/core/Types.h"

class COrder;
struct ZKP_HOLDING;

// The order's indexes of the share counts: a block per holding kind, each
// of previous, current, bought ordered, bought filled, sold ordered, sold
// filled.
constexpr int MUT_HOLD_CASH = 0;
constexpr int MUT_HOLD_MARGIN = 6;
constexpr int MUT_HOLD_SHORT = 12;
constexpr int MUT_HOLD_ODD = 18;
constexpr int MUT_HOLD_PREV = 0;
constexpr int MUT_HOLD_CUR = 1;
constexpr int MUT_HOLD_BO = 2;
constexpr int MUT_HOLD_BF = 3;
constexpr int MUT_HOLD_SO = 4;
constexpr int MUT_HOLD_SF = 5;

// FALSE, leaving the order as it was, for NULL or a record without symbol.
BOOL ImportStockHoldingRec(COrder* pOrder, const ZKP_HOLDING* pRecord);
