/*
 * Selects with CRule07's arguments except for a count of 2, which building must pass as well.
 */
#include "panes/option/strategy/Rule08.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule08, CRuleBase, 0)

BOOL CRule08::SelectStrikes(int nMonth)
{
    return SelectDiagonal(nMonth, TRUE, TRUE, 2);
}

BOOL CRule08::BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth)
{
    return BuildDiagonals(nStrikeGap, nMonth, pDest, TRUE, FALSE, 2, TRUE);
}
