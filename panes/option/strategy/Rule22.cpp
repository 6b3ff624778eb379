/*
 * Both paths pass FALSE for bFarFirst, so the sold near call precedes the bought far call.
 */
#include "panes/option/strategy/Rule22.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule22, CRuleBase, 0)

BOOL CRule22::SelectStrikes(int nMonth)
{
    return SelectCalendar(nMonth, TRUE, FALSE, FALSE);
}

BOOL CRule22::BuildStrategyPack(int, CStrategyPackVector* pDest, int nMonth)
{
    return BuildCalendars(nMonth, pDest, TRUE, FALSE);
}
