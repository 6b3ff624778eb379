#include "pages/windows/PageViewWnd.h"

#include "app/muApp.h"
#include "base/ColorSet.h"
#include "base/ModalGuard.h"
#include "base/SysParam.h"
#include "charts/settings/ShortcutCodeMap.h"
#include "frame/MainFrame.h"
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

IMPLEMENT_DYNCREATE(CPageViewWnd, CChildViewWnd)

BEGIN_MESSAGE_MAP(CPageViewWnd, CChildViewWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_MESSAGE(WM_PANE_SYMBOL, OnPageSymbol)
    ON_MESSAGE(WM_PANE_LIST, OnPageList)
    ON_MESSAGE(WM_PAGE_LINKED_SYMBOL, OnLinkedSymbol)
    ON_MESSAGE(WM_TABBAR_PAGE_SELECTED, OnPageTabSelected)
    ON_MESSAGE(WM_PAGE_COLORSET, OnColorSetChanged)
    ON_COMMAND(6101, OnUndoDrag)
    ON_UPDATE_COMMAND_UI(6101, OnUpdateUndoDrag)
    ON_COMMAND(6103, OnAssignSyncGroups)
    ON_UPDATE_COMMAND_UI(6103, OnUpdateAssignSyncGroups)
    ON_COMMAND(6104, OnLeaveSyncGroup)
    ON_UPDATE_COMMAND_UI(6104, OnUpdateLeaveSyncGroup)
    ON_COMMAND(6108, OnMergePane)
    ON_UPDATE_COMMAND_UI(6108, OnUpdateMergePane)
    ON_COMMAND_RANGE(PAGEVIEW_SPLIT_FIRST, PAGEVIEW_SPLIT_LAST, OnSplitPane)
    ON_UPDATE_COMMAND_UI_RANGE(PAGEVIEW_SPLIT_FIRST, PAGEVIEW_SPLIT_LAST, OnUpdateSplitPane)
    ON_COMMAND(6116, OnLockPage)
    ON_UPDATE_COMMAND_UI(6116, OnUpdateLockPage)
    ON_COMMAND(6122, OnRestoreSystemPage)
    ON_UPDATE_COMMAND_UI(6122, OnUpdateAlwaysOn)
    ON_COMMAND(6140, OnNewPage)
    ON_UPDATE_COMMAND_UI(6140, OnUpdateNewPage)
    ON_COMMAND(6141, OnInsertPageFile)
    ON_UPDATE_COMMAND_UI(6141, OnUpdateNewPage)
    ON_COMMAND(6143, OnDeletePage)
    ON_UPDATE_COMMAND_UI(6143, OnUpdateDeletePage)
    ON_COMMAND(6144, OnRenamePage)
    ON_UPDATE_COMMAND_UI(6144, OnUpdateRenamePage)
    ON_COMMAND(6145, OnShowPageTabs)
    ON_UPDATE_COMMAND_UI(6145, OnUpdateShowPageTabs)
    ON_COMMAND(6146, OnPageSymbolSwitch)
    ON_UPDATE_COMMAND_UI(6146, OnUpdatePageSymbolSwitch)
    ON_COMMAND(6147, OnNextPage)
    ON_UPDATE_COMMAND_UI(6147, OnUpdateAlwaysOn)
    ON_UPDATE_COMMAND_UI(5062, OnUpdateInSyncGroup)
    ON_UPDATE_COMMAND_UI(5063, OnUpdateWhileZoomed)
    ON_UPDATE_COMMAND_UI(5064, OnUpdateFixedPage)
    ON_UPDATE_COMMAND_UI(6203, OnUpdateAlwaysOn)
    ON_COMMAND(6206, OnZoomPane)
    ON_UPDATE_COMMAND_UI(6206, OnUpdateZoomPane)
    ON_COMMAND(6113, OnCopyPane)
    ON_UPDATE_COMMAND_UI(6113, OnUpdateCopyPane)
    ON_COMMAND_RANGE(6114, 6114, OnPastePane)
    ON_COMMAND_RANGE(6132, 6132, OnPastePane)
    ON_UPDATE_COMMAND_UI(6114, OnUpdatePastePane)
    ON_UPDATE_COMMAND_UI(6132, OnUpdatePastePane)
    ON_COMMAND(6142, OnOrderPages)
    ON_UPDATE_COMMAND_UI(6142, OnUpdateOrderPages)
    ON_COMMAND(6148, OnRotationSettings)
    ON_UPDATE_COMMAND_UI(6148, OnUpdateRotationSettings)
    ON_COMMAND(6209, OnToggleSyncMarks)
    ON_UPDATE_COMMAND_UI(6209, OnUpdateToggleSyncMarks)
END_MESSAGE_MAP()

namespace {
const UINT kSplitID = 1;
const int kSeparatorColor = 12;

// The split layout a page layout records: its size and each pane's rectangle.
CArea AreaOf(const CPageLayout& layout)
{
    CArea area;
    const CSize size = layout.GetSize();
    area.SetSize(size);
    area.SetPaneCount(layout.GetPaneNo());
    for (int i = 0; i < layout.GetPaneNo(); ++i) {
        CPaneItem* pItem = layout.GetActiveItem(i);
        area.SetPaneRect(i, pItem != NULL ? pItem->GetRect() : CRect());
    }
    if (!area.IsValid())
        area.InitSingle(std::max<int>(size.cx, 1), std::max<int>(size.cy, 1));
    return area;
}

// The text after KEY in the first ";"-separated piece holding it; the piece
// leaves the query with its leading ";". FALSE when no piece holds it.
BOOL TakeParam(CString& strQuery, LPCTSTR pszKey, CString& strValue)
{
    int nStart = 0;
    while (nStart <= strQuery.GetLength()) {
        int nEnd = strQuery.Find(';', nStart);
        if (nEnd < 0)
            nEnd = strQuery.GetLength();
        const CString strPiece = strQuery.Mid(nStart, nEnd - nStart);
        const int nKey = strPiece.Find(pszKey);
        if (nKey >= 0) {
            strValue = strPiece.Mid(nKey + static_cast<int>(strlen(pszKey)));
            const int nFrom = nStart > 0 ? nStart - 1 : 0;
            strQuery.Delete(nFrom, nEnd - nFrom);
            return TRUE;
        }
        nStart = nEnd + 1;
    }
    return FALSE;
}

const char kNoInitParam[] = "SyncType:NoInitParam";
const char kComponentStocks[] = "SyncType:componentstocks";
const int kComponentListType = 2;
const int kSortListType = 5;
const int kShortcutCodeSet = 1;
const int kTradeMode = 14;
const int kMaxPages = 16;
const int kNewPageSize = 1000;
const int kSymbolListMode = 13;
}

CPageViewWnd::CPageViewWnd()
    : m_pTabBar(std::make_shared<CTabBarWnd>(TRUE)), m_pRules(std::make_shared<PageRuleMgr>())
{
}

CPageViewWnd::~CPageViewWnd() = default;

CString CPageViewWnd::GetComponentList(const CString& strSymbol) const
{
    CString strList;
    CStaticKey::GetExtAttrField(strSymbol, 10, "V1", strList);
    return strList;
}

CPageLayout* CPageViewWnd::GetActivePageLayout() const
{
    return m_pPageSet != NULL ? m_pPageSet->GetActivePage() : NULL;
}

CPageSplitWnd* CPageViewWnd::GetSplit(int nPage) const
{
    return nPage >= 0 && nPage < GetSplitCount() ? m_SplitWnds[nPage] : NULL;
}

int CPageViewWnd::GetSplitIndex(CWnd* pSplit) const
{
    for (int i = 0; i < GetSplitCount(); ++i) {
        if (m_SplitWnds[i] == pSplit)
            return i;
    }
    return 0;
}

BOOL CPageViewWnd::ArePanesCreated(int nPage) const
{
    CPageSplitWnd* pSplit = GetSplit(nPage);
    return pSplit != NULL && pSplit->GetPaneCount() > 0;
}

int CPageViewWnd::GetPaneFrameCount() const
{
    CPageSplitWnd* pSplit = GetCurrentSplit();
    return pSplit != NULL ? pSplit->GetPaneCount() : 0;
}

CPaneFrame* CPageViewWnd::GetPaneFrame(int i) const
{
    CPageSplitWnd* pSplit = GetCurrentSplit();
    return pSplit != NULL ? dynamic_cast<CPaneFrame*>(pSplit->GetPane(i)) : NULL;
}

int CPageViewWnd::GetPaneFrameIndex(CWnd* pFrame) const
{
    CPageSplitWnd* pSplit = GetCurrentSplit();
    return pSplit != NULL ? std::max(pSplit->GetPaneIndex(pFrame), 0) : 0;
}

CWnd* CPageViewWnd::GetActivePaneWnd() const
{
    return m_pActiveFrame != NULL ? m_pActiveFrame->GetActivePaneWnd() : NULL;
}

int CPageViewWnd::GetActivePaneMode() const
{
    CPaneItem* pItem = m_pActiveFrame != NULL ? m_pActiveFrame->GetActiveItem() : NULL;
    return pItem != NULL ? pItem->GetMode() : -1;
}

BYTE CPageViewWnd::QuerySyncFlag() const
{
    static const int kBroadcastType = 34;
    if (m_pRules == NULL || m_pActiveFrame == NULL || GetActivePaneWnd() == NULL)
        return FALSE;
    // The rules know a frame's shown tab by the frame's window.
    CPageRuleTarget target(this);
    CStringArray group;
    const BOOL bMarked = m_pRules->FindComEntry("Com", kBroadcastType, &target, m_pActiveFrame->GetSafeHwnd(), group);
    return bMarked ? TRUE : FALSE;
}

BOOL CPageViewWnd::IsTracking() const
{
    CPageSplitWnd* pSplit = GetCurrentSplit();
    return pSplit != NULL && pSplit->IsTracking();
}

BOOL CPageViewWnd::IsLocked() const
{
    return m_pPageSet != NULL && m_pPageSet->IsLock();
}

BOOL CPageViewWnd::IsZoomed() const
{
    CPageSplitWnd* pSplit = GetCurrentSplit();
    return pSplit != NULL && pSplit->IsZoomed();
}

BOOL CPageViewWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPCHILDREN;
    return CChildViewWnd::PreCreateWindow(cs);
}

int CPageViewWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CChildViewWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_pTabBar->Create(this, CRect(), PAGEVIEW_TABBAR_ID))
        return -1;
    if (m_pPageSet == NULL && GetDocument() != NULL)
        m_pPageSet = GetDocument()->GetPageSet();
    if (m_pPageSet == NULL)
        return -1;
    m_nPage = m_pPageSet->GetActive();
    for (int i = 0; i < m_pPageSet->GetPageCount(); ++i) {
        CPageLayout* pPage = m_pPageSet->GetPage(i);
        if (pPage == NULL)
            return -1;
        auto* pSplit = static_cast<CPageSplitWnd*>(RUNTIME_CLASS(CPageSplitWnd)->CreateObject());
        if (!pSplit->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(), this, kSplitID)) {
            delete pSplit;
            return -1;
        }
        m_SplitWnds.push_back(pSplit);
        if (pPage->GetName().IsEmpty()) {
            CmuDoc* pDoc = GetDocument();
            pPage->SetName(pDoc != NULL ? pDoc->GetTitle() : CString());
        }
        m_pTabBar->InsertTab(i, pPage->GetName());
        m_pTabBar->RecalcLayout();
        m_pTabBar->SetActiveTab(m_nPage, FALSE);
        if (m_pRules != NULL)
            m_pRules->LoadRules(pPage, i);
    }
    m_pTabBar->SetColorSet(GetColorSetOf(this));
    m_pShortcutMap = std::make_unique<CShortcutCodeMap>();
    CSysParam* pParam = GetSysParam();
    m_pShortcutMap->Load(kShortcutCodeSet, pParam != NULL ? pParam->GetKeyBoardType() : 0);
    return 0;
}

// The split windows are children and go with the view's window.
void CPageViewWnd::OnDestroy()
{
    CloseSyncDialog();
    if (m_pTabBar->GetSafeHwnd() != NULL)
        m_pTabBar->DestroyWindow();
    // A split window with a window deletes itself as the window goes.
    for (CPageSplitWnd* pSplit : m_SplitWnds) {
        if (pSplit->GetSafeHwnd() != NULL)
            pSplit->DestroyWindow();
        else
            delete pSplit;
    }
    m_SplitWnds.clear();
    m_pActiveFrame = NULL;
    CChildViewWnd::OnDestroy();
}

void CPageViewWnd::InitialUpdate()
{
    if (CmuDoc* pDoc = GetDocument()) {
        CString strQuery = pDoc->GetPageUrl().GetQuery();
        ApplyAddressParams(strQuery);
    }
    if (!BuildPanes())
        return;
    if (m_pPageSet->IsRotate())
        SetTimer(PAGEVIEW_ROTATE_TIMER, m_pPageSet->GetRotateTimer() * 1000, NULL);
    SetModifiedLevel(0);
}

