#include "charts/tools/ToolPaneBase.h"

#include "charts/tools/ToolMgr.h"
#include "panes/PaneWnd.h"

IMPLEMENT_DYNCREATE(CToolPaneBase, CWnd)

CToolMgr* CToolPaneBase::GetToolMgr()
{
    return CPaneWnd::GetToolMgrOf(this);
}

BOOL CToolPaneBase::SelectTool(int nToolID)
{
    CToolMgr* pMgr = GetToolMgr();
    if (pMgr == NULL)
        return FALSE;
    pMgr->SelectTool(nToolID);
    return TRUE;
}

BOOL CToolPaneBase::GetChartRect(CRect* pRect, int)
{
    if (pRect == NULL)
        return FALSE;
    GetClientRect(pRect);
    return TRUE;
}
