// CSymbolAgent: kind 3, the agent through which a child window reaches the
// settings, symbol and order panel of its quick-trade window.
#pragma once

#include "trade/quicktrade/QuickTradeAgent.h"

class CSymbolAgent : public CQuickTradeAgent {
    DECLARE_DYNCREATE(CSymbolAgent)

public:
    explicit CSymbolAgent(CQuickTradeWnd* pOwner = NULL) : CQuickTradeAgent(pOwner) {}

    int GetKind() override { return 3; }
};