BOOL CPageViewWnd::CreatePagePanes(int nPage)
{
    CPageSplitWnd* pSplit = GetSplit(nPage);
    CPageLayout* pPage = m_pPageSet != NULL ? m_pPageSet->GetPage(nPage) : NULL;
    if (pSplit == NULL || pPage == NULL)
        return FALSE;
    LPVOID params[PAGE_MAX_PANES] = {};
    for (int j = 0; j < pPage->GetPaneNo(); ++j)
        params[j] = pPage->GetTabs(j);
    return pSplit->CreatePanes(AreaOf(*pPage), params, RUNTIME_CLASS(CPaneFrame));
}

void CPageViewWnd::PreparePaneFrames()
{
    CPageLayout* pPage = GetActivePageLayout();
    if (pPage == NULL)
        return;
    for (int j = 0; j < GetPaneFrameCount(); ++j) {
        CPaneFrame* pFrame = GetPaneFrame(j);
        CPaneLayout* pEntry = pPage->GetEntry(j);
        if (pFrame == NULL || pEntry == NULL)
            continue;
        pEntry->m_pFrameWnd = pFrame;
        pFrame->SetActiveTab(pEntry->m_nActive);
        if (!pEntry->m_strText.IsEmpty() && pFrame->GetTabSymbol(pFrame->GetActiveTab()).IsEmpty())
            pFrame->SetTabSymbol(pFrame->GetActiveTab(), pEntry->m_strText);
    }
    m_pActiveFrame = GetPaneFrame(pPage->GetActive());
    if (m_pActiveFrame == NULL)
        m_pActiveFrame = GetPaneFrame(0);
    if (m_pActiveFrame != NULL)
        m_pActiveFrame->SetFrameActive(TRUE);
}

BOOL CPageViewWnd::BuildPanes()
{
    if (m_pPageSet == NULL || m_SplitWnds.empty() || m_pPageSet->GetPageCount() != GetSplitCount()
        || m_pPageSet->GetActive() != m_nPage)
        return FALSE;
    for (int i = 0; i < GetSplitCount(); ++i)
        m_SplitWnds[i]->ShowWindow(i == m_nPage ? SW_SHOW : SW_HIDE);
    if (!CreatePagePanes(m_nPage))
        return FALSE;
    PreparePaneFrames();
    CRect rc;
    GetClientRect(&rc);
    RecalcLayout(rc.Width(), rc.Height());
    EnablePaneRotation(TRUE);
    ApplyLayoutZoom();
    return TRUE;
}

BOOL CPageViewWnd::BuildPageAt(int nPage)
{
    CPageSplitWnd* pSplit = GetSplit(nPage);
    if (pSplit == NULL || !CreatePagePanes(nPage))
        return FALSE;
    pSplit->ShowWindow(SW_SHOW);
    PreparePaneFrames();
    CRect rc;
    GetClientRect(&rc);
    RecalcLayout(rc.Width(), rc.Height());
    if (m_pActiveFrame != NULL && IsWindowVisible())
        m_pActiveFrame->SetFocus();
    return TRUE;
}

void CPageViewWnd::ApplyLayoutZoom()
{
    CPageLayout* pPage = GetActivePageLayout();
    CPageSplitWnd* pSplit = GetCurrentSplit();
    if (pPage != NULL && pSplit != NULL && m_pActiveFrame != NULL && pPage->GetZoom() && CanZoom())
        pSplit->Zoom(m_pActiveFrame, TRUE);
}

BOOL CPageViewWnd::CanZoom() const
{
    return CPageViewCommands::CanZoom(GetActivePageLayout(), GetCurrentSplit());
}

BOOL CPageViewWnd::Zoom(BOOL bZoom)
{
    if (!CPageViewCommands::Zoom(GetActivePageLayout(), GetCurrentSplit(), m_pActiveFrame, bZoom))
        return FALSE;
    RaiseModifiedLevel(1);
    UpdateFrameTitle();
    return TRUE;
}

void CPageViewWnd::SwitchPage(int nOld, int nNew)
{
    if (GetSplit(nNew) == NULL)
        return;
    if (CPageSplitWnd* pOld = GetSplit(nOld)) {
        pOld->ShowWindow(SW_HIDE);
        ShowPagePanes(FALSE);
    }
    if (m_pActiveFrame != NULL)
        m_pActiveFrame->SetFrameActive(FALSE);
    m_pActiveFrame = NULL;
    m_pPageSet->SetActive(nNew);
    m_nPage = nNew;
    if (!ArePanesCreated(nNew) && !CreatePagePanes(nNew))
        return;
    PreparePaneFrames();
    CRect rc;
    GetClientRect(&rc);
    RecalcLayout(rc.Width(), rc.Height());
    if (m_pActiveFrame != NULL && IsWindowVisible())
        m_pActiveFrame->SetFocus();
    ShowPagePanes(TRUE);
    ApplyLayoutZoom();
}

void CPageViewWnd::ShowPagePanes(BOOL bShow)
{
    if (bShow)
        EnablePaneRotation(TRUE);
    for (int j = 0; j < GetPaneFrameCount(); ++j) {
        CPaneFrame* pFrame = GetPaneFrame(j);
        if (pFrame == NULL)
            continue;
        pFrame->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
        CPaneWnd* pPane = pFrame->GetActivePaneWnd();
        if (pPane == NULL || !pPane->IsReady())
            continue;
        pPane->SetPaneActive(bShow);
        pPane->SetTimerPaused(!bShow);
    }
}

void CPageViewWnd::EnablePaneRotation(BOOL bEnable)
{
    CPageLayout* pPage = GetActivePageLayout();
    for (int j = 0; j < GetPaneFrameCount(); ++j) {
        CPaneFrame* pFrame = GetPaneFrame(j);
        if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL)
            continue;
        CPaneLayout* pEntry = pPage != NULL ? pPage->GetEntry(j) : NULL;
        if (!bEnable)
            pFrame->KillTimer(PANEFRAME_ROTATE_TIMER);
        else if (pEntry != NULL && pEntry->m_bRotate)
            pFrame->SetTimer(PANEFRAME_ROTATE_TIMER, static_cast<UINT>(pEntry->m_nRotateTime * 1000), NULL);
    }
}

void CPageViewWnd::OpenPaneMenu()
{
    CWnd* pPane = GetActivePaneWnd();
    if (pPane == NULL)
        return;
    CRect rc;
    pPane->GetWindowRect(&rc);
    pPane->PostMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_hWnd), MAKELPARAM(rc.left, rc.top));
}

