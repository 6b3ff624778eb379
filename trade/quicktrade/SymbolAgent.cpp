#include "trade/quicktrade/SymbolAgent.h"

IMPLEMENT_DYNCREATE(CSymbolAgent, CQuickTradeAgent)
