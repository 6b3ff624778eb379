// CViewRAVTFXMatchOrder: the trade workspace's 期貨選擇權 → 期權成交回報:
// today's fills of the futures and options accounts (form 25235), of one
// product kind (671), a row each or an order's fills taken together (672),
// a spread's fill as a row per leg, with the current price of each row's
// contract kept live and the bought and sold quantities summed above the
// list (1203). Any trade notice of the view's accounts queries again.
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "panes/reports/QuickReportProviders.h"
#include "platform/kit/XTListCtrl.h"
#include "trade/queryviews/QueryListView.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

#define RAVTFXMATCH_TEMPLATE_ID 25235
#define RAVTFXMATCH_GROUPING_ID 672
#define RAVTFXMATCH_TOTALS_ID 1203

class CViewRAVTFXMatchOrder : public CQueryListView {
    DECLARE_DYNCREATE(CViewRAVTFXMatchOrder)
public:
    CViewRAVTFXMatchOrder();
    explicit CViewRAVTFXMatchOrder(UINT nIDTemplate);
    ~CViewRAVTFXMatchOrder() override;

    BOOL MakeRequest() override;
    BOOL HandleResult(ITSResult* pResult) override;
    // The fills the view shows from now on; FALSE for none.
    BOOL TakeAnswer(const CTSPtr<ITSResultTFXQueryMatch>& answer);
    // The rows again from the held answer, by the filters; FALSE without one.
    BOOL RebuildRows();
    // The title stays the view's own.
    void SetTradeType(int nTradeType) override;
    BOOL AcceptAccount(const TSAccountRecord* pAccount) override;
    BOOL HasAllAccountsEntry() override;
    void OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected) override;
    void OnInitialUpdate() override;
    BOOL UpdateLayout() override;
    BOOL RefitView() override;
    CString FormatCell(const COrder& order, int nColumn, int nNumber, int nLeg) override;
    int GetRowNumber(int nRow) override;
    void GetColumnStates(std::vector<std::pair<int, BOOL>>& states) override;
    BOOL UpdateQuoteColumns(CStockKey* pKey, int nRow) override;

    CComboBox& GetProductCombo() { return m_cbProduct; }
    CComboBox& GetGroupingCombo() { return m_cbGrouping; }
    BOOL IsGrouped() const;
    int GetVirtualRowCount() const { return static_cast<int>(m_rows.size()); }
    // Row nRow's fill read into order with its service and account, and
    // which leg the row shows; FALSE past the rows and for a fill that
    // cannot be read, whose cells then stay blank.
    BOOL GetRowOrder(int nRow, COrder& order, int& nLeg) const;
    double GetBoughtTotal() const { return m_dBought; }
    double GetSoldTotal() const { return m_dSold; }
    // A header click chooses the sort column.
    void OnHeaderClicked(CXTPReportColumn* pColumn) override;
    // The rows again in the order of the sort column, in the header's
    // direction.
    void SortRows() override;
    static CQuickReportSortValue GetSortKey(const COrder& order, int nColumn);

    // The fills of one order's leg pair taken together: quantities summed,
    // each leg's price the quantity-weighted average. TRUE with the group
    // for a fill that starts one.
    class CGroups {
    public:
        std::pair<BOOL, const ZKP_TFX_QUERYMATCH_RECORD*> Merge(const ZKP_TFX_QUERYMATCH_RECORD& record);
        void Clear() { m_groups.clear(); }

    private:
        std::map<CString, std::unique_ptr<ZKP_TFX_QUERYMATCH_RECORD>> m_groups;
    };
    static CString GroupKey(const ZKP_TFX_QUERYMATCH_RECORD& record);
    // What the fill adds to the bought and the sold quantities: a spread's
    // legs each on their side.
    static void AddToTotals(const ZKP_TFX_QUERYMATCH_RECORD& record, double& dBought, double& dSold);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // A report row: the leg it shows, the current price of that leg's
    // contract and its text, and the shown fill.
    struct CRow {
        int nLeg;
        double dPrice;
        CString strPrice;
        int nRecord;
    };

    void BindControls();
    void FillGroupingCombo();
    void InitTotalsList();
    void ClearTotals();
    void ShowTotals();
    // Rows for shown fill nRecord: one, two for a spread.
    void AddRecordRows(int nRecord);
    void ShowRows();
    void ClearRows();
    void DropAnswer();
    // The pooled keys the rows' current prices come from let go.
    BOOL ImportRecord(const ZKP_TFX_QUERYMATCH_RECORD& record, COrder& order) const;
    int RecordOfRow(int nRow) const;

    CComboBox m_cbProduct;
    CComboBox m_cbGrouping;
    CXTListCtrl m_wndTotals;
    CTSPtr<ITSResultTFXQueryMatch> m_pAnswer;
    CGroups m_groups;
    // The fills shown: the answer's own, or the groups'.
    std::vector<const ZKP_TFX_QUERYMATCH_RECORD*> m_records;
    std::vector<CRow> m_rows;
    // Shown fills in the order they show; empty: unsorted.
    CSortIndex m_sortIndex;
    double m_dBought = 0;
    double m_dSold = 0;
    // The symbols pooled for the rows' current prices.
    std::vector<CString> m_pooled;
    // The current price text of the row GetRowOrder read last, which the
    // price column of that row's cells shows.
    mutable CString m_strReadPrice;
};
