// CDetailRec: one entry of an order's history in the order detail dialog:
// time, side, symbol, open volume, price, what the entry ordered, cancelled
// or filled, the fill price and the entry's kind, linked when it failed. A
// combination's entry gets a child row for its second leg.
#pragma once

#include "trade/records/StockTradeRec.h"

#include <memory>

class CDetailRec : public CStockTradeRec {
    DECLARE_DYNAMIC(CDetailRec)
public:
    // The leg row of a combination.
    CDetailRec();
    // The row shows the entry, which the dialog deletes.
    explicit CDetailRec(std::unique_ptr<COrder> pOrder);

    // A child row for the second leg of a combination; FALSE for any other.
    BOOL AddLegRow();

    // What an entry's volumes are counted in: lots for board lots and
    // after-hours trades, shares otherwise.
    static int GetDetailVolUnit(const COrder& order);
    static CString GetEntryText(DWORD dwKind);
    static CString GetDetailPriceText(const COrder& order);
};
