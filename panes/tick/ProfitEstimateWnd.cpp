#include "panes/tick/ProfitEstimateWnd.h"

IMPLEMENT_DYNCREATE(CProfitEstimateWnd, CTickChildWnd)

void CProfitEstimateWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_PROFITESTIMATEWND);
}
