/*
 * Adds only run-time creation by class to the call board.
 */
#include "panes/option/PutReportTickQuoteWnd.h"

IMPLEMENT_DYNCREATE(CPutReportTickQuoteWnd, CCallReportTickQuoteWnd)
