// CTradeUtility: conversions between the order records' trade types (ZK_TT)
// and the trade bar's kinds (TRADE_TYPE, 0 to MUT_TRADE_TYPE_MAX).
#pragma once

#include <vector>

class CMutPricePicker2;
class CStockKey;

class CTradeUtility {
public:
    // Board lots and fixed-price lots (0, 2) give securities 0, odd lots
    // (1, 11) 7, emerging stocks (9) 5, futures (5) 1, futures spreads (10)
    // 2, options (6) 3, option combinations (8) 4; any other type 0.
    static int TransTTToTradeType(int nTradeType);
    // Fills a price picker from five lists of the key's quote fields: bid
    // prices, bid volumes, ask prices, ask volumes, and the day's marks.
    // Asks run from the highest down, then bids, then the marks; a price
    // without a value is left out. The number of lines.
    static int FillPriceData(CMutPricePicker2* pPicker, CStockKey* pKey, const std::vector<int> (&lists)[5]);
};
