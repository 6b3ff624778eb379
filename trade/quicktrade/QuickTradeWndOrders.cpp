/*
 * Completes the orders and cancels of a quick-trade window and hands them to the trade manager.
 * New orders are filled from the quick bar and checked one by one, then sent as one batch. Cancels
 * are looked up in the order book, by side or by side and price, and share one send step. Both
 * carry the send flag of the window's settings, and Refresh afterwards schedules new queries.
 */
#include "trade/quicktrade/QuickTradeWnd.h"

#include "app/muApp.h"
#include "frame/FrameMgr.h"
#include "outside/MULog/MULog.h"
#include "outside/muTrade/Order.h"
#include "trade/quicktrade/QuickBarWnd.h"

namespace {

const CMULog s_log;

// Shown when an order has no trade date.
const UINT kNoTradeDateText = 37021;
// Price kind 4: at the market.
const int kMarketPrice = 4;

BOOL IsFutOpt(const COrder& order)
{
    return order.m_nDeal == 1 || order.m_nDeal == 2;
}

} // namespace

// One order that cannot be filled or has no trade date stops the whole batch before anything is
// sent, though the orders ahead of it are already changed by then. Nothing here deletes the
// orders; they stay the caller's.
BOOL CQuickTradeWnd::PlaceOrders(CPtrArray* pOrders, AUTH_OPTION nOption)
{
    if (m_pQuickBar == NULL || pOrders == NULL || pOrders->IsEmpty())
        return FALSE;
    for (INT_PTR i = 0; i < pOrders->GetSize(); ++i) {
        COrder* pOrder = static_cast<COrder*>(pOrders->GetAt(i));
        if (pOrder == NULL || !m_pQuickBar->FillOrder(pOrder))
            return FALSE;
        // Has to follow FillOrder: an order from CTradeAgent arrives with only its side, price
        // kind and price set.
        if (IsFutOpt(*pOrder) && pOrder->GetPriceType() == kMarketPrice)
            pOrder->SetTimeInForce('I');
        // Written before the trade date check and the send, so an entry does not prove that the
        // order went out.
        s_log(MULOG_LEVEL_SUMMARY).Write("QuickBarSendOrder ID = %s Name = %s", pOrder->GetSymbol().GetString(),
            pOrder->GetName().GetString());
        if (!DealMgr()->GetOrderTDate(pOrder)) {
            ShowMessageID(this, kNoTradeDateText, MB_OK | MB_ICONEXCLAMATION);
            return FALSE;
        }
    }
    int nTaken = 0;
    // The trade manager's answer: a refused batch is not reported as sent.
    const BOOL bSent = DealMgr()->SendOrder(*pOrders, nOption, &nTaken, this, GetFrameMgr(), m_setting.GetSendFlag());
    // Runs after a refused batch too, unlike SendCancels, which refreshes only after a successful
    // send.
    Refresh();
    return bSent;
}

BOOL CQuickTradeWnd::PlaceOrder(COrder* pOrder, AUTH_OPTION nOption)
{
    if (pOrder == NULL)
        return FALSE;
    CPtrArray orders;
    orders.Add(pOrder);
    return PlaceOrders(&orders, nOption);
}

BOOL CQuickTradeWnd::CancelOrdersAt(double dPrice, int nSide)
{
    CPtrArray orders;
    m_book.GetWorkingAt(dPrice, nSide, orders);
    return SendCancels(orders);
}

BOOL CQuickTradeWnd::CancelOrders(int nSide)
{
    CPtrArray orders;
    m_book.GetWorkingSide(nSide, orders);
    return SendCancels(orders);
}

BOOL CQuickTradeWnd::SendCancels(const CPtrArray& orders)
{
    if (!CQTOrderBook::SendCancels(orders, m_setting.GetSendFlag(), this, GetFrameMgr()))
        return FALSE;
    // The ladder shows the cancel without waiting for the service's notice.
    Refresh();
    return TRUE;
}
