#include "trade/workspace/MutView.h"

#include "app/OrderTradeUtil.h"
#include "app/TradeLayoutKeys.h"
#include "app/muApp.h"
#include "frame/MainFrame.h"
#include "outside/MULog/MULog.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/MutButtonTheme.h"
#include "platform/kit.h"
#include "trade/workspace/TradeLayout.h"
#include "trade/TradeMessages.h"
#include "trade/viewbase/ViewBase.h"
#include "trade/workspace/ViewTabContainer.h"

#include <cstdio>

IMPLEMENT_DYNCREATE(CMutView, CView)

BEGIN_MESSAGE_MAP(CMutView, CView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_MESSAGE(WM_ZUL_GROUPSELECTED, OnGroupSelected)
    ON_NOTIFY(TCN_SELCHANGE, MUTVIEW_TAB_ID, OnTabSelChange)
END_MESSAGE_MAP()

namespace {
const CMULog s_log;
const int kFirstGroupDoc = 500;
const UINT kTabViewID = AFX_IDW_PANE_FIRST;
}

pugi::xml_node CMutView::GroupDoc(int nGroup) const
{
    CTradeLayout* pLayout = GetTradeLayout(const_cast<CMutView*>(this), "");
    return pLayout != NULL ? pLayout->FindGroupDoc(nGroup + kFirstGroupDoc) : pugi::xml_node();
}

BOOL CMutView::SetGroupDoc(int nGroup)
{
    if (nGroup < 0 || nGroup >= MUTVIEW_NO_GROUP)
        return FALSE;
    if (nGroup != m_nGroup)
        m_nTab = GroupDoc(nGroup).attribute(KEY_InitView).as_int(0);
    m_nGroup = nGroup;
    ShowTabView();
    return TRUE;
}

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
    if (pBar != NULL && pBar->GetSafeHwnd() != NULL)
        pBar->SetOwner(pParent);
    return bCreated;
}

void CMutView::SelectTab(int nTab)
{
    m_nTab = nTab;
    ShowTabView();
}

void CMutView::SelectSubTab(int nSubTab)
{
    if (nSubTab < 0)
        return;
    if (auto* pContainer = dynamic_cast<CViewTabContainer*>(CWnd::FromHandlePermanent(m_hActiveWnd)))
        pContainer->SelectSubView(nSubTab);
}

LRESULT CMutView::OnGroupSelected(WPARAM, LPARAM lParam)
{
    // A bare group choice (0) keeps the tab the group opened at.
    if (lParam == 0)
        return 1;
    const int nTab = static_cast<short>(LOWORD(lParam));
    if (nTab >= 0 && nTab != m_nTab)
        SelectTab(nTab);
    SelectSubTab(static_cast<short>(HIWORD(lParam)));
    return 1;
}

CString CMutView::GetTitle() const
{
    if (m_nGroup >= MUTVIEW_NO_GROUP)
        return CString();
    return GroupDoc(m_nGroup).attribute(KEY_Description).as_string("");
}

pugi::xml_node CMutView::TabViewSection() const { return ViewSection(m_nGroup, m_nTab); }

pugi::xml_node CMutView::ViewSection(int nGroup, int nTab) const
{
    CString strSection;
    strSection.Format("%s%d", KEY_ViewPrefix, nTab);
    return GroupDoc(nGroup).child(strSection);
}

void CMutView::StoreShownView()
{
    auto* pView = dynamic_cast<CViewBase*>(CWnd::FromHandlePermanent(m_hActiveWnd));
    pugi::xml_node section = ViewSection(m_nShownGroup, m_nShownTab);
    if (pView == NULL || !section)
        return;
    CXTPPropExchangeXMLNode layout(FALSE, section.parent(), section.name());
    layout.SetCompactMode(TRUE);
    pView->ExchangeLayout(&layout);
}

void CMutView::ExchangeGroupViews(BOOL bLoad)
{
    if (!bLoad) {
        StoreShownView();
        return;
    }
    const HWND hGone = m_hActiveWnd;
    m_hActiveWnd = NULL;
    SyncTabs();
    if (hGone != NULL)
        ::DestroyWindow(hGone);
    // A new login may bring a layout of other tabs.
    m_nShownGroup = MUTVIEW_NO_GROUP;
    m_nShownTab = -1;
    ShowTabView();
}

CString CMutView::TabViewClass() const
{
    return TabViewSection().attribute(KEY_Class).as_string("");
}

void CMutView::BuildTabs()
{
    m_bSyncingTabs = TRUE;
    m_wndTab.DeleteAllItems();
    const int nTabs = CountTabs();
    for (int i = 0; i < nTabs; ++i)
        m_wndTab.InsertItem(i, ViewSection(m_nGroup, i).attribute(KEY_Description).as_string(""));
    m_bSyncingTabs = FALSE;
}