LRESULT CPageViewWnd::OnPageTabSelected(WPARAM, LPARAM)
{
    const int nTab = m_pTabBar->GetActiveTab();
    if (nTab == m_nPage)
        return 0;
    EnablePaneRotation(FALSE);
    SwitchPage(m_nPage, nTab);
    m_pTabBar->RecalcLayout();
    RaiseModifiedLevel(2);
    return 0;
}

void CPageViewWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != PAGEVIEW_ROTATE_TIMER) {
        CChildViewWnd::OnTimer(nIDEvent);
        return;
    }
    ShowNextPage();
}

void CPageViewWnd::SetWindowsActive(BOOL bActive)
{
    if (bActive && m_pPageSet != NULL && m_pPageSet->IsRotate())
        SetTimer(PAGEVIEW_ROTATE_TIMER, m_pPageSet->GetRotateTimer() * 1000, NULL);
    else if (!bActive)
        KillTimer(PAGEVIEW_ROTATE_TIMER);
}

void CPageViewWnd::ShowNextPage()
{
    CPageSplitWnd* pSplit = GetCurrentSplit();
    if (GetSplitCount() < 2 || GetActivePageLayout() == NULL || pSplit == NULL)
        return;
    EnablePaneRotation(FALSE);
    pSplit->MoveWindow(0, 0, 0, 0);
    pSplit->ShowWindow(SW_HIDE);
    const int nNext = (m_nPage + 1) % GetSplitCount();
    SwitchPage(m_nPage, nNext);
    if (CPageSplitWnd* pNext = GetCurrentSplit())
        pNext->ShowWindow(SW_SHOW);
    m_pTabBar->SetActiveTab(nNext, FALSE);
    RaiseModifiedLevel(2);
}

CRect CPageViewWnd::GetSplitRect() const
{
    CRect rc;
    GetClientRect(&rc);
    const int nBar = m_rcTabBar.Width();
    return CRect(nBar > 0 ? nBar + PAGEVIEW_SEPARATOR : 0, rc.top, rc.right, rc.Height());
}

void CPageViewWnd::RecalcLayout(int, int cy)
{
    CPageSplitWnd* pSplit = GetCurrentSplit();
    CMainFrame* pMain = GetMainFrameOf(this);
    if (pSplit == NULL || m_pPageSet == NULL)
        return;
    const BOOL bFullScreen = pMain != NULL && pMain->IsBorderlessFullScreen();
    m_rcTabBar = m_pPageSet->IsShowTab() && !bFullScreen ? CRect(0, 0, PAGEVIEW_TABBAR_WIDTH, cy) : CRect();
    m_pTabBar->MoveWindow(&m_rcTabBar);
    m_pTabBar->Invalidate();
    const CRect rcSplit = GetSplitRect();
    ShowAndMove(pSplit, rcSplit.left, rcSplit.top, rcSplit.Width(), rcSplit.Height());
}

void CPageViewWnd::OnSize(UINT nType, int cx, int cy)
{
    CChildViewWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0)
        RecalcLayout(cx, cy);
}

void CPageViewWnd::OnSetFocus(CWnd*)
{
    if (m_pActiveFrame != NULL)
        m_pActiveFrame->SetFocus();
}

void CPageViewWnd::OnPaint()
{
    CPaintDC dc(this);
    DrawSeparator(&dc);
}

