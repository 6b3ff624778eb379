/*
 * Runs the page view from window creation to document close: it makes a split window and a tab for
 * each page of the page set, builds panes from a page's layout, switches and rotates pages, tracks
 * the active pane and writes the layout back. OnCreate fills m_SplitWnds in page order,
 * InitialUpdate applies the address and builds the current page, and SwitchPage builds another
 * page when it is first needed. The current page is held twice, as m_nPage for the windows and as
 * the page set's active page for the layouts, so both must change together. Pane frame i and
 * layout entry i stand for the same pane.
 */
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

// Commands listed below with an update handler alone, such as 5062 or 6203, get their state here
// but are not carried out by this map. 6114 and 6132 use the range macro for a single ID because
// OnPastePane needs to be told which command came.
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
// Every split window gets this same child ID, so a page's window is found by its index in
// m_SplitWnds and not by its ID.
const UINT kSplitID = 1;

// The split layout a page layout records: its size and each pane's rectangle.
CArea AreaOf(const CPageLayout& layout)
{
    CArea area;
    const CSize size = layout.GetSize();
    area.SetSize(size);
    area.SetPaneCount(layout.GetPaneNo());
    for (int i = 0; i < layout.GetPaneNo(); ++i) {
        CPaneItem* pItem = layout.GetActiveItem(i);
        // A pane without an active item still takes its place, with an empty rectangle, so that
        // the pane numbers stay those of the layout.
        area.SetPaneRect(i, pItem != NULL ? pItem->GetRect() : CRect());
    }
    // Rectangles that form no valid area are given up for one pane over the recorded size. Each
    // side is at least 1, so a layout of 0 by 0 gives an area of 1 by 1.
    if (!area.IsValid())
        area.InitSingle(std::max<int>(size.cx, 1), std::max<int>(size.cy, 1));
    return area;
}

const int kShortcutCodeSet = 1;
const int kSymbolListMode = 13;
}

// The tab bar object and the rules exist from here on, but the tab bar's window only from
// OnCreate, which is why OnDestroy tests its handle.
CPageViewWnd::CPageViewWnd()
    : m_pTabBar(std::make_shared<CTabBarWnd>(TRUE)), m_pRules(std::make_shared<PageRuleMgr>())
{
}

// Defined here and not in the header, because the unique_ptr to CShortcutCodeMap needs the
// complete class to delete it and the header only declares the name.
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

// An index outside the list gives NULL. GetCurrentSplit therefore gives NULL before OnCreate has
// made the windows and after OnDestroy has cleared them, and callers test for that.
CPageSplitWnd* CPageViewWnd::GetSplit(int nPage) const
{
    return nPage >= 0 && nPage < GetSplitCount() ? m_SplitWnds[nPage] : NULL;
}

// A window that is not in the list gives 0, the same answer as for the first page.
int CPageViewWnd::GetSplitIndex(CWnd* pSplit) const
{
    for (int i = 0; i < GetSplitCount(); ++i) {
        if (m_SplitWnds[i] == pSplit)
            return i;
    }
    return 0;
}

// A split window exists for each page from OnCreate on, but has no panes until the page is built;
// SwitchPage asks this so that it builds a page only once.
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

// An unknown frame gives 0 and not -1. A caller that must tell the two apart asks the split window
// itself, as ActivatePaneFrame does.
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
    CPageRuleTarget target(this);
    // The lookup needs somewhere to put the group, but only whether an entry was found counts
    // here.
    CStringArray group;
    const BOOL bMarked = m_pRules->FindComEntry("Com", kBroadcastType, &target, GetActivePaneWnd()->GetSafeHwnd(), group);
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
    // Keeps the view's own painting from drawing over the split windows and the tab bar.
    cs.style |= WS_CLIPCHILDREN;
    return CChildViewWnd::PreCreateWindow(cs);
}

int CPageViewWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CChildViewWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_pTabBar->Create(this, CRect(), PAGEVIEW_TABBAR_ID))
        return -1;
    // A page set given through SetPageSet before creation wins over the document's. With neither,
    // creation fails.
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
        // A split window that was not created is not yet in m_SplitWnds, so OnDestroy would not
        // reach it and it is deleted at once.
        if (!pSplit->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(), this, kSplitID)) {
            delete pSplit;
            return -1;
        }
        m_SplitWnds.push_back(pSplit);
        // The title is written into the layout itself, so the page keeps it as its name and the
        // tab and layout agree.
        if (pPage->GetName().IsEmpty()) {
            CmuDoc* pDoc = GetDocument();
            pPage->SetName(pDoc != NULL ? pDoc->GetTitle() : CString());
        }
        m_pTabBar->InsertTab(i, pPage->GetName());
        m_pTabBar->RecalcLayout();
        // Repeated after each insert, because the current page's tab may not be there yet: with
        // m_nPage 2 it is added only in the third round.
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
    // The active frame belonged to a split window that is now gone, so the pointer must not
    // outlive it.
    m_pActiveFrame = NULL;
    CChildViewWnd::OnDestroy();
}

void CPageViewWnd::InitialUpdate()
{
    // The address comes before BuildPanes because it can choose the page and tab to show and carry
    // a symbol for the panes.
    if (CmuDoc* pDoc = GetDocument()) {
        CString strQuery = pDoc->GetPageUrl().GetQuery();
        ApplyAddressParams(strQuery);
    }
    if (!BuildPanes())
        return;
    // The page set's time is in seconds and the timer's in milliseconds, so 10 becomes 10000.
    // m_pPageSet needs no test here, as BuildPanes fails without one.
    if (m_pPageSet->IsRotate())
        SetTimer(PAGEVIEW_ROTATE_TIMER, m_pPageSet->GetRotateTimer() * 1000, NULL);
    // Done last, so that nothing changed while opening leaves the page marked as modified.
    SetModifiedLevel(0);
}

BOOL CPageViewWnd::CreatePagePanes(int nPage)
{
    CPageSplitWnd* pSplit = GetSplit(nPage);
    CPageLayout* pPage = m_pPageSet != NULL ? m_pPageSet->GetPage(nPage) : NULL;
    if (pSplit == NULL || pPage == NULL)
        return FALSE;
    LPVOID params[PAGE_MAX_PANES] = {};
    // Pane j is created with the tabs of layout entry j, which gives frames and entries the same
    // index; PreparePaneFrames and SaveLayout rely on this.
    for (int j = 0; j < pPage->GetPaneNo(); ++j)
        params[j] = pPage->GetTabs(j);
    return pSplit->CreatePanes(AreaOf(*pPage), params, RUNTIME_CLASS(CPaneFrame));
}

// Takes the frames from m_nPage and the entries from the page set's active page, so both must
// already name the page that is being prepared.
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
        // The entry's text only fills a gap: a tab that already has a symbol keeps it.
        if (!pEntry->m_strText.IsEmpty() && pFrame->GetTabSymbol(pFrame->GetActiveTab()).IsEmpty())
            pFrame->SetTabSymbol(pFrame->GetActiveTab(), pEntry->m_strText);
    }
    // When the layout's active index has no frame, the first frame becomes active, so
    // m_pActiveFrame stays NULL only if that one is missing too.
    m_pActiveFrame = GetPaneFrame(pPage->GetActive());
    if (m_pActiveFrame == NULL)
        m_pActiveFrame = GetPaneFrame(0);
    if (m_pActiveFrame != NULL)
        m_pActiveFrame->SetFrameActive(TRUE);
}

BOOL CPageViewWnd::BuildPanes()
{
    // Refuses to build while windows and page set disagree. With a different count or active page,
    // frames would be matched with another page's entries.
    if (m_pPageSet == NULL || m_SplitWnds.empty() || m_pPageSet->GetPageCount() != GetSplitCount()
        || m_pPageSet->GetActive() != m_nPage)
        return FALSE;
    for (int i = 0; i < GetSplitCount(); ++i)
        m_SplitWnds[i]->ShowWindow(i == m_nPage ? SW_SHOW : SW_HIDE);
    if (!CreatePagePanes(m_nPage))
        return FALSE;
    // Must follow CreatePagePanes and come before ApplyLayoutZoom: it needs the frames, and it
    // sets the active frame that the zoom acts on.
    PreparePaneFrames();
    CRect rc;
    GetClientRect(&rc);
    RecalcLayout(rc.Width(), rc.Height());
    EnablePaneRotation(TRUE);
    ApplyLayoutZoom();
    return TRUE;
}

