/*
 * Registers the institutional investors page for creation through MFC's runtime class.
 */
#include "panes/tick/TickInstWnd.h"

IMPLEMENT_DYNCREATE(CTickInstWnd, CTickHtmlSinkBaseWnd)
