// The futures and options basket: futures, options and two-leg orders of
// the service's futures accounts, with their offset and time condition,
// the price button turning every row to the market.
#pragma once

#include "trade/views/ViewTradeM.h"

// Item indices of the futures basket's columns, as its rows hold the cells.
enum {
    FUTOPTM_COL_CHECK = 0,
    FUTOPTM_COL_DELETE = 1,
    FUTOPTM_COL_ACCOUNT = 2,
    FUTOPTM_COL_SIDE = 3,
    FUTOPTM_COL_SYMBOL = 4,
    FUTOPTM_COL_QUOTE = 5,
    FUTOPTM_COL_QUANTITY = 6,
    FUTOPTM_COL_PRICE = 7,
    FUTOPTM_COL_OFFSET = 8,
    FUTOPTM_COL_CONDITION = 9,
    FUTOPTM_COL_SEND = 10,
};

class CViewTradeMFutOpt : public CViewTradeM {
    DECLARE_DYNCREATE(CViewTradeMFutOpt)
public:
    CViewTradeMFutOpt();

    // The bar's part alone: the stock columns' visibility does not apply.
    void SetTradeType(int nTradeType) override;
    // Futures and options accounts (types 0 and 2).
    BOOL AcceptAccount(const TSAccountRecord* pAccount) override;
    BOOL FillDefaultAccount(COrder* pOrder) override;
    BOOL AcceptIncomingOrder(COrder* pOrder) override;
    // As the base basket's, the widths of an emptied grid spreading out.
    void OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected) override;
    BOOL BuildColumns() override;
    // Two-leg rows show their legs' price in the current-price column.
    BOOL UpdateLegQuote(CStockKey* pKey, CXTPReportRecord* pRecord) override;
    void OnCellValueChanged(CXTPReportRecord* pRecord, int nItem) override;
    LRESULT OnCellChoice(CXTPReportRecord* pRecord, int nItem) override;
    void OnGridClick(CXTPReportRecord* pRecord, int nItem) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};
