// The emerging-stock basket: the basket of the bar's trade type 5, its
// quantities in shares, without the market columns, the price button
// hidden.
#pragma once

#include "trade/views/ViewTradeM.h"

// Item indices of the emerging basket's columns.
enum {
    EMERGE_COL_CHECK = 0,
    EMERGE_COL_DELETE = 1,
    EMERGE_COL_ACCOUNT = 2,
    EMERGE_COL_TRADETYPE = 3,
    EMERGE_COL_ORDERTYPE = 4,
    EMERGE_COL_SIDE = 5,
    EMERGE_COL_SYMBOL = 6,
    EMERGE_COL_QUOTE = 7,
    EMERGE_COL_QUANTITY = 8,
    EMERGE_COL_PRICE = 9,
    EMERGE_COL_BROKER = 10,
    EMERGE_COL_SEND = 11,
};

class CViewTradeMEmerge : public CViewTradeM {
    DECLARE_DYNCREATE(CViewTradeMEmerge)
public:
    CViewTradeMEmerge();

    // The bar's part, then the price button hidden and disabled.
    void SetTradeType(int nTradeType) override;
    // As the base basket's, the widths of an emptied grid spreading out.
    void OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected) override;
    BOOL BuildColumns() override;
    // The basket is emptied first; the orders keep their accounts.
    BOOL AddOrders(const CPtrArray* pOrders) override;
    void OnCellValueChanged(CXTPReportRecord* pRecord, int nItem) override;
    LRESULT OnCellChoice(CXTPReportRecord* pRecord, int nItem) override;
    void OnGridClick(CXTPReportRecord* pRecord, int nItem) override;

    // The lots of a board-lot trade type are the symbol's trading unit, as
    // the trade manager gives it.
    static int TradingUnit(const COrder& order);
    // A row's new trade type: its quantity keeps the number shown, in the
    // symbol's lots; the price stays.
    void TakeTradeType(CXTPReportRecord* pRecord, COrder& order);

    // The volume picker kind a row's market wants; -1 for none.
    static int VolumePickerKind(const COrder& order);
};
