#include "frame/FrameMgr.h"

#include "frame/LogViewerDlg.h"
#include "frame/MainFrame.h"

void CFrameMgr::OnApplySystemParams()
{
    for (int i = 0; i < GetMainFrameCount(); ++i)
        if (CMainFrame* pFrame = GetMainFrameAt(i))
            pFrame->ApplySystemParams();
}

void CFrameMgr::OnShowLogViewer()
{
    if (m_pLogViewerDlg != NULL)
        m_pLogViewerDlg->Show(GetMainFrameAt(0));
}

void CFrameMgr::CenterOnMainFrame(CWnd* pWnd) const
{
    CMainFrame* pNear = GetMainFrameAt(0);
    if (pWnd != NULL && pNear != NULL && pNear->GetSafeHwnd() != NULL)
        pWnd->CenterWindow(pNear);
}
