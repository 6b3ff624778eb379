// CViewRAVStockHolding: the stock holding tab of the trade view. It queries
// the account's Taiwan stock holdings through the trading proxy and shows a
// row per symbol under a two-level header, with live prices, the market
// values of the cash, margin and short holdings and their totals in a list
// under the grid. A click on a quantity opens the order pane with a sell
// (or a buy to cover) of that kind and quantity; nothing is sent.
#pragma once

#include "platform/kit/XTListCtrl.h"
#include "trade/editions/ViewRAVHoldingBase.h"

#include <vector>

#define RAVHOLD_TEMPLATE_ID 456
#define RAVHOLD_TOTALS_ID 1203

class CViewRAVStockHolding : public CViewRAVHoldingBase {
    DECLARE_DYNCREATE(CViewRAVStockHolding)
public:
    CViewRAVStockHolding();
    ~CViewRAVStockHolding() override;

    // The quantities of an order of the holdings; not all 0.
    static BOOL HasQuantities(const COrder& order);
    // Cash counts the odd lots from balance and fills at any price; margin
    // and short their current whole lots, 0 at a price of exactly 0.
    static double GetCashValue(const COrder& order);
    static double GetMarginValue(const COrder& order);
    static double GetShortValue(const COrder& order);
    // Stock-key field 452 reads 1.
    static BOOL IsDayTradeSymbol(LPCTSTR lpszSymbol);
    // The order a click on cell nColumn of the row prefills, at the row's
    // current price; dClicked is the cell's value.
    static COrder BuildClickOrder(const COrder& row, int nColumn, double dClicked, BOOL bDayTrade);

    // A row per holding with a quantity, their prices and the totals.
    BOOL FillRows(ITSResultHolding* pHoldings) override;
    // The record's row, when it holds a quantity; its symbol into strSymbol.
    BOOL AddHoldingRow(const ZKP_HOLDING* pRecord, CString& strSymbol);
    // Empty, or the cash, margin and short values and their sum.
    const std::vector<double>& GetTotals() const { return m_totals; }
    // The value of every row at its present price.
    double SumCashValue();
    double SumMarginValue();
    double SumShortValue();
    CXTListCtrl* GetTotalsList() { return m_wndTotals.GetSafeHwnd() != nullptr ? &m_wndTotals : nullptr; }
    // The order the last click prefilled, a copy; NULL before one.
    const COrder* GetLastPrefill() const { return m_bPrefilled ? &m_lastPrefill : nullptr; }

    void SetTradeType(int nTradeType) override;
    void OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected) override;
    BOOL UpdateLayout() override;
    BOOL UpdateRowValues(COrder* pOrder, CXTPReportRecord* pRecord, CStockKey* pKey) override;
    int GetExportOption(int nColumn) override;
    CString GetCellText(int nRow, int nColumn) override;
    void OnInitialUpdate() override;

    // The handlers of the grid's clicks.
    void OnHyperlinkClick(CXTPReportRecord* pRecord, int nColumn, int nHyperlink);
    void OnCommandLinkClick(CXTPReportRecord* pRecord, UINT nCommand);
    void GetExportColumns(std::vector<int>& columns) override;

protected:
    void OnQuoteNotify(LPCTSTR lpszSymbol) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void ClearTotals();
    void UpdateTotals();
    void ShowTotals();
    void InitTotalsList();
    void WriteTotals();
    void Prefill(const COrder& order);
    double SumRows(double (*value)(const COrder&));

    std::vector<double> m_totals;
    CXTListCtrl m_wndTotals;
    COrder m_lastPrefill;
    BOOL m_bPrefilled = FALSE;
};
