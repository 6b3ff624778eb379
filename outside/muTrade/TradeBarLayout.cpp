#include "outside/muTrade/TradeBarLayout.h"

IMPLEMENT_DYNCREATE(CTradeBarLayout, CObject)
