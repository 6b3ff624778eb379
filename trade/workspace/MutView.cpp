/*
 * Shows one group of views at a time, as tabs or as a single view, below an optional trade bar. A
 * group's tabs, view classes and settings come from its XML document in the trade layout;
 * SwitchGroup saves and closes the old group, builds the new tabs and activates one. Unless the
 * group asks for its views up front, a tab's view is made on first activation, so code walking the
 * tabs must expect empty ones. m_nGroup and m_nTab are the shared state, and m_bSyncingTabs marks
 * tab changes made by code, which OnTabSelChange ignores.
 */
#include "trade/workspace/MutView.h"

#include "base/OrderTradeUtil.h"
#include "base/TradeLayoutKeys.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/MainWindow.h"
#include "outside/MULog/MULog.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/MutButtonTheme.h"
#include "outside/muTrade/TradeBarCtxBase.h"
#include "outside/muUtil/MuLogMgr.h"
#include "platform/kit.h"
#include "trade/TradeMessages.h"
#include "trade/viewbase/ViewBase.h"
#include "trade/views/ViewTradeM.h"
#include "trade/workspace/TradeLayout.h"
#include "trade/workspace/ViewTabContainer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNCREATE(CMutView, CView)

BEGIN_MESSAGE_MAP(CMutView, CView)
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
    ON_COMMAND(MUTVIEW_CMD_PRINT, CView::OnFilePrint)
    ON_COMMAND(MUTVIEW_CMD_PREVIEW, CView::OnFilePrintPreview)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_ZUL_GROUPSELECTED, OnGroupSelected)
    ON_MESSAGE(WM_ZUL_GROUPCHANGED, OnGroupChanged)
    ON_MESSAGE(MUTVIEW_WM_ACTIVATE_TAB, OnActivateTab)
    ON_MESSAGE(MUT_WM_TRADECMD, OnBarCommand)
    ON_NOTIFY(TCN_SELCHANGE, MUTVIEW_TAB_ID, OnTabSelChange)
END_MESSAGE_MAP()

namespace {
const CMULog s_log;
// Added to a group's number to get its document's number: group 12 is document 512.
const int kFirstGroupDoc = 500;
const UINT kFirstViewID = AFX_IDW_PANE_FIRST;
const int kViewBarMode = 3;
const int kHomeBarMode = 4;
const int kBasketBarMode = 1;
const int kHomeGroup = 12;
const int kBackColor = 5;
// A group lists no more views than this.
const int kMaxViews = 256;

void CancelRequest()
{
    if (DealMgr() != NULL)
        DealMgr()->CancelRequest();
}

BOOL IsServiceLoggedIn()
{
    CDealMgr* pMgr = DealMgr();
    if (pMgr == NULL)
        return FALSE;
    // States 2 and 3 both count as logged in.
    const int nState = pMgr->TradeConnState(pMgr->GetActService());
    return nState == 2 || nState == 3;
}

CString ActiveTSID()
{
    return DealMgr() != NULL ? DealMgr()->GetActServiceTSID() : CString();
}
} // namespace

// Without a layout the answer is an empty node. pugixml answers reads on an empty node with the
// given default, so callers chain child and attribute calls without testing first.
pugi::xml_node CMutView::GroupDoc(int nGroup) const
{
    CTradeLayout* pLayout = GetTradeLayout(const_cast<CMutView*>(this), "");
    return pLayout != NULL ? pLayout->FindGroupDoc(nGroup + kFirstGroupDoc) : pugi::xml_node();
}

pugi::xml_node CMutView::ViewSection(int nGroup, int nTab) const
{
    CString strSection;
    strSection.Format("%s%d", KEY_ViewPrefix, nTab);
    return GroupDoc(nGroup).child(strSection);
}

// Maps a group to the trade bar's trade type. Groups 1 and 7 cover types 1 to 4 and take the one
// used last: a last kind of 3 gives 3, while 0 or 7 falls back to 1. A group not listed has no
// type, which hides the bar.
int CMutView::GroupTradeKind(int nGroup, int nLastKind)
{
    switch (nGroup) {
    case 0:
    case 4:
    case 6:
    case kHomeGroup:
        return 0;
    case 1:
    case 7:
        return nLastKind >= 1 && nLastKind <= 4 ? nLastKind : 1;
    case 5:
        return 7;
    case 9:
    case 10:
        return 6;
    case 11:
        return 5;
    default:
        return MUTVIEW_NO_TRADE_KIND;
    }
}

