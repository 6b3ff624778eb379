// CRAVViewStockQueryTrans: the trade workspace's 帳務 → 即時交割試算: the deals
// of one securities account with what they settle for (form 25238), a row
// each and a totals row, filtered by market category (671), credit kind
// (672) and side (673) over the held answer without a query. Under layout
// id 5259 it is a statement of the span of days picked; under any other
// the day's deals, asked for by the quote server's date, without pickers.
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "trade/queryviews/StockHistoryListView.h"

#define RAVQUERYTRANS_TEMPLATE_ID 25238
#define RAVQUERYTRANS_STATEMENT_LAYOUT 5259
#define RAVQUERYTRANS_CATEGORY_ID 671
#define RAVQUERYTRANS_KIND_ID 672
#define RAVQUERYTRANS_SIDE_ID 673

class CRAVViewStockQueryTrans : public CStockHistoryListView {
    DECLARE_DYNCREATE(CRAVViewStockQueryTrans)
public:
    CRAVViewStockQueryTrans();
    ~CRAVViewStockQueryTrans() override;

    void OnInitialUpdate() override;
    BOOL MakeRequest() override;
    BOOL HandleResult(ITSResult* pResult) override;
    void GetColumnStates(std::vector<std::pair<int, BOOL>>& states) override;
    void GetExportColumns(std::vector<int>& columns) override;
    int GetExportOption(int nColumn) override;
    BOOL RebuildRows() override;
    BOOL GetRowOrder(int nRow, COrder& order) const override;
    BOOL IsQuantityColumn(int nColumn) const override;
    // The grid sorted itself: the rows are numbered again.
    void SortRows() override;

    BOOL IsStatement() const { return m_bStatement; }
    BOOL HasAnswer() const { return m_pAnswer ? TRUE : FALSE; }
    // The request's two dates (yyyymmdd), as the form gives them.
    int RequestDate(BOOL bStart) const;
    CComboBox& GetCategoryCombo() { return m_cbCategory; }
    CComboBox& GetKindCombo() { return m_cbKind; }
    CComboBox& GetSideCombo() { return m_cbSide; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void ArrangeFilterControls();
    void FillFilterCombos();
    BOOL PassesFilters(const ZKP_QUERYTRANS_RECORD& record) const;
    void DropAnswer() override;

    CTSPtr<ITSResultQueryTrans> m_pAnswer;
    BOOL m_bStatement = FALSE;
    CComboBox m_cbCategory;
    CComboBox m_cbKind;
    CComboBox m_cbSide;
};