// CreatePagePanes works on nPage but PreparePaneFrames on the current page, so the caller has to
// make nPage current before calling this.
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
    // The focus moves only while the view is visible, so that building a hidden page does not take
    // it from another window.
    if (m_pActiveFrame != NULL && IsWindowVisible())
        m_pActiveFrame->SetFocus();
    return TRUE;
}

void CPageViewWnd::ApplyLayoutZoom()
{
    CPageLayout* pPage = GetActivePageLayout();
    CPageSplitWnd* pSplit = GetCurrentSplit();
    // Zooms the split window directly and not through Zoom, because restoring a recorded zoom is
    // no change and must not raise the modified level.
    if (pPage != NULL && pSplit != NULL && m_pActiveFrame != NULL && pPage->GetZoom() && CanZoom())
        pSplit->Zoom(m_pActiveFrame, TRUE);
}

BOOL CPageViewWnd::CanZoom() const
{
    return CPageViewCommands::CanZoom(GetActivePageLayout(), GetCurrentSplit());
}

// When the zoom is refused, neither the level nor the title changes. Otherwise level 1 has it
// saved without asking.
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
        // Reaches the old page's frames through m_nPage, so it has to run before m_nPage changes
        // below.
        ShowPagePanes(FALSE);
    }
    if (m_pActiveFrame != NULL)
        m_pActiveFrame->SetFrameActive(FALSE);
    m_pActiveFrame = NULL;
    // The two records of the current page change together, with the active frame already cleared,
    // as it belongs to the page being left.
    m_pPageSet->SetActive(nNew);
    m_nPage = nNew;
    // A page shown before keeps its panes. If new ones cannot be made, the page is still the
    // current one but has no active frame.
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
    // Only the start of rotation is handled here. OnPageTabSelected and ShowNextPage stop the old
    // page's timers themselves before they switch.
    if (bShow)
        EnablePaneRotation(TRUE);
    for (int j = 0; j < GetPaneFrameCount(); ++j) {
        CPaneFrame* pFrame = GetPaneFrame(j);
        if (pFrame == NULL)
            continue;
        pFrame->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
        CPaneWnd* pPane = pFrame->GetActivePaneWnd();
        // A pane that is not ready is left alone, though its frame has been shown or hidden. For
        // the others, hiding also pauses their timers.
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
        // Stopping ignores the entries and reaches each frame that has a window. Starting a timer
        // that already runs restarts its interval, since the frame and ID are the same.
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
    // WM_CONTEXTMENU takes screen coordinates, which GetWindowRect gives. It is posted, so the
    // menu opens after the current message has been handled.
    pPane->PostMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_hWnd), MAKELPARAM(rc.left, rc.top));
}

LRESULT CPageViewWnd::OnPageTabSelected(WPARAM, LPARAM)
{
    const int nTab = m_pTabBar->GetActiveTab();
    // Choosing the tab already shown must not rebuild anything or raise the modified level.
    if (nTab == m_nPage)
        return 0;
    // Has to come before the switch, as it finds the frames through the current page; SwitchPage
    // then starts the timers of the new one.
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

// Called again with TRUE it does not add a second timer: the ID is the same, so the interval
// starts over.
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
    // Wraps round at the end: with 3 pages, page 2 is followed by (2 + 1) % 3 = 0.
    const int nNext = (m_nPage + 1) % GetSplitCount();
    SwitchPage(m_nPage, nNext);
    // GetCurrentSplit now gives the new page's window, because SwitchPage has changed m_nPage.
    if (CPageSplitWnd* pNext = GetCurrentSplit())
        pNext->ShowWindow(SW_SHOW);
    m_pTabBar->SetActiveTab(nNext, FALSE);
    RaiseModifiedLevel(2);
}

