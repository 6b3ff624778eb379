// TradeNotifyFilter: what a trade-server notice (0x496: its kind and
// record) means to a window that follows one account: 0 nothing, 1 query
// again, 2 orders changed, 3 an order matched.
#pragma once

#include "platform/afx.h"

#define TRADENOTIFY_IGNORE 0
#define TRADENOTIFY_REFRESH 1
#define TRADENOTIFY_ORDERS 2
#define TRADENOTIFY_MATCH 3

int TradeNotifyFilter(int nKind, const BYTE* pRecord, int nMarketMask, const CString& strTSID,
    const CString& strAccount, int nAccKind);
