#include "frame/MainFrame.h"

#include "frame/KWPane.h"
#include "frame/KWPaneManager.h"
#include "frame/NavigatorDlg.h"
#include "outside/muSymbol/ListID.h"
#include "pages/views/muView.h"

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
    // The panel would keep pointing at the manager.
    if (CNavigatorDlg* pNavigator = m_pPaneManager->GetNavigator())
        pNavigator->DestroyWindow();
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

// A pane told to skip reports the exchange done all the same.
BOOL CMainFrame::ExchangePaneState(int nID, BOOL bLoad)
{
    auto* pPane = dynamic_cast<CKWPane*>(FindPane(nID));
    if (pPane == NULL)
        return FALSE;
    if (pPane->m_bSkipStateExchange)
        return TRUE;
    return bLoad ? m_pPaneManager->LoadState(&m_config) : m_pPaneManager->SaveState(&m_config);
}

void CMainFrame::TogglePane(int nID, BOOL bDock)
{
    auto* pPane = dynamic_cast<CKWPane*>(FindPane(nID));
    if (pPane == NULL)
        return;
    auto* pNavigator = dynamic_cast<CNavigatorDlg*>(pPane->GetChild());
    if (pNavigator != NULL && pNavigator->IsCollapsed())
        pNavigator->SetCollapsed(TRUE);
    if (IsPaneShown(nID)) {
        if (pNavigator != NULL)
            pNavigator->ShowWindow(SW_HIDE);
        m_pPaneManager->ClosePane(pPane);
        m_pPaneManager->SetPaneWanted(FALSE);
        return;
    }
    if (pNavigator != NULL && bDock)
        pNavigator->ShowWindow(SW_SHOW);
    m_pPaneManager->SetPaneWanted(bDock);
    m_pPaneManager->ShowPane(pPane, FALSE);
}

// The navigator's symbol picked: the active page takes it as a typed one,
// a quote table by opening the symbol's page.
LRESULT CMainFrame::OnNavigatorSymbol(WPARAM wParam, LPARAM)
{
    LPCSTR pszSymbol = reinterpret_cast<LPCSTR>(wParam);
    if (pszSymbol == NULL || *pszSymbol == '\0' || GetActivePageView() == NULL)
        return 0;
    return IsActivePaneNotQuoteTable() ? OpenSymbol(pszSymbol, FALSE) : OpenNamedPage(pszSymbol, 1);
}

LRESULT CMainFrame::OnNavigatorList(WPARAM wParam, LPARAM)
{
    auto* pID = reinterpret_cast<CListID*>(wParam);
    CmuView* pView = GetActivePageView();
    if (pID == NULL || pView == NULL)
        return 0;
    return pView->SendMessage(0x602, reinterpret_cast<WPARAM>(pID), 0);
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
