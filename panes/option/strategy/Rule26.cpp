/*
 * Each sold lot is its own leg, so the 1:2 call ratio needs three legs to be complete.
 */
#include "panes/option/strategy/Rule26.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule26, CRuleBase, 0)

BOOL CRule26::SelectStrikes(int nMonth)
{
    return SelectRatio(nMonth, TRUE, FALSE, 1, 2);
}

BOOL CRule26::BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth)
{
    return BuildRatios(nStrikeGap, nMonth, pDest, TRUE, FALSE, 1, 2);
}
