// CTradeBarLayout: what lays out a trade bar's order page for a service; a
// trade layout names its class ("ClassBarLayoutHandler").
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Rect.h"

class CTradeBarCtxBase;

class CTradeBarLayout : public CObject {
    DECLARE_DYNCREATE(CTradeBarLayout)

public:
    CTradeBarLayout() = default;

    // Where the page goes in the bar's area below its indicator: the
    // page's own height across the whole width.
    virtual CRect LayoutPage(CTradeBarCtxBase* pPage, const CRect& rcArea);
};

// The layout of the brokerage edition's bars: the page keeps its own
// width, at the left.
class CTradeBarRAVLayout : public CTradeBarLayout {
    DECLARE_DYNCREATE(CTradeBarRAVLayout)

public:
    CRect LayoutPage(CTradeBarCtxBase* pPage, const CRect& rcArea) override;
};
