/*
 * Passes a child window's query requests on to the owning quick-trade window, answering FALSE
 * while unattached.
 */
#include "trade/quicktrade/OrderAgent.h"

#include "trade/quicktrade/QuickTradeWnd.h"

IMPLEMENT_DYNCREATE(COrderAgent, CQuickTradeAgent)

BOOL COrderAgent::Requery()
{
    return IsAttached() ? m_pOwner->TrimFinished() : FALSE;
}

BOOL COrderAgent::ResetQuery()
{
    return IsAttached() ? m_pOwner->ResetQuery() : FALSE;
}
