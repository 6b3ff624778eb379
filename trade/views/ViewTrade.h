// The order-entry view of a trade group: one trade type at a time, whose
// trade dialog takes the order loaded into it.
#pragma once

#include "outside/muTrade/Order.h"
#include "trade/viewbase/ViewBase.h"

class CViewTrade : public CViewBase {
    DECLARE_DYNCREATE(CViewTrade)
public:
    CViewTrade() = default;
    explicit CViewTrade(UINT nIDTemplate) : CViewBase(nIDTemplate) { }

    // A negative trade type changes nothing.
    void SetTradeType(int nTradeType) override;
    // Switches to the order's trade type and keeps a copy of the order.
    BOOL ShowOrder(COrder* pOrder);
    // NULL before an order is loaded.
    const COrder* GetLoadedOrder() const { return m_bLoaded ? &m_order : nullptr; }

private:
    COrder m_order;
    BOOL m_bLoaded = FALSE;
};
