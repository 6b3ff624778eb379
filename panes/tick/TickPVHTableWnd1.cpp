#include "panes/tick/TickPVHTableWnd1.h"

IMPLEMENT_DYNCREATE(CTickPVHTableWnd1, CTickChildWnd)

void CTickPVHTableWnd1::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKPVHTABLEWND1);
}
