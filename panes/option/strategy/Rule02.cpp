/*
 * Forms a call spread through CRuleBase's vertical helpers; the strike gap shapes the candidates,
 * not the selection.
 */
#include "panes/option/strategy/Rule02.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule02, CRuleBase, 0)

BOOL CRule02::SelectStrikes(int nMonth)
{
    return SelectVertical(nMonth, TRUE, TRUE, 'S');
}

BOOL CRule02::BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth)
{
    return BuildVerticals(nStrikeGap, nMonth, pDest, TRUE, TRUE, 'S');
}
