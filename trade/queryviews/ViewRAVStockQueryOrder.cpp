#include "trade/queryviews/ViewRAVStockQueryOrder.h"

IMPLEMENT_DYNCREATE(CViewRAVStockQueryOrder, CViewQueryOrderList)

CViewRAVStockQueryOrder::CViewRAVStockQueryOrder() : CViewQueryOrderList(RAVQUERYORDER_TEMPLATE_ID, 0) { }