void CMutView::ApplyGroupTradeKind(int nGroup, BOOL bChanged)
{
    if (m_tradeBar.GetSafeHwnd() == NULL)
        return;
    const int nKind = GroupTradeKind(nGroup, m_nTradeKind);
    if (nKind == MUTVIEW_NO_TRADE_KIND) {
        // Relayout gives room only to an enabled bar, so disabling it is what frees its strip for
        // the tabs at the next layout.
        m_tradeBar.EnableWindow(FALSE);
        m_tradeBar.ShowWindow(SW_HIDE);
        return;
    }
    m_tradeBar.EnableWindow(TRUE);
    m_tradeBar.ShowWindow(SW_SHOW);
    // During a group switch the old views are already gone and no view is found here;
    // ActivateCurrentTab sets the mode again once the new view exists.
    ApplyBarMode(m_bSingleView ? m_pSingleView : GetTabView(m_nTab));
    // A new group's kind is asked again even when the bar has it already.
    if (bChanged || m_tradeBar.GetTradeType() != nKind)
        m_tradeBar.ChangeTrade(nKind);
    if (CTradeBarCtxBase* pPage = m_tradeBar.GetActiveTradeDlg()) {
        // ChangeTrade may have put another page in front, so the page is told the login state and
        // then brought to the account.
        pPage->OnServiceState(ActiveTSID(), IsServiceLoggedIn(), 0);
        pPage->SyncAccount();
    }
}

void CMutView::ApplyBarMode(const CViewBase* pView)
{
    if (m_tradeBar.GetSafeHwnd() == NULL)
        return;
    int nMode = m_nGroup == kHomeGroup ? kHomeBarMode : kViewBarMode;
    // With a basket in front the bar's order goes into the basket, with its
    // account, and is sent from there.
    if (dynamic_cast<const CViewTradeM*>(pView) != nullptr)
        nMode = kBasketBarMode;
    if (m_tradeBar.GetBarMode() != nMode)
        m_tradeBar.SetBarMode(nMode);
}

BOOL CMutView::SwitchGroup(int nGroup)
{
    if (nGroup < 0 || nGroup >= MUTVIEW_NO_GROUP)
        return FALSE;
    // Before its window the view only keeps the group and its opening tab.
    if (m_hWnd == NULL) {
        m_nGroup = nGroup;
        m_nGroupID = nGroup + kFirstGroupDoc;
        // A missing or negative opening tab becomes 0. The upper end is checked only when the tabs
        // are built.
        m_nTab = std::max(GroupDoc(nGroup).attribute(KEY_InitView).as_int(0), 0);
        return TRUE;
    }
    // Read before the bar changes over, so that a later switch to group 1 or 7 can return to this
    // type.
    if (m_tradeBar.GetSafeHwnd() != NULL && m_tradeBar.GetTradeType() >= 1 && m_tradeBar.GetTradeType() <= 4)
        m_nTradeKind = m_tradeBar.GetTradeType();
    // When no group was open, the bar is asked to change only if its type differs.
    const BOOL bChanged = m_nGroup != MUTVIEW_NO_GROUP;
    // Must run while m_nGroup still names the old group, because the tab and the layouts are saved
    // under that number.
    CloseGroup();
    ApplyGroupTradeKind(nGroup, bChanged);
    m_nGroup = nGroup;
    m_nGroupID = nGroup + kFirstGroupDoc;
    pugi::xml_node doc = GroupDoc(nGroup);
    m_bSingleView = doc.attribute(KEY_HtmlMode).as_int(0) == 1;
    BuildTabs();
    const int nInitView = doc.attribute(KEY_InitView).as_int(-1);
    // A stored tab can lie past the end of the strip: a stored 4 with only 3 tabs opens tab 0.
    m_nTab = nInitView >= 0 && nInitView < CountTabs() ? nInitView : 0;
    SyncTabs();
    Relayout();
    // Callers read the shown view at once, so it is made here rather than
    // when a posted activation arrives.
    ActivateCurrentTab();
    return TRUE;
}

