/*
 * Holds what an order page knows apart from its controls: a window made on demand, the login flag
 * and account kinds of its service, and a copy of the last order. SyncAccount needs the service ID
 * set first. A logout clears the account kinds, and a login sets only the flag, so the kinds come
 * back with the next SyncAccount.
 */
#include "outside/muTrade/TradeBarCtxBase.h"

#include "outside/muTrade/DealMgr.h"

IMPLEMENT_DYNAMIC(CTradeBarCtxBase, CDialog)

BOOL CTradeBarCtxBase::CreatePage(CWnd* pParent)
{
    if (m_hWnd == NULL && m_nIDTemplate != 0 && pParent != NULL && pParent->GetSafeHwnd() != NULL)
        Create(m_nIDTemplate, pParent);
    return m_hWnd != NULL;
}

BOOL CTradeBarCtxBase::PreTranslateMessage(MSG* pMsg)
{
    // The dialog navigation takes every key, so the frames the bar sits in
    // translate their accelerators first, as around a control bar.
    if (m_hWnd != NULL && pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) {
        for (CWnd* pWnd = GetParent(); pWnd != NULL; pWnd = pWnd->GetParent()) {
            if (pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)) && pWnd->PreTranslateMessage(pMsg))
                return TRUE;
            // The test follows the call, so a top-level frame still gets the key before the walk
            // ends there.
            if ((pWnd->GetStyle() & WS_CHILD) == 0)
                break;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}

BOOL CTradeBarCtxBase::SyncAccount()
{
    if (m_strTSID.IsEmpty())
        return FALSE;
    m_nAccountSupport = DealMgr()->GetAccountSupportTrade(m_strTSID);
    ++m_nSyncCount;
    return TRUE;
}

void CTradeBarCtxBase::OnServiceState(LPCTSTR lpszTSID, int nState, int)
{
    if (lpszTSID == NULL || m_strTSID.CompareNoCase(lpszTSID) != 0)
        return;
    m_bLoggedIn = nState != 0;
    if (!m_bLoggedIn)
        m_nAccountSupport = 0;
}

BOOL CTradeBarCtxBase::LoadOrder(const COrder& order)
{
    m_order = order;
    m_bLoaded = TRUE;
    return TRUE;
}
