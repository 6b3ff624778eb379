/*
 * Forms a put spread through CRuleBase's vertical helpers, with side 'B' in both calls; only
 * building takes the gap.
 */
#include "panes/option/strategy/Rule12.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule12, CRuleBase, 0)

BOOL CRule12::SelectStrikes(int nMonth)
{
    return SelectVertical(nMonth, FALSE, TRUE, 'B');
}

BOOL CRule12::BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth)
{
    return BuildVerticals(nStrikeGap, nMonth, pDest, FALSE, TRUE, 'B');
}
