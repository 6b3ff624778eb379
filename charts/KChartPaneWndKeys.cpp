#include "charts/KChartPaneWnd.h"

// The least of the pane's keyboard: typed codes and hot keys are left to the
// pane framework.

BOOL CKChartPaneWnd::ExecuteCommandText(CString*)
{
    return FALSE;
}

BOOL CKChartPaneWnd::OnHotKey(UINT, int*)
{
    return FALSE;
}

BOOL CKChartPaneWnd::OnToolCommand(UINT)
{
    return FALSE;
}
