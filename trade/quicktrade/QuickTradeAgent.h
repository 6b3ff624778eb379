// CQuickTradeAgent: what the three agents of a quick-trade window share, the
// window that made them. Every call through an agent first checks that it is
// still attached.
#pragma once

#include "base/MuAgent.h"

class CQuickTradeWnd;

class CQuickTradeAgent : public CMuAgent {
    DECLARE_DYNAMIC(CQuickTradeAgent)

public:
    BOOL Unregister() override;
    // Only its own host detaches the agent.
    BOOL OnHostDestroyed(CWnd* pHost, BOOL bDestroyed) override;

    BOOL IsAttached() const { return m_pOwner != NULL && IsDetached() == 0; }

protected:
    explicit CQuickTradeAgent(CQuickTradeWnd* pOwner) : m_pOwner(pOwner) {}

    // NULL for an agent made by class name.
    CQuickTradeWnd* m_pOwner;
};
