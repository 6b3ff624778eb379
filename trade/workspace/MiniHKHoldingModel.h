// The rows of the mini Hong Kong holdings dialog: the previous balance, the
// shares bought and filled, and what may be sold, each a sell when clicked.
#pragma once

#include "trade/workspace/MiniHoldingModel.h"

class CMiniHKHoldingModel : public CMiniHoldingModel {
public:
    BOOL AddRow(const std::shared_ptr<COrder>& spHolding, CMutReportCtrl* pReport) override;
    void FillActionOrder(int nItem, COrder& order, CStockKey* pKey, BOOL bDayTrade) const override;
    BOOL FillsWithoutQuote() const override { return TRUE; }
};
