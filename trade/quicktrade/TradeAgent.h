// CTradeAgent: kind 1, the agent through which a child window reaches the
// orders and cancellations of its quick-trade window.
#pragma once

#include "trade/quicktrade/QuickTradeAgent.h"

class CTradeAgent : public CQuickTradeAgent {
    DECLARE_DYNCREATE(CTradeAgent)

public:
    explicit CTradeAgent(CQuickTradeWnd* pOwner = NULL) : CQuickTradeAgent(pOwner) {}

    int GetKind() override { return 1; }
};
