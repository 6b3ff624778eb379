#include "trade/workspace/MutViewWnd.h"

#include "base/TradeLayoutKeys.h"
#include "outside/muTrade/DealMgr.h"
#include "trade/TradeMessages.h"

IMPLEMENT_DYNCREATE(CMutViewWnd, CMutView)

BEGIN_MESSAGE_MAP(CMutViewWnd, CMutView)
    ON_MESSAGE(WM_ZUL_GROUPSELECTED, OnSelectFirstTab)
END_MESSAGE_MAP()

void CMutViewWnd::ShowViewSet(int nID)
{
    if (nID < 0 || nID >= MUTVIEW_NO_GROUP || !GroupDoc(nID))
        return;
    m_nViewSetID = nID;
    // The bar is there, or gone, before the set's trade kind is given it.
    UpdateTradeBar();
    SwitchGroup(nID);
    Relayout();
    SelectTab(0);
}

BOOL CMutViewWnd::WantsTradeBar() const
{
    pugi::xml_attribute bar = m_nViewSetID >= 0 ? GroupDoc(m_nViewSetID).attribute(KEY_TradeBar) : pugi::xml_attribute();
    return bar ? bar.as_int(1) != 0 : CMutView::WantsTradeBar();
}

void CMutViewWnd::SelectFirstTab()
{
    if (GetTabControl()->GetSafeHwnd() == NULL || GetTabControl()->GetItemCount() == 0)
        return;
    if (GetActiveTab() != 0) {
        SelectTab(0);
        return;
    }
    GetTabControl()->RedrawControl();
    DealMgr()->CancelRequest();
    SendMessage(MUTVIEW_WM_ACTIVATE_TAB);
}

LRESULT CMutViewWnd::OnSelectFirstTab(WPARAM, LPARAM)
{
    SelectFirstTab();
    return 1;
}
