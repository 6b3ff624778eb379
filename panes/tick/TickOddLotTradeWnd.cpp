#include "panes/tick/TickOddLotTradeWnd.h"

IMPLEMENT_DYNCREATE(CTickOddLotTradeWnd, CTickQuoteWnd)
