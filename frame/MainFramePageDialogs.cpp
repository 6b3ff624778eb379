#include "frame/MainFrame.h"

#include "base/TradeCommandGate.h"
#include "base/AppContext.h"
#include "base/AboutDlg.h"
#include "base/ModalGuard.h"
#include "frame/FrameMgr.h"
#include "panes/ModeWizard.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muRcFile/muRcFile.h"
#include "pages/ZULXML.h"
#include "pages/dialogs/AddFavoriteDlg.h"
#include "pages/dialogs/NewPageDlg.h"
#include "pages/dialogs/OpenPageDlg.h"
#include "pages/dialogs/OrganizeFavoritesDlg.h"
#include "pages/dialogs/SaveLayoutDlg.h"
#include "pages/dialogs/SavePageDlg.h"
#include "pages/document/PageDocTemplate.h"
#include "pages/document/muDoc.h"
#include "pages/layout/PageSet.h"
#include "pages/views/muView.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneFrame.h"

namespace {
const UINT kMsgReopenFailed = 35041;
const UINT kMsgLinkNotSaved = 35044;
const UINT kNewPage = 6001;
const UINT kOpenPage = 6002;

BOOL IsCtrlDown()
{
    return (::GetAsyncKeyState(VK_LCONTROL) & 0x8000) != 0 || (::GetAsyncKeyState(VK_RCONTROL) & 0x8000) != 0
        || (::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
}
} // namespace

BOOL CMainFrame::ChooseNewPageLayout(CString& strName, BOOL* pbFromStore)
{
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return FALSE;
    CNewPageDlg dlg(this);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    strName = dlg.GetName();
    if (pbFromStore != NULL)
        *pbFromStore = dlg.IsFromStore();
    return TRUE;
}

BOOL CMainFrame::ChooseOpenPage(CString& strUrl)
{
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return FALSE;
    COpenPageDlg dlg(this, FALSE);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    strUrl = dlg.GetPath();
    return TRUE;
}

BOOL CMainFrame::ChooseSavePage(CString& strName, int* pnKind)
{
    return CSavePageDlg::AskPageFileName(this, strName, pnKind);
}

BOOL CMainFrame::ChoosePageName(CString& strName)
{
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return FALSE;
    return CSaveLayoutDlg::AskLayoutFileName(this, strName);
}

BOOL CMainFrame::EditPageText(CString& strOut, const CString& strIn)
{
    CAddFavoriteDlg dlg(strIn, this);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    strOut = dlg.GetPath();
    return TRUE;
}

BOOL CMainFrame::ShowPageManager()
{
    COrganizeFavoritesDlg dlg(this);
    dlg.DoModal();
    OnFolderChanged();
    return TRUE;
}

void CMainFrame::OnNewPageCommand()
{
    if (!IsTradeCommandEnabled(kNewPage, this, GetFrameMgr()))
        return;
    HideAlertInspector();
    CString strName;
    BOOL bFromStore = FALSE;
    if (ChooseNewPageLayout(strName, &bFromStore) && OpenPageWithLayout(strName, bFromStore) != NULL)
        RefreshBarSymbolLists();
}

// Refused pages commands show as such (the trade tabs, the simple edition).
void CMainFrame::OnUpdatePageCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsTradeCommandEnabled(pCmdUI->m_nID, this, GetFrameMgr()));
}

// The pane-mode source of the new-page dialog: the settings wizard opens on
// that mode, and only Finish makes a blank page whose pane takes the mode
// chosen with the wizard's settings.
LRESULT CMainFrame::OnNewPageFromMode(WPARAM wParam, LPARAM)
{
    const int nMode = static_cast<int>(wParam);
    if (nMode < 1 || nMode > IModeWizard::kModeCount)
        return 0;
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return 0;
    std::unique_ptr<IModeWizard> pWizard = IModeWizard::Make(this);
    const int nChosen = pWizard != nullptr ? pWizard->Run(IModeWizard::Start::NewPage, nMode, NULL) : 0;
    if (nChosen == 0)
        return 0;
    if (OpenPageWithLayout(NEWPAGEDLG_BLANK_NAME, FALSE) == NULL)
        return 0;
    RefreshBarSymbolLists();
    CmuView* pView = GetActivePageView();
    CPageViewWnd* pPage = pView != NULL ? pView->GetPageViewWnd() : NULL;
    CPaneFrame* pFrame = pPage != NULL ? pPage->GetActivePaneFrame() : NULL;
    return pFrame != NULL && pFrame->TakeWizardMode(*pWizard, nChosen) ? 1 : 0;
}

