// CViewRAVTFXQueryOrder: the trade workspace's 期貨選擇權 → 期權委託查詢:
// today's orders of the futures and options accounts (form 25234).
#pragma once

#include "trade/queryviews/ViewQueryOrderList.h"

#define RAVTFXQUERYORDER_TEMPLATE_ID 25234

class CViewRAVTFXQueryOrder : public CViewQueryOrderList {
    DECLARE_DYNCREATE(CViewRAVTFXQueryOrder)
public:
    CViewRAVTFXQueryOrder();
};
