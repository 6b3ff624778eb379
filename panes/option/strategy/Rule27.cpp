/*
 * The bought put is the upper strike in both paths, and it precedes the two sold legs.
 */
#include "panes/option/strategy/Rule27.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule27, CRuleBase, 0)

BOOL CRule27::SelectStrikes(int nMonth)
{
    return SelectRatio(nMonth, FALSE, TRUE, 1, 2);
}

BOOL CRule27::BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth)
{
    return BuildRatios(nStrikeGap, nMonth, pDest, FALSE, TRUE, 1, 2);
}
