#include "trade/quicktrade/TradeAgent.h"

IMPLEMENT_DYNCREATE(CTradeAgent, CQuickTradeAgent)
