#include "trade/queryviews/OrderStateFilter.h"

#include "outside/muTrade/Order.h"

namespace {
// The record's state of an order the service accepted.
const int kAccepted = 1;
}

BOOL PassesOrderStateFilter(int nFilter, const COrder& order)
{
    switch (nFilter) {
    case ORDERSTATE_OPEN:
        return order.m_nCancelQty + order.m_nMatchQty != order.GetQuantity() && order.m_nResult != 0;
    case ORDERSTATE_REFUSED:
        return order.m_nResult != kAccepted;
    case ORDERSTATE_UNFILLED:
        return order.m_nResult == kAccepted && order.m_nMatchQty != order.GetQuantity();
    default:
        return TRUE;
    }
}
