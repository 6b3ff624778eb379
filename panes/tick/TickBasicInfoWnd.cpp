#include "panes/tick/TickBasicInfoWnd.h"

IMPLEMENT_DYNCREATE(CTickBasicInfoWnd, CTickChildWnd)

void CTickBasicInfoWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKBASICINFOWND);
}
