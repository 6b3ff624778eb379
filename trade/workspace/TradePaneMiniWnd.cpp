#include "trade/workspace/TradePaneMiniWnd.h"

#include "trade/workspace/TradePaneTheme.h"
#include "trade/workspace/TradePane.h"

#include <algorithm>
#include <vector>

BOOL CTradePaneMiniWnd::Create(CWnd* pOwner, const CRect& rect)
{
    if (!CXTPDockingPaneMiniWnd::Create(pOwner, rect))
        return FALSE;
    ModifyStyle(WS_THICKFRAME, 0, SWP_FRAMECHANGED);
    return TRUE;
}

BOOL CTradePaneMiniWnd::IsCaptionButtonVisible(CXTPDockingPaneCaptionButton* pButton)
{
    if (pButton != NULL && (pButton->GetID() == ID_TRADEPANE_HELP || pButton->GetID() == XTP_IDS_DOCKINGPANE_CLOSE))
        return TRUE;
    return CXTPDockingPaneMiniWnd::IsCaptionButtonVisible(pButton);
}

void CTradePaneMiniWnd::OnCaptionButtonClick(CXTPDockingPaneCaptionButton* pButton)
{
    if (pButton == NULL)
        return;
    if (pButton->GetID() == ID_TRADEPANE_HELP) {
        CXTPDockingPane* pSelected = m_pTopContainer != NULL ? m_pTopContainer->GetSelected() : NULL;
        if (auto* pPane = DYNAMIC_DOWNCAST(CTradePane, pSelected))
            pPane->OpenServiceHomePage();
        return;
    }
    if (pButton->GetID() == XTP_IDS_DOCKINGPANE_CLOSE) {
        ToggleShown();
        return;
    }
    CXTPDockingPaneMiniWnd::OnCaptionButtonClick(pButton);
}

void CTradePaneMiniWnd::TrackPaneList(CPoint ptScreen)
{
    CMenu menu;
    if (m_hWnd == NULL || m_pTopContainer == NULL || m_pManager == NULL || !menu.CreatePopupMenu())
        return;
    const std::vector<CXTPDockingPane*> panes = m_pTopContainer->GetPanes();
    for (size_t i = 0; i < panes.size(); ++i) {
        auto* pTrade = DYNAMIC_DOWNCAST(CTradePane, panes[i]);
        menu.AppendMenu(MF_STRING, i + 1, pTrade != nullptr ? pTrade->GetDisplayName() : panes[i]->GetTitle());
    }
    const HWND hSelf = m_hWnd;
    const UINT nChosen = CXTPCommandBars::TrackPopupMenu(&menu, TPM_RETURNCMD | TPM_NONOTIFY, ptScreen.x,
        ptScreen.y, this);
    // The choice may have taken the panes out of the window meanwhile.
    if (nChosen == 0 || nChosen > panes.size() || !::IsWindow(hSelf) || m_pTopContainer == NULL)
        return;
    CXTPDockingPane* pChosen = panes[nChosen - 1];
    const std::vector<CXTPDockingPane*>& now = m_pTopContainer->GetPanes();
    if (std::find(now.begin(), now.end(), pChosen) != now.end())
        m_pManager->ShowPane(pChosen, TRUE);
}
