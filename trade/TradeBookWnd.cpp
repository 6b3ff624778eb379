#include "trade/TradeBookWnd.h"

#include "outside/MULog/MULog.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/LayoutBuilder.h"
#include "outside/muTrade/StockMgr2.h"
#include "pages/ZULXML.h"
#include "trade/viewbase/ViewBase.h"

IMPLEMENT_DYNCREATE(CTradeBookWnd, CWnd)

BEGIN_MESSAGE_MAP(CTradeBookWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_NOTIFY(TCN_SELCHANGE, TRADEBOOK_TAB_ID, OnTabChange)
    ON_MESSAGE(TRADEBOOK_WM_ACTIVATE_TAB, OnActivateCurrentTab)
    ON_MESSAGE(TRADEBOOK_WM_SELECT_FIRST, OnSelectFirstTab)
END_MESSAGE_MAP()

namespace {
const CMULog s_log;
const UINT kFirstViewID = 0xE900;
}

CTradeBookWnd::CTradeBookWnd() = default;

CTradeBookWnd::~CTradeBookWnd() = default;

void CTradeBookWnd::LoadTradeBook(CLayoutBuilder* pBuilder)
{
    CLayoutBuilder builder;
    const CString strXml = (pBuilder != nullptr ? pBuilder : &builder)->GetTradeBookXML(DealMgr()->GetActServiceTSID());
    m_nViewSetID = TRADEBOOK_VIEWSET_ID;
    GetZULXML()->GetGroupDocs()->LoadFromText(strXml, TRADEBOOK_VIEWSET_ID);
    if (!BuildTabs(m_nViewSetID) || m_pTab->GetItemCount() == 0)
        return;
    // The first tab is selected as it is inserted, without a notice.
    m_pTab->SetSelectedItem(nullptr);
    m_pTab->SetCurSel(0);
}

int CTradeBookWnd::OnServiceState(BOOL bLoggedIn, LPCTSTR pszTSID)
{
    if (m_pTab != nullptr)
        for (int i = 0; i < m_pTab->GetItemCount(); ++i)
            if (CViewBase* pView = GetTabView(i))
                pView->OnTradeConnChanged(pszTSID, bLoggedIn);
    if (!bLoggedIn && m_pEntries != nullptr)
        m_pEntries->RemoveAll();
    return 0;
}

CViewBase* CTradeBookWnd::GetTabView(int nTab) const
{
    CXTPTabManagerItem* pItem = m_pTab != nullptr ? m_pTab->GetItem(nTab) : nullptr;
    if (pItem == nullptr || pItem->GetHandle() == NULL)
        return nullptr;
    return dynamic_cast<CViewBase*>(CWnd::FromHandlePermanent(pItem->GetHandle()));
}

void CTradeBookWnd::RemoveTabs()
{
    for (int i = 0; i < m_pTab->GetItemCount(); ++i)
        if (HWND hWnd = m_pTab->GetItem(i)->GetHandle())
            ::DestroyWindow(hWnd);
    m_pTab->DeleteAllItems();
}

BOOL CTradeBookWnd::BuildTabs(int nID)
{
    CGroupDoc* pDoc = GetZULXML()->GetGroupDocs()->Find(static_cast<UINT>(nID));
    if (m_pTab == nullptr || pDoc == nullptr)
        return FALSE;
    RemoveTabs();
    m_ptOrderView = pDoc->m_ptOrderView;
    m_ptQueryView = pDoc->m_ptQueryView;
    m_ptPreOrderView = pDoc->m_ptPreOrderView;
    m_ptMatchView = pDoc->m_ptMatchView;
    m_ptOrderBucket = pDoc->m_ptOrderBucket;
    for (int i = 0; i < pDoc->m_arrViewXml.GetSize(); ++i)
        m_pTab->InsertItem(i, pDoc->GetViewDescription(i));
    if (pDoc->m_bPreCreate)
        for (int i = 0; i < pDoc->m_arrViewXml.GetSize(); ++i)
            CreateView(nID, i);
    return TRUE;
}

CViewBase* CTradeBookWnd::CreateView(int nID, int nIndex)
{
    CGroupDoc* pDoc = GetZULXML()->GetGroupDocs()->Find(static_cast<UINT>(nID));
    const CString strXml = pDoc != nullptr ? pDoc->GetViewXml(nIndex) : CString();
    CXTPTabManagerItem* pItem = m_pTab != nullptr ? m_pTab->GetItem(nIndex) : nullptr;
    if (strXml.IsEmpty() || pItem == nullptr)
        return nullptr;
    CString strSection;
    strSection.Format("View-%d", nIndex);
    CXTPPropExchangeXMLNode px(TRUE, pugi::xml_node(), strSection);
    if (!px.LoadFromString(strXml))
        return nullptr;
    px.SetCompactMode(TRUE);
    CString strClass;
    int nFooter = 0;
    BOOL bNoTitle = FALSE;
    int nViewData = 0;
    PX_String(&px, "Class", strClass, "");
    PX_Int(&px, "Footer", nFooter, 0);
    PX_Bool(&px, "NoTitle", bNoTitle, FALSE);
    PX_Int(&px, "ViewData", nViewData, 0);
    CRuntimeClass* pClass = strClass.IsEmpty() ? nullptr : CRuntimeClass::FromName(strClass);
    if (pClass == nullptr || !pClass->IsDerivedFrom(RUNTIME_CLASS(CViewBase))) {
        s_log(MULOG_LEVEL_ERROR).Write("CTradeBookWnd::CreateView() - no view class %s", (LPCTSTR)strClass);
        return nullptr;
    }
    auto* pView = static_cast<CViewBase*>(pClass->CreateObject());
    if (pView == nullptr)
        return nullptr;
    pView->SetOwner(this);
    pView->m_nViewID = nFooter;
    pView->m_bShowTitle = !bNoTitle;
    // A view that fails in its creation goes with its window.
    if (!pView->Create(nullptr, nullptr, WS_CHILD, CRect(), m_pTab.get(), kFirstViewID + static_cast<UINT>(nIndex)))
        return nullptr;
    pView->SetTradeType(nViewData);
    pItem->SetHandle(pView->GetSafeHwnd());
    pView->ExchangeLayout(&px);
    return pView;
}

LRESULT CTradeBookWnd::OnActivateCurrentTab(WPARAM, LPARAM)
{
    if (m_pTab == nullptr)
        return 1;
    const int nTab = m_pTab->GetCurSel();
    CViewBase* pView = GetTabView(nTab);
    if (pView == nullptr && nTab >= 0) {
        pView = CreateView(m_nViewSetID, nTab);
        if (pView == nullptr)
            return 1;
        m_pTab->SetSelectedItem(nullptr);
        m_pTab->SetCurSel(nTab);
        return 1;
    }
    if (pView != nullptr) {
        pView->SendMessage(WM_INITIALUPDATE);
        pView->UpdateWindow();
    }
    return 1;
}

void CTradeBookWnd::OnTabChange(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    m_pTab->UpdateWindow();
    MSG msg;
    while (::PeekMessage(&msg, m_pTab->GetSafeHwnd(), WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE)) {
    }
    DealMgr()->CancelRequest();
    OnActivateCurrentTab(0, 0);
}

LRESULT CTradeBookWnd::OnSelectFirstTab(WPARAM, LPARAM)
{
    if (m_pTab == nullptr)
        return 1;
    // The selection's notice cancels the pending request and activates the
    // tab, even when the first tab was already selected.
    m_pTab->SetSelectedItem(nullptr);
    m_pTab->SetCurSel(0);
    return 1;
}

int CTradeBookWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_pTab = std::make_unique<CXTPTabControl>();
    m_pEntries = std::make_unique<CViewStateStore>();
    if (!m_pTab->Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, CRect(), this, TRADEBOOK_TAB_ID))
        return -1;
    StockMgr()->AddNotifyWnd(m_hWnd);
    return 0;
}

void CTradeBookWnd::OnDestroy()
{
    DealMgr()->CancelRequest();
    if (m_pTab != nullptr) {
        RemoveTabs();
        m_pTab->DestroyWindow();
        m_pTab.reset();
    }
    m_pEntries.reset();
    StockMgr()->RemoveNotifyWnd(m_hWnd);
    CWnd::OnDestroy();
}

void CTradeBookWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (cx > 0 && cy > 0 && m_pTab != nullptr && m_pTab->m_hWnd != NULL && m_pTab->IsWindowEnabled())
        m_pTab->MoveWindow(0, 0, cx, cy);
}