void CPageViewWnd::DrawSeparator(CDC* pDC)
{
    CPageSplitWnd* pSplit = GetCurrentSplit();
    if (pSplit == NULL || pSplit->GetSafeHwnd() == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    const int nLeft = m_rcTabBar.Width();
    const int nGap = nLeft > 0 ? PAGEVIEW_SEPARATOR : 0;
    CColorSet* pColors = GetColorSetOf(this);
    const CRect rcGap(nLeft, 0, nLeft + nGap, rc.Height());
    pDC->FillSolidRect(&rcGap, pColors != NULL ? pColors->GetColor(kSeparatorColor) : RGB(0, 0, 0));
}

BOOL CPageViewWnd::SetActivePane(int i, BOOL bQuiet)
{
    CPaneFrame* pFrame = GetPaneFrame(i);
    if (pFrame == NULL || pFrame == m_pActiveFrame)
        return FALSE;
    CPaneFrame* pOld = m_pActiveFrame;
    m_pActiveFrame = pFrame;
    if (!bQuiet && GetActivePaneMode() != kSymbolListMode)
        pFrame->SetFocus();
    if (CPageLayout* pPage = GetActivePageLayout())
        pPage->SetActive(i);
    if (bQuiet)
        return TRUE;
    RaiseModifiedLevel(1);
    if (pOld != NULL)
        pOld->SetFrameActive(FALSE);
    pFrame->SetFrameActive(TRUE);
    return TRUE;
}

void CPageViewWnd::OnPaneMenuDone() {}

BOOL CPageViewWnd::ActivatePaneFrame(CWnd* pFrame)
{
    CPageSplitWnd* pSplit = GetCurrentSplit();
    const int i = pSplit != NULL ? pSplit->GetPaneIndex(pFrame) : -1;
    if (i < 0)
        return FALSE;
    SetActivePane(i, FALSE);
    return TRUE;
}

void CPageViewWnd::OnPaneFrameDestroyed(CWnd* pFrame)
{
    if (pFrame == NULL || pFrame != m_pActiveFrame)
        return;
    pFrame->GetWindowRect(&m_rcActiveFrame);
    ScreenToClient(&m_rcActiveFrame);
    m_pActiveFrame = NULL;
}

void CPageViewWnd::CyclePane(BOOL bBackward)
{
    const int nCount = GetPaneFrameCount();
    if (nCount < 2)
        return;
    const int nActive = m_pActiveFrame != NULL ? GetPaneFrameIndex(m_pActiveFrame) : 0;
    SetActivePane((nActive + (bBackward ? nCount - 1 : 1)) % nCount, FALSE);
}

void CPageViewWnd::SaveLayout()
{
    CPageSplitWnd* pSplit = GetCurrentSplit();
    CPageLayout* pPage = GetActivePageLayout();
    if (pSplit == NULL || pPage == NULL)
        return;
    const int nLeft = GetSplitRect().left;
    for (int i = 0; i < GetPaneFrameCount(); ++i) {
        CPaneFrame* pFrame = GetPaneFrame(i);
        if (pFrame == NULL)
            continue;
        CRect rc;
        pFrame->GetWindowRect(&rc);
        ScreenToClient(&rc);
        rc.OffsetRect(-nLeft, 0);
        for (int l = 0; !IsZoomed() && l < pFrame->GetTabCount(); ++l) {
            if (CPaneItem* pItem = pFrame->GetItem(l))
                pItem->SetRect(rc);
        }
        pPage->MoveEntryTo(i, i, pFrame->GetActiveItem());
        if (CPaneLayout* pEntry = pPage->GetEntry(i))
            pEntry->m_pFrameWnd = pFrame;
    }
    CRect rcClient;
    pSplit->GetClientRect(&rcClient);
    pPage->SetSize(rcClient.Size());
    if (m_pActiveFrame != NULL)
        pPage->SetActive(GetPaneFrameIndex(m_pActiveFrame));
}

void CPageViewWnd::SetModifiedLevel(int nLevel)
{
    m_nModifiedLevel = nLevel;
    // The document's level decides what saving and closing write.
    if (CmuDoc* pDoc = GetPageDocument())
        pDoc->SetModifiedLevel(nLevel, FALSE, FALSE);
    UpdateFrameTitle();
}

CmuDoc* CPageViewWnd::GetPageDocument()
{
    auto* pView = m_hWnd != NULL ? dynamic_cast<CView*>(GetParent()) : NULL;
    return pView != NULL ? dynamic_cast<CmuDoc*>(pView->GetDocument()) : NULL;
}

void CPageViewWnd::RaiseModifiedLevel(int nLevel)
{
    if (nLevel > m_nModifiedLevel)
        SetModifiedLevel(nLevel);
}

void CPageViewWnd::UpdateFrameTitle()
{
    auto* pView = m_hWnd != NULL ? dynamic_cast<CView*>(GetParent()) : NULL;
    // A zoomed pane's mode shows in the title.
    if (auto* pFrame = pView != NULL ? dynamic_cast<CChildFrame*>(pView->GetParentFrame()) : NULL)
        pFrame->UpdateTitle(IsZoomed());
}

BOOL CPageViewWnd::PostMainCommand(UINT nID)
{
    CMainFrame* pMain = GetMainFrameOf(this);
    return pMain != NULL && pMain->PostMessage(WM_COMMAND, nID, 0);
}

BOOL CPageViewWnd::GetActiveSymbolID(CString* pID)
{
    pID->Empty();
    if (m_pActiveFrame == NULL)
        return FALSE;
    *pID = m_pActiveFrame->GetTabSymbol(m_pActiveFrame->GetActiveTab());
    return !pID->IsEmpty();
}

BOOL CPageViewWnd::HandleKey(UINT nVirtKey)
{
    auto* pPane = dynamic_cast<CPaneWnd*>(GetActivePaneWnd());
    return pPane != NULL && pPane->HandleKey(nVirtKey);
}

BOOL CPageViewWnd::GetActiveSymbolText(CString* pText)
{
    pText->Empty();
    auto* pPane = dynamic_cast<CPaneWnd*>(GetActivePaneWnd());
    return pPane != NULL && pPane->GetActiveSymbolText(pText);
}

void CPageViewWnd::OnShowView(BOOL bShow)
{
    for (int i = 0; i < GetPaneFrameCount(); ++i) {
        CPaneFrame* pFrame = GetPaneFrame(i);
        auto* pPane = pFrame != NULL ? dynamic_cast<CPaneWnd*>(pFrame->GetActivePaneWnd()) : NULL;
        if (pPane != NULL && pPane->GetSafeHwnd() != NULL)
            pPane->OnShowView(bShow);
    }
}

void CPageViewWnd::CancelToolMode()
{
    auto* pPane = dynamic_cast<CPaneWnd*>(GetActivePaneWnd());
    CWnd* pTool = pPane != NULL ? pPane->GetDrawToolWnd() : NULL;
    if (pTool != NULL && pTool->GetSafeHwnd() != NULL)
        pTool->SendMessage(WM_CANCELMODE);
}

BOOL CPageViewWnd::OnDocumentClose()
{
    KillTimer(PAGEVIEW_ROTATE_TIMER);
    return TRUE;
}

BOOL CPageViewWnd::PreTranslateMessage(MSG* pMsg)
{
    StopPageRotationOn(pMsg);
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_OEM_2) {
        OpenPaneMenu();
        return TRUE;
    }
    if (pMsg->message == WM_CHAR && ActivePaneTakesChar(pMsg))
        return CWnd::PreTranslateMessage(pMsg);
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB && !IsZoomed()) {
        CyclePane(::GetKeyState(VK_SHIFT) < 0);
        return TRUE;
    }
    return CChildViewWnd::PreTranslateMessage(pMsg);
}

BOOL CPageViewWnd::ActivePaneTakesChar(MSG* pMsg)
{
    auto* pPane = dynamic_cast<CPaneWnd*>(GetActivePaneWnd());
    return pPane != NULL && pPane->WantKeyMessage(pMsg);
}

BOOL CPageViewWnd::ExecuteCommandText(CString* pText)
{
    if (pText == NULL)
        return FALSE;
    auto* pPane = dynamic_cast<CPaneWnd*>(GetActivePaneWnd());
    if (pPane != NULL && pPane->ExecuteCommandText(pText))
        return TRUE;
    UINT nCode = 0;
    if (m_pShortcutMap == NULL || !m_pShortcutMap->Lookup(*pText, &nCode))
        return FALSE;
    CmuApp* pApp = GetMuApp();
    const int nMode = static_cast<int>(nCode) + 1;
    if (pApp == NULL || (nMode == kTradeMode && pApp->GetTradeType() == 0)
        || (m_pPageSet != NULL && m_pPageSet->IsSystemPage()))
        return FALSE;
    if (m_pActiveFrame != NULL)
        m_pActiveFrame->SelectMode(nMode, FALSE);
    return TRUE;
}

BOOL CPageViewWnd::HandleListStep(const CString& strSymbol, const CString& strList)
{
    return OpenMappedPage(strSymbol, strList);
}

BOOL CPageViewWnd::OpenSymbolLink(const CString& strID)
{
    return OpenMappedPage(strID, CString());
}

BOOL CPageViewWnd::QueryPaneText(CString* pText, int* pn)
{
    auto* pPane = dynamic_cast<CPaneWnd*>(GetActivePaneWnd());
    return pPane != NULL ? pPane->QueryAcceptSymbol(pText, pn) : TRUE;
}

BOOL CPageViewWnd::PaneAcceptsSymbol(CString* pText, BOOL bAsk)
{
    auto* pPane = dynamic_cast<CPaneWnd*>(GetActivePaneWnd());
    if (pPane == NULL)
        return FALSE;
    return bAsk ? pPane->AcceptSymbol(pText) : TRUE;
}

