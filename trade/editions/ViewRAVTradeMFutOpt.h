// The edition's futures and options basket (期權下單暫存匣): the basket's
// rows in the futures order layout, under columns of their own, edited and
// sent as futures orders of the service's futures accounts.
#pragma once

#include "trade/editions/ViewRAVTradeM.h"

// Item indices of the futures basket's columns, as its rows hold the cells.
enum {
    FUTBASKET_COL_CHECK = 0,
    FUTBASKET_COL_DELETE = 1,
    FUTBASKET_COL_ACCOUNT = 2,
    FUTBASKET_COL_SIDE = 3,
    FUTBASKET_COL_SYMBOL = 4,
    FUTBASKET_COL_QUOTE = 5,
    FUTBASKET_COL_QUANTITY = 6,
    FUTBASKET_COL_PRICE = 7,
    FUTBASKET_COL_OPENCLOSE = 8,
    FUTBASKET_COL_TIMEINFORCE = 9,
    FUTBASKET_COL_SEND = 10,
};

class CViewRAVTradeMFutOpt : public CViewRAVTradeM {
    DECLARE_DYNCREATE(CViewRAVTradeMFutOpt)
public:
    CViewRAVTradeMFutOpt();

    // Futures and options accounts (types 0 and 2).
    BOOL AcceptAccount(const TSAccountRecord* pAccount) override;
    BOOL BuildColumns() override;
    // Only futures and options orders: another market's row lays out its
    // cells in that market's columns, under none of these.
    BOOL AddOrderRow(COrder* pOrder) override;
    // The order bar's part alone: the stock columns' visibility does not apply.
    void SetTradeType(int nTradeType) override;
    BOOL FillDefaultAccount(COrder* pOrder) override;
    BOOL AcceptIncomingOrder(COrder* pOrder) override;
    void OnCellValueChanged(CXTPReportRecord* pRecord, int nItem) override;
    LRESULT OnCellChoice(CXTPReportRecord* pRecord, int nItem) override;
    void OnGridClick(CXTPReportRecord* pRecord, int nItem) override;
    // A strategy row (trade type 8) reads its legs' prices anew on a quote
    // of either leg; a spread row (trade type 10) takes its product's
    // price. The current-price cell shows GetSpreadValue.
    BOOL UpdateLegQuote(CStockKey* pKey, CXTPReportRecord* pRecord) override;
    // Every row at the market.
    void FillMarketPrices() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void OnQuantityEdited(CXTPReportRecord* pRecord, COrder& order);
};
