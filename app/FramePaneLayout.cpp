/*
 * Walks from a window to its main frame, the frame's pane manager, the pane and its layout node,
 * and gives null at the first missing link.
 */
#include "app/FramePaneLayout.h"

#include "app/muApp.h"
#include "frame/MainFrame.h"
#include "trade/workspace/TradePane.h"
#include "trade/workspace/TradePaneManager.h"

CXTPPropExchangeXMLNode* GetFramePaneLayout(CWnd* pWnd, LPCTSTR lpszPane)
{
    CMainFrame* pFrame = GetMainFrameOf(pWnd);
    CTradePaneManager* pManager = pFrame != nullptr ? pFrame->GetTradePaneManager() : nullptr;
    if (pManager == nullptr)
        return nullptr;
    // The active service's name can be empty too; then no pane is looked up.
    const CString strPane = lpszPane != nullptr && *lpszPane != '\0' ? CString(lpszPane) : GetFrameActServiceTSID(pWnd);
    CTradePane* pPane = strPane.IsEmpty() ? nullptr : pManager->FindServicePane(strPane);
    return pPane != nullptr ? pPane->GetLayoutNode() : nullptr;
}
