/*
 * Builds a set of child account views from layout sections and shows them as pages of one tab
 * control. Loading the layout creates the views and then selects a tab, and a change of selection
 * leads to the activation of the view behind it. The trade type must be set before the first load,
 * because it decides how many sections are read. Tab indexes and section numbers can differ, so a
 * vector kept in tab order translates between them.
 */
#include "trade/workspace/ViewTabContainer.h"

#include "base/TradeLayoutKeys.h"
#include "base/MainWindow.h"
#include "outside/MULog/MULog.h"
#include "outside/muTrade/DealMgr.h"
#include "platform/kit.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CViewTabContainer, CViewBase)

BEGIN_MESSAGE_MAP(CViewTabContainer, CViewBase)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_NOTIFY(TCN_SELCHANGE, VIEWTABCONTAINER_TAB_ID, OnSelChange)
END_MESSAGE_MAP()

namespace {

const CMULog s_log;
// The sub-views' window ids: this plus the tab's index.
const UINT kFirstViewID = 0xE900;

}

void CViewTabContainer::OnInitialUpdate()
{
    ActivateSubView();
}

void CViewTabContainer::SetTradeType(int nTradeType)
{
    CViewBase::SetTradeType(nTradeType);
    m_nSubViewCount = nTradeType;
}

void CViewTabContainer::ExchangeLayout(CXTPPropExchange* pPX)
{
    if (pPX == nullptr)
        return;
    const int nTab = m_tabViews.GetCurSel();
    // Saves the section number, not the tab index. If sections 0, 1 and 2 exist and the class of 1
    // is unknown, m_layoutPlaces is {0, 2}; with tab 1 selected, 2 is stored, and on loading
    // SelectSubView(2) finds it at index 1 again.
    DWORD dwInitView = static_cast<DWORD>(
        nTab >= 0 && static_cast<size_t>(nTab) < m_layoutPlaces.size() ? m_layoutPlaces[static_cast<size_t>(nTab)] : 0);
    if (pPX->IsStoring()) {
        PX_DWord(pPX, KEY_InitView, dwInitView, 0);
        return;
    }
    PX_DWord(pPX, KEY_InitView, dwInitView, 0);
    // Views are made only while there are no tabs, so a later load just moves the selection.
    if (m_tabViews.GetItemCount() == 0 && !CreateSubViews(pPX))
        return;
    SelectSubView(static_cast<int>(dwInitView));
}

BOOL CViewTabContainer::CreateSubViews(CXTPPropExchange* pPX)
{
    for (int i = 0; i < m_nSubViewCount; ++i) {
        CString strSection;
        strSection.Format("%s%d", KEY_ViewPrefix, i);
        CXTPPropExchangeSection section(pPX, strSection);
        if (auto* pNode = dynamic_cast<CXTPPropExchangeXMLNode*>(static_cast<CXTPPropExchange*>(section)))
            pNode->SetCompactMode(TRUE);
        CString strClass;
        CString strCaption;
        int nFooter = 0;
        int nIcon = -1;
        int nViewData = 0;
        PX_String(section, KEY_Class, strClass, "");
        PX_Int(section, KEY_Footer, nFooter, 0);
        PX_String(section, KEY_Description, strCaption, "");
        PX_Int(section, "IconIndex", nIcon, -1);
        PX_Int(section, KEY_ViewData, nViewData, 0);
        CRuntimeClass* pClass = strClass.IsEmpty() ? nullptr : CRuntimeClass::FromName(strClass);
        // A known class not derived from CViewBase also gives a null view here, but with pClass
        // set, so it ends the loading instead of being skipped like an unknown or empty name.
        CViewBase* pView = pClass != nullptr && pClass->IsDerivedFrom(RUNTIME_CLASS(CViewBase))
            ? CreateSubView(pClass, strCaption, nIcon, nViewData, nFooter)
            : nullptr;
        if (pClass == nullptr) {
            // A page the program does not have yet leaves the others, in
            // their places, reachable.
            s_log(MULOG_LEVEL_ERROR).Write("CViewTabContainer::ExchangeLayout() - no view %s in %s", (LPCTSTR)strClass,
                (LPCTSTR)strSection);
            continue;
        }
        if (pView == nullptr) {
            s_log(MULOG_LEVEL_ERROR).Write("CViewTabContainer::ExchangeLayout() - view %s in %s not made",
                (LPCTSTR)strClass, (LPCTSTR)strSection);
            return FALSE;
        }
        // CreateSubView has just appended the tab, so pushing here keeps entry n describing tab n.
        m_layoutPlaces.push_back(i);
        pView->ExchangeLayout(section);
    }
    return TRUE;
}

