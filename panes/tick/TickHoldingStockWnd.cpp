/*
 * Gives the holdings pane its MFC run-time creation support.
 */
#include "panes/tick/TickHoldingStockWnd.h"

IMPLEMENT_DYNCREATE(CTickHoldingStockWnd, CTickHtmlSinkBaseWnd)
