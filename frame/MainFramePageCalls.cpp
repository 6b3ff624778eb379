#include "frame/MainFrame.h"

#include "pages/views/muView.h"
#include "pages/windows/PageViewWnd.h"
#include "trade/workspace/TradePane.h"
#include "trade/workspace/TradePaneManager.h"

namespace {
const UINT kBigIcon = 2;
// WM_SETICON's wParam for the large icon.
const WPARAM kIconBig = 1;

int IsTradePaneOpen(const CTradePaneManager* pManager, int nID)
{
    CXTPDockingPane* pPane = pManager->FindPaneByID(nID);
    return pPane != NULL && !pPane->IsClosed() ? 1 : 0;
}
} // namespace

void CMainFrame::ShowBarsForPreview(BOOL bRestore)
{
    CTradePaneManager* pTrade = GetTradePaneManager();
    if (!bRestore) {
        SaveBarState();
        SetMenuBarVisible(FALSE);
        if (CMainStatusBar* pStatus = GetStatusBar())
            ShowControlBar(pStatus, FALSE, FALSE);
        HidePageBars(FALSE);
        if (pTrade != NULL) {
            m_nPreviewOrderPane = IsTradePaneOpen(pTrade, pTrade->GetActivePaneID());
            if (m_nPreviewOrderPane == 1)
                m_wndStatusBar.ToggleCurrentTradePane();
            m_nPreviewReportPane = IsTradePaneOpen(pTrade, TRADEPANE_REPORT_ID);
            if (m_nPreviewReportPane == 1)
                m_wndStatusBar.ToggleTradeReportPane();
        }
        return;
    }
    LoadBarState();
    if (CMainStatusBar* pStatus = GetStatusBar(); pStatus != NULL && m_bStatusBarShown)
        ShowControlBar(pStatus, TRUE, FALSE);
    if (pTrade != NULL) {
        if (m_nPreviewOrderPane == 1)
            m_wndStatusBar.ToggleCurrentTradePane();
        if (m_nPreviewReportPane == 1)
            m_wndStatusBar.ToggleTradeReportPane();
    }
    m_nPreviewOrderPane = -1;
    m_nPreviewReportPane = -1;
    if (CWinApp* pApp = AfxGetApp())
        SendMessage(WM_SETICON, kIconBig, reinterpret_cast<LPARAM>(pApp->LoadIcon(kBigIcon)));
}

void CMainFrame::ClearTradePageState()
{
    m_nTradePageState = 0;
    m_strTradePageText[0].Empty();
    m_strTradePageText[1].Empty();
}

LRESULT CMainFrame::OnLinkedSymbol(WPARAM wParam, LPARAM)
{
    CmuView* pView = GetActivePageView();
    CPageViewWnd* pPage = pView != NULL ? pView->GetPageViewWnd() : NULL;
    return pPage != NULL ? pPage->SendMessage(WM_PAGE_LINKED_SYMBOL, wParam, 0) : 0;
}
