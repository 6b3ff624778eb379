// The order basket: orders collected as rows of a grid, edited in place,
// kept in the workspace layout and in basket files, and sent together.
// The rows show their orders; the view owns the orders and deletes each
// with its row.
#pragma once

#include "outside/muTrade/Order.h"
#include "outside/muTrade/TradeServiceMut.h"
#include "trade/viewbase/MutReportCtrl.h"
#include "trade/views/ViewTrade.h"

#include <functional>
#include <utility>
#include <vector>

class CMutPicker;
class CMutReportCol;
class CStockKey;
class CStockTradeRec;
class CRowCmdLinkArray;
class CXTPPropExchange;

#define BASKET_FILE_ROOT "QvxOrdersFile"
#define BASKET_TEMPLATE_ID 402
#define BASKET_KEEPORDER_ID 730
#define BASKET_PLACEHOLDER_ID 665
#define BASKET_GRID_ID 6947
#define BASKET_SELECTALL_ID 750
#define BASKET_UNSELECTALL_ID 751
#define BASKET_LIMITPRICE_ID 752
#define BASKET_SEND_ID 753
#define BASKET_DELETE_ID 754
#define BASKET_LOAD_ID 758
#define BASKET_SAVE_ID 759
// Row buttons.
#define BASKET_CMD_DELETEROW 6905
#define BASKET_CMD_SENDROW 6907
// View commands (0x537): add one order, add a list of orders.
#define BASKET_TRADECMD_ADD (-2)
#define BASKET_TRADECMD_ADDLIST (-14)
// The stock manager's quote notice: wParam kind, lParam the symbol.
#define BASKET_WM_QUOTE 0x464

// Item indices of the grid's columns.
enum {
    BASKET_COL_CHECK = 0,
    BASKET_COL_DELETE = 1,
    BASKET_COL_ACCOUNT = 2,
    BASKET_COL_TRADETYPE = 3,
    BASKET_COL_ORDERTYPE = 4,
    BASKET_COL_SIDE = 5,
    BASKET_COL_TEXT1 = 6,
    BASKET_COL_SYMBOL = 7,
    BASKET_COL_QUOTE = 8,
    BASKET_COL_QUANTITY = 9,
    BASKET_COL_PRICE = 10,
    BASKET_COL_TEXT2 = 11,
    BASKET_COL_CHECK2 = 12,
    BASKET_COL_SEND = 13,
};

class CViewTradeM : public CViewTrade {
    DECLARE_DYNCREATE(CViewTradeM)
public:
    CViewTradeM();
    explicit CViewTradeM(UINT nIDTemplate);
    ~CViewTradeM() override;

