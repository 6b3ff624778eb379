/*
 * Passes the same two-to-one call ratio to selection and building; only building takes the strike
 * gap.
 */
#include "panes/option/strategy/Rule05.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule05, CRuleBase, 0)

BOOL CRule05::SelectStrikes(int nMonth)
{
    return SelectRatio(nMonth, TRUE, TRUE, 2, 1);
}

BOOL CRule05::BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth)
{
    return BuildRatios(nStrikeGap, nMonth, pDest, TRUE, TRUE, 2, 1);
}
