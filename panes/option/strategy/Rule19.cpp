/*
 * Selection and candidates both add the far put before the near one, keeping their leg order
 * alike.
 */
#include "panes/option/strategy/Rule19.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule19, CRuleBase, 0)

BOOL CRule19::SelectStrikes(int nMonth)
{
    return SelectCalendar(nMonth, FALSE, FALSE, TRUE);
}

BOOL CRule19::BuildStrategyPack(int, CStrategyPackVector* pDest, int nMonth)
{
    return BuildCalendars(nMonth, pDest, FALSE, TRUE);
}
