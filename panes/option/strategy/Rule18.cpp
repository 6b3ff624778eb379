/*
 * The far put is added twice as separate legs, so a complete selection needs three legs.
 */
#include "panes/option/strategy/Rule18.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule18, CRuleBase, 0)

BOOL CRule18::SelectStrikes(int nMonth)
{
    return SelectDiagonal(nMonth, FALSE, FALSE, 2);
}

BOOL CRule18::BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth)
{
    return BuildDiagonals(nStrikeGap, nMonth, pDest, FALSE, TRUE, 2, TRUE);
}
