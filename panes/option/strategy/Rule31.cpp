/*
 * Selection brackets the price with the nearest strikes, while candidates pair each put with a
 * call exactly one gap higher.
 */
#include "panes/option/strategy/Rule31.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule31, CRuleBase, 0)

BOOL CRule31::SelectStrikes(int nMonth)
{
    return SelectStrangle(nMonth, 'B');
}

BOOL CRule31::BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth)
{
    return BuildStrangles(nStrikeGap, nMonth, pDest, 'B');
}
