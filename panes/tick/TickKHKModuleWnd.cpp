/*
 * Adapts the mini K-line to a page that may be nested in another tick pane. GetToolOwner finds the
 * pane whose tool window counts, and the click, show and mouse handlers consult it before they act
 * on a tool. Painting and frequency changes go back to CTickKWnd's DrawChart and SwitchFrequency
 * with other flags. Several handlers call CToolPaneBase or CTickChildWnd directly, so a change to
 * CTickKWnd's handler of the same message does not reach them.
 */
#include "panes/tick/TickKHKModuleWnd.h"

#include "charts/TAObj.h"
#include "charts/tools/Tool.h"
#include "charts/tools/ToolMgr.h"
#include "frame/MainFrame.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "pages/views/muView.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickNoToolChildWnd.h"
#include "panes/tick/TickPaneWnd.h"

IMPLEMENT_DYNCREATE(CTickKHKModuleWnd, CTickKWnd)

BEGIN_MESSAGE_MAP(CTickKHKModuleWnd, CTickKWnd)
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_SHOWWINDOW()
    ON_WM_MOUSEMOVE()
    ON_COMMAND_RANGE(ID_FREQUENCY_FIRST, ID_FREQUENCY_LAST, OnFrequency)
    ON_UPDATE_COMMAND_UI_RANGE(ID_FREQUENCY_FIRST, ID_FREQUENCY_LAST, OnUpdateFrequency)
END_MESSAGE_MAP()

namespace {

constexpr int kInspectorTool = 13;

} // namespace

CPaneWnd* CTickKHKModuleWnd::GetToolOwner()
{
    CTickPaneWnd* pPage = GetTickPaneOf(NULL);
    if (pPage == NULL)
        return NULL;
    CTickPaneWnd* pOuter = CTickNoToolChildWnd::GetOuterPane(pPage);
    // An outer pane counts only while its window exists; otherwise the page itself owns the tools.
    if (pOuter != NULL && ::IsWindow(pOuter->GetSafeHwnd()))
        return pOuter;
    return pPage;
}

CWnd* CTickKHKModuleWnd::GetOwnerPane()
{
    return GetToolOwner();
}

BOOL CTickKHKModuleWnd::IsInActivePageView()
{
    CMainFrame* pMain = GetMainFrameOf(this);
    if (pMain == NULL || pMain->GetActivePageDocument() == NULL)
        return FALSE;
    CmuView* pView = pMain->GetActivePageView();
    CWnd* pContent = pView != NULL ? pView->GetContentWnd() : NULL;
    return pContent != NULL && ::IsWindow(pContent->GetSafeHwnd());
}

BOOL CTickKHKModuleWnd::SelectTool(int nToolID)
{
    // -1 stands for the current tool, any other value for a tool ID to look up.
    CToolMgr* pMgr = nToolID == -1 ? GetToolMgr() : CPaneWnd::GetToolMgrOf(this);
    if (pMgr == NULL)
        return FALSE;
    const std::shared_ptr<CTool> spTool = nToolID == -1 ? pMgr->GetCurrentTool() : pMgr->GetTool(nToolID);
    if (spTool == NULL || !IsInActivePageView())
        return FALSE;
    return AcceptsToolStyle(spTool->GetToolStyle(), static_cast<UINT>(GetWndType()));
}

void CTickKHKModuleWnd::DrawContent(CDC* pDC)
{
    // FALSE leaves out the notice, so DrawChart paints the bars even where IsChartAvailable says
    // no.
    if (GetTickPaneOf(NULL) != NULL)
        DrawChart(pDC, FALSE);
}

void CTickKHKModuleWnd::EnableDrawTool(BOOL bOn)
{
    if (!bOn)
        return;
    int nClose = 0;
    int nDate = 0;
    int nTimeKey = 0;
    GetChart()->GetInstantBarInfo(GetStockKey(), &nClose, &nDate, &nTimeKey, TRUE);
    AttachTool();
    RepositionTool(TRUE, TRUE, nClose, nDate, nTimeKey);
    FinishToolOperation(TRUE, TRUE);
}

void CTickKHKModuleWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    CToolMgr* pMgr = GetToolMgr();
    if (pMgr == NULL)
        return;
    const BOOL bInspector = pMgr->GetCurrentToolID() == kInspectorTool;
    CPaneWnd* pOwner = GetToolOwner();
    CWnd* pToolWnd = pOwner != NULL ? pOwner->GetDrawToolWnd() : NULL;
    if (pOwner != NULL && pToolWnd != this) {
        auto* pHolder = dynamic_cast<CToolPaneBase*>(pToolWnd);
        if (pHolder != NULL && bInspector) {
            // Asked before ReleaseTool, so that the repaint goes by who held the tool at the
            // click.
            const BOOL bHeld = pMgr->IsToolWnd(pHolder);
            pHolder->ReleaseTool();
            if (bHeld) {
                pHolder->Invalidate(FALSE);
                pHolder->UpdateWindow();
            }
        }
        Default();
    }
    CTickPaneWnd* pPage = GetTickPaneOf(NULL);
    if (pPage == NULL)
        return;
    CTickPaneWnd* pOuter = CTickNoToolChildWnd::GetOuterPane(pPage);
    (pOuter != NULL ? pOuter : pPage)->SetActiveToolChild(this);
    // Only the inspector is attached here by the click; with another tool the press just goes on
    // to the tool base.
    if (bInspector) {
        AttachTool();
        pMgr->SetCurrentTool(kInspectorTool);
        Invalidate(FALSE);
    }
    CToolPaneBase::OnLButtonDown(nFlags, point);
}

void CTickKHKModuleWnd::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CPaneWnd* pOwner = GetToolOwner();
    CTickPaneWnd* pPane = GetTickPaneOf(NULL);
    if (pOwner == NULL || pPane == NULL)
        return;
    // The two can differ only on a nested page: otherwise pOwner and pPane are the same pane.
    if (pPane->GetDrawToolWnd() != pOwner->GetDrawToolWnd())
        if (auto* pOwnerPane = dynamic_cast<CTickPaneWnd*>(pOwner))
            pOwnerPane->SetActiveToolChild(this);
    // SendMessage returns after the pane has handled the mode, so the test below already sees the
    // tool window that results.
    if (bShow)
        pPane->SendMessage(WM_DRAWTOOL_MODE, kInspectorTool, 1);
    if (pPane->GetDrawToolWnd() == NULL)
        ReleaseTool();
    CTickChildWnd::OnShowWindow(bShow, nStatus);
}

void CTickKHKModuleWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    CPaneWnd* pOwner = GetToolOwner();
    if (pOwner != NULL && pOwner->GetDrawToolWnd() == this)
        CToolPaneBase::OnMouseMove(nFlags, point);
}

BOOL CTickKHKModuleWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CRect rcButton;
    GetMini().GetButton().GetWindowRect(&rcButton);
    CPoint pt;
    ::GetCursorPos(&pt);
    // The button's rectangle and the cursor are both in screen coordinates, so neither needs
    // converting.
    if (rcButton.PtInRect(pt)) {
        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
        return TRUE;
    }
    return CToolPaneBase::OnSetCursor(pWnd, nHitTest, message);
}

void CTickKHKModuleWnd::OnFrequency(UINT nID)
{
    // TRUE, FALSE: the choice is compared with the frequency shown, so picking days while a tick
    // setting has fallen back to days changes nothing, and no ticks are requested. Success also
    // means that a tool manager exists, which the next step relies on.
    if (!SwitchFrequency(nID, TRUE, FALSE))
        return;
    if (GetToolMgr()->IsToolWnd(this))
        SetToolAnchor(TRUE);
    Invalidate(TRUE);
}

// Works from the frequency shown, after GetFrequency's fallbacks, where CTickKWnd's handler passes
// on the stored setting.
void CTickKHKModuleWnd::OnUpdateFrequency(CCmdUI* pCmdUI)
{
    CTickPaneWnd* pPane = GetTickPaneOf(NULL);
    CStockKey* pKey = pPane != NULL ? pPane->GetStockKey() : NULL;
    CTickModeData* pData = pPane != NULL ? pPane->GetModeData(1) : NULL;
    if (pKey == NULL || pData == NULL)
        return;
    // Fifteen minutes need no adjusted data: the mini K-line's own rule.
    CMiniKChart::UpdateFreqCommand(pCmdUI, pKey, GetFrequency(pKey, pData));
}
