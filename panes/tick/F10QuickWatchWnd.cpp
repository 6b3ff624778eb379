#include "panes/tick/F10QuickWatchWnd.h"

IMPLEMENT_DYNCREATE(CF10QuickWatchWnd, CTickChildWnd)

void CF10QuickWatchWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_F10QUICKWATCHWND);
}
