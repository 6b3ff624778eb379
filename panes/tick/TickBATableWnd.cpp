#include "panes/tick/TickBATableWnd.h"

IMPLEMENT_DYNCREATE(CTickBATableWnd, CTickChildWnd)

void CTickBATableWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKBATABLEWND);
}
