// CViewQuery: the trade workspace's order query view: the chosen account's
// orders a row each with a check box and a strip of row commands (cancel,
// change, order again), over a trade-type choice, a filter and the buttons
// that check all, none, the buys or the sells and cancel the checked
// orders. The query itself is the derived views': the stock and futures
// hooks fill the grid. The base of the edition's order and match lists.
#pragma once

#include "trade/viewbase/ViewTitleReport.h"

#define VIEWQUERY_TEMPLATE_ID 403
#define VIEWQUERY_TRADETYPE_ID 671
#define VIEWQUERY_FILTER_ID 672
#define VIEWQUERY_CHECKALL_ID 750
#define VIEWQUERY_UNCHECKALL_ID 751
#define VIEWQUERY_CHECKBUYS_ID 752
#define VIEWQUERY_CHECKSELLS_ID 753
#define VIEWQUERY_CANCEL_ID 754
// Row commands: cancel, change, a new order made from the row's.
#define VIEWQUERY_CMD_CANCEL 6901
#define VIEWQUERY_CMD_MODIFY 6902
#define VIEWQUERY_CMD_NEWORDER 6903

class CViewQuery : public CViewTitleReport {
    DECLARE_DYNCREATE(CViewQuery)
public:
    CViewQuery();
    explicit CViewQuery(UINT nIDTemplate);
    ~CViewQuery() override;

    // The stock hook for a stock trade type, else the futures one.
    virtual int Query();
    virtual int QueryStock();
    virtual int QueryFutOpt();
    // Checks exactly the rows of the side ('B' with bBuy, else 'S').
    virtual int SelectBySide(BOOL bBuy);
    // The columns the chosen trade type shows.
    virtual int ApplyTradeTypeLayout(int nTradeType);

    void SetTradeType(int nTradeType) override;
    void OnInitialUpdate() override;

    // The securities trade types; the others are futures and options.
    BOOL IsStockView() const;
    CComboBox& GetTradeTypeCombo() { return m_cboTradeType; }
    CComboBox& GetFilterCombo() { return m_cboFilter; }
    int GetButtonGap() const { return m_nButtonGap; }
    // Cancel the checked orders (754); the message when none is checked.
    void CancelChecked();
    // A row command on the row; TRUE when handled.
    BOOL RunRowCommand(CXTPReportRecord* pRecord, UINT nCommand);
    // The row's message, when it has one, in a box.
    void ShowRowMessage(CXTPReportRecord* pRecord);
    void OnTradeTypeChanged();

protected:
    afx_msg void OnDestroy();
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    DECLARE_MESSAGE_MAP()

    // The query button's gap after the filter, measured once.
    void MeasureButtonGap();
    int SelectedTradeType() const;
    void FillTradeTypes(const int (*pEntries)[2], int nCount);

    CComboBox m_cboTradeType;
    CComboBox m_cboFilter;
    int m_nButtonGap = 0;

private:
    void BindControls();
    // Sends the orders and, when one asks, queries the account again.
    BOOL SendAndRequery(CPtrArray& orders, AUTH_OPTION nAuth);
};
