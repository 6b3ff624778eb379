// The HRL edition's Hong Kong basket: its own twelve columns and rows, made
// checked and kept in the order they come; the price button does nothing.
#pragma once

#include "trade/views/ViewHKTradeM.h"

// Item indices of the HRL basket's columns.
enum {
    HRLM_COL_CHECK = 0,
    HRLM_COL_DELETE = 1,
    HRLM_COL_ACCOUNT = 2,
    HRLM_COL_ORDERTYPE = 3,
    HRLM_COL_SIDE = 4,
    HRLM_COL_EXCHANGE = 5,
    HRLM_COL_SYMBOL = 6,
    HRLM_COL_QUOTE = 7,
    HRLM_COL_QUANTITY = 8,
    HRLM_COL_PRICE = 9,
    HRLM_COL_CURRENCY = 10,
    HRLM_COL_PRICECHECK = 11,
};

class CViewHRLTradeM : public CViewHKTradeM {
    DECLARE_DYNCREATE(CViewHRLTradeM)
public:
    CViewHRLTradeM();

    // The bar's part, the service's market information, then the Hong Kong
    // page's markets; the base basket's columns are not this one's.
    void SetTradeType(int nTradeType) override;
    BOOL BuildColumns() override;
    // The view takes pOrder; its row goes last, checked.
    BOOL AddOrderRow(COrder* pOrder) override;
    void OnCellValueChanged(CXTPReportRecord* pRecord, int nItem) override;
    LRESULT OnCellChoice(CXTPReportRecord* pRecord, int nItem) override;
    void OnGridClick(CXTPReportRecord* pRecord, int nItem) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};
