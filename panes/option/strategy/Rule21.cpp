/*
 * Selection brackets the current price, while candidates start from each put and need a call
 * exactly one gap higher.
 */
#include "panes/option/strategy/Rule21.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule21, CRuleBase, 0)

BOOL CRule21::SelectStrikes(int nMonth)
{
    return SelectStrangle(nMonth, 'S');
}

BOOL CRule21::BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth)
{
    return BuildStrangles(nStrikeGap, nMonth, pDest, 'S');
}
