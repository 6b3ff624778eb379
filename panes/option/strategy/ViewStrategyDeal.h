// The option strategy deal view of a trade group: the legs of the strategy
// about to be ordered.
#pragma once

#include "outside/muTrade/Order.h"
#include "trade/viewbase/ViewBase.h"

#include <vector>

class CStrategyPackVector;

class CViewStrategyDeal : public CViewBase {
    DECLARE_DYNCREATE(CViewStrategyDeal)
public:
    CViewStrategyDeal() = default;

    // One leg a pack's leg, with its side, after the old legs unless
    // bClear; the caller keeps the vector and its packs.
    void AddStrategyPacks(const CStrategyPackVector* pPacks, BOOL bClear, BOOL bUncheck);
    int GetLegCount() const { return static_cast<int>(m_legs.size()); }
    const COrder& GetLeg(int i) const { return m_legs.at(static_cast<size_t>(i)); }
    // The uncheck flag of the last addition.
    BOOL GetUncheckFlag() const { return m_bUncheck; }

private:
    std::vector<COrder> m_legs;
    BOOL m_bUncheck = FALSE;
};
