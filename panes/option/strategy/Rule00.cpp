/*
 * Hands a call with side 'B' to CRuleBase's single-leg helpers; the strike gap is ignored.
 */
#include "panes/option/strategy/Rule00.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule00, CRuleBase, 0)

BOOL CRule00::SelectStrikes(int nMonth)
{
    return SelectSingle(nMonth, TRUE, FALSE, 'B', TRUE);
}

BOOL CRule00::BuildStrategyPack(int, CStrategyPackVector* pDest, int nMonth)
{
    return BuildSingles(nMonth, pDest, TRUE, 'B');
}
