/*
 * Supplies the runtime class through which MFC can create this window dynamically.
 */
#include "panes/tick/TickReportWnd.h"

IMPLEMENT_DYNCREATE(CTickReportWnd, CTickHtmlSinkBaseWnd)
