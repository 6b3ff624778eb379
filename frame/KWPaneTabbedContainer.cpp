#include "frame/KWPaneTabbedContainer.h"

#include "frame/KWPane.h"

IMPLEMENT_DYNCREATE(CKWPaneTabbedContainer, CXTPDockingPaneTabbedContainer)

BEGIN_MESSAGE_MAP(CKWPaneTabbedContainer, CXTPDockingPaneTabbedContainer)
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {
const UINT kCloseTip = 62918;
const UINT kHideTip = 62919;
} // namespace

CKWPaneTabbedContainer::CKWPaneTabbedContainer() : m_rcRemembered(0, 0, 0, 0) {}

CString CKWPaneTabbedContainer::GetCaptionButtonTooltip(CXTPDockingPaneCaptionButton* pButton)
{
    if (pButton == NULL || pButton->GetID() != XTP_IDS_DOCKINGPANE_CLOSE || GetMiniWnd() != NULL)
        return CXTPDockingPaneTabbedContainer::GetCaptionButtonTooltip(pButton);
    auto* pKWPane = DYNAMIC_DOWNCAST(CKWPane, GetSelected());
    CString strTip;
    strTip.LoadString(pKWPane == NULL || pKWPane->m_bHideAllowed ? kCloseTip : kHideTip);
    return strTip;
}

BOOL CKWPaneTabbedContainer::IsCaptionButtonVisible(CXTPDockingPaneCaptionButton* pButton)
{
    if (GetMiniWnd() != NULL || pButton == NULL)
        return CXTPDockingPaneTabbedContainer::IsCaptionButtonVisible(pButton);
    CXTPDockingPane* pSelected = GetSelected();
    const DWORD dwOptions = pSelected != NULL ? pSelected->GetOptions() : 0;
    auto* pKWPane = DYNAMIC_DOWNCAST(CKWPane, pSelected);
    switch (pButton->GetID()) {
    case XTP_IDS_DOCKINGPANE_CLOSE:
        return (dwOptions & xtpPaneNoCloseable) == 0;
    case XTP_IDS_DOCKINGPANE_AUTOHIDE:
        return (dwOptions & xtpPaneNoHideable) == 0 && (pKWPane == NULL || pKWPane->m_bHideAllowed);
    case XTP_IDS_DOCKINGPANE_MENU:
        return (dwOptions & xtpPaneHasMenuButton) != 0;
    default:
        return CXTPDockingPaneTabbedContainer::IsCaptionButtonVisible(pButton);
    }
}

// Close only hides a pane allowed to hide; the frame is asked either way, so
// it keeps the pane's wanted state.
void CKWPaneTabbedContainer::OnCaptionButtonClick(CXTPDockingPaneCaptionButton* pButton)
{
    if (pButton == NULL || pButton->GetID() != XTP_IDS_DOCKINGPANE_CLOSE || GetMiniWnd() != NULL) {
        CXTPDockingPaneTabbedContainer::OnCaptionButtonClick(pButton);
        return;
    }
    CXTPDockingPane* pSelected = GetSelected();
    CXTPDockingPaneManager* pManager = GetDockingPaneManager();
    if (pSelected == NULL || pManager == NULL)
        return;
    auto* pKWPane = DYNAMIC_DOWNCAST(CKWPane, pSelected);
    if (pKWPane == NULL || pKWPane->m_bHideAllowed) {
        pManager->ClosePane(pSelected);
        return;
    }
    pManager->NotifyAction(xtpPaneActionClosing, pSelected);
}

void CKWPaneTabbedContainer::OnSize(UINT nType, int cx, int cy)
{
    auto* pKWPane = DYNAMIC_DOWNCAST(CKWPane, GetSelected());
    if (pKWPane != NULL && IsTitleVisible() != (pKWPane->m_nLastWidth < cx))
        ShowTitle(pKWPane->m_nLastWidth < cx);
    CXTPDockingPaneTabbedContainer::OnSize(nType, cx, cy);
}