void CMutView::CloseGroup()
{
    if (m_nGroup >= MUTVIEW_NO_GROUP)
        return;
    CancelRequest();
    pugi::xml_node doc = GroupDoc(m_nGroup);
    if (doc) {
        // The tab shown now becomes the group's opening tab, which SwitchGroup reads when the
        // group is opened again.
        pugi::xml_attribute init = doc.attribute(KEY_InitView);
        (init ? init : doc.append_attribute(KEY_InitView)).set_value(m_nTab);
    }
    m_bSyncingTabs = TRUE;
    for (int i = 0; i < m_wndTab.GetItemCount(); ++i) {
        // The layout is saved while the view still exists. The item then gives up the handle
        // before the window is destroyed, so the strip does not keep a dead one.
        ExchangeTabView(i, FALSE);
        const HWND hView = m_wndTab.GetItem(i)->GetHandle();
        m_wndTab.GetItem(i)->SetHandle(NULL);
        if (hView != NULL && hView != (m_pSingleView != nullptr ? m_pSingleView->GetSafeHwnd() : NULL))
            ::DestroyWindow(hView);
    }
    m_wndTab.DeleteAllItems();
    m_bSyncingTabs = FALSE;
    if (m_pSingleView != nullptr) {
        CViewBase* pSingle = m_pSingleView;
        // Cleared before the window goes, so that code run by its destruction no longer finds the
        // view.
        m_pSingleView = nullptr;
        pSingle->DestroyWindow();
    }
    m_nGroup = MUTVIEW_NO_GROUP;
    m_nTab = 0;
}

// Reads a document and view pair from an attribute of the open group: "502,1" gives 502 and 1.
// Both numbers are needed; "502" alone, a missing attribute or no open group gives -1 for both.
std::pair<int, int> CMutView::GetViewTarget(LPCTSTR lpszName) const
{
    std::pair<int, int> target(-1, -1);
    if (m_nGroup == MUTVIEW_NO_GROUP || lpszName == NULL)
        return target;
    const char* pszValue = GroupDoc(m_nGroup).attribute(lpszName).as_string();
    int nDoc = -1;
    int nView = -1;
    if (sscanf(pszValue, "%d,%d", &nDoc, &nView) == 2)
        target = std::make_pair(nDoc, nView);
    return target;
}

BOOL CMutView::CreateTradeBar(LPCTSTR lpszTSID, CTradeBar* pBar, CWnd* pParent, int nBarMode, BOOL bQuote)
{
    CString strLayoutClass = RUNTIME_CLASS(CTradeBarLayout)->m_lpszClassName;
    if (CXTPPropExchangeXMLNode* pNode = GetTradeLayout(pParent, lpszTSID))
        strLayoutClass = pNode->GetSectionNode().attribute(KEY_ClassBarLayoutHandler).as_string(strLayoutClass);
    const BOOL bCreated = SetupTradeBar(lpszTSID, pBar, pParent, nBarMode, bQuote, strLayoutClass);
    // Depends on the bar having a window, not on the result of SetupTradeBar.
    if (pBar != NULL && pBar->GetSafeHwnd() != NULL)
        pBar->SetOwner(pParent);
    return bCreated;
}

void CMutView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    // A bar made for another service shows that service's markets.
    if (m_tradeBar.GetSafeHwnd() != NULL && m_tradeBar.GetTSID() != ActiveTSID())
        RecreateTradeBar();
    else
        UpdateTradeBar();
}

// The old window has to go first, because UpdateTradeBar makes a bar only when there is none. The
// new bar has not been given the open group's trade type, so that is applied again with bChanged
// set.
void CMutView::RecreateTradeBar()
{
    if (m_tradeBar.GetSafeHwnd() != NULL)
        m_tradeBar.DestroyWindow();
    UpdateTradeBar();
    if (m_nGroup != MUTVIEW_NO_GROUP)
        ApplyGroupTradeKind(m_nGroup, TRUE);
}

BOOL CMutView::WantsTradeBar() const
{
    CTradeLayout* pLayout = GetTradeLayout(const_cast<CMutView*>(this), "");
    return pLayout != NULL && pLayout->GetGroupDocs().child(KEY_TradeBar);
}

