#include "trade/queryviews/OrderStateFilter.h"

#include "outside/muTrade/Order.h"

namespace {
// The record's state of an order the service accepted.
const int kAccepted = 1;
}

BOOL PassesOrderStateFilter(int nFilter, const COrder& order)
{
    return PassesOrderStateFilter(nFilter, order.GetQuantity(), order.m_nCancelQty, order.m_nMatchQty, order.m_nResult);
}

BOOL PassesOrderStateFilter(int nFilter, int nQty, int nCancelled, int nMatched, int nState)
{
    switch (nFilter) {
    case ORDERSTATE_OPEN:
        return nCancelled + nMatched != nQty && nState != 0;
    case ORDERSTATE_REFUSED:
        return nState != kAccepted;
    case ORDERSTATE_UNFILLED:
        return nState == kAccepted && nMatched != nQty;
    default:
        return TRUE;
    }
}
