#include "frame/MainFrame.h"

#include "frame/KWPane.h"
#include "frame/KWPaneManager.h"

namespace {
const UINT kHidePaneCmd = 6255;
const UINT kNavigatorTitle = 62909;
}

// The pane's manager shares the command bars' images.
BOOL CMainFrame::CreatePaneManager()
{
    auto pManager = std::make_unique<CKWPaneManager>();
    if (!pManager->Install(this, kNavigatorTitle))
        return FALSE;
    if (CKWPane* pPane = pManager->GetNavigatorPane())
        pPane->m_bHideAllowed = 0;
    CXTPCommandBars* pBars = GetCommandBars();
    if (CXTPImageManager* pImages = pBars != NULL ? pBars->GetImageManager() : NULL) {
        pImages->InternalAddRef();
        pManager->SetImageManager(pImages);
    }
    m_pPaneManager = std::move(pManager);
    return TRUE;
}

void CMainFrame::DestroyPaneManager()
{
    if (m_pPaneManager == NULL)
        return;
    m_pPaneManager->DestroyAll();
    if (m_pPaneManager->GetSafeHwnd() != NULL)
        m_pPaneManager->DestroyWindow();
    m_pPaneManager.reset();
}

CXTPDockingPane* CMainFrame::FindPane(int nID) const
{
    return m_pPaneManager != NULL ? m_pPaneManager->FindPane(nID) : NULL;
}

BOOL CMainFrame::IsPaneShown(int nID) const
{
    CXTPDockingPane* pPane = FindPane(nID);
    if (pPane == NULL || pPane->IsClosed())
        return FALSE;
    CXTPDockingPaneTabbedContainer* pContainer = pPane->GetTabbedContainer();
    if (pContainer != NULL && pContainer->IsHidden())
        return static_cast<CXTPDockingPaneAutoHidePanel*>(pContainer->GetContainer())->IsPaneShown(pPane);
    return TRUE;
}

// The pane has no dialog of its own yet, so there is no state to move; a
// pane told to skip reports the exchange done all the same.
BOOL CMainFrame::ExchangePaneState(int nID, BOOL)
{
    auto* pPane = dynamic_cast<CKWPane*>(FindPane(nID));
    if (pPane == NULL)
        return FALSE;
    return pPane->m_bSkipStateExchange || pPane->GetChild() == NULL;
}

void CMainFrame::TogglePane(int nID, BOOL bDock)
{
    auto* pPane = dynamic_cast<CKWPane*>(FindPane(nID));
    if (pPane == NULL)
        return;
    if (IsPaneShown(nID)) {
        m_pPaneManager->ClosePane(pPane);
        m_pPaneManager->SetPaneWanted(FALSE);
        return;
    }
    m_pPaneManager->SetPaneWanted(bDock);
    m_pPaneManager->ShowPane(pPane, FALSE);
}

void CMainFrame::OnTogglePane(UINT nID)
{
    TogglePane(KWPANE_NAVIGATOR_ID, nID != kHidePaneCmd);
}

void CMainFrame::OnUpdateTogglePane(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    if (pCmdUI->m_nID != kHidePaneCmd)
        pCmdUI->SetCheck(IsPaneShown(KWPANE_NAVIGATOR_ID));
}