LRESULT CPageViewWnd::OnPageSymbol(WPARAM wParam, LPARAM lParam)
{
    CWnd* pPane = GetActivePaneWnd();
    const auto* pszSymbol = reinterpret_cast<LPCTSTR>(wParam);
    if (pPane == NULL || m_pActiveFrame->GetActiveItem() == NULL || pszSymbol == NULL)
        return 0;
    const CString strSymbol(pszSymbol);
    if (OpenMappedPage(strSymbol, CString()))
        return 0;
    pPane->SendMessage(WM_PANE_SYMBOL, wParam, lParam);
    if (IsWindowVisible())
        m_pActiveFrame->SetFocus();
    ApplyPageSymbol(FALSE, NULL, strSymbol);
    if (m_pActiveFrame->IsMultiSync())
        m_pActiveFrame->SyncToActiveItem();
    else
        m_pActiveFrame->UpdateTabTexts(TRUE);
    const int nSyncID = m_pActiveFrame->GetActiveItem()->GetSyncID();
    if (nSyncID != -1)
        SendSymbolToSyncGroup(GetCurrentSplit(), m_nPage, pPane, nSyncID, strSymbol);
    return 1;
}

// The settings' SyncTradeBar flag is the one that makes a pane follow.
LRESULT CPageViewWnd::OnLinkedSymbol(WPARAM wParam, LPARAM lParam)
{
    const auto* pszSymbol = reinterpret_cast<LPCTSTR>(wParam);
    if (pszSymbol == NULL)
        return 1;
    for (int j = 0; j < GetPaneFrameCount(); ++j) {
        CPaneFrame* pFrame = GetPaneFrame(j);
        if (pFrame == NULL)
            continue;
        const BOOL bMultiSync = pFrame->IsMultiSync();
        for (int t = 0; t < pFrame->GetTabCount(); ++t) {
            CPaneWnd* pPane = pFrame->GetPaneWnd(t);
            CPaneItem* pItem = pFrame->GetItem(t);
            CModeData* pData = pPane != NULL && pItem != NULL ? pItem->GetActiveModeData() : NULL;
            if (pData == NULL || !pData->GetSyncTradeBar())
                continue;
            if (bMultiSync) {
                if (pPane->IsReady())
                    pPane->SendMessage(WM_PANE_SYMBOL, wParam, 0);
                else
                    pData->CheckSymbol(pszSymbol, TRUE, FALSE);
            } else if (t == pFrame->GetActiveTab() && pPane->IsReady()) {
                pPane->SendMessage(lParam != 0 ? WM_PAGE_LINKED_SYMBOL : WM_PANE_SYMBOL, wParam, 0);
            }
        }
        pFrame->UpdateTabTexts(FALSE);
    }
    return 1;
}

LRESULT CPageViewWnd::OnPageList(WPARAM wParam, LPARAM lParam)
{
    auto* pID = reinterpret_cast<CListID*>(wParam);
    const CString strText(lParam != 0 ? reinterpret_cast<LPCTSTR>(lParam) : "");
    CPageRuleTarget target(this);
    if (m_pRules != NULL
        && m_pRules->ApplySymbolRules(pID, &target, strText.Find("sort") >= 0 ? strText : "SymbolListChange:" + strText))
        return 1;
    CWnd* pPane = GetActivePaneWnd();
    if (pPane == NULL)
        return 0;
    const LRESULT lResult = pPane->SendMessage(WM_PANE_LIST, wParam, lParam);
    CStockList* pList = NULL;
    if (pID == NULL || g_pStockMgr == NULL || !g_pStockMgr->CreateStockList(pID, &pList, 0) || pList == NULL)
        return 0;
    CString strFirst;
    if (pList->GetCount() > 0)
        pList->GetSymbolStr(0, strFirst, FALSE);
    pList->Release();
    if (!strFirst.IsEmpty()) {
        CString strExtra;
        strExtra.Format("%d,%s", pID->GetType(), static_cast<LPCTSTR>(pID->GetID()));
        if (OpenMappedPage(strFirst, strExtra))
            return 0;
        pPane->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(static_cast<LPCTSTR>(strFirst)), 0);
        ApplyPageSymbol(TRUE, pID, strFirst);
    }
    if (m_pActiveFrame != NULL && m_pActiveFrame->IsMultiSync())
        m_pActiveFrame->SyncListToItems();
    else if (m_pActiveFrame != NULL)
        m_pActiveFrame->UpdateTabTexts(TRUE);
    CPaneItem* pItem = m_pActiveFrame != NULL ? m_pActiveFrame->GetActiveItem() : NULL;
    if (pItem != NULL && pItem->GetSyncID() != -1)
        BroadcastListID(pPane, pItem->GetSyncID(), pID);
    return lResult;
}

void CPageViewWnd::BroadcastListID(CWnd* pSender, int nSyncID, CListID* pID)
{
    if (nSyncID == -1)
        return;
    for (int i = 0; i < GetPaneFrameCount(); ++i) {
        CPaneFrame* pFrame = GetPaneFrame(i);
        CPaneItem* pItem = pFrame != NULL ? pFrame->GetActiveItem() : NULL;
        CWnd* pPane = pFrame != NULL ? pFrame->GetActivePaneWnd() : NULL;
        if (pItem != NULL && pPane != NULL && pPane != pSender && pItem->GetSyncID() == nSyncID)
            pPane->SendMessage(WM_PANE_LIST, reinterpret_cast<WPARAM>(pID), 0);
    }
}

void CPageViewWnd::SyncActiveFrame()
{
    if (m_pActiveFrame != NULL && m_pActiveFrame->IsMultiSync()) {
        m_pActiveFrame->SyncToActiveItem();
        m_pActiveFrame->UpdateTabTexts(TRUE);
    }
}

void CPageViewWnd::PostListLink(CListID* pID)
{
    // The main window's link kind of a list.
    constexpr int kListLinkKind = 4;
    CMainFrame* pMain = GetMainFrameOf(this);
    if (pID != NULL && pMain != NULL)
        pMain->PostLinkCommand(kListLinkKind, pID->GetString());
}

void CPageViewWnd::ApplySortColumn(const CString& strText)
{
    const int nIDs = strText.Find("IDs:");
    if (strText.Find("SortColumn") < 0 || nIDs < 0)
        return;
    CListID id;
    id.SetData(kSortListType, strText.Mid(nIDs + 4), TRUE);
    CString strSort = strText.Left(nIDs);
    strSort.Replace("SortColumn", "");
    strSort.TrimRight('-');
    strSort.TrimLeft(':');
    SendMessage(WM_PANE_LIST, reinterpret_cast<WPARAM>(&id), reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(strSort)));
}

