// CStockHistoryListView: the steps the securities account lists of 帳務
// share: a span of days picked (1271, 1272), where the form has one, and
// checked before the user's query,
// one trade type (671) and the symbol typed (1121), the account the held
// answer was asked for, and a change of account or trade type showing the
// held answer again without asking the service (none for another
// account). Losing the service empties the list and sets both dates to
// today. The export writes "0" for a quantity the grid shows as "--".
#pragma once

#include "platform/kit/XTListCtrl.h"
#include "trade/queryviews/QueryListView.h"

#include <functional>

class CStockKey;

#define STOCKHISTORY_SYMBOL_ID 1121
#define STOCKHISTORY_SUMMARY_ID 1203

class CStockHistoryListView : public CQueryListView {
    DECLARE_DYNAMIC(CStockHistoryListView)
public:
    BOOL AcceptAccount(const TSAccountRecord* pAccount) override;
    void OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected) override;
    void OnInitialUpdate() override;
    // The title stays the view's own.
    void SetTradeType(int nTradeType) override;
    CString GetCellText(int nRow, int nColumn) override;
    // Spare width spread over the columns; the symbol column gives way.
    BOOL RefitView() override;
    // The kept answer keeps its span and trade type too, and is shown again
    // for the account it was asked for.
    BOOL SaveResultCache(ITSResult* pResult) override;
    BOOL RestoreResultCache() override;
    // The grid over the page, with the summary list, where the form has
    // one, filled and laid out with it.
    BOOL UpdateLayout() override;
    CXTListCtrl& GetSummaryList() { return m_wndSummary; }

    CComboBox& GetTradeTypeCombo() { return m_cbTradeType; }
    const CString& GetRequestedAccount() const { return m_strRequestedAccount; }
    // The held answer's rows shown again under the account and trade type
    // chosen.
    virtual BOOL RebuildRows() = 0;
    // Virtual row nRow's order, with its service and account; FALSE past
    // the rows.
    virtual BOOL GetRowOrder(int nRow, COrder& order) const = 0;
    virtual BOOL IsQuantityColumn(int nColumn) const = 0;
    // What the symbol's key, else the symbol table, says its prices show;
    // -1 when neither knows the symbol.
    static int SymbolDecimals(const CString& strSymbol, CStockKey* pKey);

protected:
    // The grid's columns from pColumns, nColumns of them.
    CStockHistoryListView(UINT nIDTemplate, UINT nTitle, const COLUMNDESC* pColumns, int nColumns, int nSymbolColumn);

    // The account the request is for is now the one asked for.
    void KeepRequestedAccount();
    // The selected account is the one the held answer was asked for.
    BOOL IsRequestedAccountShown() const;
    BOOL PassesTradeType(int nTradeType) const;
    // The symbol box's text, trimmed.
    CString GetSymbolText() const;
    virtual void DropAnswer() = 0;
    // A list the form gives no export button leaves this FALSE; one whose
    // combo 671 filters by something else than the trade type leaves
    // m_bTradeTypes FALSE.
    BOOL m_bExport = TRUE;
    BOOL m_bTradeTypes = TRUE;
    // The kind of another view's account-data broadcast that asks again.
    int m_nDataKind = QUERYLIST_STOCK_DATA;
    // The request make builds for the service's object, sent for the chosen
    // accounts; the selected account becomes the one asked for.
    BOOL SendListRequest(const std::function<int(ITSObject*, ITSRequest**)>& make);
    // During the user's query, tells that nothing was found when nCount is 0.
    void ShowNoDataMessage(int nCount);
    // The summary list's columns, once it is bound, and its rows from the
    // held answer; none in the base.
    virtual void InitSummaryList() { }
    virtual void FillSummaryList() { }

    CXTListCtrl m_wndSummary;
    // The grid in virtual mode over nRows rows of the template row, which
    // it owns, its columns fitted.
    void ShowVirtualRows(CXTPReportRecord* pTemplate, int nRows);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Draws the summary list and, in a list that asks as it shows, queries
    // again on the account-changed notice.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void SetDatesToday();

    UINT m_nTitle;
    const COLUMNDESC* m_pColumns;
    int m_nColumns;
    int m_nSymbolColumn;
    CComboBox m_cbTradeType;
    CDateTimeCtrl m_start;
    CDateTimeCtrl m_end;
    CString m_strRequestedAccount;
};
