// CViewHolding: the stock holdings of the chosen account, a row each with
// its live price and holding value over a total; a row's sell button or a
// double click hands a sell of it to the workspace's order entry. It is
// also the base of the views that turn holdings into orders: their
// constructors choose its check, price and volume columns, and it sends one
// row or the checked rows through the trade manager.
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "platform/kit/XTListCtrl.h"
#include "trade/viewbase/ViewTitleReport.h"

#include <initializer_list>
#include <vector>

class CStockHoldingDealRec;

#define VIEWHOLDING_TEMPLATE_ID 406
#define VIEWHOLDING_TOTAL_ID 1203
#define VIEWHOLDING_CHECKALL_ID 750
#define VIEWHOLDING_UNCHECKALL_ID 751
#define VIEWHOLDING_SEND_ID 754
#define VIEWHOLDING_PRICEALL_ID 755
// Row commands: send the row now, and the sell shortcut.
#define VIEWHOLDING_CMD_SEND 6904
#define VIEWHOLDING_CMD_SELL 6908

class CViewHolding : public CViewTitleReport {
    DECLARE_DYNCREATE(CViewHolding)
public:
    // An order handed to pView's workspace target (order, query or
    // pre-order view); nothing outside a trade document view.
    static void PostToTarget(CWnd* pView, const COrder& order, LPCTSTR lpszTarget);
    CViewHolding();
    explicit CViewHolding(UINT nIDTemplate);
    ~CViewHolding() override;

    // A row of the holding; the view owns pOrder once this returns TRUE.
    virtual BOOL AddOrderRow(COrder* pOrder);
    virtual void ClearPendingRows();
    virtual void FlushPendingRows();
    // Rows of a non-zero order type first, ascending, each type in arrival
    // order; order type 0 last.
    virtual void InsertPendingRow(CXTPReportRecord* pRecord);
    virtual void UpdateHoldingValues();

    void ClearContent() override;
    BOOL OnPageActivate(BOOL bActive) override;
    void OnInitialUpdate() override;

    // The holdings query of the query button, answered before it returns;
    // a failure says why and leaves the rows and the total.
    BOOL RunQuery();
    void ImportHoldings(ITSResultHolding* pHoldings);
    void CheckRowsByOrderType(int nOrderType, int nColumn);
    // A row command (send, sell shortcut) on the row's order.
    void RunRowCommand(CXTPReportRecord* pRecord, UINT nCommand);
    void SendCheckedRows();
    // The price cell's option chosen: the current price, or the day's limit
    // of the option's side; FALSE for an option without a price of its own.
    BOOL OnPriceChoice(CXTPReportRecord* pRecord);
    // The row priced at the day's limit of its side, up for a buy, down for
    // a sell, the price cell in nColumn showing that choice.
    BOOL SetRowPriceType(CXTPReportRecord* pRecord, BOOL bBuy, int nColumn);
    // Every row priced so, by its order's side.
    void PriceEveryRow();
    // An edited price or volume cell of the row.
    void OnValueChanged(CXTPReportRecord* pRecord, int nColumn);

    double GetTotal() const { return m_dTotal; }
    CXTListCtrl& GetTotalList() { return m_listTotal; }
    const std::vector<CXTPReportRecord*>& GetPendingRows() const { return m_listPending; }
    // A holding value as shown: whole, a thousandth above toward zero.
    static double ShownValue(double dValue);
    // The volume of an edited cell: lots times 1000, shares for Hong Kong
    // and odd lots.
    static int EditedVolume(const COrder& order, double dValue);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

    // The grid's columns of this view; FALSE when one cannot be made.
    BOOL CreateHoldingColumns();
    // The order lines of the views that turn holdings into orders: check,
    // button, kind, symbol, price, the volume held (caption nHeldCaption),
    // and the volume and price to send.
    BOOL CreateOrderLineColumns(UINT nHeldCaption, int nButtonWidth, int nVolumeWidth);
    // A line of nShares of the holding as an order of the type and side at
    // the price of the moment; NULL below one share. With bKeepPriceType the
    // holding's price type stays, else it is a limit order.
    CStockHoldingDealRec* MakeOrderLine(const COrder& holding, int nShares, int nOrderType, char cSide, BOOL bKeepPriceType);
    // A fixed-price session has no price to choose: the price-all button and
    // the price column go, and the send button takes the button's place.
    void HidePriceChoice();
    void MoveButtonsLeft(std::initializer_list<UINT> ids, int nDistance);
    // The check column's buttons: all, none.
    BOOL RunCheckButton(UINT nID);
    // After a send: the follow-up view, or the account asked again.
    void AfterSend(BOOL bSent, int nFollowUp, const COrder& first, const std::vector<COrder*>& orders);
    void ShowTotal();

    BOOL m_bSwapOrderType = FALSE;
    int m_nPriceColumn = -1;
    int m_nVolumeColumn = -1;
    int m_nCheckColumn = -1;
    int m_nQuoteColumn = 2;
    int m_nValueColumn = 18;

private:
    void SetUpTotalList();
    void ShowFailure(ITSResult* pResult);

    CXTListCtrl m_listTotal;
    std::vector<CXTPReportRecord*> m_listPending;
    double m_dTotal = 0;
};
