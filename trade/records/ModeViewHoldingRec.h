// CModeViewHoldingRec: what the rows of the mini holdings dialogs share:
// a copy of the shared holding of their own, the symbol cell, quantities as
// link cells or plain ones, and links drawn in the row's text colour.
#pragma once

#include "trade/records/StockTradeRec.h"

#include <memory>

class CModeViewHoldingRec : public CStockTradeRec {
    DECLARE_DYNAMIC(CModeViewHoldingRec)
public:
    void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics) override;

protected:
    // The row shows a copy of the holding, which it deletes; the cells are
    // built from the shared holding.
    explicit CModeViewHoldingRec(const std::shared_ptr<COrder>& spOrder);

    void AddSymbolCell(const COrder& order);
    void AddLinkCell(int nQty);
    void AddNumberCell(int nQty);

private:
    std::unique_ptr<COrder> m_pOwned;
};
