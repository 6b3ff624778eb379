/*
 * Hands a call with side 'S' to CRuleBase's single-leg helpers; the strike gap is ignored.
 */
#include "panes/option/strategy/Rule11.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule11, CRuleBase, 0)

BOOL CRule11::SelectStrikes(int nMonth)
{
    return SelectSingle(nMonth, TRUE, TRUE, 'S', FALSE);
}

BOOL CRule11::BuildStrategyPack(int, CStrategyPackVector* pDest, int nMonth)
{
    return BuildSingles(nMonth, pDest, TRUE, 'S');
}
