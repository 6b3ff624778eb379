/*
 * Lets MFC create the window for HTML page 5 at run time.
 */
#include "panes/tick/TickMajorWnd.h"

IMPLEMENT_DYNCREATE(CTickMajorWnd, CTickHtmlSinkBaseWnd)
