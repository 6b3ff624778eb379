// The edition's securities baskets (order buckets) as the trade layout names
// them: the securities basket and the emerging-market one. Each collects the
// orders its trade bar hands over, lets the user correct and check them and
// sends the checked rows.
#pragma once

#include "trade/views/ViewTradeM.h"

class CViewRAVTradeM : public CViewTradeM {
    DECLARE_DYNCREATE(CViewRAVTradeM)
public:
    CViewRAVTradeM();
};

class CViewRAVTradeMEmerge : public CViewTradeM {
    DECLARE_DYNCREATE(CViewRAVTradeMEmerge)
public:
    CViewRAVTradeMEmerge();
};