// FALSE means that nothing changed, either because pane i has no frame or because it is already
// active.
BOOL CPageViewWnd::SetActivePane(int i, BOOL bQuiet)
{
    CPaneFrame* pFrame = GetPaneFrame(i);
    if (pFrame == NULL || pFrame == m_pActiveFrame)
        return FALSE;
    CPaneFrame* pOld = m_pActiveFrame;
    m_pActiveFrame = pFrame;
    // The mode asked for is the new pane's, since m_pActiveFrame was set just before. A symbol
    // list becomes active without taking the focus.
    if (!bQuiet && GetActivePaneMode() != kSymbolListMode)
        pFrame->SetFocus();
    if (CPageLayout* pPage = GetActivePageLayout())
        pPage->SetActive(i);
    // A quiet change moves only the pointer and the layout's record, leaving focus, frame marks
    // and modified level as they were.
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
    // TRUE means that the frame belongs to the current page, even if it was active already, so
    // SetActivePane's answer is not passed on.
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
    // The frame's window must still exist at this call, as its place is kept in client coordinates
    // before the pointer is dropped.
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
    // Going back adds nCount - 1 so that the sum never turns negative: with 4 panes, from pane 0,
    // (0 + 3) % 4 = 3.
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
        // Rectangles are kept relative to the split window's left edge, so the tab bar's width
        // does not enter the layout: with the edge at 28, a pane at 28 is saved as 0.
        rc.OffsetRect(-nLeft, 0);
        // While zoomed, the frames are not at their normal places, so the items keep the
        // rectangles saved earlier. Otherwise all tabs of a frame take the same one.
        for (int l = 0; !IsZoomed() && l < pFrame->GetTabCount(); ++l) {
            if (CPaneItem* pItem = pFrame->GetItem(l))
                pItem->SetRect(rc);
        }
        pPage->MoveEntryTo(i, i, pFrame->GetActiveItem());
        if (CPaneLayout* pEntry = pPage->GetEntry(i))
            pEntry->m_pFrameWnd = pFrame;
    }
    // The size is that of the split window and not of the view, to match the rectangles saved
    // above; AreaOf later uses both together.
    CRect rcClient;
    pSplit->GetClientRect(&rcClient);
    pPage->SetSize(rcClient.Size());
    if (m_pActiveFrame != NULL)
        pPage->SetActive(GetPaneFrameIndex(m_pActiveFrame));
}

// The document's level counts when there is one; the view's own member only stands in outside a
// page document.
int CPageViewWnd::GetModifiedLevel()
{
    CmuDoc* pDoc = GetPageDocument();
    return pDoc != NULL ? pDoc->GetModifiedLevel() : m_nModifiedLevel;
}

void CPageViewWnd::SetModifiedLevel(int nLevel)
{
    m_nModifiedLevel = nLevel;
    // The member is set as well as the document, so a level is still known when no document can be
    // reached.
    if (CmuDoc* pDoc = GetPageDocument())
        pDoc->SetModifiedLevel(nLevel, FALSE, TRUE);
    UpdateFrameTitle();
}

CmuDoc* CPageViewWnd::GetPageDocument()
{
    // GetParent needs a window, so before creation and after destruction there is no page
    // document.
    auto* pView = m_hWnd != NULL ? dynamic_cast<CView*>(GetParent()) : NULL;
    return pView != NULL ? dynamic_cast<CmuDoc*>(pView->GetDocument()) : NULL;
}

void CPageViewWnd::RaiseModifiedLevel(int nLevel)
{
    // Never lowers the level: at 2, a request for 1 changes nothing. Only SetModifiedLevel can
    // bring it back down.
    if (nLevel > GetModifiedLevel())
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
    IMainWindow* pMain = GetMainWindowOf(this);
    // Posted, not sent, so the command runs after the caller has returned. TRUE says that it was
    // queued, not that it was carried out.
    return pMain != NULL && pMain->GetFrameWnd()->PostMessage(WM_COMMAND, nID, 0);
}

// The symbol the active pane stands on (a list's chosen row) before the text
// its tab was given, which for a list is the list; a pane that names none
// stands on its tab's.
BOOL CPageViewWnd::GetActiveSymbolID(CString* pID)
{
    // pID must not be NULL. It is emptied first, so FALSE never leaves an old symbol in it.
    pID->Empty();
    if (m_pActiveFrame == NULL)
        return FALSE;
    auto* pPane = dynamic_cast<CPaneWnd*>(GetActivePaneWnd());
    if (pPane == NULL || !pPane->GetActiveSymbolID(pID) || pID->IsEmpty())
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
    // Reaches only the current page's frames, and in each the active tab's window; panes without a
    // window are passed over.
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
    // Sent and not posted, so the tool has handled the cancel by the time this returns.
    if (pTool != NULL && pTool->GetSafeHwnd() != NULL)
        pTool->SendMessage(WM_CANCELMODE);
}

BOOL CPageViewWnd::OnDocumentClose()
{
    // Stops the rotation so that no timed page switch comes in while the document closes.
    KillTimer(PAGEVIEW_ROTATE_TIMER);
    return TRUE;
}
