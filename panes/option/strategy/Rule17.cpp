/*
 * Candidates anchor on the far put, so adding the gap leads to the near month's strike.
 */
#include "panes/option/strategy/Rule17.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule17, CRuleBase, 0)

BOOL CRule17::SelectStrikes(int nMonth)
{
    return SelectDiagonal(nMonth, FALSE, FALSE, 1);
}

BOOL CRule17::BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth)
{
    return BuildDiagonals(nStrikeGap, nMonth, pDest, FALSE, TRUE, 1, TRUE);
}
