/*
 * Both calls anchor on puts, so a put strike with no matching call is passed over.
 */
#include "panes/option/strategy/Rule14.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule14, CRuleBase, 0)

BOOL CRule14::SelectStrikes(int nMonth)
{
    return SelectSynthetic(nMonth, FALSE, TRUE, 'S', 'B');
}

BOOL CRule14::BuildStrategyPack(int, CStrategyPackVector* pDest, int nMonth)
{
    return BuildPairs(nMonth, pDest, FALSE, 'S', 'B');
}
