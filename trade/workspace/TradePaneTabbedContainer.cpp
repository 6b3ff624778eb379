#include "trade/workspace/TradePaneTabbedContainer.h"

#include "frame/TradePaneTheme.h"
#include "trade/workspace/TradePane.h"

CTradePaneTabbedContainer::CTradePaneTabbedContainer()
{
    AddCaptionButton(ID_TRADEPANE_HELP);
}

// A floating window has its own caption and buttons.
BOOL CTradePaneTabbedContainer::IsCaptionButtonVisible(CXTPDockingPaneCaptionButton* pButton)
{
    if (pButton->GetID() == ID_TRADEPANE_HELP)
        return !IsFloating();
    return CXTPDockingPaneTabbedContainer::IsCaptionButtonVisible(pButton);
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
