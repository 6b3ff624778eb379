#include "pages/windows/PageViewWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/ModalGuard.h"
#include "base/SysParam.h"
#include "charts/settings/ShortcutCodeMap.h"
#include "base/MainWindow.h"
#include "outside/muStock/StaticKey.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muRcFile/muRcFile.h"
#include "outside/muSymbol/ListID.h"
#include "outside/muUI/Area.h"
#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "pages/ZULXML.h"
#include "pages/dialogs/OpenPageDlg.h"
#include "pages/document/muDoc.h"
#include "pages/layout/PageLayout.h"
#include "pages/layout/PageSet.h"
#include "pages/windows/ChildFrame.h"
#include "pages/windows/PageRuleMgr.h"
#include "pages/windows/PageRuleTarget.h"
#include "pages/windows/PageSplitWnd.h"
#include "pages/windows/PageViewCommands.h"
#include "pages/windows/TabNameDlg.h"
#include "pages/windows/TabBarWnd.h"
#include "panes/ModeData.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "panes/PaneLayout.h"
#include "panes/PaneWnd.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

namespace {

const int kMaxPages = 16;
const int kNewPageSize = 1000;

} // namespace

BOOL CPageViewWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_pActiveFrame != NULL && m_pActiveFrame->GetSafeHwnd() != NULL
        && m_pActiveFrame->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CChildViewWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

LRESULT CPageViewWnd::OnColorSetChanged(WPARAM, LPARAM)
{
    if (CPageSplitWnd* pSplit = GetCurrentSplit())
        pSplit->Invalidate();
    if (CWnd* pView = GetParent())
        pView->Invalidate();
    for (int i = 0; i < GetPaneFrameCount(); ++i) {
        if (CPaneFrame* pFrame = GetPaneFrame(i))
            pFrame->Invalidate();
    }
    m_pTabBar->SetColorSet(GetColorSetOf(this));
    Invalidate();
    return 0;
}

BOOL CPageViewWnd::IsSystemPage() const
{
    return m_pPageSet != NULL && m_pPageSet->IsSystemPage();
}

BOOL CPageViewWnd::IsRotating() const
{
    return m_pPageSet != NULL && m_pPageSet->IsRotate();
}

void CPageViewWnd::PostViewSize()
{
    CWnd* pView = GetParent();
    if (pView == NULL)
        return;
    CRect rc;
    pView->GetClientRect(&rc);
    pView->PostMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rc.Width(), rc.Height()));
}

void CPageViewWnd::OnUndoDrag()
{
    if (CPageSplitWnd* pSplit = GetCurrentSplit())
        pSplit->Undo();
}

void CPageViewWnd::OnUpdateUndoDrag(CCmdUI* pCmdUI)
{
    CPageSplitWnd* pSplit = GetCurrentSplit();
    pCmdUI->Enable(!IsLocked() && !IsZoomed() && pSplit != NULL && pSplit->CanUndo());
}

void CPageViewWnd::OnLeaveSyncGroup()
{
    CPaneItem* pItem = m_pActiveFrame != NULL ? m_pActiveFrame->GetActiveItem() : NULL;
    if (pItem == NULL)
        return;
    pItem->SetSyncID(-1);
    RaiseModifiedLevel(2);
    m_pActiveFrame->Invalidate();
    ResetOrphanedSyncGroups();
}

void CPageViewWnd::OnUpdateLeaveSyncGroup(CCmdUI* pCmdUI)
{
    CPaneItem* pItem = m_pActiveFrame != NULL ? m_pActiveFrame->GetActiveItem() : NULL;
    pCmdUI->Enable(m_pPageSet != NULL && !IsLocked() && !IsZoomed() && GetPaneFrameCount() > 1 && pItem != NULL
        && pItem->GetSyncID() >= 0);
}

void CPageViewWnd::OnMergePane()
{
    if (m_pActiveFrame != NULL)
        CPageViewCommands::Merge(m_pPageSet, GetActivePageLayout(), GetCurrentSplit(), m_pActiveFrame);
}

void CPageViewWnd::OnUpdateMergePane(CCmdUI* pCmdUI)
{
    CmuDoc* pDoc = GetDocument();
    CPageSplitWnd* pSplit = GetCurrentSplit();
    BOOL bCan = FALSE;
    for (int nKind = MUUI_MERGE_LEFT; pSplit != NULL && m_pActiveFrame != NULL && nKind <= MUUI_MERGE_BELOW; ++nKind)
        bCan = bCan || pSplit->CanMergedBy(m_pActiveFrame, nKind);
    pCmdUI->Enable(bCan && !IsZoomed() && !IsLocked() && !(pDoc != NULL && pDoc->IsSystemPageAddress()));
}