    void OnInitialUpdate() override;
    void SetTradeType(int nTradeType) override;
    void ExchangeLayout(CXTPPropExchange* pPX) override;
    void OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected) override;
    LRESULT PaintBuffered() override;
    int GetCheckColumn() override { return BASKET_COL_CHECK; }

    // Copies of the list's orders, each with an account of kind 1 and
    // checked; the first that fails ends the walk. The caller keeps the list.
    virtual BOOL AddOrders(const CPtrArray* pOrders);
    // The view takes pOrder; the row goes first and its symbol's quote is
    // pooled and shown.
    virtual BOOL AddOrderRow(COrder* pOrder);
    // The row AddOrderRow shows an order in; it owns both button lists.
    virtual CStockTradeRec* CreateOrderRow(BOOL bSelected, CRowCmdLinkArray* pButtons, COrder* pOrder,
        CRowCmdLinkArray* pButtons2);
    virtual void ArrangeButtons() { }
    // Securities accounts (types 0, 1 and 4).
    virtual BOOL AcceptAccount(const TSAccountRecord* pAccount);
    // A two-leg row's current price on a quote of pKey; FALSE when the key
    // serves none of the row's legs.
    virtual BOOL UpdateLegQuote(CStockKey*, CXTPReportRecord*) { return TRUE; }
    virtual BOOL BuildColumns();
    // An order without an account takes the active service's first one of
    // the basket's kind; FALSE when the service has none.
    virtual BOOL FillDefaultAccount(COrder* pOrder);

    BOOL RemoveAllRows();
    BOOL RemoveRow(CXTPReportRecord* pRecord);
    void FillTradeTypeList(CXTPReportColumn* pColumn);
    void FillOrderTypeList(CXTPReportColumn* pColumn, int nCredit);
    void RefillOrderTypeColumn(int nCredit);
    // Price type 1 for a buy, else 2, on the row's order and price cell;
    // a pooled symbol's price is then 0. Any order row's, the holding
    // order views' too.
    static void SetPriceType(CXTPReportRecord* pRecord, int nItem, BOOL bBuy);
    // As SetPriceType with kind nKind, 0 outside 0 to 4.
    static void SetPriceTypeEx(CXTPReportRecord* pRecord, int nItem, int nKind);
    // A Hong Kong row's price cell between market price (option 4, shown 0)
    // and a limit price on the spread table from the side's best quote.
    void ToggleHKMarketPrice(CXTPReportRecord* pRecord, BOOL bMarket);
    // The Hong Kong baskets: the bar starts at the Hong Kong trade kind.
    BOOL IsHKMode() const;
    // The service's Hong Kong price setting (the third figure of its price
    // setting); a service without a configuration has none.
    static BOOL IsHKPriceSet();
    // The trade manager's defaults let a Hong Kong basket mark rows for
    // price type 5.
    static BOOL HasHKPriceCheck();
    void ShowAccountColumn(LPCTSTR pszTSID);
    // The first missing column ends the walk.
    BOOL ApplyColumnVisibility(const std::vector<std::pair<int, BOOL>>& columns);
    BOOL UpdateQuoteFor(LPCTSTR pszSymbol);
    // A plain row follows the key when the key serves its symbol under any
    // of the key's ids ("2330" and "2330.TW" alike).
    BOOL RefreshQuotePrice(LPCTSTR pszSymbol, int nItem, CMutReportCtrl* pReport, BOOL* pUpdated);

    // The checks run in order and stop at the first failure, which is
    // shown, logged and (but for a day without trading) focused; then the
    // checked rows' copies go to the trade manager together, the results
    // come back into the rows, and accepted rows leave unless the keep-orders
    // box is checked.
    BOOL SendCheckedOrders();
    // A row's send button: side, volume and price checked, a day without
    // trading refused, then that row alone.
    BOOL SendRowOrder(CXTPReportRecord* pRecord);
    // The value of a cell changed (the grid's -57): the row's order follows.
    virtual void OnCellValueChanged(CXTPReportRecord* pRecord, int nItem);
    // Whether the Delete key may take the focused row; the base basket takes it at once.
    virtual BOOL ConfirmKeyDelete() { return TRUE; }
    // The question before a row goes; TRUE for yes.
    BOOL AskDeleteRow();
    // A choice of a cell (NM_ITEMCHOICECLICK); 1 when the view took it.
    virtual LRESULT OnCellChoice(CXTPReportRecord* pRecord, int nItem);
    // A click on a row's quantity or price cell gives the column the picker
    // kind the row's market wants.
    virtual void OnGridClick(CXTPReportRecord* pRecord, int nItem);
    // An order for a row: an account of its market, its trade date, and a
    // question when it would not pass the order checks; FALSE when refused.
    BOOL AcceptIncomingOrder(COrder* pOrder) override;
    // 0x537: -2 adds one order, -14 a list; the sender keeps lParam.
    LRESULT OnTradeCommand(WPARAM wParam, LPARAM lParam);

    // The rows' orders in section "Orders", one "Order" each; loading keeps
    // only the orders of the basket's market whose account name and symbol
    // the current service and the quote service know.
    BOOL ExchangeOrders(CXTPPropExchange* pPX);
    // "User\OrderBucket\" of the writable root, made when missing; empty
    // when it cannot be made.
    static CString GetBasketFolder();
    // The file dialog in the basket folder; FALSE, with an empty path, when
    // cancelled or without a folder.
    BOOL ChooseBasketFile(CString& strPath, BOOL bOpen);
    // The file is read and its root checked before any row goes: a file
    // that cannot be read, or is no basket file, keeps the rows (FALSE).
    BOOL LoadBasketFile(LPCTSTR lpszPath);
    // UTF-8 with a UTF-8 declaration.
    BOOL SaveBasketFile(LPCTSTR lpszPath);

    CMutReportCtrl* GetReport() { return &m_wndReport; }
    int GetOrderCount() const;
    // Row nRow's order in grid order; NULL past the last.
    COrder* GetOrderAt(int nRow) const;
    CXTPReportRecord* GetRecordAt(int nRow) const;
    BOOL IsKeepOrders() const;
    void SetKeepOrders(BOOL bKeep);

    // The limit two legs fill at, from each leg's quote for its side: the
    // sum for equal sides (not for market kind 6), else the second less the
    // first; 0 without both keys or for another market kind than 3 and 6.
    static double TwoLegFitPrice(int nDeal, CStockKey* pKeyA, CStockKey* pKeyB, int nSideA, int nSideB);
    // A strategy's price from its legs' prices, joined as TwoLegFitPrice
    // joins them; a spread's its product's current price; else 0.
    static double GetSpreadValue(const COrder& order);
    // The limit a futures row's quote fits for its trade type.
    static double GetFutFitPrice(const COrder& order);
    // A market order takes no ROD (it becomes IOC), a limit order no IOC
    // (it becomes ROD); the condition cell nItem offers the choices left.
    // Strategy orders (trade type 8) keep theirs.
    static void FillConditionList(CXTPReportRecord* pRecord, int nItem);
    // The price cell and order at the market or at the fitting limit, the
    // condition cell following.
    static void SetFutPriceType(CXTPReportRecord* pRecord, BOOL bMarket, int nPriceItem, int nConditionItem);
    // A typed price makes the row a limit order of that price; a row that
    // was at the market has its conditions rebuilt.
    static void TakeFutLimitPrice(CXTPReportRecord* pRecord, int nPriceItem, int nConditionItem);
    // A quote of either leg into the order's leg prices and cell nItem, as
    // GetSpreadValue; FALSE when the key serves neither leg.
    static BOOL UpdateTwoLegQuote(CStockKey* pKey, CXTPReportRecord* pRecord, int nItem);
    // A two-leg price as the current-price cell shows it.
    static void ShowLegPrice(CXTPReportRecordItemNumber* pCell, double dPrice);
    // The quantity cell's number, a whole count of nUnit within the order's
    // most, becomes the volume; anything else shows order-check error -12
    // and the cell its volume again.
    BOOL TakeWholeQuantity(CXTPReportRecord* pRecord, int nItem, COrder& order, int nUnit);

    // Board lots and fixed-price lots (trade types 0 and 2) count lots.
    static BOOL IsLotTradeType(int nTradeType);
    // The order takes trade type nNew, its quantity keeping the number
    // shown: from a type counting shares to one counting lots of nUnit
    // shares at most 499 lots, back again divided by nUnit.
    static void ConvertTradeTypeQuantity(COrder& order, int nNew, int nUnit);

    // Shares for trade type 1 or market kind 4, else lots of 1000.
    static int GetQuantityUnit(const COrder& order);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    // The column the description names, made and set up; NULL when its
    // class makes no report column.
    static CMutReportCol* MakeColumn(const COLUMNDESC& desc);
    void SetColumnPicker(CMutReportCol* pColumn, CMutPicker* pPicker);
    // The column's picker becomes one of the kind unless it is; price kind
    // -1 leaves the column without a picker.
    void SetVolumePickerKind(int nItem, int nKind);
    void SetPricePickerKind(int nItem, int nKind);
    // The order a row shows; NULL for another record.
    static COrder* RowOrder(CXTPReportRecord* pRecord);
    // Copies of the list's orders, checked, each given an account of the
    // basket's kind or keeping its own; the first refusal ends the walk, the
    // rows added so far staying.
    BOOL AddOrderCopies(const CPtrArray* pOrders, BOOL bAssignAccount);
    // One strip of both row buttons: delete, then send.
    static CRowCmdLinkArray* BothRowButtons();
    // The row goes last; its order's symbols are pooled and their quotes
    // shown. The grid is not repopulated.
    void AppendOrderRow(CXTPReportRecord* pRow, const COrder& order);
    // The table's columns, each set up by setup before it is added; FALSE at
    // the first that cannot be made.
    BOOL AddColumns(const COLUMNDESC* pColumns, size_t nCount, const std::function<void(CMutReportCol*, int)>& setup);
    // A volume picker of the kind on the column, which takes digits only.
    void SetDigitsVolumePicker(CMutReportCol* pColumn, int nKind);
    // The column's edit choices become these (caption id, data).
    static void SetColumnChoices(CXTPReportColumn* pColumn, const std::vector<std::pair<UINT, DWORD_PTR>>& choices);
    // A price column offering the limit (0) and the market price (4).
    static void SetLimitMarketChoices(CXTPReportColumn* pColumn);
    // The controls moved left past a hidden 752, in the walk's order.
    void CloseUpButtons(const std::vector<UINT>& controls, BOOL bGap);
    // The row's account cell chose one of the active service's accounts:
    // the order takes it when it is of the kind the row offers.
    void ChooseRowAccount(CXTPReportRecord* pRecord, int nItem, int nKind, COrder& order);

    // bSpread hands the spare width out among the columns.
    void FitColumns(int nPreferred, int nMinimum, BOOL bSpread = FALSE);
    // The file buttons follow the connection; a lost one empties the
    // grid, its widths fitted (spreading the spare width when bSpread).
    void TakeTradeConn(LPCTSTR pszTSID, BOOL bConnected, BOOL bSpread);
    CMutReportCol* FindColumn(int nItem);
    // -1 for a column without a picker.
    static int PickerKindOf(const CMutReportCol* pColumn);
    // The picker kinds the base basket's rows want by their market.
    static int VolumePickerKind(const COrder& order);
    static int PricePickerKind(const COrder& order);
    // The futures baskets' price picker kind; -1 drops the picker.
    static int FutOptPricePickerKind(const COrder& order);

    CMutReportCtrl m_wndReport;
    int m_nQuoteColumn = BASKET_COL_QUOTE;

