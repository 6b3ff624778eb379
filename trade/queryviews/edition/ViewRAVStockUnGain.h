// CViewRAVStockUnGain: the trade workspace's 帳務 → 未實現損益明細: the stock
// positions of one securities account (form 25242), of the symbol typed or
// all, each re-priced from its symbol's live quote into market value, gain
// and rate of return, with a total row that stays last. The list runs in
// virtual mode over the held answer; a position without a quote yet counts
// in neither its own figures nor the totals.
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "trade/queryviews/StockHistoryListView.h"
#include "trade/queryviews/edition/RAVStockUnGainRec.h"

#include <vector>

#define RAVUNGAIN_TEMPLATE_ID 25242

class CViewRAVStockUnGain : public CStockHistoryListView {
    DECLARE_DYNCREATE(CViewRAVStockUnGain)
public:
    CViewRAVStockUnGain();
    ~CViewRAVStockUnGain() override;

    BOOL MakeRequest() override;
    BOOL HandleResult(ITSResult* pResult) override;
    // The positions the view shows from now on, for the account asked for
    // last; FALSE for none.
    BOOL TakeAnswer(const CTSPtr<ITSResultUnGains>& answer);
    void GetColumnStates(std::vector<std::pair<int, BOOL>>& states) override;
    CString FormatCell(const COrder& order, int nColumn, int nNumber, int nLeg) override;
    CString GetCellText(int nRow, int nColumn) override;
    int GetExportOption(int nColumn) override;
    BOOL UpdateQuoteColumns(CStockKey* pKey, int nRow) override;

    BOOL HasAnswer() const { return m_pAnswer ? TRUE : FALSE; }
    int GetVirtualRowCount() const { return static_cast<int>(m_entries.size()); }
    // Grid row nRow's position, re-priced, into order; FALSE for the total
    // row and past the rows.
    BOOL GetRowOrder(int nRow, COrder& order) const override;
    BOOL IsTotalRow(int nRow) const;
    // The text of grid row nRow's cell of column nColumn, order its scratch.
    CString CellText(int nRow, int nColumn, COrder& order) const;
    const CUnGainTotals& GetTotals() const { return m_totals; }
    BOOL RebuildRows() override;
    BOOL IsQuantityColumn(int nColumn) const override;

    void OnHeaderClicked(CXTPReportColumn* pColumn) override;
    void SortRows() override;
    static CQuickReportSortValue GetSortKey(const COrder& order, int nColumn);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // A shown position: its symbol, live price and its text, and its
    // record in the held answer.
    struct CEntry {
        CString strSymbol;
        double dPrice = 0;
        CString strPrice;
        // The symbol's price decimals; -1 while the quote side knows none.
        int nDecimals = -1;
        const ZKP_UNGAINS_REC* pRecord = nullptr;
    };

    BOOL ReadEntry(const CEntry& entry, COrder& order) const;
    void ComputeTotals();
    void DropAnswer() override;
    static CString RecordSymbol(const ZKP_UNGAINS_REC& record);

    CTSPtr<ITSResultUnGains> m_pAnswer;
    // The positions shown; the total row follows them when there are any.
    std::vector<CEntry> m_entries;
    BOOL m_bTotalRow = FALSE;
    CSortIndex m_sortIndex;
    CUnGainTotals m_totals;
    // The symbols pooled for the live prices.
    std::vector<CString> m_pooled;
};
