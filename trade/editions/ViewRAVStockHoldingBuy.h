// The holding order views: the account's stock holdings made into orders
// the user checks, edits and sends in one go. CViewRAVStockHoldingBuy buys
// to cover short positions; CViewRAVStockHoldingSell sells the cash, odd-lot
// and margin holdings; CViewRAVStockHoldingEqual offsets today's trades. Both run the holdings query of the stock holding
// view and send through the account views' checked, logged pipeline.
#pragma once

#include "trade/editions/RAVStockHoldingBuyRec.h"
#include "trade/editions/ViewRAVHoldingBase.h"
#include "trade/viewbase/MenuDropButton.h"

#include <map>
#include <set>
#include <string>
#include <utility>

class CStockTradeRec;

#define RAVORDER_SEND_ID 754
#define RAVORDER_FILTER_ID 671
#define RAVORDER_MENU_ID 750
// The check menu's items.
#define RAVORDER_CHECK_ALL 58232
#define RAVORDER_UNCHECK_ALL 58233
#define RAVORDER_CHECK_CASH 58235
#define RAVORDER_CHECK_MARGIN 58236
#define RAVORDER_CHECK_SHORT 58237
#define RAVORDER_PRICE_BY_SIDE 58234

class CViewRAVStockHoldingBuy : public CViewRAVHoldingBase {
    DECLARE_DYNCREATE(CViewRAVStockHoldingBuy)
public:
    CViewRAVStockHoldingBuy();
    ~CViewRAVStockHoldingBuy() override;

    // The rows of a result, the symbols of the rows made subscribed.
    BOOL FillRows(ITSResultHolding* pHoldings) override;
    // The view's rows of one imported holding, each priced as it is made;
    // the number of rows added.
    virtual int AddHoldingRows(const COrder& holding);
    // The cover of the short position left after today's buy orders, in
    // whole lots, at the current price.
    int AddBuyRow(const COrder& holding);
    // The checked rows through the checks, then to the trade manager; the
    // pipeline's result.
    int SendCheckedOrders();
    // A quote moved the row's current price: an unpriced row not priced
    // by the user takes it. TRUE when the row has a price cell.
    BOOL OnRowQuoteUpdated(COrder* pOrder, CXTPReportRecord* pRecord, CStockKey* pKey);
    // Whether the user set the price of the symbol's rows.
    BOOL IsPriceFixed(LPCTSTR lpszSymbol) const;

    void SetTradeType(int nTradeType) override;
    void OnInitialUpdate() override;
    BOOL UpdateLayout() override;
    BOOL UpdateRowValues(COrder* pOrder, CXTPReportRecord* pRecord, CStockKey* pKey) override;
    int GetCheckColumn() override { return 0; }
    CViewActionKey GetCommandActionKey() override;
    int ConfirmAction(int nActionID, CViewOrderSet& set) override;
    CViewBuildResult BuildOrders(int nActionID, CViewOrderSet& set) override;
    int AfterSend(int nActionID, const CViewBuildResult& built, std::pair<int, int> sent) override;

    // A typed value of the volume (7), price (8) or time-in-force (9) cell
    // into the row's order.
    void OnValueChanged(CXTPReportRecord* pRecord, int nColumn);
    // The volume (7) and price (8) columns' pickers, of kind 0.
    void AttachQuantityPicker();
    void AttachPricePicker();
    // The column's picker becomes one of kind nKind unless it is of it;
    // kind -1 leaves the column without one.
    void SetColumnPickerKind(int nColumn, int nKind);
    // The time-in-force column (9): shown unless trading is simulated.
    virtual void ApplyTimeInForceColumn();

    // The trade type filter (671): its choices, the rows it shows (of the
    // trade type FilterShowsType gives), and the trade type the shown rows'
    // orders take from it.
    virtual void FillTypeFilter();
    int GetFilterData() const;
    virtual int FilterShowsType(int nData) const;
    virtual void ApplyTypeFilter();
    virtual void ApplyFilterType();
    // The check menu (750): its items, and an item chosen.
    virtual void BuildCheckMenu();
    virtual void OnMenuCommand(UINT nID);
    CComboBox& GetTypeFilter() { return m_cbFilter; }
    CMenuDropButton& GetCheckMenu() { return m_btnMenu; }

protected:
    explicit CViewRAVStockHoldingBuy(UINT nIDTemplate, UINT nTitleID);

    // The columns the grid is built from when the view is created.
    virtual const COLUMNDESC* GetColumnTable() const;
    // Every row's check in nColumn becomes whether its order has the
    // condition nCode, the hidden rows' too unless m_bCheckShownOnly.
    void CheckRowsByOrderType(int nCode, int nColumn);
    // Every row but the fixed-price ones takes price kind 1 when of the
    // side m_cPriceBySide, else 2.
    void SetPricesBySide();
    // A price choice made in a row's price cell.
    LRESULT OnPriceChoice(CXTPReportRecord* pRecord, int nColumn);

    // The row goes last and its symbol into the list FillRows subscribes.
    void AppendRow(CStockTradeRec* pRow);
    // The row goes at nAt (-1 last) and its symbol into that list.
    void AddRowAt(CStockTradeRec* pRow, int nAt);
    // Shares per unit typed into the volume cell.
    virtual int VolumeFactor(const COrder& order) const;
    // A quantity the send checks let through; any in the base.
    virtual BOOL AcceptsQuantity(const COrder&) const { return TRUE; }
    // The order sent for a row's order.
    virtual void PrepareOrder(COrder& order) const;
    // The condition items of the check menu leave the hidden rows alone.
    BOOL m_bCheckShownOnly = FALSE;
    // The side whose rows 58234 gives price kind 1; the others take 2.
    char m_cPriceBySide = 'S';
    // Whether 58234 applies under the filter's choice nData.
    virtual BOOL AllowsPriceBySide(int nData) const;