private:
    // The quote keys a row holds: both legs of trade type 8, the spread of
    // trade type 10, else the symbol.
    static std::vector<CString> PooledSymbols(const COrder& order);
    // The first failing check's message id and log tag; 0 when all pass.
    static UINT CheckOrder(COrder& order, CString& strTag);
    // The message box, the log line and the focused row of a failed check.
    void ReportCheck(UINT nMessage, LPCTSTR pszTag, CXTPReportRecord* pRecord);
    // Sends copies of the rows' orders together, posts the follow-up of
    // the first, and copies the results back into the rows still there;
    // FALSE when the grid lost every row meanwhile.
    BOOL SendRows(const std::vector<CStockTradeRec*>& rows, BOOL& bSent);
    // Whether the record is still one of the grid's; it is not touched.
    BOOL HasRecord(const CXTPReportRecord* pRecord) const;
    // The row leaves when accepted and not kept; else its results reset.
    void SettleRow(CXTPReportRecord* pRecord);
    void LayoutButtons(int dx, int dy);

    void OnGridKey(UINT nKey);
    void OnRowButton(CXTPReportRecord* pRecord, UINT nCommand);
    void OnTradeTypeChanged(CXTPReportRecord* pRecord, COrder& order);
    void OnQuantityEdited(CXTPReportRecord* pRecord, COrder& order);
    void DeleteCheckedRows();
    void SetAllChecks(BOOL bCheck);
    void LoadFromDialog();
    void SaveFromDialog();
};
