// The option strategy deal view of a trade group: the legs of the strategy
// about to be ordered.
#pragma once

#include "outside/muTrade/Order.h"
#include "trade/viewbase/ViewBase.h"

#include <vector>

class CViewStrategyDeal : public CViewBase {
    DECLARE_DYNCREATE(CViewStrategyDeal)
public:
    CViewStrategyDeal() = default;

    // Copies of the list's legs (COrder*), after the old ones unless bClear;
    // the caller keeps the list.
    void LoadLegs(const CPtrArray* pLegs, BOOL bClear, BOOL bFlag);
    int GetLegCount() const { return static_cast<int>(m_legs.size()); }
    // The second flag of the last load.
    BOOL GetLoadFlag() const { return m_bLoadFlag; }

private:
    std::vector<COrder> m_legs;
    BOOL m_bLoadFlag = FALSE;
};
