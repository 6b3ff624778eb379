/*
 * Pairs a bought future with a sold call through CRuleBase's futures helpers; the strike gap is
 * ignored.
 */
#include "panes/option/strategy/Rule010.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule010, CRuleBase, 0)

BOOL CRule010::SelectStrikes(int nMonth)
{
    return SelectWithFutures(nMonth, 'B', TRUE, TRUE, 'S');
}

BOOL CRule010::BuildStrategyPack(int, CStrategyPackVector* pDest, int nMonth)
{
    return BuildWithFutures(nMonth, pDest, 'B', TRUE, 'S');
}
