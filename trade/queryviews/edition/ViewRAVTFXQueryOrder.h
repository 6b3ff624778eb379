// CViewRAVTFXQueryOrder: the trade workspace's 期貨選擇權 → 期權委託查詢:
// today's futures and options orders of the chosen account, or of all of
// them (form 25234), of one product kind (671) and order state (672). The
// list runs in virtual mode over the held answer, a spread or combination
// taking a row per leg that move together: the checked orders are
// cancelled by the action button (754), a row's 刪/改 run on its order,
// 明細 opens its detail and a refused order's reply opens the service's
// reply; reported orders are fetched and merged into the held answer
// without a new query.
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "trade/queryviews/OrderQueryListView.h"

#include <utility>
#include <vector>

#define RAVTFXQUERYORDER_TEMPLATE_ID 25234

class CViewRAVTFXQueryOrder : public COrderQueryListView {
    DECLARE_DYNCREATE(CViewRAVTFXQueryOrder)
public:
    CViewRAVTFXQueryOrder();
    explicit CViewRAVTFXQueryOrder(UINT nIDTemplate);
    ~CViewRAVTFXQueryOrder() override;

    BOOL MakeRequest() override;
    BOOL HandleResult(ITSResult* pResult) override;
    BOOL AcceptAccount(const TSAccountRecord* pAccount) override;
    void OnInitialUpdate() override;
    // The account column for more than one account; no row number, second
    // account text or detail link.
    void GetColumnStates(std::vector<std::pair<int, BOOL>>& states) override;
    CString FormatCell(const COrder& order, int nColumn, int nNumber, int nLeg) override;
    // The order's number among the shown orders, in the sorted order.
    int GetRowNumber(int nRow) override;

    CComboBox& GetProductCombo() { return m_cbProduct; }
    BOOL HasAnswer() const { return m_pAnswer ? TRUE : FALSE; }

    int GetVirtualRowCount() const { return static_cast<int>(m_rows.size()); }
    // Row nRow's order and the leg it shows (1 a second leg's row); FALSE
    // past the rows.
    BOOL GetRowOrder(int nRow, COrder& order, int& nLeg) const;
    // A second leg's row gives no order to act on.
    CViewRowData GetRowData(int nRow) override;
    BOOL IsRowChecked(int nRow) override;
    void ToggleRowCheck(int nRow) override;
    void RunSelection(UINT nCmd) override;
    int IsLinkCell(int nItemIndex, int nRow) override;
    // 刪 and 改 by the order's action flags; the detail link for flags 0x100.
    int QueryButtonState(int nItemIndex, int nEntry, CRowCmdLink* pEntry, int nArg) override;

    BOOL OnOrderNotify(const void* pNotice) override;
    BOOL OnMatchNotify(const void* pNotice) override;
    // An order merged into the held answer by its key: a new one becomes
    // the first order whatever the state filter says; a known one that no
    // longer passes it asks for a silent query. FALSE when it is not shown.
    BOOL MergeOrderRecord(const ZKP_TFX_QUERYORDER_RECORD* pRecord);

    void OnHeaderClicked(CXTPReportColumn* pColumn) override;
    void SortRows() override;
    static CQuickReportSortValue GetSortKey(const COrder& order, int nColumn);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    struct ShownRecord {
        BOOL bChecked;
        size_t nRecord;
    };
    struct Row {
        int nLeg;
        size_t nShown;
    };

    BOOL PassesState(const ZKP_TFX_QUERYORDER_RECORD& record) const;
    const ZKP_TFX_QUERYORDER_RECORD* RecordAt(size_t nRecord) const;
    BOOL ImportRecord(const ZKP_TFX_QUERYORDER_RECORD& record, COrder& order) const;
    // The leg-0 row's shown record of grid row nRow; NULL for none or a
    // second leg's row.
    ShownRecord* FirstLegAt(int nRow);
    void RefillRows() override;
    // The row list from the shown records, in sorted order when sorted.
    void LayRows();
    void ShowRows();
    // Merged orders shown: the list from the top, sorted again.
    void ShowMerged();
    void DropAnswer() override;
    BOOL GetActingOrder(int nRow, COrder& order) override;
    INT_PTR RunChangeDialog(COrder& order, int nActionID) override;

    CComboBox m_cbProduct;
    CTSPtr<ITSResultTFXQueryOrder> m_pAnswer;
    // The held answer's records that passed the filters, each with its check.
    std::vector<ShownRecord> m_shown;
    // A row per leg of each shown record: the grid's rows.
    std::vector<Row> m_rows;
    CSortIndex m_sortIndex;
};
