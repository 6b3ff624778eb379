/*
 * Buys a call and sells a put through CRuleBase's helpers; the strike gap is ignored.
 */
#include "panes/option/strategy/Rule04.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule04, CRuleBase, 0)

BOOL CRule04::SelectStrikes(int nMonth)
{
    return SelectSynthetic(nMonth, TRUE, FALSE, 'B', 'S');
}

BOOL CRule04::BuildStrategyPack(int, CStrategyPackVector* pDest, int nMonth)
{
    return BuildPairs(nMonth, pDest, TRUE, 'B', 'S');
}
