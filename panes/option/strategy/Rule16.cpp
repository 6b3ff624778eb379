/*
 * Candidates anchor on the near put and look for the far put exactly one gap higher.
 */
#include "panes/option/strategy/Rule16.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule16, CRuleBase, 0)

BOOL CRule16::SelectStrikes(int nMonth)
{
    return SelectDiagonal(nMonth, FALSE, TRUE, 1);
}

BOOL CRule16::BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth)
{
    return BuildDiagonals(nStrikeGap, nMonth, pDest, FALSE, FALSE, 1, TRUE);
}
