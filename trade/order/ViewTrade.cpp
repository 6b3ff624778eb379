/*
 * Takes an order into the view: LoadOrder sets the trade type first, and a type below zero leaves
 * the order already held unchanged.
 */
#include "trade/order/ViewTrade.h"

#include "outside/muTrade/TradeUtility.h"

IMPLEMENT_DYNCREATE(CViewTrade, CViewBase)

BOOL CViewTrade::SetTradeType(int nTradeType)
{
    if (nTradeType < 0)
        return FALSE;
    m_nTradeType = nTradeType;
    return TRUE;
}

BOOL CViewTrade::LoadOrder(COrder* pOrder)
{
    if (pOrder == nullptr || !SetTradeType(CTradeUtility::TransTTToTradeType(pOrder->GetTradeType())))
        return FALSE;
    m_order = *pOrder;
    m_bLoaded = TRUE;
    return TRUE;
}
