// CModeViewFutOptOIRec: one open futures or options position in the trade
// workspace's compact positions list: contract, side and quantity, the
// quantity a link when the position can be acted on. A combination gets a
// child row for its second leg.
#pragma once

#include "trade/records/StockTradeRec.h"

#include <memory>

// The row's cells.
enum {
    MODEOI_COL_SYMBOL = 0,
    MODEOI_COL_SIDE = 1,
    MODEOI_COL_QTY = 2,
    MODEOI_COL_COUNT = 3,
};

class CModeViewFutOptOIRec : public CStockTradeRec {
    DECLARE_DYNAMIC(CModeViewFutOptOIRec)
public:
    // The leg row of a combination.
    CModeViewFutOptOIRec();
    // The row keeps a copy of the shared position; its leg row shows the same copy.
    explicit CModeViewFutOptOIRec(const std::shared_ptr<COrder>& spOrder);
    ~CModeViewFutOptOIRec() override;

    // A child row for the second leg of a combination; FALSE for any other.
    BOOL AddLegRow();
    COLORREF GetSideColor() override;
    // The row's colour-set metrics; a link takes the row's text colour.
    void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics) override;

private:
    std::unique_ptr<COrder> m_pOwned;
};
