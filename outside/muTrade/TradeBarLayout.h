// CTradeBarLayout: what lays out a trade bar's order page for a service; a
// trade layout names its class ("ClassBarLayoutHandler").
#pragma once

#include "platform/core/Object.h"

class CTradeBarLayout : public CObject {
    DECLARE_DYNCREATE(CTradeBarLayout)

public:
    CTradeBarLayout() = default;
};
