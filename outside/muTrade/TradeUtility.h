// CTradeUtility: conversions between the order records' trade types (ZK_TT)
// and the trade bar's kinds (TRADE_TYPE, 0 to MUT_TRADE_TYPE_MAX).
#pragma once

class CTradeUtility {
public:
    // Board lots and fixed-price lots (0, 2) give securities 0, odd lots
    // (1, 11) 7, emerging stocks (9) 5, futures (5) 1, futures spreads (10)
    // 2, options (6) 3, option combinations (8) 4; any other type 0.
    static int TransTTToTradeType(int nTradeType);
};
