// What the Hong Kong order queries share: the fields and row extras both
// read and the fields both derive from them.
#pragma once

#include "platform/afx.h"

#include <pugixml.hpp>

class CRecordBuilder;

enum {
    HK_ORDER_X_ISPREORDER = 1,
    HK_ORDER_X_QMATCHED = 2,
    HK_ORDER_X_CREATETIME = 6,
    HK_ORDER_X_STATE = 7,
};

#define HK_ORDER_ROW_FIELDS                                                                                         \
    { "TDate", 1, 0, -1 }, { "TT", 1, 1, -1 }, { "StockID", 1, 2, -1 }, { "OT", 1, 4, -1 },                         \
        { "PriceType", 1, 5, -1 }, { "Price", 1, 6, -1 }, { "Qoriginal", 1, 7, -1 }, { "OrderNo", 1, 8, -1 }

#define HK_ORDER_ROW_EXTRAS                                                                                         \
    { "BS", 1, -1, 0 }, { "IsPreOrder", 1, -1, HK_ORDER_X_ISPREORDER }, { "Qmatched", 1, -1, HK_ORDER_X_QMATCHED }, \
        { "Qnext", 1, -1, 3 }, { "CreateTime", 1, -1, HK_ORDER_X_CREATETIME }, { "State", 1, -1, HK_ORDER_X_STATE }

class CHKOrderRows {
public:
    static BOOL IsPreOrder(const CRecordBuilder& builder);
    // F9: nothing is filled while the order waits as a pre-order.
    static void SetMatched(CRecordBuilder& builder);
    // F12 and F13 from the creation time, only when it splits; F14 the state flag.
    static void SetCreateTimeAndState(CRecordBuilder& builder);
    // The row's creation date and time as numbers, both 0 when it does not split.
    static void CreateDateTime(pugi::xml_node row, int& nDate, int& nTime);
};
