#include "panes/tick/TickOpenBAWnd.h"

IMPLEMENT_DYNCREATE(CTickOpenBAWnd, CTickChildWnd)

void CTickOpenBAWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKOPENBAWND);
}
