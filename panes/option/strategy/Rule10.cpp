/*
 * Hands a put with side 'B' to CRuleBase's single-leg helpers; the strike gap is ignored.
 */
#include "panes/option/strategy/Rule10.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule10, CRuleBase, 0)

BOOL CRule10::SelectStrikes(int nMonth)
{
    return SelectSingle(nMonth, FALSE, TRUE, 'B', TRUE);
}

BOOL CRule10::BuildStrategyPack(int, CStrategyPackVector* pDest, int nMonth)
{
    return BuildSingles(nMonth, pDest, FALSE, 'B');
}
