/*
 * Closing a floating inspector pane deselects the current tool and hides the bar without reaching
 * the base class's close handling.
 */
#include "tools/ExamineFrame.h"

#include "charts/tools/ToolMgr.h"
#include "frame/MainFrame.h"

IMPLEMENT_DYNCREATE(CInspectFrame, CMiniDockFrameWnd)

BEGIN_MESSAGE_MAP(CInspectFrame, CMiniDockFrameWnd)
    ON_WM_CLOSE()
    ON_WM_NCHITTEST()
END_MESSAGE_MAP()

void CInspectFrame::OnClose()
{
    CMainFrame* pMain = GetMainFrameOf(this);
    if (pMain == NULL)
        return;
    if (CToolMgr* pTools = pMain->GetToolMgr())
        pTools->SetCurrentTool(0);
    pMain->HideInspectBar();
}

LRESULT CInspectFrame::OnNcHitTest(CPoint point)
{
    // Only the four straight edges are remapped; corner codes pass through unchanged.
    const LRESULT nHit = CMiniDockFrameWnd::OnNcHitTest(point);
    if (nHit == HTLEFT || nHit == HTRIGHT || nHit == HTTOP || nHit == HTBOTTOM)
        return HTCAPTION;
    return nHit;
}