void CPageViewWnd::OnSplitPane(UINT nID)
{
    if (m_pActiveFrame == NULL)
        return;
    RememberActiveFrameRect();
    CPageViewCommands::Split(m_pPageSet, GetActivePageLayout(), GetCurrentSplit(), m_pActiveFrame,
        CPageViewCommands::SplitKindOf(nID));
}

void CPageViewWnd::OnUpdateSplitPane(CCmdUI* pCmdUI)
{
    CmuDoc* pDoc = GetDocument();
    CPageSplitWnd* pSplit = GetCurrentSplit();
    pCmdUI->Enable(!IsZoomed() && !IsLocked() && pDoc != NULL && pDoc->IsPageAddress() && !IsSystemPage()
        && pSplit != NULL && m_pActiveFrame != NULL
        && pSplit->CanSplit(m_pActiveFrame, CPageViewCommands::SplitKindOf(pCmdUI->m_nID)));
}

void CPageViewWnd::OnLockPage()
{
    if (m_pPageSet == NULL || IsSystemPage())
        return;
    RaiseModifiedLevel(2);
    m_pPageSet->SetLock(!m_pPageSet->IsLock());
}

void CPageViewWnd::OnUpdateLockPage(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pPageSet != NULL && !IsSystemPage());
    pCmdUI->SetCheck(IsLocked() ? 1 : 0);
}

void CPageViewWnd::OnRestoreSystemPage()
{
    CmuDoc* pDoc = GetDocument();
    IAppContext* pApp = GetAppContext();
    IMainWindow* pMain = GetMainWindowOf(this);
    if (pDoc == NULL || pApp == NULL)
        return;
    const CString strName = pApp->GetRcFileName(pDoc->GetPageUrl().GetPath());
    if (!strName.IsEmpty())
        muRcDoResetSysFileByName(strName);
    SetModifiedLevel(0);
    if (pMain != NULL)
        pMain->OpenUrl(pDoc->GetAddress(), 0);
}

void CPageViewWnd::OnNewPage()
{
    if (m_pPageSet == NULL || m_pPageSet->CheckPaneItemLimit(1))
        return;
    auto pPage = std::make_unique<CPageLayout>();
    CArea area;
    area.InitSingle(kNewPageSize, kNewPageSize);
    pPage->FromArea(area);
    const int nNew = m_nPage + 1;
    EnablePaneRotation(FALSE);
    ShowPagePanes(FALSE);
    CString strName = CmuDoc::MakeNewPageName();
    if (m_pPageSet->HasPageNamed(strName))
        strName = CmuDoc::MakeNewPageName();
    pPage->SetName(strName);
    const int nOldCount = m_pPageSet->GetPageCount();
    CPageLayout* pAdded = pPage.release();
    m_pPageSet->InsertPage(m_nPage, pAdded);
    pAdded->InitPaneItems();
    CPageSplitWnd* pOld = GetCurrentSplit();
    if (CreateSplitAt(nNew) == NULL) {
        m_pPageSet->RemovePage(nNew);
        m_pPageSet->SetPageNo(nOldCount);
        return;
    }
    if (pOld != NULL)
        pOld->ShowWindow(SW_HIDE);
    if (m_pActiveFrame != NULL)
        m_pActiveFrame->SetFrameActive(FALSE);
    m_pActiveFrame = NULL;
    m_nPage = nNew;
    m_pPageSet->SetActive(nNew);
    BuildPageAt(nNew);
    if (nOldCount == 1 && m_pPageSet->GetPageCount() > 1) {
        m_pPageSet->SetShowTab(TRUE);
        CRect rc;
        GetClientRect(&rc);
        RecalcLayout(rc.Width(), rc.Height());
    }
    m_pTabBar->InsertTab(nNew, strName);
    m_pTabBar->SetActiveTab(nNew, FALSE);
    m_pTabBar->RecalcLayout();
    PostViewSize();
    RaiseModifiedLevel(2);
}

void CPageViewWnd::OnInsertPageFile()
{
    CModalGuard guard;
    if (GetSplitCount() >= kMaxPages || !CModalGuard::CanShowModal(this))
        return;
    COpenPageDlg dlg(this, FALSE);
    dlg.SetFilterType(MUFOLDER_FILTER_PAGES);
    if (dlg.DoModal() == IDOK)
        InsertPageFile(dlg.GetPath());
}

