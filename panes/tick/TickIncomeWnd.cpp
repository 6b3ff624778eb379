/*
 * Registers the revenue page's window class with MFC, so it can be created from its runtime class.
 */
#include "panes/tick/TickIncomeWnd.h"

IMPLEMENT_DYNCREATE(CTickIncomeWnd, CTickHtmlSinkBaseWnd)
