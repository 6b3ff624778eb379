// CViewRAVStockRtTrans: the trade workspace's 帳務 → 即時成交明細: the day's
// deals of one securities account (form 25241), of the symbol typed or
// all, a row each with its amounts, and the amount, fee, tax and net of
// the shown deals summed in a one-row summary (1203). Choosing the account
// asked for again shows the held answer without a query.
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "trade/queryviews/StockHistoryListView.h"

#include <array>

#define RAVRTTRANS_TEMPLATE_ID 25241

class CViewRAVStockRtTrans : public CStockHistoryListView {
    DECLARE_DYNCREATE(CViewRAVStockRtTrans)
public:
    CViewRAVStockRtTrans();
    ~CViewRAVStockRtTrans() override;

    BOOL MakeRequest() override;
    BOOL HandleResult(ITSResult* pResult) override;
    void GetColumnStates(std::vector<std::pair<int, BOOL>>& states) override;
    int GetExportOption(int nColumn) override;
    BOOL RebuildRows() override;
    BOOL GetRowOrder(int nRow, COrder& order) const override;
    BOOL IsQuantityColumn(int nColumn) const override;
    void SortRows() override { }

    BOOL HasAnswer() const { return m_pAnswer ? TRUE : FALSE; }
    // The shown deals' amount, fee, tax and net.
    const std::array<double, 4>& GetTotals() const { return m_totals; }

private:
    void InitSummaryList() override;
    void FillSummaryList() override;
    void DropAnswer() override;

    CTSPtr<ITSResultRtTrans> m_pAnswer;
    std::array<double, 4> m_totals {};
};
