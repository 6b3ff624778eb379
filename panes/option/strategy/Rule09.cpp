/*
 * Leaves a call calendar spread to CRuleBase; both legs share one strike, so the gap is ignored.
 */
#include "panes/option/strategy/Rule09.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule09, CRuleBase, 0)

BOOL CRule09::SelectStrikes(int nMonth)
{
    return SelectCalendar(nMonth, TRUE, TRUE, TRUE);
}

BOOL CRule09::BuildStrategyPack(int, CStrategyPackVector* pDest, int nMonth)
{
    return BuildCalendars(nMonth, pDest, TRUE, TRUE);
}
