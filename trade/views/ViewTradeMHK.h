// The ten-column Hong Kong basket of the Hong Kong accounts: rows in the
// Hong Kong order-type layout, volumes in shares, the price button gone and
// the other buttons closed up over it.
#pragma once

#include "trade/views/ViewTradeM.h"

// Item indices of the ten-column Hong Kong baskets.
enum {
    HKM_COL_CHECK = 0,
    HKM_COL_DELETE = 1,
    HKM_COL_ACCOUNT = 2,
    HKM_COL_SIDE = 3,
    HKM_COL_ORDERTYPE = 4,
    HKM_COL_SYMBOL = 5,
    HKM_COL_QUOTE = 6,
    HKM_COL_QUANTITY = 7,
    HKM_COL_PRICE = 8,
    HKM_COL_TEXT = 9,
};

class CViewTradeMHK : public CViewTradeM {
    DECLARE_DYNCREATE(CViewTradeMHK)
public:
    CViewTradeMHK();

    // The bar's part alone: the base basket's columns are not these.
    void SetTradeType(int nTradeType) override;
    // Hong Kong accounts (type 3).
    BOOL AcceptAccount(const TSAccountRecord* pAccount) override;
    BOOL BuildColumns() override;
    // The view takes pOrder; its row goes last, in the basket's layout.
    BOOL AddOrderRow(COrder* pOrder) override;
    // Copies, checked, without an account given; the first refusal ends
    // the walk, the rows added so far staying.
    BOOL AddOrders(const CPtrArray* pOrders) override;
    // The price button goes; the controls after it close up.
    void ArrangeButtons() override;
    BOOL UpdateLegQuote(CStockKey* pKey, CXTPReportRecord* pRecord) override;
    void OnCellValueChanged(CXTPReportRecord* pRecord, int nItem) override;
    LRESULT OnCellChoice(CXTPReportRecord* pRecord, int nItem) override;
    void OnGridClick(CXTPReportRecord* pRecord, int nItem) override;

    // The row's price cell and order at the market (option and price type
    // 4) or at a limit, which trade types 5, 6, 8 and 10 take from the
    // quotes.
    void SetMarketPrice(CXTPReportRecord* pRecord, BOOL bMarket);
    // The picker kinds these baskets' rows want by their market.
    static int HKVolumePickerKind(const COrder& order);
    static int HKPricePickerKind(const COrder& order);

protected:
    // The Hong Kong layout flag the rows are made in.
    virtual DWORD GetRowLayout() const;
    // A market price leaves the typed price.
    virtual BOOL KeepsPriceAtMarket() const { return FALSE; }
    // The row's order before its row is made.
    virtual void PrepareRowOrder(COrder&) { }
};
