// CViewRAVStockHisMatch: the trade workspace's 帳務 → 歷史成交記錄: the fills
// of one securities account between the two dates picked (form 25230), of
// one trade type and of the symbol typed, asked for by the named query
// "eHisMatch". The answer's text is kept and read into rows of the view's
// own, which the list shows in virtual mode.
#pragma once

#include "panes/reports/QuickReportProviders.h"
#include "trade/queryviews/StockHistoryListView.h"

#include <vector>

#define RAVHISMATCH_TEMPLATE_ID 25230

class CViewRAVStockHisMatch : public CStockHistoryListView {
    DECLARE_DYNCREATE(CViewRAVStockHisMatch)
public:
    // One fill of the answer.
    struct HisMatchItem {
        CString strMatchID;
        CString strOrderID;
        CString strOrderNo;
        int nTradeType = 0;
        int nOrderType = 0;
        char cSide = 'N';
        CString strSymbol;
        double dPrice = 0;
        int nQuantity = 0;
        int nTradeDate = 0;
        // hhmmss, or hhmmssmmm to the millisecond.
        int nMatchTime = 0;
    };

    CViewRAVStockHisMatch();
    ~CViewRAVStockHisMatch() override;

    BOOL MakeRequest() override;
    BOOL HandleResult(ITSResult* pResult) override;
    void GetColumnStates(std::vector<std::pair<int, BOOL>>& states) override;
    CString FormatCell(const COrder& order, int nColumn, int nNumber, int nLeg) override;
    int GetExportOption(int nColumn) override;

    // The fills of an answer's text, in its order: a row without a symbol
    // or a valid trade date is left out, and a number that does not read
    // is 0. FALSE for a text that is not such an answer.
    static BOOL ParseAnswerRows(const CString& strAnswer, std::vector<HisMatchItem>& rows);
    static void ItemToOrder(const HisMatchItem& item, COrder& order);

    const CString& GetAnswer() const { return m_strAnswer; }
    int GetVirtualRowCount() const { return static_cast<int>(m_shown.size()); }
    BOOL GetRowOrder(int nRow, COrder& order) const override;
    BOOL RebuildRows() override;
    BOOL IsQuantityColumn(int nColumn) const override;

    void OnHeaderClicked(CXTPReportColumn* pColumn) override;
    void SortRows() override;
    static CQuickReportSortValue GetSortKey(const COrder& order, int nColumn);

private:
    BOOL ReadRow(size_t nShown, COrder& order) const;
    void DropAnswer() override;

    // The answer's text, kept until the next answer.
    CString m_strAnswer;
    // The symbol of the query the held answer is for; empty for all.
    CString m_strSymbolFilter;
    std::vector<HisMatchItem> m_rows;
    std::vector<const HisMatchItem*> m_shown;
    CSortIndex m_sortIndex;
};