void CPageViewWnd::SendSymbolToSyncGroup(CPageSplitWnd* pSplit, int nPage, CWnd* pSender, int nSyncID,
    LPCTSTR pszSymbol)
{
    CPageRuleTarget target(this);
    if (m_pRules != NULL && m_pRules->ApplySymbolRules(NULL, &target, pszSymbol))
        return;
    CPageLayout* pPage = m_pPageSet != NULL ? m_pPageSet->GetPage(nPage) : NULL;
    if (pSplit == NULL || pPage == NULL || nSyncID == -1)
        return;
    for (int i = 0; i < pSplit->GetPaneCount(); ++i) {
        auto* pFrame = dynamic_cast<CPaneFrame*>(pSplit->GetPane(i));
        if (pFrame == NULL)
            continue;
        if (pPage->IsMultiSync(i))
            pPage->SetPaneText(i, pszSymbol);
        pFrame->SendSymbolToTabs(pszSymbol, FALSE, pSender, nSyncID);
    }
}

void CPageViewWnd::ApplyPageSymbol(BOOL bWithList, CListID* pID, const CString& strSymbol)
{
    if (m_pPageSet == NULL || !m_pPageSet->IsSyncSymbol() || strSymbol.IsEmpty())
        return;
    m_pPageSet->SetSyncSymbolText(strSymbol);
    for (int i = 0; i < m_pPageSet->GetPageCount(); ++i) {
        CPageLayout* pPage = m_pPageSet->GetPage(i);
        if (pPage == NULL)
            continue;
        const int a = pPage->GetActive();
        CListID components;
        BOOL bPageList = bWithList;
        CListID* pPageID = pID;
        if (pPage->GetPageRule() == kComponentStocks) {
            const CString strList = GetComponentList(strSymbol);
            if (!strList.IsEmpty()) {
                components.SetData(kComponentListType, strList, TRUE);
                pPageID = &components;
                bPageList = TRUE;
            }
        }
        CPaneItem* pActiveItem = pPage->GetActiveItem(a);
        CPageSplitWnd* pSplit = GetSplit(i);
        if (ArePanesCreated(i)) {
            auto* pFrame = dynamic_cast<CPaneFrame*>(pSplit->GetPane(a));
            if (pFrame == NULL || pFrame == m_pActiveFrame)
                continue;
            if (bPageList && pPageID != NULL)
                pFrame->SendMessage(WM_PANE_LIST, reinterpret_cast<WPARAM>(pPageID), 0);
            pFrame->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(static_cast<LPCTSTR>(strSymbol)), 0);
            if (pActiveItem != NULL)
                SendSymbolToSyncGroup(pSplit, i, pFrame->GetActivePaneWnd(), pActiveItem->GetSyncID(), strSymbol);
            continue;
        }
        // Pages without panes keep the symbol for their first show.
        if (pActiveItem == NULL)
            continue;
        const int g = pActiveItem->GetSyncID();
        for (int j = 0; j < pPage->GetPaneNo(); ++j) {
            CPaneItem* pItem = pPage->GetActiveItem(j);
            if (pItem != NULL && (j == a || (g != -1 && pItem->GetSyncID() == g)))
                pPage->SetPaneText(j, strSymbol);
        }
    }
}

BOOL CPageViewWnd::OpenMappedPage(const CString& strSymbol, const CString& strExtra)
{
    CMainFrame* pMain = GetMainFrameOf(this);
    CmuDoc* pDoc = GetDocument();
    // A page the map opened carries its symbol as the query: the page is the
    // part before it.
    CString strPage = pDoc != NULL ? pDoc->GetAddress() : CString();
    const int nQuery = strPage.Find('?');
    if (nQuery >= 0)
        strPage = strPage.Left(nQuery);
    if (strSymbol.IsEmpty() || pMain == NULL || strPage.IsEmpty()
        || !GetZULXML()->GetSymbolPageMap()->IsSpecialPage(strPage))
        return FALSE;
    const CString strKey = strExtra.IsEmpty() ? strSymbol : strSymbol + "|" + strExtra;
    CString strUrl;
    if (!pMain->GetSymbolMapPage(strKey, strUrl)) {
        // A symbol the map does not place opens the page of its kind.
        CmuApp* pApp = GetMuApp();
        const int nType = GetZULXML()->GetSymbolUrlType(strSymbol, 0, -1, 0);
        if (pApp == NULL || !GetZULXML()->GetUrlItem(nType, strUrl) || strUrl.IsEmpty())
            return FALSE;
        strUrl = pApp->ExpandMacros(strUrl, strKey);
    }
    pMain->OpenUrl(strUrl, 0);
    return TRUE;
}

void CPageViewWnd::RememberActiveFrameRect()
{
    if (m_pActiveFrame != NULL)
        m_pActiveFrame->GetWindowRect(&m_rcActiveFrame);
}

void CPageViewWnd::OnSplitLayoutChanged(int nKind)
{
    CPageLayout* pPage = GetActivePageLayout();
    // A zoomed pane covers the page: what the split window did to it is no
    // layout of the page's panes.
    if (GetCurrentSplit() == NULL || pPage == NULL || IsZoomed())
        return;
    if (nKind == MUUI_LAYOUT_EDGE_MOVED || nKind == MUUI_LAYOUT_MERGED) {
        RemoveStalePanes();
        for (int i = 0; m_pActiveFrame == NULL && i < GetPaneFrameCount(); ++i) {
            CPaneFrame* pFrame = GetPaneFrame(i);
            CRect rc;
            pFrame->GetWindowRect(&rc);
            ScreenToClient(&rc);
            CRect rcMeet;
            if (rcMeet.IntersectRect(&rc, &m_rcActiveFrame)) {
                m_pActiveFrame = pFrame;
                m_rcActiveFrame.SetRectEmpty();
                pFrame->SetFrameActive(TRUE);
            }
        }
        ResetOrphanedSyncGroups();
    }
    SaveLayout();
    if (nKind == MUUI_LAYOUT_SPLIT) {
        for (int i = 0; i < GetPaneFrameCount(); ++i) {
            CRect rc;
            GetPaneFrame(i)->GetWindowRect(&rc);
            CRect rcInside;
            rcInside.IntersectRect(&rc, &m_rcActiveFrame);
            if (i != pPage->GetActive() && rcInside == rc) {
                SetActivePane(i, FALSE);
                break;
            }
        }
    }
    if (nKind != MUUI_LAYOUT_RESIZED)
        RaiseModifiedLevel(2);
}

