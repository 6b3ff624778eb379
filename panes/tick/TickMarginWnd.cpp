/*
 * Lets MFC create the window for HTML page 4 at run time.
 */
#include "panes/tick/TickMarginWnd.h"

IMPLEMENT_DYNCREATE(CTickMarginWnd, CTickHtmlSinkBaseWnd)
