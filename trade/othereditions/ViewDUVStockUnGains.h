// CViewDUVStockUnGains: the trade workspace's 帳務 → 未實現損益 of the DUV
// service: the positions of one securities account with the service's
// unrealised gains (form 25260), asked for by the named query "eUnGains2"
// without cells and narrowed over the held answer by market (671), credit
// kind (672) and the symbol typed (1121), with a totals row. A row's 明細
// opens the buys behind it (CViewDUVStockUnGainsDetail), which asks again
// here when a cost was changed; its 下單 prepares an order of the symbol
// at its market price in the order view.
#pragma once

#include "trade/othereditions/DUVStockUnGainsReportRec.h"
#include "trade/othereditions/MarketCreditListView.h"

class COrder;

#define DUVUNGAINS_TEMPLATE_ID 25260

class CViewDUVStockUnGains : public CMarketCreditListView {
    DECLARE_DYNCREATE(CViewDUVStockUnGains)
public:
    CViewDUVStockUnGains();
    ~CViewDUVStockUnGains() override;

    BOOL MakeRequest() override;
    int GetExportOption(int nColumn) override;

    // Whether a position passes the market and credit entries and the
    // symbol asked for (any letter case; empty: every symbol).
    static BOOL PassesFilters(const NamedQueryRow& fields, int nMarket, int nKind, const CString& strSymbol);
    static BOOL MatchesSymbol(const CString& strStockID, const CString& strSymbol);
    // The order the 下單 button prepares for a position.
    static void PrepareOrder(const NamedQueryRow& fields, COrder& order);
    // A row's 明細 (DUVUG_DETAIL_LINK_ID) or 下單 (DUVUG_ORDER_BUTTON_ID); the
    // detail's end, or -1 for nothing done.
    INT_PTR OnRowCommand(CXTPReportRow* pRow, UINT nCommand);

protected:
    void FillRows() override;
    void GetFieldNames(const char* const*& ppNames, size_t& nNames) const override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    // The symbol typed at the last query; empty for all.
    CString m_strSymbolFilter;
};