// Brings the bar in line with the layout: makes a missing one, destroys one no longer wanted and
// leaves a fitting one alone. Relayout runs in each case, since the top edge of the tabs depends
// on the bar.
void CMutView::UpdateTradeBar()
{
    const BOOL bBarSection = WantsTradeBar();
    if (bBarSection && m_tradeBar.GetSafeHwnd() == NULL) {
        if (CreateTradeBar(ActiveTSID(), &m_tradeBar, this, kViewBarMode, TRUE)) {
            // In the workspace the main frame replaces this view as the owner that CreateTradeBar
            // has just set.
            IMainWindow* pFrame = IsWorkspaceView() ? GetMainWindowOf(this) : nullptr;
            if (pFrame != nullptr)
                m_tradeBar.SetOwner(pFrame->GetFrameWnd());
            m_tradeBar.ShowWindow(SW_SHOW);
            m_tradeBar.UpdateWindow();
        }
    } else if (!bBarSection && m_tradeBar.GetSafeHwnd() != NULL) {
        m_tradeBar.DestroyWindow();
    }
    Relayout();
}

// Also NULL for a tab whose view is not made yet. SelectTab relies on this to tell a tab that is
// shown from one that is merely chosen.
HWND CMutView::GetActiveWnd() const
{
    if (m_bSingleView)
        return m_pSingleView != nullptr ? m_pSingleView->GetSafeHwnd() : NULL;
    CXTPTabManagerItem* pItem = m_nTab >= 0 && m_nTab < m_wndTab.GetItemCount() ? m_wndTab.GetItem(m_nTab) : nullptr;
    return pItem != nullptr ? pItem->GetHandle() : NULL;
}

CViewBase* CMutView::GetTabView(int nTab) const
{
    if (nTab < 0 || nTab >= m_wndTab.GetItemCount())
        return nullptr;
    // The strip's one item carries only the caption of a single view, not its handle, so the view
    // comes from the member.
    if (m_bSingleView)
        return m_pSingleView;
    // FromHandlePermanent finds only objects already attached to a window and makes no temporary
    // wrapper, so the cast sees the real view or null.
    return dynamic_cast<CViewBase*>(CWnd::FromHandlePermanent(m_wndTab.GetItem(nTab)->GetHandle()));
}

CString CMutView::GetTabCaption(int nTab) const
{
    if (nTab < 0 || nTab >= m_wndTab.GetItemCount())
        return CString();
    return m_wndTab.GetItem(nTab)->GetCaption();
}

CString CMutView::GetCurrentCaption() const
{
    if (m_bSingleView)
        return GetTabCaption(0);
    // A tab that holds further tabs answers with the caption of its inner one.
    if (auto* pContainer = dynamic_cast<CViewTabContainer*>(GetTabView(m_nTab)))
        return pContainer->GetCurrentCaption();
    return GetTabCaption(m_nTab);
}

void CMutView::SelectTab(int nTab)
{
    // The shown tab is not set up again: the main window selects the tab
    // that a group it just opened already shows.
    if (m_hWnd == NULL && nTab >= 0)
        m_nTab = nTab;
    if (nTab < 0 || nTab >= CountTabs() || m_bSingleView || (nTab == m_nTab && GetActiveWnd() != NULL))
        return;
    // Set before the calls below, which both work from it: SyncTabs selects it in the strip and
    // ActivateCurrentTab makes or shows its view.
    m_nTab = nTab;
    SyncTabs();
    CancelRequest();
    ActivateCurrentTab();
}

void CMutView::SelectSubTab(int nSubTab)
{
    if (nSubTab < 0)
        return;
    if (auto* pContainer = dynamic_cast<CViewTabContainer*>(CWnd::FromHandlePermanent(GetActiveWnd())))
        pContainer->SelectSubView(nSubTab);
}

LRESULT CMutView::OnGroupSelected(WPARAM, LPARAM lParam)
{
    // A bare group choice (0) keeps the tab the group opened at.
    if (lParam == 0)
        return 1;
    // The low word is the tab and the high word the sub tab, both signed so that 0xFFFF means no
    // choice: 0x00020001 selects tab 1 and sub tab 2, while 0x0002FFFF keeps the tab and selects
    // sub tab 2.
    const int nTab = static_cast<short>(LOWORD(lParam));
    if (nTab >= 0 && nTab != m_nTab)
        SelectTab(nTab);
    SelectSubTab(static_cast<short>(HIWORD(lParam)));
    return 1;
}

LRESULT CMutView::OnGroupChanged(WPARAM wParam, LPARAM lParam)
{
    HWND hWnd = GetActiveWnd();
    return hWnd != NULL ? ::SendMessage(hWnd, WM_ZUL_GROUPCHANGED, wParam, lParam) : 0;
}

