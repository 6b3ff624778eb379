// CStockHoldingRec: one holding of a securities account in the holdings
// view: symbol, sell button, the live price and the holding's value the
// view writes in, and fifteen of the holding's quantities, five of each of
// its three groups.
#pragma once

#include "trade/records/StockTradeRec.h"

#include <memory>

// Where the view writes the live price and the holding's value.
#define HOLDING_COL_PRICE 2
#define HOLDING_COL_VALUE 18
// The sell button's command.
#define HOLDING_CMD_SELL 6908

class CStockHoldingRec : public CStockTradeRec {
    DECLARE_DYNAMIC(CStockHoldingRec)
public:
    // The row shows the holding, which the view deletes.
    explicit CStockHoldingRec(std::unique_ptr<COrder> pOrder);

    // A holding with something to sell: any of the quantities the sell
    // button acts on.
    static BOOL HasSellable(const COrder& order);
};
