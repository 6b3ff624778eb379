// The quote board under the name of the odd-lot trade board, which pages and
// other boards may create by class; it shows what the quote board shows.
#pragma once

#include "panes/tick/TickQuoteWnd.h"

class CTickOddLotTradeWnd : public CTickQuoteWnd {
    DECLARE_DYNCREATE(CTickOddLotTradeWnd)
};
