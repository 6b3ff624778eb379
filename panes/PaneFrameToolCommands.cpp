#include "panes/PaneFrameToolCommands.h"

#include "panes/PaneFrame.h"

#include "app/muApp.h"
#include "app/util/ColorSet.h"
#include "charts/tools/Tool.h"
#include "charts/tools/ToolMgr.h"
#include "charts/tools/ToolPaneBase.h"
#include "panes/PaneItem.h"

namespace {

const UINT kFirstToolCommand = 6231;
const int kInspectorTool = 13;
const UINT kShowInspectorMessage = 0x603;

void SetToolCursor(CWnd* pWnd, UINT nID)
{
    CColorSet* pColors = pWnd != NULL ? GetColorSetOf(pWnd) : NULL;
    HCURSOR hCursor = NULL;
    if (nID != kFirstToolCommand && pColors != NULL && AfxGetApp() != NULL)
        hCursor = AfxGetApp()->LoadCursor(static_cast<UINT>(pColors->GetToolCursorBase()) + nID - 6232);
    ::SetCursor(hCursor != NULL ? hCursor : ::LoadCursor(NULL, IDC_ARROW));
}

CToolPaneBase* DrawToolWndOf(CPaneWnd* pWnd)
{
    return pWnd != NULL ? dynamic_cast<CToolPaneBase*>(pWnd->GetDrawToolWnd()) : NULL;
}

} // namespace

BOOL RouteDrawToolCommand(CPaneFrame* pFrame, UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (nCode == static_cast<int>(CN_UPDATE_COMMAND_UI)) {
        if (pExtra != NULL)
            OnUpdateDrawToolCommand(pFrame, static_cast<CCmdUI*>(pExtra));
        return TRUE;
    }
    if (nCode != static_cast<int>(CN_COMMAND))
        return FALSE;
    if (pHandlerInfo == NULL)
        OnDrawToolCommand(pFrame, nID);
    return TRUE;
}

void OnDrawToolCommand(CPaneFrame* pFrame, UINT nID)
{
    const int nTool = static_cast<int>(nID) - kFirstToolCommand;
    CPaneWnd* pWnd = pFrame->GetActivePaneWnd();
    CToolMgr* pMgr = CPaneWnd::GetToolMgrOf(pFrame);
    if (pMgr == NULL)
        return;
    // A second press of the current tool turns it off.
    if (nTool != 0 && pMgr->GetCurrentToolID() == nTool) {
        pMgr->SetCurrentTool(0);
        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
        return;
    }
    CToolPaneBase* pDraw = DrawToolWndOf(pWnd);
    if (pDraw == NULL)
        return;
    const BOOL bAccepted = nTool == 0 || pDraw->SelectTool(nTool);
    if (bAccepted)
        pMgr->SetCurrentTool(nTool);
    if (CPaneItem* pItem = pFrame->GetActiveItem())
        pItem->SetLastTool(nTool);
    SetToolCursor(pWnd, nID);
    if (nTool == kInspectorTool && bAccepted)
        pWnd->SendMessage(kShowInspectorMessage, kInspectorTool, 1);
}

void OnUpdateDrawToolCommand(CPaneFrame* pFrame, CCmdUI* pCmdUI)
{
    const int nTool = static_cast<int>(pCmdUI->m_nID) - kFirstToolCommand;
    CToolMgr* pMgr = CPaneWnd::GetToolMgrOf(pFrame);
    CToolPaneBase* pDraw = DrawToolWndOf(pFrame->GetActivePaneWnd());
    pCmdUI->SetCheck(pMgr != NULL && pMgr->GetCurrentToolID() == nTool);
    pCmdUI->Enable(pMgr != NULL && pDraw != NULL && (nTool == 0 || pDraw->SelectTool(nTool)));
}
