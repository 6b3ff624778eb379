#include "panes/tick/ChipAnysisWnd.h"

IMPLEMENT_DYNCREATE(CChipAnysisWnd, CTickChildWnd)

void CChipAnysisWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_CHIPANYSISWND);
}