LRESULT CMutView::OnActivateTab(WPARAM, LPARAM)
{
    ActivateCurrentTab();
    return 0;
}

// A send command goes up to the main window; the bar's other commands go down to the view in
// front. The answer is 0 when there is no receiver.
LRESULT CMutView::OnBarCommand(WPARAM wParam, LPARAM lParam)
{
    if (static_cast<int>(wParam) == MUT_TRADECMD_SEND) {
        IMainWindow* pFrame = GetMainWindowOf(this);
        return pFrame != NULL ? pFrame->GetFrameWnd()->SendMessage(MUT_WM_TRADECMD, wParam, lParam) : 0;
    }
    const HWND hActive = GetActiveWnd();
    return hActive != NULL ? ::SendMessage(hActive, MUT_WM_TRADECMD, wParam, lParam) : 0;
}

CString CMutView::GetTitle() const
{
    if (m_nGroup >= MUTVIEW_NO_GROUP)
        return CString();
    return GroupDoc(m_nGroup).attribute(KEY_Description).as_string("");
}

void CMutView::ExchangeTabView(int nTab, BOOL bLoad)
{
    CViewBase* pView = GetTabView(nTab);
    pugi::xml_node section = ViewSection(m_nGroup, nTab);
    if (pView == nullptr || !section)
        return;
    // The exchange is given the parent node and the section's name rather than the section itself.
    CXTPPropExchangeXMLNode layout(bLoad, section.parent(), section.name());
    layout.SetCompactMode(TRUE);
    pView->ExchangeLayout(&layout);
}

void CMutView::ExchangeGroupViews(BOOL bLoad, BOOL bAll)
{
    if (m_nGroup >= MUTVIEW_NO_GROUP || !GroupDoc(m_nGroup))
        return;
    if (!bAll) {
        ExchangeTabView(m_nTab, bLoad);
        return;
    }
    // ExchangeTabView passes over tabs without a view, so the stored layout of a view not yet made
    // stays as it was.
    for (int i = 0; i < m_wndTab.GetItemCount(); ++i)
        ExchangeTabView(i, bLoad);
}

void CMutView::OnServiceState(LPCTSTR lpszTSID, BOOL bLoggedIn, int nArg)
{
    // Only views already made hear this; ActivateCurrentTab passes a login on to a view it makes
    // later.
    for (int i = 0; i < m_wndTab.GetItemCount(); ++i)
        if (CViewBase* pView = GetTabView(i))
            pView->OnTradeConnChanged(lpszTSID, bLoggedIn);
    if (!bLoggedIn)
        m_tabEntries.RemoveAll();
    if (CTradeBarCtxBase* pPage = m_tradeBar.GetActiveTradeDlg()) {
        pPage->OnServiceState(lpszTSID, bLoggedIn, nArg);
        pPage->SyncAccount();
    }
}

void CMutView::BuildTabs()
{
    // Selection notices the strip may send during the rebuild must not reach ActivateCurrentTab,
    // as the tabs are incomplete until the loop ends.
    m_bSyncingTabs = TRUE;
    m_wndTab.DeleteAllItems();
    const int nViews = CountViews();
    if (m_bSingleView) {
        // The strip is hidden for a single view, but its one item keeps the caption and lets the
        // loops over the tabs visit the view exactly once.
        if (nViews > 0)
            m_wndTab.InsertItem(0, ViewSection(m_nGroup, 0).attribute(KEY_Description).as_string(""));
    } else {
        for (int i = 0; i < nViews; ++i)
            m_wndTab.InsertItem(i, ViewSection(m_nGroup, i).attribute(KEY_Description).as_string(""));
    }
    m_bSyncingTabs = FALSE;
    if (m_bSingleView) {
        if (nViews > 0)
            m_pSingleView = CreateTabView(0);
        return;
    }
    // Without this setting the tabs stay empty here, which spares the cost of views the user may
    // not open.
    if (GroupDoc(m_nGroup).attribute(KEY_PreCreate).as_int(0) != 1)
        return;
    for (int i = 0; i < nViews; ++i)
        if (CViewBase* pView = CreateTabView(i))
            m_wndTab.GetItem(i)->SetHandle(pView->GetSafeHwnd());
}

