#include "trade/workspace/TradePaneTabbedContainer.h"

#include "trade/workspace/TradePaneTheme.h"
#include "trade/workspace/TradePane.h"
#include "trade/workspace/TradePaneMiniWnd.h"

BEGIN_MESSAGE_MAP(CTradePaneTabbedContainer, CXTPDockingPaneTabbedContainer)
    ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

CTradePaneTabbedContainer::CTradePaneTabbedContainer()
{
    AddCaptionButton(ID_TRADEPANE_HELP);
}

// A floating window answers for its own caption's buttons.
BOOL CTradePaneTabbedContainer::IsCaptionButtonVisible(CXTPDockingPaneCaptionButton* pButton)
{
    if (IsFloating())
        return CXTPDockingPaneTabbedContainer::IsCaptionButtonVisible(pButton);
    if (pButton->GetID() == ID_TRADEPANE_HELP)
        return TRUE;
    if (pButton->GetID() == XTP_IDS_DOCKINGPANE_AUTOHIDE)
        return FALSE;
    return CXTPDockingPaneTabbedContainer::IsCaptionButtonVisible(pButton);
}

void CTradePaneTabbedContainer::OnRButtonUp(UINT nFlags, CPoint point)
{
    auto* pMini = dynamic_cast<CTradePaneMiniWnd*>(GetMiniWnd());
    if (pMini == nullptr || !GetCaptionRect().PtInRect(point)) {
        CXTPDockingPaneTabbedContainer::OnRButtonUp(nFlags, point);
        return;
    }
    ClientToScreen(&point);
    pMini->TrackPaneList(point);
}

void CTradePaneTabbedContainer::OnCaptionButtonClick(CXTPDockingPaneCaptionButton* pButton)
{
    if (pButton->GetID() != ID_TRADEPANE_HELP || IsFloating()) {
        CXTPDockingPaneTabbedContainer::OnCaptionButtonClick(pButton);
        return;
    }
    if (auto* pPane = DYNAMIC_DOWNCAST(CTradePane, GetSelected()))
        pPane->OpenServiceHomePage();
}
