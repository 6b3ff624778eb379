/*
 * Hosts a module view inside a tick sub-window and relays events between it and the owning pane.
 * OnWindowStatus makes the view at the first showing through CreateHostedView; from then on
 * symbol, font, size, key and print calls are passed on, each after HasView has confirmed that the
 * view's window still exists. Mouse clicks and the focus travel the other way, to the owner pane.
 */
#include "panes/tick/TickHKWnd.h"

#include "base/AppContext.h"
#include "charts/tools/ToolMgr.h"
#include "outside/muStock/StockKey.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneFrame.h"
#include "panes/tick/TickPaneWnd.h"
#include "panes/tick/module/TickChartHKModuleWnd.h"

IMPLEMENT_DYNCREATE(CTickHKWnd, CTickChildWnd)

BEGIN_MESSAGE_MAP(CTickHKWnd, CTickChildWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_KEYDOWN()
    ON_WM_SETFOCUS()
    ON_WM_SHOWWINDOW()
    ON_MESSAGE(WM_DRAWTOOL_MODE, OnDrawToolMode)
END_MESSAGE_MAP()

namespace {

constexpr int kCrossHairTool = 13;

} // namespace

BOOL CTickHKWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Keeps the host's own painting out of the area its child view covers.
    cs.style |= WS_CLIPCHILDREN;
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(0);
    return CTickChildWnd::PreCreateWindow(cs);
}

int CTickHKWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return CTickChildWnd::OnCreate(lpCreateStruct);
}

CHKModuleView* CTickHKWnd::MakeView()
{
    // The class is looked up by name at run time, so this file needs no link to it. An
    // unregistered name gives NULL, and an object of another type is deleted rather than leaked.
    CRuntimeClass* pClass = CRuntimeClass::FromName(HK_MODULE_VIEW_CLASS);
    CObject* pMade = pClass != NULL ? pClass->CreateObject() : NULL;
    auto* pView = dynamic_cast<CHKModuleView*>(pMade);
    if (pView == NULL)
        delete pMade;
    return pView;
}

CWnd* CTickHKWnd::GetPageWnd() const
{
    CWnd* pPage = HasView() ? m_pHostedView->GetPageWnd() : NULL;
    return pPage != NULL && ::IsWindow(pPage->GetSafeHwnd()) ? pPage : NULL;
}

BOOL CTickHKWnd::CreateHostedView()
{
    // An earlier view is destroyed first, so the host holds one at a time; the object goes with
    // its window.
    if (HasView())
        m_pHostedView->DestroyWindow();
    m_pHostedView = MakeView();
    CRect rcClient;
    GetClientRect(&rcClient);
    if (m_pHostedView == NULL
        || !m_pHostedView->Create(NULL, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rcClient, this, TICK_HK_VIEW_ID)) {
        m_pHostedView = NULL;
        return FALSE;
    }
    // This can move the focus and so run other windows' handlers, which is why the view is tested
    // again before use.
    SyncStockAttr();
    if (!HasView())
        return FALSE;
    m_pHostedView->SetStockAttr(m_pStockAttr);
    m_pHostedView->InitialUpdate();
    m_bViewCreated = TRUE;
    return TRUE;
}

void CTickHKWnd::SyncStockAttr()
{
    m_pStockAttr = GetStockKey();
    CWnd* pPane = GetOwnerPane();
    if (m_pStockAttr == NULL || pPane == NULL)
        return;
    // The focus is taken only when the pane is visible and its frame is the active one, so a
    // background pane does not steal it.
    CPaneFrame* pFrame = CPaneWnd::GetPaneFrameOf(pPane);
    if (pPane->IsWindowVisible() && pFrame != NULL && pFrame->IsActivePaneFrame())
        pPane->SetFocus();
}

void CTickHKWnd::OnSymbolChange()
{
    m_pStockAttr = GetStockKey();
    if (m_pStockAttr == NULL || !HasView())
        return;
    m_pHostedView->SetStockAttr(m_pStockAttr);
    if (CWnd* pPage = GetPageWnd()) {
        CString strID;
        m_pStockAttr->GetID(strID, 0);
        // Has to be sent, not posted: the message carries a pointer into strID, which is gone when
        // this block ends.
        pPage->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(strID.GetString()), 0);
    }
}

void CTickHKWnd::OnChangeFontSize()
{
    if (HasView())
        m_pHostedView->OnChangeFontSize();
}