void CMutView::SyncTabs()
{
    // A single view has no visible strip to bring in line.
    if (m_wndTab.GetSafeHwnd() == NULL || m_bSingleView)
        return;
    m_bSyncingTabs = TRUE;
    m_wndTab.SetCurSel(m_nTab);
    m_bSyncingTabs = FALSE;
    m_wndTab.Reposition();
    m_wndTab.RedrawControl();
}

void CMutView::OnTabSelChange(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    if (m_bSyncingTabs)
        return;
    m_wndTab.Reposition();
    // Clicks made while the tab's view was being built are dropped.
    MSG msg;
    while (::PeekMessage(&msg, m_wndTab.GetSafeHwnd(), WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE)) {
    }
    // Choosing the tab already shown must neither cancel its request nor set its view up again.
    const int nTab = m_wndTab.GetCurSel();
    if (nTab < 0 || nTab == m_nTab)
        return;
    m_nTab = nTab;
    // The view left has no use for its answer.
    CancelRequest();
    ActivateCurrentTab();
}

CViewBase* CMutView::CreateTabView(int nTab)
{
    pugi::xml_node section = ViewSection(m_nGroup, nTab);
    if (!section)
        return nullptr;
    const CString strClass = section.attribute(KEY_Class).as_string(RUNTIME_CLASS(CViewBase)->m_lpszClassName);
    CRuntimeClass* pClass = CRuntimeClass::FromName(strClass);
    // The class name comes from the layout, so it is checked before the cast below: it has to be
    // known to MFC and derive from CViewBase.
    if (pClass == NULL || !pClass->IsDerivedFrom(RUNTIME_CLASS(CViewBase))) {
        s_log(MULOG_LEVEL_ERROR).Write("CMutView::CreateTabView() - no view class %s", (LPCTSTR)strClass);
        return nullptr;
    }
    auto* pView = static_cast<CViewBase*>(pClass->CreateObject());
    if (pView == nullptr)
        return nullptr;
    pView->SetOwner(this);
    pView->m_nViewID = section.attribute(KEY_Footer).as_int(0);
    pView->m_bShowTitle = section.attribute(KEY_NoTitle).as_int(0) != 1;
    // A view that fails in its creation goes with its window.
    if (!pView->Create(NULL, NULL, WS_CHILD, CRect(), this, kFirstViewID + static_cast<UINT>(nTab)))
        return nullptr;
    // Outside the trade workspace the frame's active view is a page's, whose
    // document the page slot opens the next page in.
    if (auto* pContainer = dynamic_cast<CViewTabContainer*>(pView))
        pContainer->SetNoFrameActivation(!IsWorkspaceView());
    pView->SetTradeType(section.attribute(KEY_ViewData).as_int(0));
    // TRUE loads the view's stored layout; CloseGroup writes the same section back through
    // ExchangeTabView.
    CXTPPropExchangeXMLNode layout(TRUE, section.parent(), section.name());
    layout.SetCompactMode(TRUE);
    pView->ExchangeLayout(&layout);
    return pView;
}

