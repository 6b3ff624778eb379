/*
 * Lets the window be created at run time through its CRuntimeClass.
 */
#include "panes/tick/StockPriceWnd.h"

IMPLEMENT_DYNCREATE(CStockPriceWnd, CTickHtmlSinkBaseWnd)
