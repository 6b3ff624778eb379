#include "panes/tick/CapitalWnd.h"

IMPLEMENT_DYNCREATE(CCapitalWnd, CTickChildWnd)

void CCapitalWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_CAPITALWND);
}