    void OnQuoteNotify(LPCTSTR lpszSymbol) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    // What the user set on a row: a re-query makes the rows anew.
    struct CKeptRow {
        BOOL bChecked;
        double dVolume;
        double dPrice;
    };

    // The message of a failed check, the row focused; the check's code.
    int RefuseOrder(UINT nMessage, LPCTSTR lpszKey, int nCode, CXTPReportRecord* pRecord);
    std::map<std::string, CKeptRow> KeepRows();
    void RestoreRow(CStockTradeRec* pRow, const std::map<std::string, CKeptRow>& kept);

    UINT m_nTitleID;
    CString m_strRowSymbols;
    CComboBox m_cbFilter;
    CMenuDropButton m_btnMenu;
    // The symbols whose price the user set.
    std::set<std::string> m_editedPrices;
    // The rows whose volume the user set.
    std::set<std::string> m_editedVolumes;
};

class CViewRAVStockHoldingSell : public CViewRAVStockHoldingBuy {
    DECLARE_DYNCREATE(CViewRAVStockHoldingSell)
public:
    CViewRAVStockHoldingSell();

    // The mode word: 0 the default layout, 1 and 11 odd lots, 2 the
    // fixed-price session; any other keeps the layout as it is.
    void SetTradeType(int nMode) override;
    // Each loads the mode's title and, when the form has the controls it
    // moves, rewrites the class's column table: views of the class created
    // afterwards show the change.
    void ApplyDefaultModeLayout();
    void ApplyMode1Layout();
    void ApplyMode2Layout();
    // The class's column table, shared by every view of the class.
    static const COLUMNDESC& GetColumnDesc(int nColumn) { return s_columns[nColumn]; }

    void OnMenuCheckAll();
    void OnMenuUncheckAll();
    // Rows of trade type other than 2 take price kind 1 on the buy side, 2
    // on the sell side.
    void OnMenuPriceBySide();
    void OnMenuCheckType0();
    void OnMenuCheckType5();
    void OnMenuCommand(UINT nID) override;
    int RunSellAction();
    // The rows of the trade type the filter's choice shows; nothing
    // without a choice or rows.
    void ShowRowsOfKind();
    // The filter's trade type into the shown rows and their cells.
    void ApplyKindToRows();
    void ApplyTypeFilter() override { ShowRowsOfKind(); }
    void ApplyFilterType() override { ApplyKindToRows(); }
    // The order's price kind becomes nChoice (1 to 4, its price then 0) or
    // 0; nothing without the row's item, its order or the symbol's pooled
    // quote. Always 0.
    static int SetOrderPriceType(CXTPReportRecord* pRecord, int nChoice, int nColumn);
    // The symbol is day-tradable (stock-key field 452).
    static BOOL IsSymbolAttributeSet(LPCTSTR lpszSymbol);

    int AddHoldingRows(const COrder& holding) override;
    // Cash, odd-lot and margin sells of a listed stock (market kind 0) or an
    // emerging one (5, trade type 9), each at the fit price of its trade type.
    int AddSellRows(const COrder& holding);
    // The choices; the first fill starts at the trade group's kind.
    void FillTypeFilter() override;
    // The trade group's kind, chosen; the rows follow at the next query.
    void SelectGroupFilter();
    int FilterShowsType(int nData) const override;
    void BuildCheckMenu() override;
    // Hidden for emerging stocks too.
    void ApplyTimeInForceColumn() override;
    // The picker kinds of a row's volume and price cells by its market and
    // trade type; -1 for none.
    static int QuantityPickerKind(const COrder& order);
    static int PricePickerKind(const COrder& order);
    // A click on a row's volume or price cell: the column's picker of the
    // row's kind.
    void OnRowCellClick(CXTPReportRecord* pRecord, int nColumn);

protected:
    const COLUMNDESC* GetColumnTable() const override { return s_columns; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    int VolumeFactor(const COrder& order) const override;
    BOOL AllowsPriceBySide(int nData) const override;
    // An emerging stock's order of more than 999 shares goes in whole lots.
    BOOL AcceptsQuantity(const COrder& order) const override;
    void PrepareOrder(COrder& order) const override;

private:
    // The class's column table: the price column shown or not, the volume
    // column's caption.
    static void ApplyModeColumns(BOOL bPriceShown, UINT nVolumeCaption);
    void SetModeTitle(UINT nTitle);

    static COLUMNDESC s_columns[RAVORDER_COL_COUNT];
};

// Buys back today's cash sells, sells today's day-trade buys, and crosses
// today's margin buys and short sales: each row is sent as its offsetting
// order.
class CViewRAVStockHoldingEqual : public CViewRAVStockHoldingBuy {
    DECLARE_DYNCREATE(CViewRAVStockHoldingEqual)
public:
    CViewRAVStockHoldingEqual();

    int AddHoldingRows(const COrder& holding) override;
    // Today's cash sells bought back, today's day-trade buys sold, today's
    // margin buys and short sales crossed; short rows stay last.
    int AddEqualRows(const COrder& holding);
    void BuildCheckMenu() override;

protected:
    void PrepareOrder(COrder& order) const override;

private:
    void AddEqualRow(CStockTradeRec* pRow);
};
