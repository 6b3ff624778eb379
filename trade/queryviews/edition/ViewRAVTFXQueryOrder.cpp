#include "trade/queryviews/edition/ViewRAVTFXQueryOrder.h"

IMPLEMENT_DYNCREATE(CViewRAVTFXQueryOrder, CViewQueryOrderList)

CViewRAVTFXQueryOrder::CViewRAVTFXQueryOrder() : CViewQueryOrderList(RAVTFXQUERYORDER_TEMPLATE_ID, 1) { }
