/*
 * Forms a put spread through CRuleBase's vertical helpers; only the building of candidates takes
 * the strike gap.
 */
#include "panes/option/strategy/Rule03.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule03, CRuleBase, 0)

BOOL CRule03::SelectStrikes(int nMonth)
{
    return SelectVertical(nMonth, FALSE, FALSE, 'B');
}

BOOL CRule03::BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth)
{
    return BuildVerticals(nStrikeGap, nMonth, pDest, FALSE, FALSE, 'S');
}
