#include "trade/quicktrade/QuickTradeWnd.h"

BOOL CQuickTradeWnd::s_bAnyLoggedIn = FALSE;

void CQuickTradeWnd::SetLoginState(LPCTSTR lpszTSID, BOOL bLoggedIn)
{
    m_strTSID = lpszTSID != NULL ? lpszTSID : "";
    m_bLoggedIn = bLoggedIn;
}

CQuickTradeWnd::~CQuickTradeWnd()
{
    m_agents.NotifyHostDestroyed(this);
}
