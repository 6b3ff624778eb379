// The odd-lot book of a stock: the board-lot book's price levels with sizes
// in shares below one lot, so the two books always quote the same prices.
// The same symbol, day, level and board-lot size give the same shares.
#pragma once

#include "platform/core/Types.h"

#include <string_view>

// Shares one odd-lot level or trade shows, 1 to 999. SIDE is 0 for the bids,
// 1 for the asks and 2 for a trade; BOARDLOTS is the board-lot size there.
LONGLONG SimOddLotShares(std::string_view symbol, LONG date, int side, int level, LONGLONG boardLots);
