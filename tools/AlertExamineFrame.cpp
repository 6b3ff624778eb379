/*
 * Takes WM_CLOSE without passing it to the base class, so the window survives; without a main
 * window nothing happens.
 */
#include "tools/AlertExamineFrame.h"

#include "frame/MainFrame.h"

IMPLEMENT_DYNCREATE(CAlertInspectFrame, CMiniDockFrameWnd)

BEGIN_MESSAGE_MAP(CAlertInspectFrame, CMiniDockFrameWnd)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

void CAlertInspectFrame::OnClose()
{
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->HideAlertInspector();
}
