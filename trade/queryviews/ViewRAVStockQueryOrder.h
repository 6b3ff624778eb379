// CViewRAVStockQueryOrder: the trade workspace's 證券 → 委託查詢: today's
// orders of the securities accounts (form 25231), of one trade type (671),
// one order state (672) and the symbol typed (1121). The list runs in
// virtual mode over the held answer: the checked orders are cancelled by
// the action button (754), a row's 刪/改/改量 run on its order, 明細 opens
// its detail and a refused order's reply opens the service's reply; the
// orders the trading server reports, and those of its fill reports, are
// fetched and merged into the held answer without a new query.
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "panes/reports/QuickReportProviders.h"
#include "trade/queryviews/OrderQueryListView.h"

#include <vector>

#define RAVQUERYORDER_TEMPLATE_ID 25231
#define RAVQUERYORDER_SYMBOL_ID 1121

class CViewRAVStockQueryOrder : public COrderQueryListView {
    DECLARE_DYNCREATE(CViewRAVStockQueryOrder)
public:
    CViewRAVStockQueryOrder();
    ~CViewRAVStockQueryOrder() override;

    BOOL MakeRequest() override;
    BOOL HandleResult(ITSResult* pResult) override;
    BOOL AcceptAccount(const TSAccountRecord* pAccount) override;
    void OnInitialUpdate() override;
    // The account column for more than one account, no row number or order
    // date, and the time in force only on a real service.
    void GetColumnStates(std::vector<std::pair<int, BOOL>>& states) override;
    CString FormatCell(const COrder& order, int nColumn, int nNumber, int nLeg) override;

    CComboBox& GetTradeTypeCombo() { return m_cbTradeType; }
    BOOL HasAnswer() const { return m_pAnswer ? TRUE : FALSE; }

    // The list runs in virtual mode over the shown orders; the sort index
    // says which one each row shows.
    int GetVirtualRowCount() const { return static_cast<int>(m_shown.size()); }
    // Row nRow's order, with its service and account; FALSE past the rows.
    BOOL GetRowOrder(int nRow, COrder& order) const;
    CViewRowData GetRowData(int nRow) override;
    BOOL IsRowChecked(int nRow) override;
    void ToggleRowCheck(int nRow) override;
    void RunSelection(UINT nCmd) override;
    // A refused order's reply is a link.
    int IsLinkCell(int nItemIndex, int nRow) override;
    // The row buttons offered by an order's action flags, 改量 only on a
    // real service; the detail link for flags 0x100 (an accepted order).
    int QueryButtonState(int nItemIndex, int nEntry, CRowCmdLink* pEntry, int nArg) override;

    // A trade server's report of orders, or of an order's fills: the orders
    // fetched and merged into the held answer, without a new query; one
    // that cannot be shown asks for a silent query.
    BOOL OnOrderNotify(const void* pNotice) override;
    BOOL OnMatchNotify(const void* pNotice) override;
    // An order merged into the held answer by its key: a new one becomes
    // the first row, a newer version changes its row. FALSE when it is not
    // shown.
    BOOL AddOrderRecord(const ZKP_QUERYORDER_RECORD* pRecord);

    // A header click chooses the sort column (the order-kind column also
    // sorts by order type); the check column's header checks or unchecks
    // every cancellable row.
    void OnHeaderClicked(CXTPReportColumn* pColumn) override;
    void SortRows() override;
    static CQuickReportSortValue GetSortKey(const COrder& order, int nColumn);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    struct ShownRow {
        BOOL bChecked;
        size_t nRecord;
    };

    // bReported: an order fetched after a report, which a completed order
    // under the unfilled filter takes out by a refill.
    BOOL PassesFilters(const ZKP_QUERYORDER_RECORD& record, BOOL bReported);
    const ZKP_QUERYORDER_RECORD* RecordAt(size_t nRecord) const;
    BOOL ImportRecord(const ZKP_QUERYORDER_RECORD& record, COrder& order) const;
    const ShownRow* ShownAt(int nRow) const;
    void RefillRows() override;
    // The rows shown anew, in virtual mode over a new template row.
    void ShowRows();
    // Merged orders shown: the list from the top, sorted again.
    void ShowMerged();
    void DropAnswer() override;
    BOOL GetActingOrder(int nRow, COrder& order) override;

    CComboBox m_cbTradeType;
    // The held answer, with the orders reports brought merged in.
    CTSPtr<ITSResultQueryOrder> m_pAnswer;
    // The rows that passed the filters, by the held answer's record, in
    // its order; reported new orders first.
    std::vector<ShownRow> m_shown;
    CSortIndex m_sortIndex;
    // The symbol the last answer was taken for; empty: every symbol.
    CString m_strSymbolFilter;
};
