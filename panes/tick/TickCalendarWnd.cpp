/*
 * Lets MFC create the calendar window from its runtime class.
 */
#include "panes/tick/TickCalendarWnd.h"

IMPLEMENT_DYNCREATE(CTickCalendarWnd, CTickHtmlSinkBaseWnd)
