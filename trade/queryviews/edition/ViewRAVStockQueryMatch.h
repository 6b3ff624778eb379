// CViewRAVStockQueryMatch: the trade workspace's 證券 → 成交回報: today's
// fills of the selected securities account (form 25232), a row each or a
// row per order's fills taken together (672), of one trade type (671) and
// of the symbol typed (1121); the fills of every order and fill the trading
// server reports are fetched and merged in.
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "panes/reports/QuickReportProviders.h"
#include "trade/queryviews/QueryListView.h"
#include "trade/queryviews/StockTradeTypes.h"

#include <map>
#include <vector>

#define RAVQUERYMATCH_TEMPLATE_ID 25232
#define RAVQUERYMATCH_TRADETYPE_ID STOCK_TRADETYPE_COMBO_ID
#define RAVQUERYMATCH_GROUPING_ID 672
#define RAVQUERYMATCH_SYMBOL_ID 1121

class CViewRAVStockQueryMatch : public CQueryListView {
    DECLARE_DYNCREATE(CViewRAVStockQueryMatch)
public:
    CViewRAVStockQueryMatch();
    ~CViewRAVStockQueryMatch() override;

    BOOL MakeRequest() override;
    // The title stays the view's own.
    void SetTradeType(int nTradeType) override;
    BOOL HandleResult(ITSResult* pResult) override;
    BOOL AcceptAccount(const TSAccountRecord* pAccount) override;
    void OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected) override;
    void OnInitialUpdate() override;
    // The account column for more than one account; in the grouped list no
    // order number and time, and the price is the average.
    void GetColumnStates(std::vector<std::pair<int, BOOL>>& states) override;
    BOOL HasAllAccountsEntry() override;

    CComboBox& GetTradeTypeCombo() { return m_cbTradeType; }
    CComboBox& GetGroupingCombo() { return m_cbGrouping; }
    BOOL IsGrouped() const;
    BOOL HasAnswer() const { return m_pAnswer ? TRUE : FALSE; }
    // A trade server's report of an order's new fills, or of orders: their
    // fills fetched and merged into the held answer, without a new query.
    BOOL OnMatchNotify(const void* pNotice) override;
    BOOL OnOrderNotify(const void* pNotice) override;
    // A fill merged into the held answer: in the row list a new fill comes
    // first, a newer version of a known one changes its row. FALSE when it
    // is not shown.
    BOOL AddMatchRecord(const ZKP_QUERYMATCH_RECORD* pRecord);
    // The trade group its trade document view shows: the securities group
    // lists every trade type, the emerging-stock group its own; nothing
    // outside such a view.
    void OnGroupChanged();

    // The list runs in virtual mode over the shown fills or groups; the sort
    // index says which one each row shows.
    int GetVirtualRowCount() const { return static_cast<int>(m_shown.size()); }
    // Row nRow's fill or group read into order, with its service and
    // account; FALSE past the rows.
    BOOL GetRowOrder(int nRow, COrder& order) const;
    // A header click chooses the sort column; the order-kind column also
    // sorts by order type from then on.
    void OnHeaderClicked(CXTPReportColumn* pColumn) override;
    // The sort index rebuilt by the sort column, in the header's direction.
    void SortRows() override;
    static CQuickReportSortValue GetSortKey(const COrder& order, int nColumn);

    // The fills of one order taken together: their quantities and amounts
    // summed, the price their average. A newer version of a fill already
    // counted adds only what changed. TRUE for a new group.
    class CGroups {
    public:
        BOOL Merge(const ZKP_QUERYMATCH_RECORD& record);
        // The groups by their key, highest first.
        std::vector<ZKP_QUERYMATCH_RECORD> InKeyOrder() const;
        void Clear();

    private:
        std::map<CString, ZKP_QUERYMATCH_RECORD> m_groups;
        std::map<CString, ZKP_QUERYMATCH_RECORD> m_matches;
    };
    static CString GroupKey(const ZKP_QUERYMATCH_RECORD& record);
    static CString MatchKey(const ZKP_QUERYMATCH_RECORD& record);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void FillTradeTypeCombo();
    void FillGroupingCombo();
    BOOL PassesTradeType(const ZKP_QUERYMATCH_RECORD& record) const;
    void ShowMerged();
    void Refill();
    BOOL ImportRecord(const ZKP_QUERYMATCH_RECORD& record, COrder& order) const;
    // The rows shown anew, in virtual mode over a new template row.
    void ShowRows();
    void DropAnswer();

    CComboBox m_cbTradeType;
    CComboBox m_cbGrouping;
    CTSPtr<ITSResultQueryMatch> m_pAnswer;
    // The held answer's fills, with those reports brought merged in: a new
    // one first, a newer version in the place of the old.
    std::vector<ZKP_QUERYMATCH_RECORD> m_records;
    CGroups m_groups;
    // The grouped list's groups, highest key first.
    std::vector<ZKP_QUERYMATCH_RECORD> m_groupRows;
    // The rows before sorting: fills of m_records, or groups of m_groupRows.
    std::vector<const ZKP_QUERYMATCH_RECORD*> m_shown;
    CSortIndex m_sortIndex;
};
