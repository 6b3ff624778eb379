#include "panes/tick/module/TickChartHKModuleWnd.h"

#include "charts/tools/ToolMgr.h"
#include "panes/tick/HKModuleViewWnd.h"
#include "panes/tick/TickHKWnd.h"
#include "panes/tick/TickPaneWnd.h"

// The chart sits in a tick pane directly, or under a Hong Kong page and a
// module view whose tab container makes it. The drawing tools work in one
// window of a pane at a time: a click or showing the chart makes it that one.

namespace {

const int kInspectorTool = 13;
const UINT kValueLabelID = 9000;

CWnd* DrawToolWndOf(CWnd* pOwner)
{
    auto* pPane = dynamic_cast<CPaneWnd*>(pOwner);
    return pPane != NULL ? pPane->GetDrawToolWnd() : NULL;
}

} // namespace

CWnd* CTickChartHKModuleWnd::GetPaneAbove(CWnd* pWnd)
{
    CWnd* q = pWnd->GetParent();
    if (dynamic_cast<CHKModuleViewWnd*>(q) != NULL)
        q = q->GetParent();
    if (dynamic_cast<CTickHKWnd*>(q) != NULL)
        q = q->GetParent();
    return q;
}

CWnd* CTickChartHKModuleWnd::GetOwnerPane()
{
    CWnd* w = CTickChildWnd::GetOwnerWnd();
    CWnd* p = w != NULL ? w->GetParent() : NULL;
    if (p == NULL)
        return NULL;
    auto* q = dynamic_cast<CTickPaneWnd*>(GetPaneAbove(p));
    return q != NULL && q->GetSafeHwnd() != NULL ? q : p;
}

BOOL CTickChartHKModuleWnd::IsClickable()
{
    return TRUE;
}

BOOL CTickChartHKModuleWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPCHILDREN;
    return CTickChildWnd::PreCreateWindow(cs);
}

int CTickChartHKModuleWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTickChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndTimeLabel.Create(this, kValueLabelID) || !m_wndValueLabel.Create(this, kValueLabelID))
        return -1;
    EnableToolTips(TRUE);
    return 0;
}

void CTickChartHKModuleWnd::ActivateForTools()
{
    CWnd* w = CTickChildWnd::GetOwnerWnd();
    CWnd* p = w != NULL ? w->GetParent() : NULL;
    if (p == NULL)
        return;
    // A walk that ends at no tick pane leaves the role where it is.
    auto* pPane = dynamic_cast<CTickPaneWnd*>(GetPaneAbove(p));
    if (pPane == NULL)
        pPane = dynamic_cast<CTickPaneWnd*>(p);
    if (pPane != NULL)
        pPane->SetActiveToolChild(this);
}

void CTickChartHKModuleWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    CToolMgr* pMgr = GetToolMgr();
    if (pMgr == NULL)
        return;
    const BOOL bInspector = pMgr->GetCurrentToolID() == kInspectorTool;
    CWnd* pOwner = GetOwnerPane();
    if (pOwner == NULL)
        return;
    CWnd* pDraw = DrawToolWndOf(pOwner);
    if (pDraw != this) {
        // The inspector leaves the pane's other window for this one.
        auto* pOther = dynamic_cast<CToolPaneBase*>(pDraw);
        if (pOther != NULL && bInspector) {
            const BOOL bAttached = pMgr->IsToolWnd(pOther);
            pOther->ReleaseTool();
            if (bAttached) {
                pOther->InvalidateRect(NULL, FALSE);
                pOther->UpdateWindow();
            }
        }
        Default();
    }
    ActivateForTools();
    if (bInspector) {
        AttachTool();
        pMgr->SetCurrentTool(kInspectorTool);
        InvalidateRect(NULL, FALSE);
    }
    CToolPaneBase::OnLButtonDown(nFlags, point);
}

void CTickChartHKModuleWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    CWnd* pOwner = GetOwnerPane();
    if (pOwner != NULL && DrawToolWndOf(pOwner) == this)
        CToolPaneBase::OnMouseMove(nFlags, point);
}

void CTickChartHKModuleWnd::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CWnd* pOwner = GetOwnerPane();
    CTickPaneWnd* pTickPane = GetTickPaneOf(NULL);
    if (pOwner == NULL || pTickPane == NULL)
        return;
    if (pTickPane->GetDrawToolWnd() != DrawToolWndOf(pOwner))
        if (auto* pPane = dynamic_cast<CTickPaneWnd*>(pOwner))
            pPane->SetActiveToolChild(this);
    // The pane's tool window goes into tool mode for the inspector, even
    // with no tool chosen.
    if (bShow)
        pTickPane->SendMessage(WM_DRAWTOOL_MODE, kInspectorTool, 1);
    if (pTickPane->GetDrawToolWnd() == NULL)
        ReleaseTool();
    CTickChildWnd::OnShowWindow(bShow, nStatus);
}

BOOL CTickChartHKModuleWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    return CToolPaneBase::OnSetCursor(pWnd, nHitTest, message);
}