// Brings the view of m_nTab to the front, making it first if its tab is still empty. It may run
// again for a view that exists, which then gets WM_INITIALUPDATE once more. Nothing happens
// without a window, an open group or a view that could be made.
void CMutView::ActivateCurrentTab()
{
    if (m_hWnd == NULL || m_nGroup >= MUTVIEW_NO_GROUP)
        return;
    CViewBase* pView = m_bSingleView ? m_pSingleView : GetTabView(m_nTab);
    // A single view is made by BuildTabs and not here. The bound also covers a group without tabs,
    // where m_nTab is 0.
    const BOOL bMade = pView == nullptr && !m_bSingleView && m_nTab < m_wndTab.GetItemCount();
    if (bMade)
        pView = CreateTabView(m_nTab);
    if (pView == nullptr)
        return;
    // A new view is set up while it is hidden, so that none of its set-up
    // paints; the strip then shows it. It lays its controls out for its
    // size as it is set up, so it takes the page's place first.
    if (bMade) {
        const CRect rcPage = m_wndTab.GetPageRect();
        pView->SetWindowPos(nullptr, rcPage.left, rcPage.top, rcPage.Width(), rcPage.Height(),
            SWP_NOZORDER | SWP_NOACTIVATE);
    }
    pView->SendMessage(WM_INITIALUPDATE);
    ApplyBarMode(pView);
    // A view made after the login has not heard of it: it takes the
    // service's accounts now.
    if (bMade && IsServiceLoggedIn())
        pView->OnTradeConnChanged(ActiveTSID(), TRUE);
    // The switch value serves one activation and is cleared once the view has it.
    pView->OnTabActivated(m_nTabSwitchValue);
    m_nTabSwitchValue = 0;
    if (bMade) {
        m_wndTab.GetItem(m_nTab)->SetHandle(pView->GetSafeHwnd());
        SyncTabs();
    }
    // The strip does not hold a single view, so Relayout has to place it.
    if (m_bSingleView)
        Relayout();
    // Account views are made hidden.
    pView->ShowWindow(SW_SHOW);
    pView->UpdateWindow();
    CFrameWnd* pFrame = IsWorkspaceView() ? GetParentFrame() : nullptr;
    if (pFrame != nullptr)
        pFrame->SetActiveView(pView, TRUE);
    // The workspace's title is its tab's caption, which the main window
    // takes from this view: the document names no page.
    if (CDocument* pDoc = GetDocument())
        pDoc->SetTitle("");
    if (IMainWindow* pMain = GetMainWindowOf(this))
        pMain->GetFrameWnd()->OnUpdateFrameTitle(TRUE);
    CMuLogMgr::WriteLog("CMutView", "TAB_CHANGE", GetCurrentCaption());
}

int CMutView::CountViews() const
{
    // A missing section leaves its tab empty rather than ending the tabs.
    const size_t nPrefix = strlen(KEY_ViewPrefix);
    int nViews = 0;
    for (pugi::xml_node view : GroupDoc(m_nGroup).children()) {
        const char* pszName = view.name();
        // For a name that is the prefix alone, the character tested is its terminator, which is no
        // digit, so the name is passed over.
        if (strncmp(pszName, KEY_ViewPrefix, nPrefix) != 0 || !isdigit(static_cast<unsigned char>(pszName[nPrefix])))
            continue;
        const int nIndex = atoi(pszName + nPrefix);
        // The highest index decides, not the number of sections: indexes 0, 1 and 3 give 4 tabs.
        // The limit keeps one stray large index from making thousands of tabs.
        if (nIndex < kMaxViews)
            nViews = std::max(nViews, nIndex + 1);
    }
    return nViews;
}

// Counts 0 until the strip has a window, so SelectTab goes no further than noting the tab before
// then.
int CMutView::CountTabs() const
{
    return m_wndTab.GetSafeHwnd() != NULL ? m_wndTab.GetItemCount() : 0;
}

BOOL CMutView::PreTranslateMessage(MSG* pMsg)
{
    if (CView::PreTranslateMessage(pMsg))
        return TRUE;
    // GetKeyState is negative while a key is held down. Ctrl with Tab or Page Down steps forward;
    // Ctrl+Shift+Tab or Ctrl+Page Up steps back.
    if (pMsg->message != WM_KEYDOWN || ::GetKeyState(VK_CONTROL) >= 0 || m_nGroup >= MUTVIEW_NO_GROUP
        || m_bSingleView)
        return FALSE;
    int nStep = 0;
    if (pMsg->wParam == VK_TAB)
        nStep = ::GetKeyState(VK_SHIFT) < 0 ? -1 : 1;
    else if (pMsg->wParam == VK_NEXT)
        nStep = 1;
    else if (pMsg->wParam == VK_PRIOR)
        nStep = -1;
    const int nTabs = CountTabs();
    if (nStep == 0 || nTabs == 0)
        return FALSE;
    // Adding nTabs keeps the sum from going negative, so the step wraps at both ends: with 3 tabs,
    // stepping back from tab 0 gives (0 - 1 + 3) % 3 = 2.
    SelectTab((m_nTab + nStep + nTabs) % nTabs);
    return TRUE;
}

// Lists the same five commands as the print entries of the message map; a command added there
// belongs here too.
BOOL CMutView::IsPrintCommand(UINT nID)
{
    return nID == ID_FILE_PRINT || nID == ID_FILE_PRINT_DIRECT || nID == ID_FILE_PRINT_PREVIEW
        || nID == MUTVIEW_CMD_PRINT || nID == MUTVIEW_CMD_PREVIEW;
}

BOOL CMutView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CMutView::OnBeginPrinting(CDC*, CPrintInfo*) { }

