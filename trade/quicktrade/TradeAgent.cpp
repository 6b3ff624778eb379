/*
 * Turns a child window's order, cancel and refresh requests into calls on the owning quick-trade
 * window. New orders carry only side, price kind and price, and PlaceOrders completes them. While
 * the agent is not attached, each request gives FALSE and the owner is not touched.
 */
#include "trade/quicktrade/TradeAgent.h"

#include "outside/muTrade/Order.h"
#include "trade/quicktrade/QuickTradeWnd.h"

#include <memory>
#include <vector>

IMPLEMENT_DYNCREATE(CTradeAgent, CQuickTradeAgent)

namespace {

// A blank order of the side, price kind and price; the window fills the rest.
std::unique_ptr<COrder> NewOrder(int nBS, int nPriceType, double dPrice)
{
    auto pOrder = std::make_unique<COrder>();
    pOrder->SetSide(static_cast<char>(nBS));
    pOrder->SetPriceType(nPriceType);
    pOrder->SetPrice(dPrice);
    return pOrder;
}

} // namespace

BOOL CTradeAgent::CancelSide(int nBS)
{
    return IsAttached() ? m_pOwner->CancelOrders(nBS) : FALSE;
}

BOOL CTradeAgent::CancelAt(double dPrice, int nBS)
{
    return IsAttached() ? m_pOwner->CancelOrdersAt(dPrice, nBS) : FALSE;
}

BOOL CTradeAgent::SendOrders(int nBS, int nPriceType, const CArray<double, double>& prices)
{
    if (!IsAttached() || prices.IsEmpty() || prices.GetSize() > QT_MAX_BATCH)
        return FALSE;
    std::vector<std::unique_ptr<COrder>> orders;
    CPtrArray batch;
    for (INT_PTR i = 0; i < prices.GetSize(); ++i) {
        orders.push_back(NewOrder(nBS, nPriceType, prices[i]));
        // The batch borrows the orders, which the vector owns until this method returns. Growth of
        // the vector moves only the unique_ptrs, so addresses already in the batch stay good.
        batch.Add(orders.back().get());
    }
    return m_pOwner->PlaceOrders(&batch, MUT_AUTH_NEW);
}

BOOL CTradeAgent::SendOrder(int nBS, int nPriceType, double dPrice)
{
    if (!IsAttached())
        return FALSE;
    std::unique_ptr<COrder> pOrder = NewOrder(nBS, nPriceType, dPrice);
    return m_pOwner->PlaceOrder(pOrder.get(), MUT_AUTH_NEW);
}

BOOL CTradeAgent::RequestRefresh(int nWhat)
{
    if (!IsAttached())
        return FALSE;
    // Both branches end in new queries; code 1 also asks the book for a trim first. Other codes
    // are passed on as 1, since the window's RequestRefresh does nothing for the rest.
    return nWhat == 1 ? m_pOwner->TrimFinished() : m_pOwner->RequestRefresh(1);
}

BOOL CTradeAgent::Notify(int nCode)
{
    return IsAttached() ? m_pOwner->RequestRefresh(nCode) : FALSE;
}
