// CViewKORStockRealizedGain: the trade workspace's 帳務 → 已實現損益 of the KOR
// service: the realised trades of one securities account between the two
// dates picked (form 25262), of the symbol typed, asked for by the named
// query "eGains" and shown a row each with a totals row. The market (671)
// and credit-kind (672) filters narrow the held answer without a query; a
// row's 修改 corrects the trade's average price (CGainsAvgCostDlg) and, once
// the service took it, asks again.
#pragma once

#include "trade/othereditions/MarketCreditListView.h"
#include "trade/othereditions/KORStockRealizedGainsReportRec.h"

#define KORREALIZEDGAIN_TEMPLATE_ID 25262

class CViewKORStockRealizedGain : public CMarketCreditListView {
    DECLARE_DYNCREATE(CViewKORStockRealizedGain)
public:
    CViewKORStockRealizedGain();
    ~CViewKORStockRealizedGain() override;

    BOOL MakeRequest() override;
    int GetExportOption(int nColumn) override;

    // Whether a row passes market entry nMarket and credit-kind entry nKind
    // (CB_ERR: none chosen).
    static BOOL PassesFilters(const NamedQueryRow& fields, int nMarket, int nKind);
    // The cost dialog of the row's trade; its end, or -1 when there is none.
    INT_PTR OpenCostDialog(CXTPReportRow* pRow);

protected:
    void FillRows() override;
    void GetFieldNames(const char* const*& ppNames, size_t& nNames) const override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
