/*
 * Passes a field of the pane's stock key to the main frame's trade pane, or merely asks about it,
 * and converts the cursor position for callers.
 */
#include "panes/tick/TickChildWnd.h"

#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "panes/PaneWnd.h"

BOOL CTickChildWnd::SendFieldToTrade(int nField, BOOL bToGroup)
{
    CStockKey* pKey = GetStockKey();
    CMainFrame* pFrame = GetMainFrameOf(this);
    if (pKey == NULL || pFrame == NULL || !pFrame->SendFieldToTradePane(pKey, nField, FALSE, -1))
        return FALSE;
    // An owner that is no CPaneWnd skips the broadcast, yet the call still returns TRUE because
    // the trade pane took the field.
    if (auto* pPane = dynamic_cast<CPaneWnd*>(GetOwnerWnd())) {
        CString strID;
        pKey->GetID(strID, 0);
        pPane->BroadcastSymbol(&strID, 0, TRUE, CString(), bToGroup, 0);
    }
    return TRUE;
}

BOOL CTickChildWnd::QueryFieldTrade(int nField)
{
    CStockKey* pKey = GetStockKey();
    CMainFrame* pFrame = GetMainFrameOf(this);
    return pKey != NULL && pFrame != NULL && pFrame->SendFieldToTradePane(pKey, nField, TRUE, -1);
}

CPoint CTickChildWnd::GetClientCursorPos()
{
    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    return pt;
}
