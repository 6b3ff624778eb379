#include "panes/tick/TickHTSTableWnd.h"

IMPLEMENT_DYNCREATE(CTickHTSTableWnd, CTickChildWnd)

void CTickHTSTableWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKHTSTABLEWND);
}
