// CViewRAVTFXHisMatch: 期權帳務 → 期權歷史成交記錄: the fills of one futures
// account between the two dates picked (form 25233), of one product kind
// (671), held as the proxy's typed answer and shown in virtual mode, a
// spread's or combination's fill as a row per leg; sorted by a header
// click and exported to a CSV file.
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "trade/queryviews/StockHistoryListView.h"
#include "trade/queryviews/edition/RAVTFXHisMatchRec.h"

#include <utility>
#include <vector>

#define RAVTFXHISMATCH_TEMPLATE_ID 25233

class CViewRAVTFXHisMatch : public CStockHistoryListView {
    DECLARE_DYNCREATE(CViewRAVTFXHisMatch)
public:
    CViewRAVTFXHisMatch();
    ~CViewRAVTFXHisMatch() override;

    BOOL AcceptAccount(const TSAccountRecord* pAccount) override;
    BOOL HasAllAccountsEntry() override { return FALSE; }
    BOOL RestoreLastAccount() override { return FALSE; }
    void OnInitialUpdate() override;
    BOOL MakeRequest() override;
    BOOL HandleResult(ITSResult* pResult) override;
    // The fills the view shows from now on, for the account last asked
    // for; FALSE for none.
    BOOL TakeAnswer(const CTSPtr<ITSResultTFXQueryHisMatch>& answer);
    BOOL RebuildRows() override;
    void GetColumnStates(std::vector<std::pair<int, BOOL>>& states) override;
    CString FormatCell(const COrder& order, int nColumn, int nNumber, int nLeg) override;
    // The number of the fill row nRow shows, counted from 0 in the shown
    // order; -1 past the rows.
    int GetRowNumber(int nRow) override;
    CString GetCellText(int nRow, int nColumn) override;
    int GetExportOption(int nColumn) override;
    BOOL GetRowOrder(int nRow, COrder& order) const override;
    // Row nRow's fill read into order with its service and account, and
    // which leg the row shows; FALSE past the rows.
    BOOL GetRowOrder(int nRow, COrder& order, int& nLeg) const;
    BOOL IsQuantityColumn(int nColumn) const override { return nColumn == TFXHM_QTY; }
    BOOL SaveResultCache(ITSResult* pResult) override;
    BOOL RestoreResultCache() override;
    void OnHeaderClicked(CXTPReportColumn* pColumn) override;
    void SortRows() override;
    static CQuickReportSortValue GetSortKey(const COrder& order, int nColumn);
    // The decimals a fill's price shows with: its own, else 2 for stocks
    // and futures (trade types 0 and 5) and 4 for the rest.
    static int PriceDecimals(const COrder& order);

    int GetVirtualRowCount() const { return static_cast<int>(m_rows.size()); }
    CComboBox& GetProductCombo() { return m_cbProduct; }

protected:
    void DropAnswer() override;

private:
    // A grid row: the leg it shows, its fill, and the fill's place in the
    // shown order.
    struct CRow {
        int nLeg;
        int nRecord;
        int nNumber;
    };
    BOOL ReadRecord(size_t nRecord, COrder& order) const;
    // The rows of the shown fills, in the sort index's order when there is one.
    void ShowRows();

    CComboBox m_cbProduct;
    CTSPtr<ITSResultTFXQueryHisMatch> m_answer;
    std::vector<const ZKP_TFX_QUERYHISMATCH_REC*> m_records;
    std::vector<CRow> m_rows;
    CSortIndex m_sortIndex;
};
