#include "panes/tick/TickHTCTableWnd.h"

IMPLEMENT_DYNCREATE(CTickHTCTableWnd, CTickChildWnd)

void CTickHTCTableWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKHTCTABLEWND);
}
