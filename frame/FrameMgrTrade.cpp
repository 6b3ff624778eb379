// The notification-icon menu's trade-service items: log in to a service that
// is not connected, log out of one that is or change its trade password.
#include "frame/FrameMgr.h"

#include "frame/MainFrame.h"
#include "servers/MgrZK2.h"
#include "servers/ServerModules.h"

namespace {
const int kConnected = 2;

BOOL IsServiceConnected(int nIndex)
{
    CMgrZK2* pTrade = GetMgrZK();
    return pTrade != NULL && pTrade->TradeConnState(nIndex) == kConnected;
}
}

void CFrameMgr::OnTradeLogin(UINT nID)
{
    const int nIndex = static_cast<int>(nID - ID_TRADE_LOGIN_FIRST);
    if (CMgrZK2* pTrade = GetMgrZK(); pTrade != NULL && !IsServiceConnected(nIndex))
        pTrade->ConnectService(nIndex, TRUE, 0);
}

void CFrameMgr::OnTradeLogout(UINT nID)
{
    const int nIndex = static_cast<int>(nID - ID_TRADE_LOGOUT_FIRST);
    if (CMgrZK2* pTrade = GetMgrZK(); pTrade != NULL && IsServiceConnected(nIndex))
        pTrade->ConnectService(nIndex, FALSE, 0);
}

void CFrameMgr::OnUpdateTradeLogin(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!IsServiceConnected(static_cast<int>(pCmdUI->m_nID - ID_TRADE_LOGIN_FIRST)));
}

void CFrameMgr::OnUpdateTradeLogout(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsServiceConnected(static_cast<int>(pCmdUI->m_nID - ID_TRADE_LOGOUT_FIRST)));
}

void CFrameMgr::OnTradeChangePwd(UINT nID)
{
    const int nIndex = static_cast<int>(nID - ID_TRADE_CHANGEPWD_FIRST);
    if (CMgrZK2* pTrade = GetMgrZK(); pTrade != NULL && IsServiceConnected(nIndex))
        pTrade->ShowChangePwdDialog(nIndex, FALSE, 0, TRUE);
}

void CFrameMgr::OnUpdateTradeChangePwd(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsServiceConnected(static_cast<int>(pCmdUI->m_nID - ID_TRADE_CHANGEPWD_FIRST)));
}

void CFrameMgr::RefreshTradeBars()
{
    for (CMainFrame* pFrame : m_frames)
        if (pFrame->GetSafeHwnd() != NULL)
            pFrame->UpdateGroupViewButtons();
}
