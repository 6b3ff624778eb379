#include "charts/tools/ToolPaneBase.h"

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

BOOL CToolPaneBase::SelectTool(int)
{
    return FALSE;
}

void CToolPaneBase::ReleaseTool() {}

void CToolPaneBase::AttachTool() {}

void CToolPaneBase::SetToolAnchor(BOOL) {}

CWnd* CToolPaneBase::GetOwnerPane()
{
    return GetParent();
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
