#include "outside/muTrade/TradeBar.h"

BOOL CTradeBar::ChangeTrade(int nTradeType, LPCTSTR lpszTSID)
{
    if (nTradeType < 0 || nTradeType > MUT_TRADE_TYPE_MAX)
        return FALSE;
    m_nTradeType = nTradeType;
    if (lpszTSID != NULL) {
        m_strTSID = lpszTSID;
        m_dlg.SetTSID(lpszTSID);
    }
    return TRUE;
}

BOOL CTradeBar::SetupMarketInfo(CDealMgr* pDealMgr, LPCTSTR lpszTSID)
{
    if (pDealMgr == NULL)
        return FALSE;
    m_pDealMgr = pDealMgr;
    m_strTSID = lpszTSID != NULL ? lpszTSID : "";
    return TRUE;
}

void CTradeBar::SetLayoutHandler(CTradeBarLayout* pLayout, LPCTSTR lpszTSID)
{
    m_pLayout.reset(pLayout);
    if (lpszTSID != NULL)
        m_strTSID = lpszTSID;
}

BOOL CTradeBar::TradeBarCreate(CWnd* pParent)
{
    if (pParent == NULL)
        return FALSE;
    m_pParent = pParent;
    m_dlg.SetWndMode(m_nBarMode);
    return TRUE;
}
