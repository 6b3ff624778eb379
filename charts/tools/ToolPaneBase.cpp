#include "charts/tools/ToolPaneBase.h"

#include "charts/tools/ToolMgr.h"
#include "panes/PaneWnd.h"

IMPLEMENT_DYNCREATE(CToolPaneBase, CWnd)

CToolMgr* CToolPaneBase::GetToolMgr()
{
    return CPaneWnd::GetToolMgrOf(this);
}

int CToolPaneBase::GetWndType()
{
    return 0;
}

int CToolPaneBase::HitTestSubChart(CPoint)
{
    return -1;
}

void CToolPaneBase::SetToolOption(int) {}

void CToolPaneBase::ActivateForTool(BOOL bActive)
{
    m_bToolActive = bActive;
}

BOOL CToolPaneBase::SelectTool(int nToolID)
{
    CToolMgr* pMgr = GetToolMgr();
    if (pMgr == NULL)
        return FALSE;
    pMgr->SelectTool(nToolID);
    return TRUE;
}

void CToolPaneBase::ReleaseTool() {}

void CToolPaneBase::AttachTool() {}

void CToolPaneBase::SetToolAnchor(BOOL) {}

CWnd* CToolPaneBase::GetOwnerPane()
{
    return GetParent();
}

BOOL CToolPaneBase::GetChartRect(CRect* pRect, int)
{
    if (pRect == NULL)
        return FALSE;
    GetClientRect(pRect);
    return TRUE;
}

BOOL CToolPaneBase::IsInActivePane(CToolPaneBase* pHost)
{
    if (pHost == NULL || !::IsWindow(pHost->GetSafeHwnd()))
        return FALSE;
    // The active pane is the one holding the focus or an ancestor of it.
    HWND hFocus = ::GetFocus();
    for (CWnd* pWnd = pHost; pWnd != NULL; pWnd = pWnd->GetParent()) {
        if (pWnd->GetSafeHwnd() == hFocus)
            return TRUE;
    }
    return hFocus != NULL && ::IsChild(pHost->GetSafeHwnd(), hFocus);
}
