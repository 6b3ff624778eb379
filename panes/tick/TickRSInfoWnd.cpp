#include "panes/tick/TickRSInfoWnd.h"

IMPLEMENT_DYNCREATE(CTickRSInfoWnd, CTickChildWnd)

void CTickRSInfoWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKRSINFOWND);
}
