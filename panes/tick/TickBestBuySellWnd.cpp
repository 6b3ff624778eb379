#include "panes/tick/TickBestBuySellWnd.h"

IMPLEMENT_DYNCREATE(CTickBestBuySellWnd, CTickChildWnd)

void CTickBestBuySellWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKBESTBUYSELLWND);
}
