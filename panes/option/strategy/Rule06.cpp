/*
 * Leaves a one-to-one call diagonal to CRuleBase; the strike gap reaches the candidates but not
 * the selection.
 */
#include "panes/option/strategy/Rule06.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule06, CRuleBase, 0)

BOOL CRule06::SelectStrikes(int nMonth)
{
    return SelectDiagonal(nMonth, TRUE, FALSE, 1);
}

BOOL CRule06::BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth)
{
    return BuildDiagonals(nStrikeGap, nMonth, pDest, TRUE, TRUE, 1, TRUE);
}
