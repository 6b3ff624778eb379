#include "panes/tick/BenefitsWnd.h"

IMPLEMENT_DYNCREATE(CBenefitsWnd, CTickChildWnd)

void CBenefitsWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_BENEFITSWND);
}
