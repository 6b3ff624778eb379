/*
 * The selection searches upward from the price, and both paths add the sold near put first.
 */
#include "panes/option/strategy/Rule23.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule23, CRuleBase, 0)

BOOL CRule23::SelectStrikes(int nMonth)
{
    return SelectCalendar(nMonth, FALSE, TRUE, FALSE);
}

BOOL CRule23::BuildStrategyPack(int, CStrategyPackVector* pDest, int nMonth)
{
    return BuildCalendars(nMonth, pDest, FALSE, FALSE);
}