void CTickHKWnd::OnColorSetChange()
{
    SyncStockAttr();
    Invalidate();
}

void CTickHKWnd::OnWindowStatus(BOOL bShown)
{
    // m_bViewCreated is set only after a successful creation, so a failed one is tried again at
    // the next showing. Every other call, a later showing included, drops the symbol pointer and
    // detaches the tool manager from a chart module window.
    if (bShown && !m_bViewCreated) {
        CreateHostedView();
        Invalidate();
    } else {
        m_pStockAttr = NULL;
        auto* pPane = dynamic_cast<CPaneWnd*>(GetOwnerPane());
        CWnd* pToolWnd = pPane != NULL ? pPane->GetDrawToolWnd() : NULL;
        CToolMgr* pMgr = GetToolMgr();
        if (pMgr != NULL && dynamic_cast<CTickChartHKModuleWnd*>(pToolWnd) != NULL)
            pMgr->DetachWnd(pToolWnd);
    }
    // Runs after the creation above, so a new view also learns that it is shown.
    if (HasView())
        m_pHostedView->OnShowView(bShown);
}

void CTickHKWnd::OnRefresh()
{
    if (HasView() && GetPageWnd() != NULL)
        m_pHostedView->RefreshPage();
}

void CTickHKWnd::Print(CDC* pDC, int nScale)
{
    if (pDC == NULL || GetModeData() == NULL || GetColorSetOf(this) == NULL
        || dynamic_cast<CPageViewWnd*>(GetOuterPageView()) == NULL || !HasView())
        return;
    m_pHostedView->PrintView(pDC, nScale);
}

void CTickHKWnd::EnableDrawTool(BOOL bEnable)
{
    CWnd* pPage = GetPageWnd();
    // bEnable travels as the lParam, the same place where OnDrawToolMode looks for its 1.
    if (bEnable && pPage != NULL)
        pPage->SendMessage(WM_DRAWTOOL_MODE, kCrossHairTool, bEnable);
}

CWnd* CTickHKWnd::GetOuterPageView()
{
    return CPaneWnd::GetPageViewOf(this);
}

CWnd* CTickHKWnd::GetOuterPageViewParent()
{
    CWnd* pView = GetOuterPageView();
    return pView != NULL && ::IsWindow(pView->GetSafeHwnd()) ? pView->GetParent() : NULL;
}

void CTickHKWnd::OnSize(UINT nType, int cx, int cy)
{
    CTickChildWnd::OnSize(nType, cx, cy);
    // Minimizing or a zero size leaves the view at its last size.
    if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0 && HasView())
        m_pHostedView->MoveWindow(0, 0, cx, cy, TRUE);
}

void CTickHKWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd* pPane = GetOwnerPane();
    if (pPane == NULL)
        return;
    // The point goes through screen coordinates into the pane's client area. It is posted, so the
    // pane handles the click after this handler has returned.
    ClientToScreen(&point);
    pPane->ScreenToClient(&point);
    pPane->PostMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(point.x, point.y));
    CTickChildWnd::OnLButtonDown(nFlags, point);
}

void CTickHKWnd::OnKeyDown(UINT nChar, UINT, UINT)
{
    // Only the key code is passed on; the repeat count and flags arrive as 0.
    if (HasView())
        m_pHostedView->SendMessage(WM_KEYDOWN, nChar, 0);
}

void CTickHKWnd::OnSetFocus(CWnd*)
{
    if (CWnd* pPane = GetOwnerPane())
        pPane->SetFocus();
}

LRESULT CTickHKWnd::OnDrawToolMode(WPARAM, LPARAM lParam)
{
    CTickPaneWnd* pPane = GetTickPaneOf(NULL);
    if (pPane != NULL && pPane->GetDrawToolWnd() != NULL && lParam == 1)
        pPane->SetActiveToolChild(this);
    return 0;
}

void CTickHKWnd::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CTickPaneWnd* pPane = GetTickPaneOf(NULL);
    CWnd* pToolWnd = pPane != NULL ? pPane->GetDrawToolWnd() : NULL;
    // The pane is told only when its tool window is this host's own page, not when the tool
    // belongs to another child.
    if (pToolWnd != NULL && pToolWnd == GetPageWnd())
        pPane->OnToolChildShow(pToolWnd, bShow);
    CTickChildWnd::OnShowWindow(bShow, nStatus);
}
