#include "trade/views/ViewTrade.h"

#include "outside/muTrade/TradeUtility.h"

IMPLEMENT_DYNCREATE(CViewTrade, CViewBase)

void CViewTrade::SetTradeType(int nTradeType)
{
    if (nTradeType >= 0)
        CViewBase::SetTradeType(nTradeType);
}

BOOL CViewTrade::ShowOrder(COrder* pOrder)
{
    const int nTradeType = pOrder != nullptr ? CTradeUtility::TransTTToTradeType(pOrder->GetTradeType()) : -1;
    if (nTradeType < 0)
        return FALSE;
    SetTradeType(nTradeType);
    m_order = *pOrder;
    m_bLoaded = TRUE;
    return TRUE;
}
