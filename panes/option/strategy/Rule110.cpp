/*
 * Pairs a sold future with a sold put through CRuleBase's futures helpers; the strike gap is
 * ignored.
 */
#include "panes/option/strategy/Rule110.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule110, CRuleBase, 0)

BOOL CRule110::SelectStrikes(int nMonth)
{
    return SelectWithFutures(nMonth, 'S', FALSE, FALSE, 'S');
}

BOOL CRule110::BuildStrategyPack(int, CStrategyPackVector* pDest, int nMonth)
{
    return BuildWithFutures(nMonth, pDest, 'S', FALSE, 'S');
}
