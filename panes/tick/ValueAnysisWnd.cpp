#include "panes/tick/ValueAnysisWnd.h"

IMPLEMENT_DYNCREATE(CValueAnysisWnd, CTickChildWnd)

void CValueAnysisWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_VALUEANYSISWND);
}
