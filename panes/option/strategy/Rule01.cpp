/*
 * Hands a put with side 'S' to CRuleBase's single-leg helpers; the strike gap is ignored.
 */
#include "panes/option/strategy/Rule01.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule01, CRuleBase, 0)

BOOL CRule01::SelectStrikes(int nMonth)
{
    return SelectSingle(nMonth, FALSE, FALSE, 'S', FALSE);
}

BOOL CRule01::BuildStrategyPack(int, CStrategyPackVector* pDest, int nMonth)
{
    return BuildSingles(nMonth, pDest, FALSE, 'S');
}