BOOL CPageViewWnd::InsertPageFile(const CString& strPath)
{
    IAppContext* pApp = GetAppContext();
    if (m_pPageSet == NULL || pApp == NULL || GetSplitCount() >= kMaxPages)
        return FALSE;
    muResetErrCode();
    CXmlDoc xml;
    CString strLink;
    if (!CPageViewCommands::LoadPageFile(strPath, xml) || !pApp->GetDocOriUrlFromFile(strPath, strLink))
        return FALSE;
    CPageSet file;
    IAttrSet* pRoot = CXmlAttrSet::Create(xml.GetRoot(), FALSE);
    const BOOL bLoaded = file.Load(pRoot, strLink.Find("[ZUL.RCFILE]") >= 0);
    pRoot->Release();
    if (!bLoaded) {
        muSetErrCode(35054);
        if (IMainWindow* pMain = GetMainWindowOf(this))
            pMain->ShowPageError(35042, strPath);
        return FALSE;
    }
    if (m_pPageSet->CheckPaneItemLimit(file.GetPaneItemCount()))
        return FALSE;
    const int nBefore = GetSplitCount();
    if (nBefore + file.GetPageCount() > kMaxPages) {
        CString strFormat;
        strFormat.LoadString(35089);
        CString strText;
        strText.Format(strFormat, kMaxPages);
        if (ShowMessageStr(this, strText, MB_YESNO) != IDYES)
            return FALSE;
    }
    const int nCurrent = m_nPage;
    if (CPageSplitWnd* pOld = GetCurrentSplit())
        pOld->ShowWindow(SW_HIDE);
    EnablePaneRotation(FALSE);
    ShowPagePanes(FALSE);
    if (m_pActiveFrame != NULL)
        m_pActiveFrame->SetFrameActive(FALSE);
    m_pActiveFrame = NULL;
    m_nPage = nCurrent + 1;
    m_pPageSet->SetActive(m_nPage);
    for (int i = 0; i < file.GetPageCount() && nBefore + i < kMaxPages; ++i) {
        CPageLayout* pSource = file.GetPage(i);
        if (pSource == NULL)
            continue;
        auto* pCopy = new CPageLayout(*pSource);
        pCopy->SetName(CPageViewCommands::MakeUniquePageName(pSource->GetName(), m_pPageSet));
        m_pPageSet->InsertPage(nCurrent + i, pCopy);
        const int nAt = nCurrent + 1 + i;
        CPageSplitWnd* pSplit = CreateSplitAt(nAt);
        if (pSplit == NULL) {
            m_pPageSet->RemovePage(nAt);
            m_pPageSet->SetPageNo(GetSplitCount());
            break;
        }
        m_pTabBar->InsertTab(nAt, pCopy->GetName());
        if (i == 0)
            BuildPageAt(nAt);
        else
            pSplit->ShowWindow(SW_HIDE);
    }
    if (nBefore == 1 && GetSplitCount() > 1) {
        m_pPageSet->SetShowTab(TRUE);
        CRect rc;
        GetClientRect(&rc);
        RecalcLayout(rc.Width(), rc.Height());
    }
    m_pTabBar->SetActiveTab(m_nPage, FALSE);
    m_pTabBar->RecalcLayout();
    PostViewSize();
    Invalidate();
    RaiseModifiedLevel(2);
    return TRUE;
}

void CPageViewWnd::OnUpdateNewPage(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pPageSet != NULL && !IsSystemPage() && !IsLocked() && GetSplitCount() < kMaxPages
        && !IsRotating());
}

void CPageViewWnd::OnDeletePage()
{
    CString strText;
    CString strCaption;
    strText.LoadString(59010);
    strCaption.LoadString(59011);
    if (::MessageBox(m_hWnd, strText, strCaption, MB_OKCANCEL) != IDOK)
        return;
    if (GetSplitCount() < 2 || GetActivePageLayout() == NULL)
        return;
    const int h = m_nPage;
    CPageSplitWnd* pGone = GetCurrentSplit();
    pGone->MoveWindow(0, 0, 0, 0);
    pGone->ShowWindow(SW_HIDE);
    m_SplitWnds.erase(m_SplitWnds.begin() + h);
    // The split window deletes itself as its window goes; its panes tell
    // the view first.
    pGone->DestroyWindow();
    m_pActiveFrame = NULL;
    const int nNew = h > 0 ? h - 1 : 0;
    m_pPageSet->RemovePage(h);
    m_pPageSet->SetPageNo(GetSplitCount());
    m_pPageSet->SetActive(nNew);
    SwitchPage(h, nNew);
    if (CPageSplitWnd* pShown = GetCurrentSplit())
        pShown->ShowWindow(SW_SHOW);
    m_pTabBar->RemoveTab(h);
    m_pTabBar->SetActiveTab(nNew, FALSE);
    m_pTabBar->RecalcLayout();
    if (GetSplitCount() == 1)
        SendMessage(WM_COMMAND, 6145, 0);
    RaiseModifiedLevel(2);
}