CViewBase* CViewTabContainer::CreateSubView(
    CRuntimeClass* pClass, const CString& strCaption, int nIcon, int nViewData, int nFooter)
{
    auto* pView = dynamic_cast<CViewBase*>(pClass->CreateObject());
    if (pView == nullptr)
        return nullptr;
    // These are set before Create so that they are in place while the window's creation handlers
    // run.
    pView->SetOwner(this);
    pView->m_nViewID = nFooter;
    pView->m_bShowTitle = m_bShowTitle;
    const UINT nID = kFirstViewID + static_cast<UINT>(m_tabViews.GetItemCount());
    // A view that fails in its creation goes with its window.
    if (!pView->Create(nullptr, nullptr, WS_CHILD, CRect(), &m_tabViews, nID))
        return nullptr;
    // The flag is copied once, at creation; changing it later on this container does not reach
    // nested ones.
    if (auto* pNested = dynamic_cast<CViewTabContainer*>(pView))
        pNested->SetNoFrameActivation(m_bNoFrameActivation);
    // Must precede the ExchangeLayout call in CreateSubViews: for a nested container this value is
    // the number of sections it will read.
    pView->SetTradeType(nViewData);
    m_tabViews.InsertItem(m_tabViews.GetItemCount(), strCaption, pView->GetSafeHwnd(), nIcon);
    return pView;
}

void CViewTabContainer::OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected)
{
    for (int i = 0; i < m_tabViews.GetItemCount(); ++i)
        if (CViewBase* pView = GetSubView(i); pView != nullptr && pView->GetSafeHwnd() != NULL)
            pView->OnTradeConnChanged(pszTSID, bConnected);
}

void CViewTabContainer::SelectSubView(int nPlace)
{
    const auto found = std::find(m_layoutPlaces.begin(), m_layoutPlaces.end(), nPlace);
    if (found != m_layoutPlaces.end())
        m_tabViews.SetCurSel(static_cast<int>(found - m_layoutPlaces.begin()));
}

CString CViewTabContainer::GetCurrentCaption() const
{
    CXTPTabManagerItem* pItem = m_tabViews.GetSelectedItem();
    return pItem != nullptr ? pItem->GetCaption() : CString();
}

CViewBase* CViewTabContainer::GetSubView(int nIndex) const
{
    CXTPTabManagerItem* pItem = m_tabViews.GetItem(nIndex);
    return pItem != nullptr ? dynamic_cast<CViewBase*>(CWnd::FromHandlePermanent(pItem->GetHandle())) : nullptr;
}

// Safe to call repeatedly for the same tab, as both OnInitialUpdate and OnSelChange end up here.
void CViewTabContainer::ActivateSubView()
{
    CXTPTabManagerItem* pItem = m_tabViews.GetSelectedItem();
    if (pItem == nullptr || pItem->GetHandle() == NULL)
        return;
    // A view is set up once for each time its tab is chosen.
    if (m_pCurrentView != nullptr && m_pCurrentView->GetSafeHwnd() == pItem->GetHandle())
        return;
    if (m_pCurrentView != nullptr && ::IsWindow(m_pCurrentView->GetSafeHwnd()))
        m_pCurrentView->OnTabLeave();
    m_pCurrentView = dynamic_cast<CViewBase*>(CWnd::FromHandlePermanent(pItem->GetHandle()));
    if (m_pCurrentView == nullptr || m_pCurrentView->GetSafeHwnd() == NULL)
        return;
    // Sent, not posted, so the view has finished its initial update before it is painted. A nested
    // container activates its own selected view during this call.
    m_pCurrentView->SendMessage(WM_INITIALUPDATE);
    m_pCurrentView->UpdateWindow();
    // The view is set up by now; the flag only leaves the frame's active view and title alone.
    if (m_bNoFrameActivation)
        return;
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->SetActiveView(m_pCurrentView);
    if (IMainWindow* pMain = GetMainWindowOf(this))
        pMain->GetFrameWnd()->OnUpdateFrameTitle(TRUE);
}

int CViewTabContainer::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CViewBase::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_tabViews.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, CRect(), this,
            VIEWTABCONTAINER_TAB_ID))
        return -1;
    return 0;
}

void CViewTabContainer::OnSize(UINT nType, int cx, int cy)
{
    CViewBase::OnSize(nType, cx, cy);
    // WM_SIZE can arrive before OnCreate has made the tab control.
    if (m_tabViews.GetSafeHwnd() != NULL)
        m_tabViews.MoveWindow(0, 0, cx, cy);
}

BOOL CViewTabContainer::OnEraseBkgnd(CDC*)
{
    // The tab control fills the client area, so erasing behind it would only add flicker.
    return TRUE;
}

void CViewTabContainer::OnSelChange(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // Paints the new selection before the activation, which may take time.
    m_tabViews.UpdateWindow();
    MSG msg;
    // Drops left clicks already queued for the tab control or its children, so they don't act
    // after the switch.
    while (::PeekMessage(&msg, m_tabViews.GetSafeHwnd(), WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE)) {
    }
    // Cancelling comes first so that it can't hit requests the new view makes while being
    // activated.
    DealMgr()->CancelRequest();
    ActivateSubView();
}
