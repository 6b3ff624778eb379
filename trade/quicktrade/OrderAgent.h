// COrderAgent: kind 2, the agent through which a child window reaches the
// new queries of its quick-trade window's orders.
#pragma once

#include "trade/quicktrade/QuickTradeAgent.h"

class COrderAgent : public CQuickTradeAgent {
    DECLARE_DYNCREATE(COrderAgent)

public:
    explicit COrderAgent(CQuickTradeWnd* pOwner = NULL) : CQuickTradeAgent(pOwner) {}

    int GetKind() override { return 2; }

    // The next order result moves the query start past the finished orders.
    BOOL Requery();
    // The queries start from the beginning again.
    BOOL ResetQuery();
    BOOL TrimFinished() { return Requery(); }
};
