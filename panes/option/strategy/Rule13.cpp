/*
 * Passes CRule02's arguments with side 'B' in place of 'S', which turns the call spread round.
 */
#include "panes/option/strategy/Rule13.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule13, CRuleBase, 0)

BOOL CRule13::SelectStrikes(int nMonth)
{
    return SelectVertical(nMonth, TRUE, TRUE, 'B');
}

BOOL CRule13::BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth)
{
    return BuildVerticals(nStrikeGap, nMonth, pDest, TRUE, TRUE, 'B');
}
