/*
 * Works as a toggle on the tool manager's current tool: 13 becomes 0, and 0 or another tool
 * becomes 13. Nothing changes unless the pane, its tool manager and its draw-tool window all
 * exist; the main frame hears last.
 */
#include "charts/settings/ToggleToolCommand.h"

#include "charts/tools/ToolMgr.h"
#include "frame/MainFrame.h"
#include "panes/PaneWnd.h"

namespace {

constexpr int kInspectTool = 13;
constexpr UINT kDrawToolChangedMessage = 0x603;

} // namespace

void CToggleToolCommand::Execute(CWnd* pWnd)
{
    auto* pPane = dynamic_cast<CPaneWnd*>(pWnd);
    CToolMgr* pMgr = CPaneWnd::GetToolMgrOf(pWnd);
    if (pPane == NULL || pMgr == NULL || pPane->GetDrawToolWnd() == NULL)
        return;
    const int nTool = pMgr->GetCurrentToolID() == kInspectTool ? 0 : kInspectTool;
    pMgr->SelectTool(nTool);
    if (CMainFrame* pMain = GetMainFrameOf(pWnd))
        pMain->SendMessage(kDrawToolChangedMessage, static_cast<WPARAM>(nTool), 1);
}
