#include "panes/tick/TickPreMarketSimWnd.h"

IMPLEMENT_DYNCREATE(CTickPreMarketSimWnd, CTickChildWnd)

void CTickPreMarketSimWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKPREMARKETSIMWND);
}
