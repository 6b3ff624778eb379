/*
 * Carries out the drawing tool commands of a pane frame and keeps their menu and toolbar state. A
 * command ID becomes a tool number by subtracting the first tool command, and the tool manager
 * holds the current tool that the handlers here compare with and change. RouteDrawToolCommand is
 * the way in: it answers state updates, runs tool commands directly, and turns a last-used button
 * into the command it shows. ToggleCrossLineTool works from a pane instead and switches one tool
 * on or off.
 */
#include "panes/PaneFrameToolCommands.h"

#include "panes/PaneFrame.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "charts/tools/Tool.h"
#include "charts/tools/ToolMgr.h"
#include "charts/tools/ToolPaneBase.h"
#include "frame/MainFrame.h"
#include "panes/PaneItem.h"

namespace {

// The range 6231 to 6250 stands for tools 0 to 19, where 0 means that no tool is chosen.
const UINT kFirstToolCommand = 6231;
const UINT kLastToolCommand = 6250;
const UINT kFirstToolButton = 6227;
const UINT kLastToolButton = 6229;
const int kInspectorTool = 13;
const UINT kShowInspectorMessage = 0x603;

CToolPaneBase* DrawToolWndOf(CPaneWnd* pWnd)
{
    return pWnd != NULL ? dynamic_cast<CToolPaneBase*>(pWnd->GetDrawToolWnd()) : NULL;
}

BOOL IsToolButton(UINT nID)
{
    return nID >= kFirstToolButton && nID <= kLastToolButton;
}

// The tool command a last-used tool button shows; 0 when it shows none.
UINT ShownToolCommand(CPaneFrame* pFrame, UINT nButton)
{
    CMainFrame* pMain = GetMainFrameOf(pFrame);
    // Without a main frame the icon is -1, which lies outside the command range and so gives 0, as
    // does an icon that is no tool.
    const int nIcon = pMain != NULL ? pMain->GetToolBarIconId(nButton) : -1;
    return nIcon >= static_cast<int>(kFirstToolCommand) && nIcon <= static_cast<int>(kLastToolCommand)
        ? static_cast<UINT>(nIcon)
        : 0;
}

BOOL AcceptsTool(CPaneFrame* pFrame, int nTool)
{
    CToolPaneBase* pDraw = DrawToolWndOf(pFrame->GetActivePaneWnd());
    // Tool 0 is accepted without asking the drawing window, but it still needs a tool manager and
    // such a window.
    return CPaneWnd::GetToolMgrOf(pFrame) != NULL && pDraw != NULL && (nTool == 0 || pDraw->SelectTool(nTool));
}

void HideInspectorOf(CPaneFrame* pFrame)
{
    if (CMainFrame* pMain = GetMainFrameOf(pFrame))
        pMain->HideInspectFrame(1);
}

} // namespace

void SetToolCursor(CWnd* pWnd, UINT nID)
{
    CColorSet* pColors = pWnd != NULL ? GetColorSetOf(pWnd) : NULL;
    HCURSOR hCursor = NULL;
    // Cursor resources count from the second command: 6232 loads the base ID itself and 6233 the
    // one after it. The first command, and a cursor that fails to load, give the arrow.
    if (nID != kFirstToolCommand && pColors != NULL && AfxGetApp() != NULL)
        hCursor = AfxGetApp()->LoadCursor(static_cast<UINT>(pColors->GetToolCursorBase()) + nID - 6232);
    ::SetCursor(hCursor != NULL ? hCursor : ::LoadCursor(NULL, IDC_ARROW));
}

BOOL RouteDrawToolCommand(CPaneFrame* pFrame, UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (nCode == static_cast<int>(CN_UPDATE_COMMAND_UI)) {
        if (pExtra != NULL)
            OnUpdateDrawToolCommand(pFrame, static_cast<CCmdUI*>(pExtra));
        return TRUE;
    }
    if (nCode != static_cast<int>(CN_COMMAND))
        return FALSE;
    // With handler info MFC only asks whether the command has a handler, so the answer is TRUE and
    // nothing is run.
    if (pHandlerInfo != NULL)
        return TRUE;
    if (!IsToolButton(nID))
        OnDrawToolCommand(pFrame, nID);
    else if (const UINT nShown = ShownToolCommand(pFrame, nID))
        pFrame->PostMessage(WM_COMMAND, nShown);
    return TRUE;
}

void OnDrawToolCommand(CPaneFrame* pFrame, UINT nID)
{
    // Command 6244 gives 6244 - 6231 = 13, the inspector tool.
    const int nTool = static_cast<int>(nID) - kFirstToolCommand;
    CPaneWnd* pWnd = pFrame->GetActivePaneWnd();
    CToolMgr* pMgr = CPaneWnd::GetToolMgrOf(pFrame);
    if (pMgr == NULL)
        return;
    // A second press of the current tool turns it off.
    if (nTool != 0 && pMgr->GetCurrentToolID() == nTool) {
        HideInspectorOf(pFrame);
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
    // pWnd cannot be null here, because pDraw was obtained from it.
    if (nTool == kInspectorTool && bAccepted)
        pWnd->SendMessage(kShowInspectorMessage, kInspectorTool, 1);
    // The button whose menu holds the tool shows it from now on.
    if (CMainFrame* pMain = GetMainFrameOf(pFrame))
        for (UINT nButton = kFirstToolButton; nButton <= kLastToolButton; ++nButton)
            pMain->UpdatePopupPrompt(nID, nButton);
}

// Returns the tool now current, 13 when switched on and 0 when switched off, or -1 when the pane
// lacks a tool manager or a live drawing window and nothing was changed.
int ToggleCrossLineTool(CWnd* pPane)
{
    auto* pWnd = dynamic_cast<CPaneWnd*>(pPane);
    CToolMgr* pMgr = pWnd != NULL ? CPaneWnd::GetToolMgrOf(pWnd) : NULL;
    CToolPaneBase* pDraw = DrawToolWndOf(pWnd);
    if (pMgr == NULL || pDraw == NULL || !::IsWindow(pDraw->GetSafeHwnd()))
        return -1;
    const int nTool = pMgr->GetCurrentToolID() == kInspectorTool ? 0 : kInspectorTool;
    // The drawing window lets go of its tool before the manager is told that none is current.
    if (nTool == 0)
        pDraw->ReleaseTool();
    pMgr->SetCurrentTool(nTool);
    if (nTool != 0)
        pMgr->SetToolWnd(pDraw, TRUE);
    pDraw->Invalidate(FALSE);
    if (CMainFrame* pMain = GetMainFrameOf(pWnd))
        pMain->SendMessage(kShowInspectorMessage, static_cast<WPARAM>(nTool), 1);
    return nTool;
}

void OnUpdateDrawToolCommand(CPaneFrame* pFrame, CCmdUI* pCmdUI)
{
    UINT nCommand = pCmdUI->m_nID;
    if (IsToolButton(nCommand))
        nCommand = ShownToolCommand(pFrame, nCommand);
    const int nTool = static_cast<int>(nCommand) - kFirstToolCommand;
    CToolMgr* pMgr = CPaneWnd::GetToolMgrOf(pFrame);
    // A button that shows no tool has command 0 and a meaningless negative nTool, so nCommand is
    // tested first. A button showing 6244 is checked while tool 13 is current.
    pCmdUI->SetCheck(nCommand != 0 && pMgr != NULL && pMgr->GetCurrentToolID() == nTool);
    pCmdUI->Enable(nCommand != 0 && AcceptsTool(pFrame, nTool));
}
