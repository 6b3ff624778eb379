/*
 * Registers the basic information page's class for creation at run time.
 */
#include "panes/tick/TickBasicInfoWnd.h"

IMPLEMENT_DYNCREATE(CTickBasicInfoWnd, CTickHtmlSinkBaseWnd)
