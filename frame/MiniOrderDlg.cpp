/*
 * Refresh reads the active service from the deal manager and passes its id and login state to
 * SetLoginState, while FillOrder keeps its own copy of an order.
 */
#include "frame/MiniOrderDlg.h"

#include "outside/muTrade/DealMgr.h"

namespace {
// The trade manager's state of a logged-in service.
const int kConnected = 2;
} // namespace

BOOL CMiniOrderDlg::Create(CWnd* pParent)
{
    return CDialog::Create(IDD, pParent);
}

void CMiniOrderDlg::SetLoginState(LPCTSTR lpszTSID, BOOL bLoggedIn)
{
    m_strTSID = lpszTSID != NULL ? lpszTSID : "";
    m_bLoggedIn = bLoggedIn;
}

BOOL CMiniOrderDlg::FillOrder(const COrder* pOrder, const CTradeSvcMuc2* pTradeInfo)
{
    if (pOrder == NULL || pTradeInfo == NULL)
        return FALSE;
    m_order = *pOrder;
    // Never cleared here, so GetOrder keeps returning the latest copy.
    m_bFilled = TRUE;
    return TRUE;
}

void CMiniOrderDlg::Refresh()
{
    const CDealMgr* pDealMgr = DealMgr();
    SetLoginState(pDealMgr->GetActServiceTSID(), pDealMgr->TradeConnState(pDealMgr->GetActService()) == kConnected);
}
