#include "panes/tick/TickPVHTableWnd.h"

IMPLEMENT_DYNCREATE(CTickPVHTableWnd, CTickChildWnd)

void CTickPVHTableWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKPVHTABLEWND);
}
