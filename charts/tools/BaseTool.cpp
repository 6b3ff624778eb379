#include "charts/tools/BaseTool.h"

void CBaseTool::OnCancelMode(CWnd* pHost)
{
    if (pHost == NULL || GetToolID() == 0)
        return;
    CClientDC dc(pHost);
    DrawTracking(pHost, &dc, TRUE);
}

void CBaseTool::FinishOperation(CWnd* pHost, BOOL)
{
    if (pHost == NULL)
        return;
    OnCancelMode(pHost);
    if (::GetCapture() == pHost->GetSafeHwnd())
        ::ReleaseCapture();
}