void CMutView::OnEndPrinting(CDC*, CPrintInfo*) { }

void CMutView::OnPrint(CDC*, CPrintInfo*) { }

void CMutView::OnDraw(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    CColorSet* pColors = GetColorSetOf(this);
    // One fill under clipped children cannot flicker, so it needs no buffer,
    // which the thread would keep at the view's size.
    pDC->FillSolidRect(rcClient, pColors != NULL ? pColors->GetColor(kBackColor) : ::GetSysColor(COLOR_BTNFACE));
}

// OnDraw fills the whole client area, so erasing first would paint it twice and flicker.
BOOL CMutView::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

// The tabs' views lie over the view's background, which must not paint them over.
BOOL CMutView::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPCHILDREN;
    return CView::PreCreateWindow(cs);
}

int CMutView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Only the workspace's view registers as the main window's trade view.
    IMainWindow* pFrame = IsWorkspaceView() ? GetMainWindowOf(this) : nullptr;
    if (pFrame != nullptr)
        pFrame->SetTradeView(this);
    CXTPTabPaintManager* pPaint = m_wndTab.GetPaintManager();
    pPaint->SetAppearance(xtpTabAppearancePropertyPage2003);
    pPaint->SetLayout(xtpTabLayoutAutoSize);
    pPaint->SetColor(xtpTabColorCustom)
        ->SetCustomColors(CMutButtonTheme::clrBack2, CMutButtonTheme::clrBackPushed2, CMutButtonTheme::clrBackHilite2,
            CMutButtonTheme::clrChecked2);
    pPaint->SetPosition(xtpTabPositionTop);
    pPaint->DisableLunaColors(FALSE);
    if (!m_wndTab.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, CRect(), this, MUTVIEW_TAB_ID))
        return -1;
    // A group chosen before the window shows now.
    if (m_nGroup < MUTVIEW_NO_GROUP) {
        // The group is set to none first, so that CloseGroup, called by SwitchGroup, finds nothing
        // open and does not write over the stored opening tab. The strip must exist by now, as the
        // switch inserts the tabs into it.
        const int nGroup = m_nGroup;
        m_nGroup = MUTVIEW_NO_GROUP;
        SwitchGroup(nGroup);
    }
    return 0;
}

void CMutView::OnDestroy()
{
    IMainWindow* pFrame = GetMainWindowOf(this);
    // Runs before the rest is taken down, since it saves the layouts from views that must still
    // have their windows.
    CloseGroup();
    CTradeLayout* pLayout = IsWorkspaceView() ? GetTradeLayout(this, "") : nullptr;
    if (pLayout != nullptr)
        pLayout->ExchangeSavedOrders(FALSE, GetFrameWndOf(pFrame));
    if (m_tradeBar.GetSafeHwnd() != NULL)
        m_tradeBar.DestroyWindow();
    // Another view may have registered in the meantime, and its entry has to stay.
    if (pFrame != NULL && pFrame->GetTradeView() == this)
        pFrame->SetTradeView(NULL);
    CView::OnDestroy();
}

// Gives an enabled bar the top of the client area at its own height and the rest to the strip or
// the single view. It can run at any stage of creation, so each window is checked before it is
// moved.
void CMutView::Relayout()
{
    if (m_hWnd == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    int nTop = 0;
    if (m_tradeBar.GetSafeHwnd() != NULL && m_tradeBar.IsWindowEnabled()) {
        nTop = m_tradeBar.GetBarHeight();
        m_tradeBar.MoveWindow(0, 0, rcClient.Width(), nTop);
    }
    // The bottom is kept from rising above the top: a client 20 high under a bar 60 high gives an
    // empty rectangle at 60 rather than an inverted one.
    const CRect rcRest(0, nTop, rcClient.Width(), std::max(static_cast<int>(rcClient.bottom), nTop));
    if (m_wndTab.GetSafeHwnd() != NULL) {
        m_wndTab.MoveWindow(rcRest);
        m_wndTab.ShowWindow(m_bSingleView ? SW_HIDE : SW_SHOW);
    }
    if (m_bSingleView && m_pSingleView != nullptr && m_pSingleView->GetSafeHwnd() != NULL) {
        m_pSingleView->MoveWindow(rcRest);
        m_pSingleView->ShowWindow(SW_SHOW);
    }
}

void CMutView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    Relayout();
}
