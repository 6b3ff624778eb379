// The multi-order view: a grid of orders sent together.
#pragma once

#include "outside/muTrade/Order.h"
#include "trade/viewbase/ViewBase.h"

#include <vector>

class CViewTradeM : public CViewBase {
    DECLARE_DYNCREATE(CViewTradeM)
public:
    CViewTradeM() = default;

    // Appends copies of the list's orders; the caller keeps the list.
    BOOL AddOrders(const CPtrArray* pOrders);
    int GetOrderCount() const { return static_cast<int>(m_orders.size()); }
    const COrder& GetOrderAt(int nIndex) const { return m_orders[static_cast<size_t>(nIndex)]; }

private:
    std::vector<COrder> m_orders;
};
