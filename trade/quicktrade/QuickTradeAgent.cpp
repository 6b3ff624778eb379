#include "trade/quicktrade/QuickTradeAgent.h"

#include "trade/quicktrade/QuickTradeWnd.h"

IMPLEMENT_DYNAMIC(CQuickTradeAgent, CMuAgent)

BOOL CQuickTradeAgent::Unregister()
{
    return IsAttached() ? m_pOwner->RemoveAgent(this) : FALSE;
}

BOOL CQuickTradeAgent::OnHostDestroyed(CWnd* pHost, BOOL bDestroyed)
{
    if (pHost == NULL || pHost != m_pOwner)
        return FALSE;
    return CMuAgent::OnHostDestroyed(pHost, bDestroyed);
}
