/*
 * Selects like CRule06 but with the far call at the ceiling; only building takes the strike gap.
 */
#include "panes/option/strategy/Rule07.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule07, CRuleBase, 0)

BOOL CRule07::SelectStrikes(int nMonth)
{
    return SelectDiagonal(nMonth, TRUE, TRUE, 1);
}

BOOL CRule07::BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth)
{
    return BuildDiagonals(nStrikeGap, nMonth, pDest, TRUE, FALSE, 1, FALSE);
}
