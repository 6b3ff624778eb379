#include "panes/tick/TickPaneWnd.h"

#include "panes/tick/TickModeData.h"

void CTickPaneWnd::ApplyModeData(CModeData* pData)
{
    CTickModeData* pOwn = GetModeData(1);
    if (pOwn == NULL || pData == NULL)
        return;
    pOwn->CopyFrom(pData);
    RefreshTabs();
    ApplyLayout(static_cast<UINT>(pOwn->GetCurrentLayout()));
    CClientDC dc(this);
    DrawLayout(&dc, pOwn->GetCurrentLayout());
    Invalidate();
    SetPageModified(2);
}
