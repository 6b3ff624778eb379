// The trade side's reading of a futures and options open position of the
// trading proxy into an order: the contract (and a combination's second
// leg), the sides, quantities, average and delivered prices, the margin in
// the extension values, the currency and the open date. A position with a
// quantity may be closed.
#pragma once

#include "platform/core/Types.h"

class COrder;
struct ZKP_FUTOI;

// Trade types of open positions: futures, options, every kind, an options
// and a futures combination.
constexpr int MUT_TT_FUTURES = 5;
constexpr int MUT_TT_OPTIONS = 6;
constexpr int MUT_TT_FUTOPT = 7;
constexpr int MUT_TT_OPTION_COMBO = 8;
constexpr int MUT_TT_FUTURES_COMBO = 10;

// The order's figures of a position (m_anExt, m_adExt): the second side of
// a two-leg order or position, which the side colours read, then the
// position's delivered price and the second leg's current price.
constexpr int MUT_OI_LEG_SIDE = 5;
constexpr int MUT_OI_REF_PRICE = 3;
constexpr int MUT_OI_LEG_PRICE = 6;
// m_dwFlags2 of a position that can be closed.
constexpr unsigned MUT_OA_CLOSE = 0x8;

// FALSE, leaving the order as it was, for NULL or a record without contract.
BOOL ImportFutOptQueryOIData(COrder* pOrder, const ZKP_FUTOI* pRecord);
