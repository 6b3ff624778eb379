#include "panes/tick/Pane1NetWnd.h"

IMPLEMENT_DYNCREATE(CPane1NetWnd, CTickChildWnd)

void CPane1NetWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_PANE1NETWND);
}