void CPageViewWnd::OnUpdateDeletePage(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!IsSystemPage() && !IsRotating() && !IsLocked() && GetSplitCount() != 1);
}

BOOL CPageViewWnd::CheckTabName(const CString& strName, BOOL bPane)
{
    if (strName.IsEmpty()) {
        ShowMessageID(this, 59326, MB_OK);
        return TRUE;
    }
    if (bPane) {
        for (int i = 0; m_pActiveFrame != NULL && i < m_pActiveFrame->GetTabCount(); ++i) {
            CPaneItem* pItem = m_pActiveFrame->GetItem(i);
            if (pItem != NULL && pItem->GetPaneName() == strName)
                return TRUE;
        }
        return FALSE;
    }
    if (m_pPageSet != NULL && m_pPageSet->HasPageNamed(strName)) {
        ShowMessageID(this, 59325, MB_OK);
        return TRUE;
    }
    return FALSE;
}

void CPageViewWnd::OnRenamePage()
{
    CPageLayout* pPage = GetActivePageLayout();
    CModalGuard guard;
    if (pPage == NULL || !CModalGuard::CanShowModal(this))
        return;
    CTabNameDlg dlg(pPage->GetName(), this, this);
    if (dlg.DoModal() != IDOK)
        return;
    pPage->SetName(dlg.GetName());
    m_pTabBar->SetTabText(m_nPage, dlg.GetName());
    m_pTabBar->RecalcLayout();
    RaiseModifiedLevel(2);
}

void CPageViewWnd::OnUpdateRenamePage(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!IsSystemPage() && !IsRotating() && !IsLocked());
}

void CPageViewWnd::OnShowPageTabs()
{
    if (m_pPageSet == NULL)
        return;
    m_pPageSet->SetShowTab(!m_pPageSet->IsShowTab());
    PostViewSize();
}

void CPageViewWnd::OnUpdateShowPageTabs(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!IsSystemPage() && GetSplitCount() == 1 && !IsLocked() && !IsRotating());
    pCmdUI->SetCheck(m_pPageSet != NULL && m_pPageSet->IsShowTab() ? 1 : 0);
}

void CPageViewWnd::OnPageSymbolSwitch()
{
    if (m_pPageSet == NULL)
        return;
    const BOOL bOn = m_pPageSet->IsSyncSymbol();
    if (bOn)
        m_pPageSet->SetSyncSymbolText("");
    CString strText;
    CString strCaption;
    strText.LoadString(bOn ? 59009 : 59007);
    strCaption.LoadString(bOn ? 59008 : 59006);
    if (::MessageBox(m_hWnd, strText, strCaption, MB_OKCANCEL) != IDOK)
        return;
    m_pPageSet->SetSyncSymbol(!bOn);
    CString strSymbol;
    if (!bOn && GetActiveSymbolID(&strSymbol))
        SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(static_cast<LPCTSTR>(strSymbol)), 0);
}

void CPageViewWnd::OnUpdatePageSymbolSwitch(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!IsSystemPage() && !IsLocked() && !IsRotating());
    pCmdUI->SetCheck(m_pPageSet != NULL && m_pPageSet->IsSyncSymbol() ? 1 : 0);
}

void CPageViewWnd::OnNextPage()
{
    ShowNextPage();
}

void CPageViewWnd::OnZoomPane()
{
    if (IsZoomed())
        Zoom(FALSE);
    else if (CanZoom())
        Zoom(TRUE);
}

void CPageViewWnd::OnUpdateZoomPane(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsZoomed() || CanZoom());
    pCmdUI->SetCheck(IsZoomed() ? 1 : 0);
}

void CPageViewWnd::OnUpdateInSyncGroup(CCmdUI* pCmdUI)
{
    CPaneItem* pItem = m_pActiveFrame != NULL ? m_pActiveFrame->GetActiveItem() : NULL;
    pCmdUI->Enable(pItem != NULL && pItem->GetSyncID() >= 0);
}

void CPageViewWnd::OnUpdateWhileZoomed(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsZoomed());
}

void CPageViewWnd::OnUpdateFixedPage(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsLocked() || IsSystemPage());
}

void CPageViewWnd::OnUpdateAlwaysOn(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}
