/*
 * Both calls use the same 2:1 put ratio, so a complete pack has three legs, buys first.
 */
#include "panes/option/strategy/Rule15.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule15, CRuleBase, 0)

BOOL CRule15::SelectStrikes(int nMonth)
{
    return SelectRatio(nMonth, FALSE, FALSE, 2, 1);
}

BOOL CRule15::BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth)
{
    return BuildRatios(nStrikeGap, nMonth, pDest, FALSE, FALSE, 2, 1);
}
