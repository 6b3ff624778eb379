#include "frame/MainFrame.h"

#include "outside/muTrade/Order.h"
#include "servers/MgrAlert.h"

LRESULT CMainFrame::OnTradeCommand(WPARAM wParam, LPARAM lParam)
{
    if (static_cast<int>(wParam) == ORDERTICKET_FROM_ALERT)
        LoadOrderIntoTradeBar(reinterpret_cast<COrder*>(lParam));
    return 1;
}

BOOL CMainFrame::LoadOrderIntoTradeBar(COrder* pOrder)
{
    if (pOrder == NULL)
        return FALSE;
    delete pOrder;
    // No trade bar or order pane takes orders yet.
    return FALSE;
}
