// CViewRAVStockQueryOrder: the trade workspace's 證券 → 委託查詢: today's
// orders of the securities accounts (form 25231).
#pragma once

#include "trade/queryviews/ViewQueryOrderList.h"

#define RAVQUERYORDER_TEMPLATE_ID 25231

class CViewRAVStockQueryOrder : public CViewQueryOrderList {
    DECLARE_DYNCREATE(CViewRAVStockQueryOrder)
public:
    CViewRAVStockQueryOrder();
};