void CMutView::SyncTabs()
{
    if (m_wndTab.GetSafeHwnd() == NULL)
        return;
    m_bSyncingTabs = TRUE;
    for (int i = 0; i < m_wndTab.GetItemCount(); ++i)
        m_wndTab.GetItem(i)->SetHandle(i == m_nShownTab ? m_hActiveWnd : NULL);
    m_wndTab.SetCurSel(m_nShownTab);
    m_bSyncingTabs = FALSE;
    m_wndTab.Reposition();
    m_wndTab.RedrawControl();
}

void CMutView::OnTabSelChange(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    if (m_bSyncingTabs)
        return;
    // Clicks made while the tab's view was being built are dropped.
    MSG msg;
    while (::PeekMessage(&msg, m_wndTab.GetSafeHwnd(), WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE)) {
    }
    const int nTab = m_wndTab.GetCurSel();
    if (nTab < 0 || nTab == m_nTab)
        return;
    // The view left has no use for its answer.
    if (DealMgr() != NULL)
        DealMgr()->CancelRequest();
    SelectTab(nTab);
}

void CMutView::ShowTabView()
{
    if (m_hWnd == NULL || (m_nGroup == m_nShownGroup && m_nTab == m_nShownTab))
        return;
    if (m_hActiveWnd != NULL) {
        StoreShownView();
        const HWND hGone = m_hActiveWnd;
        m_hActiveWnd = NULL;
        SyncTabs();
        ::DestroyWindow(hGone);
    }
    if (m_nGroup != m_nShownGroup && m_wndTab.GetSafeHwnd() != NULL) {
        m_nShownGroup = m_nGroup;
        BuildTabs();
    }
    m_nShownGroup = m_nGroup;
    m_nShownTab = m_nTab;
    m_hActiveWnd = NULL;
    const CString strClass = TabViewClass();
    CRuntimeClass* pClass = strClass.IsEmpty() ? NULL : CRuntimeClass::FromName(strClass);
    if (pClass == NULL || !pClass->IsDerivedFrom(RUNTIME_CLASS(CWnd))) {
        if (!strClass.IsEmpty())
            s_log(MULOG_LEVEL_ERROR).Write("CMutView::ShowTabView() - no view class %s", (LPCTSTR)strClass);
        SyncTabs();
        return;
    }
    auto* pView = static_cast<CWnd*>(pClass->CreateObject());
    if (pView == NULL) {
        SyncTabs();
        return;
    }
    pugi::xml_node section = TabViewSection();
    auto* pAccountView = dynamic_cast<CViewBase*>(pView);
    if (pAccountView != NULL) {
        pAccountView->SetOwner(this);
        pAccountView->m_nViewID = section.attribute(KEY_Footer).as_int(0);
        pAccountView->m_bShowTitle = section.attribute(KEY_NoTitle).as_int(0) != 1;
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    // A view that fails in its creation goes with its window.
    if (!pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, rcClient, this, kTabViewID)) {
        SyncTabs();
        return;
    }
    m_hActiveWnd = pView->GetSafeHwnd();
    SyncTabs();
    if (pAccountView != NULL) {
        pAccountView->SetTradeType(section.attribute(KEY_ViewData).as_int(0));
        CXTPPropExchangeXMLNode layout(TRUE, section.parent(), section.name());
        layout.SetCompactMode(TRUE);
        pAccountView->ExchangeLayout(&layout);
        pAccountView->SendMessage(WM_INITIALUPDATE);
        pAccountView->OnTabActivated(m_nTabSwitchValue);
        m_nTabSwitchValue = 0;
    }
    // Account views are made hidden.
    pView->ShowWindow(SW_SHOW);
    SyncTabs();
}

int CMutView::CountTabs() const
{
    int nTabs = 0;
    while (ViewSection(m_nGroup, nTabs))
        ++nTabs;
    return nTabs;
}

BOOL CMutView::PreTranslateMessage(MSG* pMsg)
{
    if (CView::PreTranslateMessage(pMsg))
        return TRUE;
    if (pMsg->message != WM_KEYDOWN || ::GetKeyState(VK_CONTROL) >= 0 || m_nGroup >= MUTVIEW_NO_GROUP)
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
    SelectTab((m_nTab + nStep + nTabs) % nTabs);
    return TRUE;
}

void CMutView::OnDraw(CDC*) {}

int CMutView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (CMainFrame* pFrame = GetMainFrameOf(this))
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
    ShowTabView();
    return 0;
}

void CMutView::OnDestroy()
{
    CMainFrame* pFrame = GetMainFrameOf(this);
    StoreShownView();
    if (CTradeLayout* pLayout = GetTradeLayout(this, ""))
        pLayout->ExchangeSavedOrders(FALSE, pFrame);
    if (pFrame != NULL && pFrame->GetTradeView() == this)
        pFrame->SetTradeView(NULL);
    m_hActiveWnd = NULL;
    CView::OnDestroy();
}

void CMutView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    if (m_wndTab.GetSafeHwnd() != NULL)
        m_wndTab.MoveWindow(0, 0, cx, cy);
}
