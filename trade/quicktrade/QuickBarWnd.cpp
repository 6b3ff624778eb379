#include "trade/quicktrade/QuickBarWnd.h"

#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "trade/quicktrade/SymbolAgent.h"

namespace {

// The product kinds of a futures and of an options order.
const int kFuturesKind = 5;
const int kOptionsKind = 6;

} // namespace

BEGIN_MESSAGE_MAP(CQuickBarWnd, CWnd)
    ON_MESSAGE(WM_ZUL_QT_TOGGLEPANEL, OnTogglePanel)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

BOOL CQuickBarWnd::Create(CWnd* pParent, const RECT& rect)
{
    return CWnd::Create(NULL, "", WS_CHILD | WS_VISIBLE, rect, pParent, QT_IDC_QUICKBAR);
}

void CQuickBarWnd::SetSymbol(const CString& strSymbol, int nDeal)
{
    m_strSymbol = strSymbol;
    m_nDeal = nDeal;
    m_nPage = nDeal == 2 ? QT_PAGE_OPTIONS : QT_PAGE_FUTURES;
}

BOOL CQuickBarWnd::FillOrder(COrder& order) const
{
    if (m_strSymbol.IsEmpty())
        return FALSE;
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    if (!object)
        return FALSE;
    for (int i = 0; i < object->GetAccountCount(); ++i) {
        ZKP_ACCOUNT_INFO account;
        if (!object->GetAccount(i, &account) || ZKPGetInt(account.data, ZKP_ACC_KIND_OFFSET) != ZKP_ACCKIND_FUTOPT)
            continue;
        const int nKind = m_nDeal == 2 ? kOptionsKind : kFuturesKind;
        order.SetTSID(DealMgr()->GetActServiceTSID());
        order.SetAccount(ZKPGetText(account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE));
        order.m_strAccountName = ZKPGetText(account.data, ZKP_ACC_NAME_OFFSET, ZKP_ACC_NAME_SIZE);
        order.m_nDeal = m_nDeal;
        order.SetProductKind(nKind);
        order.SetMarket(COrderUtil::Transform(nKind));
        order.SetSymbol(m_strSymbol);
        order.SetQuantity(1);
        return TRUE;
    }
    return FALSE;
}

LRESULT CQuickBarWnd::OnTogglePanel(WPARAM, LPARAM)
{
    auto* pAgent = dynamic_cast<CSymbolAgent*>(m_agents.Get(3));
    return pAgent != NULL ? pAgent->ToggleOrderPanel() : FALSE;
}

void CQuickBarWnd::OnDestroy()
{
    m_agents.UnregisterAll();
    m_agents.DeleteAll();
    CWnd::OnDestroy();
}
