/*
 * Both paths put the call leg before the put; candidates anchor on calls to get there.
 */
#include "panes/option/strategy/Rule20.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule20, CRuleBase, 0)

BOOL CRule20::SelectStrikes(int nMonth)
{
    return SelectStraddle(nMonth, 'S');
}

BOOL CRule20::BuildStrategyPack(int, CStrategyPackVector* pDest, int nMonth)
{
    return BuildPairs(nMonth, pDest, TRUE, 'S', 'S');
}
