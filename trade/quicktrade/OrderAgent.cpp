#include "trade/quicktrade/OrderAgent.h"

IMPLEMENT_DYNCREATE(COrderAgent, CQuickTradeAgent)