void CMainFrame::OnOpenPageCommand()
{
    if (!IsTradeCommandEnabled(kOpenPage, this, GetFrameMgr()))
        return;
    CString strUrl;
    if (!ChooseOpenPage(strUrl) || OpenPage(strUrl, 0) == NULL)
        return;
    HideAlertInspector();
    RefreshBarSymbolLists();
}

// A system page opened as a copy is the user's from then on.
void CMainFrame::OnReopenAsCopy()
{
    CmuDoc* pDoc = GetActivePageDocument();
    if (m_pPageTemplate == NULL || pDoc == NULL || pDoc->GetPageSet() == NULL)
        return;
    const CPageSet set(*pDoc->GetPageSet());
    auto* pCopy = dynamic_cast<CmuDoc*>(m_pPageTemplate->OpenPageSet(set));
    if (pCopy == NULL) {
        muShowMessage(m_hWnd, kMsgReopenFailed, MB_OK);
        RecordActivePage();
        return;
    }
    if (CPageSet* pCopySet = pCopy->GetPageSet(); pCopySet != NULL && set.IsSystemPage()) {
        pCopySet->SetSystemPage(FALSE);
        pCopySet->SetSystemSave(FALSE);
    }
}

void CMainFrame::OnUpdateReopenAsCopy(CCmdUI* pCmdUI)
{
    CmuDoc* pDoc = GetActivePageDocument();
    const int nKind = pDoc != NULL ? pDoc->GetPageUrl().GetKind() : PAGEURL_OTHER;
    IAppContext* pApp = GetAppContext();
    const CPageSet* pSet = pDoc != NULL ? pDoc->GetPageSet() : NULL;
    pCmdUI->Enable(pSet != NULL && nKind != PAGEURL_HTTP && nKind != PAGEURL_MODULE && nKind != PAGEURL_HTTP2
        && ((pApp != NULL && pApp->IsEditSystemPage()) || !pSet->IsSystemPage()));
}

void CMainFrame::OnResetSystemPages()
{
    muRcDoResetSysFileAll();
}

void CMainFrame::OnUpdateResetSystemPages(CCmdUI* pCmdUI)
{
    CmuDoc* pDoc = GetActivePageDocument();
    if (pDoc == NULL)
        return;
    pCmdUI->Enable(pDoc->GetPageUrl().GetKind() == PAGEURL_PAGE && pDoc->GetPageSet() != NULL
        && pDoc->GetPageSet()->IsSystemPage());
}

// Ctrl reloads the configuration and the menus made from it.
void CMainFrame::OnAboutCommand()
{
    if (IsCtrlDown()) {
        if (CZULXML* pXml = GetZULXML(); pXml != NULL && pXml->Load())
            RebuildMenus();
        return;
    }
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    CAboutDlg dlg;
    dlg.DoModal();
}

void CMainFrame::OnAddFavoriteCommand()
{
    CmuDoc* pDoc = GetActivePageDocument();
    if (pDoc == NULL)
        return;
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    const CPageSet* pSet = pDoc->GetPageSet();
    const CString strTitle = pSet != NULL && pSet->IsSystemPage() ? CString() : pDoc->GetTitle();
    CString strPath;
    if (!EditPageText(strPath, strTitle))
        return;
    muResetErrCode();
    if (!pDoc->SaveLinkFile(strPath))
        muShowMessage(m_hWnd, kMsgLinkNotSaved, MB_OK, static_cast<LPCTSTR>(strPath));
    OnFolderChanged();
}

void CMainFrame::OnPageManagerCommand()
{
    ShowPageManager();
}