void CPageViewWnd::RemoveStalePanes()
{
    CPageLayout* pPage = GetActivePageLayout();
    if (pPage == NULL || GetPaneFrameCount() == pPage->GetPaneNo())
        return;
    for (int i = pPage->GetPaneNo() - 1; i >= 0; --i) {
        CPaneItem* pItem = pPage->GetActiveItem(i);
        BOOL bShown = FALSE;
        for (int j = 0; !bShown && j < GetPaneFrameCount(); ++j)
            bShown = GetPaneFrame(j)->GetActiveItem() == pItem;
        if (!bShown)
            pPage->RemovePane(i);
    }
}

void CPageViewWnd::ResetOrphanedSyncGroups()
{
    for (int i = 0; i < GetPaneFrameCount(); ++i) {
        CPaneItem* pItem = GetPaneFrame(i)->GetActiveItem();
        if (pItem == NULL || pItem->GetSyncID() == -1)
            continue;
        BOOL bShared = FALSE;
        for (int j = 0; !bShared && j < GetPaneFrameCount(); ++j) {
            CPaneItem* pOther = GetPaneFrame(j)->GetActiveItem();
            bShared = j != i && pOther != NULL && pOther->GetSyncID() == pItem->GetSyncID();
        }
        if (!bShared) {
            pItem->SetSyncID(-1);
            GetPaneFrame(i)->Invalidate();
        }
    }
}

void CPageViewWnd::ApplyAddressParams(CString& strQuery)
{
    if (m_pPageSet == NULL)
        return;
    CString strValue;
    int nPage = 0;
    if (TakeParam(strQuery, "PageTab,", strValue)) {
        const int nTab = atoi(strValue);
        if (nTab >= 0 && nTab < m_pPageSet->GetPageCount()) {
            nPage = nTab;
            m_pPageSet->SetActive(nTab);
            m_nPage = nTab;
            m_pTabBar->SetActiveTab(nTab, FALSE);
        }
    }
    CPageLayout* pPage = m_pPageSet->GetPage(nPage);
    if (pPage == NULL || pPage->GetActive() < 0)
        return;
    if (TakeParam(strQuery, "PaneTab,", strValue)) {
        for (int i = 0; i < pPage->GetPaneNo(); ++i) {
            CPaneLayout* pEntry = pPage->GetEntry(i);
            if (pEntry == NULL || !pEntry->m_bAssignTab)
                continue;
            const int nTab = atoi(strValue);
            if (nTab >= 0 && pEntry->m_pItems != NULL && nTab < pEntry->m_pItems->GetSize())
                pEntry->m_nActive = nTab;
            break;
        }
    }
    CString strPageSymbol;
    const int nPG = strQuery.Find(";PG,");
    if (nPG >= 0) {
        strPageSymbol = strQuery.Mid(nPG + 4);
        strQuery = strQuery.Left(nPG);
    }
    // What the first piece taken out left in front of the symbol.
    strQuery.TrimLeft(';');
    CStringArray kinds;
    GetPageKinds(kinds);
    const int nSymbolBar = strPageSymbol.Find('|');
    if (nSymbolBar >= 0)
        strPageSymbol = strPageSymbol.Left(nSymbolBar);
    CPageLayout* pActive = m_pPageSet->GetActivePage();
    // A page carries over only a symbol of its own kind.
    if (pActive != NULL && pActive->GetInherit() && !strPageSymbol.IsEmpty() && IsOfPageKind(kinds, strPageSymbol)) {
        const int nQueryBar = strQuery.Find('|');
        if (nQueryBar < 0)
            strQuery = strQuery.IsEmpty() ? strPageSymbol : strPageSymbol + "|" + strQuery;
        else
            strQuery = strPageSymbol + strQuery.Mid(nQueryBar);
    }
    // Without a symbol, a page of a kind opens on its own one, else on the
    // first listed symbol of its kind.
    if ((strQuery.IsEmpty() || strQuery[0] == '|') && kinds.GetSize() > 0 && GetOwnPageSymbol().IsEmpty())
        strQuery = GetFirstSymbolOfKind(kinds) + strQuery;
    if (strQuery.IsEmpty())
        return;
    for (int j = 0; j < m_pPageSet->GetPageCount(); ++j) {
        if (m_pPageSet->IsSyncSymbol() || j == m_pPageSet->GetActive())
            ApplyQueryToPage(j, strQuery);
    }
}

void CPageViewWnd::ApplyQueryToPage(int nPage, const CString& strQuery)
{
    CPageLayout* pPage = m_pPageSet->GetPage(nPage);
    if (pPage == NULL || strQuery.IsEmpty() || pPage->GetPageRule() == kNoInitParam)
        return;
    CPaneItem* pActiveItem = pPage->GetActiveItem(pPage->GetActive());
    const int nSyncID = pActiveItem != NULL ? pActiveItem->GetSyncID() : -1;
    const int nBar = strQuery.Find('|');
    const CString strSymbol = nBar >= 0 ? strQuery.Left(nBar) : strQuery;
    for (int i = 0; i < pPage->GetPaneNo(); ++i) {
        CPaneItem* pItem = pPage->GetActiveItem(i);
        if (pItem != NULL && (nSyncID == -1 || pItem->GetSyncID() == nSyncID))
            pPage->SetPaneText(i, strSymbol);
        CPaneLayout* pEntry = pPage->GetEntry(i);
        for (INT_PTR j = 0; pEntry != NULL && pEntry->m_pItems != NULL && j < pEntry->m_pItems->GetSize(); ++j) {
            CPaneItem* pTab = pEntry->m_pItems->GetAt(j);
            if (nSyncID == -1 || pTab->GetSyncID() == nSyncID)
                pTab->SetParam(strQuery, TRUE);
        }
    }
}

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

CPageSplitWnd* CPageViewWnd::CreateSplitAt(int nPage)
{
    auto* pSplit = static_cast<CPageSplitWnd*>(RUNTIME_CLASS(CPageSplitWnd)->CreateObject());
    if (!pSplit->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(), this, static_cast<UINT>(nPage))) {
        delete pSplit;
        return NULL;
    }
    m_SplitWnds.insert(m_SplitWnds.begin() + nPage, pSplit);
    return pSplit;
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
    CmuApp* pApp = GetMuApp();
    CMainFrame* pMain = GetMainFrameOf(this);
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
    CmuApp* pApp = GetMuApp();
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
        if (CMainFrame* pMain = GetMainFrameOf(this))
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
