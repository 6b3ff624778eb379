#include "panes/tick/HKMarketRuleWnd.h"

IMPLEMENT_DYNCREATE(CHKMarketRuleWnd, CTickChildWnd)

void CHKMarketRuleWnd::DrawContent(CDC* pDC)
{
    DrawTickKindPlaceholder(this, pDC, TICK_KIND_HKMARKETRULEWND);
}
