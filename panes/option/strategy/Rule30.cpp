/*
 * Both paths add the call before the put; only strikes listing both types become candidates.
 */
#include "panes/option/strategy/Rule30.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule30, CRuleBase, 0)

BOOL CRule30::SelectStrikes(int nMonth)
{
    return SelectStraddle(nMonth, 'B');
}

BOOL CRule30::BuildStrategyPack(int, CStrategyPackVector* pDest, int nMonth)
{
    return BuildPairs(nMonth, pDest, TRUE, 'B', 'B');
}
