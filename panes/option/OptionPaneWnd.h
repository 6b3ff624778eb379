// The option chain pane (mode 6): for one option product the series of one
// expiry month (or of one strike across the months) as a T, calls in the
// table on the left, puts on the right and the strikes (or months) in the
// middle column, under a strip with the product selector and the quote
// lines of the spot and the futures. Quotes of the shown series redraw only
// the cells they changed; the marks fade on the frame manager's heartbeat.
#pragma once

#include "frame/TimerSink.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muUI/FlatScrollbar.h"
#include "outside/muUI/MUCustomizeComboBox.h"
#include "outside/muUI/MUTwoStateBtn.h"
#include "panes/PaneWnd.h"
#include "panes/option/OptionArrowButton.h"
#include "panes/option/OptionChainRecords.h"
#include "panes/option/OptionQuoteTableWnd.h"
#include "panes/option/SpreadQuoteGridWnd.h"
#include "platform/mfc/ToolTipCtrl.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

class CCalcFieldService;
class CCallQuotePaneWnd;
class COptCallPutContractWnd;
class CPutQuotePaneWnd;
struct ZNExtendAttr;
struct CInnerTimeValues;
class CColorSet;
class COptionModeData;
class CStockKey;

#define OPTION_MONTH_COMBO_ID 1242
// The side choice over the one table shown: 1243 offers the puts, 1244 the calls.
#define OPTION_CALL_CHOICE_COMBO_ID 1243
#define OPTION_PUT_CHOICE_COMBO_ID 1244
#define OPTION_UNDERLYING_COMBO_ID 1245
#define OPTION_FUTURES_COMBO_ID 1246
// The spread view: the distance between the legs, the month over the grid,
// and the kind's side (1106 calls, 1107 puts) and direction (1108, 1109).
#define OPTION_STRIKE_GAP_COMBO_ID 1247
#define OPTION_SPREAD_MONTH_COMBO_ID 1248
#define OPTION_SPREAD_KIND_FIRST_ID 1106
#define OPTION_SPREAD_KIND_LAST_ID 1109
#define OPTION_PAGE_BUTTON_ID 1101
// Header arrows: 1102 and 1103 one column on, 1104 and 1105 one column back.
#define OPTION_ARROW_FIRST_ID 1102
#define OPTION_ARROW_LAST_ID 1105
#define OPTION_ARROW_BACK_TIP 43405
#define OPTION_ARROW_ON_TIP 43406
#define OPTION_SCROLLBAR_ID 9165
// The at-the-money notice and the strip captions.
#define OPTION_CALL_TEXT 43401
#define OPTION_PUT_TEXT 43402
#define OPTION_STRIKE_TEXT 43403
#define OPTION_MONTH_TEXT 43404
#define OPTION_ATM_NOTICE_TEXT 43460
#define OPTION_CALL_SUFFIX_TEXT 43407
#define OPTION_PUT_SUFFIX_TEXT 43408
// The pane's context menu and its commands.
#define OPTION_PANE_MENU 9150
#define OPTION_TYPE_BY_MONTH_ID 9151
#define OPTION_TYPE_BY_STRIKE_ID 9152
#define OPTION_SHOW_BOTH_ID 9153
#define OPTION_SHOW_SPREAD_ID 9156
#define OPTION_RESET_WIDTHS_ID 9157
// The quote band under the tables, on and off.
#define OPTION_SHOW_QUOTE_ID 9158
#define OPTION_SETTINGS_ID 6115
#define OPTION_ADD_TO_LIST_ID 6120
#define OPTION_RESET_PAGE_ID 6121
#define OPTION_FONT_LARGER_ID 6105
#define OPTION_FONT_DEFAULT_ID 6107
#define OPTION_EXPORT_ALL_ID 8034
#define OPTION_EXPORT_ACTIVE_ID 8035
// The quote-line name the last menu was opened over (m_nMenuItemID).
#define OPTION_MENU_QUOTE_LINE 500
// Row buttons: 100 + visible row for the call, 200 + row for the put; the
// pane asks itself for a row's symbol menu and its link by these messages.
#define OPTION_ROW_CALL_FIRST_ID 100
#define OPTION_ROW_PUT_FIRST_ID 200
#define OPTION_ROW_LAST_ID 300
#define WM_OPTION_ROW_MENU 0x5AB
#define WM_OPTION_ROW_LINK 0x5AC
// The link kind a symbol's link text is posted under.
#define OPTION_SYMBOL_LINK_KIND 51
// The quote library's option information tables.
#define OPTION_INFO_FIRST 14
#define OPTION_INFO_LAST 15
// The futures arbitrage columns: synthetic futures and their differences.
#define OPTION_ARB_FIRST_FIELD 1000
#define OPTION_ARB_LAST_FIELD 1003
#define OPTION_ARB_TITLE_FIRST 43451

class COptionPaneWnd : public CPaneWnd, public ITimerSink {
    DECLARE_DYNCREATE(COptionPaneWnd)
public:
    COptionPaneWnd();
    ~COptionPaneWnd() override;

    virtual COptionModeData* GetOptionModeData();
    void InitialUpdate() override;
    void DrawPane(CDC* pDC) override;
    CString GetPaneTitle(BOOL bFull) override;
    BOOL GetActiveSymbolID(CString* pID) override;
    void ApplyModeData(CModeData* pData) override;
    // A reload a hidden pane put off runs as it is shown.
    void OnShowView(BOOL bShow) override;
    int Print(CDC* pDC, int nScale) override;
    // The off-screen DC all option panes share, at least cx by cy; it only
    // grows, and bRecreate makes it anew.
    static CDC* GetPaintDC(int cx, int cy, BOOL bRecreate);
    // The heartbeat: change marks go about three seconds after their change.
    void OnTimerTick() override;
    void OnHeartbeat() { OnTimerTick(); }
    // The marks stamped over a second before now go, and the arbitrage
    // flashes count down, in the visible rows only.
    void ExpireHighlights();

    // Reloads the product's symbols and, with bSeries, the whole chain.
    BOOL ReloadChain(BOOL bAll, BOOL bUnderlying, BOOL bSeries, BOOL bKeepSelection, BOOL bNoTabRefresh);
    // The row of the strike nearest the spot's price; -1 without one.
    int FindAtTheMoneyRow();
    // The chain's lines and the one shown first (-1 without a chain): the
    // rows, or while transposed the fields, whose first line the scroll bar
    // keeps.
    int GetLineCount() const;
    int GetFirstLine() const;
    // The settings keep the active item and the scroll position.
    void SaveScrollPosition();
    // The scroll bar and the page button follow the rows; bForce also while
    // the bar is hidden.
    void UpdateScrollBar(BOOL bForce);
    // Once a selection, while the rows do not all fit and the timer does
    // not page: the at-the-money row to the middle of the page.
    void CentreAtTheMoney();
    // The top row that puts row nAtm mid-page, the page kept within the lines.
    static int CentredTopRow(int nAtm, int nLines, int nVisible);
    // Widths measured in the settings' fonts: a field's title, the middle
    // column for its sample text, a field's widest value among the rows shown.
    int GetTitleWidth(CDC* pDC, int nField);
    static int MeasureTextWidth(CDC* pDC, CFont* pFont, const CString& str);
    int GetMiddleTitleWidth(CDC* pDC, CString strSample);
    int GetDataColumnWidth(CDC* pDC, int nField);
    int MeasureSeriesCell(CDC* pDC, CFont* pDigit, const SERIESREC* pSeries, CStockKey* pKey, int nField);
    // A series' figure grown past its column widens that column of both
    // tables, so that no figure is cut as the day's prices move.
    void WidenColumnsFor(const SERIESREC* pSeries, CStockKey* pKey);
    // The body split by show type into the call table (out[0]), the middle
    // column and the put table (out[1]).
    void SplitGridArea(CRect rcArea, int nMiddleWidth, CRect out[2]);
    // Both sides: with the arbitrage columns the put table takes two thirds.
    virtual void SplitGridRect(CRect rcArea, int nMiddleWidth, CRect out[2]);
    // The back arrows at the left ends of the side title parts.
    void PlaceSideArrows();
    CFlatScrollbar* GetScrollBar() { return &m_scrollV; }
    CMUTwoStateBtn* GetPageButton() { return &m_btnPage; }
    COptionArrowButton* GetArrow(UINT nID) { return &m_btnArrows[nID - OPTION_ARROW_FIRST_ID]; }
    // The top row moves by nRows, kept within the chain.
    BOOL ScrollRows(int nRows);
    // One step of the automatic paging: the next page of rows, back to the
    // first after the last; FALSE when every row is shown.
    BOOL PageRows();
    // The underlying's choice from the quote library's catalogue: groups
    // (one per exchange), their subgroups and items; the page keeps it as
    // the group path "group,subgroup,item ID".
    void GetAuthorisedGroups(CStringArray* pCodes, CStringArray* pGroups);
    BOOL GetSubgroups(const CString& strGroup, CStringArray* pSubgroups);
    CString GetDefaultGroupPath();
    // The path made to name an authorised group, one of its subgroups and
    // one of their items; a changed path goes into the settings too.
    void RepairGroupPath(CString* pPath);
    // The settings' path with another item; only a path of two commas.
    void SetGroupPathItem(const CString& strItemID);
    // The settings' path, defaulted or repaired, and their symbol from it.
    void EnsureGroupPath();
    // The combo lists the items of the symbol's subgroup, the symbol chosen;
    // FALSE, the combo untouched, for a symbol the catalogue lacks.
    BOOL FillUnderlyingCombo(const CString& strSymbolID, CMUCustomizeComboBox* pCombo);
    void EnsureUnderlyingCombo();
    void SyncUnderlyingCombo(COptionModeData* pData);
    void SelectUnderlyingInCombo();
    // The user picked another underlying: the chain of it is loaded; FALSE
    // for the one shown or one the settings refuse.
    BOOL OnUnderlyingSelected(CString strSymbolID);
    static int FindComboItem(CComboBox* pCombo, const CString& strText);
    // The series of the products the underlying names as linked, put before
    // the last series.
    BOOL AddLinkedProducts(CStockKey* pUnderlying, CStringArray* pSeries);
    // Each option product's symbols it answers to (its underlying and its
    // series), from the quote server.
    void BuildGroupSymbolMap();
    // str := the product that answers to str; FALSE, str kept, for none.
    BOOL FindGroupSymbol(CString& str);
    // A symbol the page hands on is taken when a product answers to it.
    BOOL QueryAcceptSymbol(CString* pSymbol, int* pAccept) override;
    // The chain's series, so that a notified symbol of another chain goes
    // no further.
    void BuildSeriesIDSet(const CStringArray& arrSeries);
    BOOL IsChainSeries(const CString& strSymbol) const { return m_mapSeriesIDs.count(strSymbol) != 0; }
    const CStringArray& GetUnderlyingIDs() const { return m_arrUnderlyings; }
    // The series filed under its month and its strike, in their orders.
    void AddSeriesToMonth(SERIESREC* pSeries);
    void AddSeriesToStrike(SERIESREC* pSeries);
    // The record of the series' month (label and kind, without regard to
    // case) or strike (as numbers); FALSE with *pIndex where one would go.
    BOOL FindMonthRecord(const SERIESREC* pSeries, MONTHREC** ppFound, int* pIndex) const;
    BOOL FindStrikeRecord(const SERIESREC* pSeries, STRIKEREC** ppFound, int* pIndex) const;
    const std::vector<MONTHREC*>& GetMonths() const { return m_arrMonths; }
    const std::vector<STRIKEREC*>& GetStrikes() const { return m_arrStrikes; }
    // The index of the value nearest the price by the exact distance, the
    // earlier on a tie; -1 for no values.
    static int FindNearestValue(double dPrice, const std::vector<double>& values);
    // Each strike (or month) on both sides: a side without a series gets a
    // placeholder of the other's terms at the end of its list; FALSE for two
    // empty lists.
    BOOL PairCallPutRows(std::vector<SERIESREC*>& calls, std::vector<SERIESREC*>& puts);
    BOOL AddMissingCallRows(std::vector<SERIESREC*>& calls, const std::vector<SERIESREC*>& puts);
    BOOL AddMissingPutRows(std::vector<SERIESREC*>& puts, const std::vector<SERIESREC*>& calls);
    // Row number := position; a placeholder keeps its negative number.
    static void RenumberMonthRows(MONTHREC* pMonth);
    static void RenumberStrikeRows(STRIKEREC* pStrike);
    static void ClearFlashFlags(SERIESREC* pSeries);
    // The selected month's strikes rise from row to row.
    BOOL IsMonthListAscending();
    // The series' description text among its extended attributes (kind 3).
    static BOOL GetStringAttribute(const ZNExtendAttr* pEntries, int nCount, CString& strOut);
    // Header click of a table: descending, ascending, natural order; another
    // column or the other table starts descending again.
    void ToggleSortColumn(BOOL bCall, int nColPos);
    // The group's rows in the selected month's or strike's own order.
    virtual void RestoreNaturalOrder();
    BOOL CopySelectedIntoGroup();
    // An arbitrage value times 1000, so that a sort on whole numbers keeps
    // its third decimal; the no-value mark without one.
    virtual double GetArbitrageValue(int nRow, int nField) const;
    // A series' number of a quote or computed field for the sort; the
    // no-value mark without one.
    int GetSeriesFieldValue(CStockKey* pKey, int nRowKey, int nField);
    // The settings' "ActiveItem": "1," and the selected month's label (its
    // kind after it unless "W6"), or "2," and the selected strike; nothing
    // kept for an empty selection.
    CString GetActiveItemText() const;
    void SaveActiveItem();
    // The selection the settings name; the default one, then kept, when
    // they name nothing of this chain.
    void RestoreActiveItem();
    // The sort ends; ResetSort also tells the settings.
    void ClearSortState();
    void ResetSort();

    // The column set: every field in column order, those under 1000 also
    // as the call table's; a sort on a field the set drops ends.
    virtual void SetColumnFields(const CUIntArray& fields, BOOL bUseDefaultWidths, BOOL bResetScroll);
    // The columns of both tables built anew from the column set.
    virtual void RebuildColumns();
    void InitTables();
    void BuildTableColumns();
    // A field's column title: the quote field's name or the arbitrage title.
    static CString GetFieldTitle(int nField);
    // Transposed, one column per strike (or month) of the group.
    int GetSeriesColumnCount() const;
    // Transposed, the series shown has a column: a missing one has none, nor,
    // with one side shown, a placeholder.
    BOOL HasSeriesColumn(int nSeries) const;
    // The series of a transposed column, and the column of a series; -1 for none.
    int SeriesOfColumn(int nCol) const;
    int ColumnOfSeries(int nSeries) const;
    // The transposed columns of the group.
    int GetShownSeriesColumnCount() const;
    void BuildSeriesColumns(CDC* pDC, CStringArray titles[2], CUIntArray widths[2]);
    // The settings' field list differs from the call table's columns.
    BOOL ColumnsDiffer(const CUIntArray& ids) const;
    BOOL IsUseDefaultWidths() const { return m_bUseDefaultWidths; }
    void SetUseDefaultWidths(BOOL bUse);
    // The titles of the arbitrage columns; empty for any other field.
    static CString GetArbitrageTitle(int nField);
    int GetRowTextHeight();
    // The tables' widths into the settings.
    void SaveColumnWidths();
    void SetFirstScrolledColumn(int nCol) { m_nFirstVisCol = nCol; }
    // The rows of the table's side (a put table also gets the calls as the
    // other rows) and the pool of their keys; FALSE without a chain.
    BOOL GetTableRows(CWnd* pTable, CPtrArray& rows, CPtrArray& otherRows, CStockkeyPoolMgr** ppPool);
    // The same rows with the pool of their spots.
    BOOL GetTableRowsUnderlying(CWnd* pTable, CPtrArray& rows, CPtrArray& otherRows, CStockkeyPoolMgr** ppPool);
    CCalcFieldService* GetSideCalcService(const CWnd* pTable);
    // The sorted column's position, its order and the table clicked; -1
    // without a sort.
    int GetSortState(int* pnOrder, int* pnTableID) const;

    // What the tables read.
    const CHAINGROUP* GetCurGroup() const { return m_pCurGroup.get(); }
    int GetColumnField(int nCol) const;
    int GetColumnCount() const { return static_cast<int>(m_arrColumnFields.GetSize()); }
    CStockkeyPoolMgr* GetSeriesPool() { return &m_poolSeries; }
    // The side's computed cells, their rows built at the first read after a
    // change of the rows shown.
    CCalcFieldService* GetFieldService(BOOL bCall);
    // The field services' key of a visible row.
    int GetRowKey(int nRow) const { return (m_pCurGroup != NULL ? std::max(m_pCurGroup->nTopRow, 0) : 0) + nRow; }
    // "Type" 2 with "FieldType" 2: the series run across, the fields down.
    static BOOL IsTransposedType(int nType, int nFieldType) { return nType == 2 && nFieldType == 2; }
    BOOL IsTransposed() const { return m_bTransposed; }
    // The series (its index in the side's list, the field services' row key)
    // and the column field position a table cell shows; FALSE for a cell
    // outside the chain's lines.
    BOOL GetCellAddress(int nLine, int nCol, int* pnSeries, int* pnFieldPos) const;
    // The table cell that shows a series' field; FALSE above the first line.
    BOOL GetSeriesCell(int nSeries, int nFieldPos, int* pnLine, int* pnCol) const;
    // The series shown, [*pnBegin, *pnEnd): the visible rows, or with the
    // series across the columns in view of either table.
    void GetShownSeries(int* pnBegin, int* pnEnd) const;
    // The field titles of the middle column while transposed.
    const CStringArray& GetFieldTitles() const { return m_arrFieldTitles; }
    virtual CColorSet* GetColorSet();
    CFont* GetPaneFont(int nType);
    int GetVisibleRows() const { return m_nVisibleRows; }
    // The cell changed by a quote and its mark has not gone yet.
    BOOL IsCellMarked(BOOL bCall, int nRow, int nCol);
    // The futures arbitrage columns' values by (row position, field); the
    // no-value mark for a value the pane could not work out.
    typedef std::map<std::pair<int, int>, double> CArbValueMap;
    virtual const CArbValueMap* GetArbitrageValueMap() const { return &m_mapArbValues; }
    // The arbitrage columns go after the quote fields while they are on and
    // both sides stand side by side.
    void AddArbitrageColumns(CUIntArray* pColumns) const;
    BOOL IsShowingArbitrage() const { return m_bShowArbitrage && m_nShowType == 1; }
    // Call ask - put bid + strike (1000) or call bid - put ask + strike
    // (1002); the no-value mark when a quote is missing or while the
    // market holds the at-the-money series.
    double GetSyntheticPrice(int nColumnID, CStockKey* pCall, CStockKey* pPut, double dStrike);
    // One arbitrage cell of a group row; TRUE when the put side's value changed.
    BOOL CalcArbitrageCell(int nSide, int nRow, int nColumnID, int nColumnPos, BOOL bFlash);
    // The value map worked out again for the visible rows or every row.
    void RecalcArbitrage(BOOL bVisibleOnly, BOOL bUnused);
    // The month's futures the differences are taken against.
    CString GetMonthFuturesID() const;
    // The chosen futures' contract of the series' month: the series' own
    // month futures with the chosen product in place of its own.
    CString MonthFuturesOf(const SERIESREC& series) const;
    // The combo lists the futures the differences may be taken against:
    // the product table's futures on the chosen one's underlying, in its
    // month, the chosen one first.
    void FillFuturesCombo();
    // The combo after the spot line or the middle column, whichever ends
    // further right, and the futures line after it; hidden while empty.
    void PlaceFuturesCombo();
    // The chosen and the month futures, and their read IDs, held.
    void SubscribeFutures();
    // A notified symbol is the chosen futures, by itself or its read ID.
    BOOL IsFuturesSymbol(const CString& strSymbol) const;
    // The read ID the chosen futures is notified under; FALSE without one.
    BOOL FindFuturesSymbol(CString& str) const;
    CMUCustomizeComboBox* GetFuturesCombo() { return &m_cboFutures; }
    // A futures symbol's product: the letters before its month.
    static CString GetFuturesProduct(const CString& strSymbol);
    const CStringArray& GetArbitrageFutures() const { return m_arrArbFutures; }
    // The strike (or series label) nearest the reference price.
    CString GetAtTheMoneyStrike();
    // The market holds the at-the-money call's quotes back (state '4' or '5').
    BOOL IsAtTheMoneyStateSet();
    // The futures of the month whose code replaces the two characters before
    // the first '.'; empty when the futures name has no room for it.
    static CString DeriveMonthFuturesID(const CString& strFuturesID, const char* pszCode);
    CString GetMonthFuturesSymbol() const { return m_strMonthFuturesID; }

    int GetMonthCount() const { return static_cast<int>(m_arrMonths.size()); }
    int GetStrikeCount() const { return static_cast<int>(m_arrStrikes.size()); }
    CString GetSpotID() const { return m_strRefSymbolID; }
    CString GetFuturesID() const { return m_strFuturesID; }
    CMUCustomizeComboBox* GetMonthCombo() { return &m_cboMonth; }
    CMUCustomizeComboBox* GetSideChoiceCombo(int nIndex) { return &m_cboSideChoice[nIndex]; }
    int GetType() const { return m_nType; }
    int GetShowType() const { return m_nShowType; }
    BOOL IsPagingPaused() const { return m_bPagingPaused; }
    BOOL IsBusy() const { return m_bBusy; }
    BOOL IsRedrawPending() const { return m_bRedrawPending; }
    void SetRedrawPending(BOOL bPending) { m_bRedrawPending = bPending; }
    // The middle cells of the visible rows, as the last paint drew them.
    const std::vector<CRect>& GetMiddleCells() const { return m_arrMiddleCells; }
    // The middle cell at the point: its index kept, *pOut its rectangle.
    BOOL HitTestMiddleCell(int x, int y, CRect* pOut);
    // The clicked strike's call and put become the quote band's products;
    // shown alone, the side's series goes to the page.
    void OnMiddleCellClick();
    // The quote library changed an information table: 14 and 15 recompute
    // the computed columns of the rows shown.
    void OnInfoDataNotice(int nInfoID);
    void RequestComputedColumns();
    // Whether a kind-5 record lists the field among the changed ones.
    static BOOL HasChangedField(int nKind, const void* pData, int nField);
    // The user drags one of the page's split bars.
    virtual BOOL IsPageSplitTracking();
    // The middle column and the tables, at once.
    void RedrawGrids();
    void InvalidateSelectors();
    // The settings the sheet or the page hands in, applied change by change;
    // FALSE without both.
    BOOL ApplySettings(COptionModeData* pCur, COptionModeData* pNew);
    // The page that holds the pane is marked changed.
    virtual void SetPageModified(int nLevel);
    CMUCustomizeComboBox* GetUnderlyingCombo() { return &m_cboUnderlying; }
    COptionQuoteTableWnd* GetTable(BOOL bCall) { return bCall ? &m_tblCall : &m_tblPut; }
    CRect GetStrikeColumnRect() const { return m_rcStrikeCol; }
    CRect GetNoticeRect() const { return m_rcNotice; }
    CToolTipCtrl* GetToolTips() { return &m_tips; }
    int GetSortColumn() const { return m_nSortColumn; }
    int GetSortOrder() const { return m_nSortOrder; }

    // The sheet's view flags: any set flag counts, a show type outside 1 to
    // 3 leaves the shown one; FALSE without settings.
    BOOL ApplyViewFlags(COptionModeData* pData);
    void RedrawTables(BOOL bUpdate);
    // After a column step: the arbitrage values, quote list and computed
    // cells of the columns now shown.
    void RefreshAfterColumnChange();
    // Every element and "," with the trailing commas gone.
    static CString JoinStrings(const CStringArray* pList);
    // A month of another kind than the regular "W6" is listed (by month only).
    BOOL HasNonW6Month() const;
    // The row button under the point, the calls' before the puts' of a row.
    BOOL HitTestHitRecords(int x, int y, HITRECT* pOut) const;
    // The pressed row button's command and link requests to the pane itself.
    void SendHitCommand();
    void SendHitLink();
    void SetHitDown(const HITRECT& hit) { m_hitDown = hit; }
    // 1 over the spot line, 2 over the futures line, else 0.
    int HitTestQuoteLine(int x, int y) const;
    // The rectangle squared on its shorter side, kept centred; an empty one
    // is left alone.
    static void SquareRect(int* pSide, CRect* pRect);
    // One table one column on or back; the grids laid out again and the
    // page marked changed when it stepped.
    void ScrollCallTableForward(BOOL bRedraw);
    void ScrollPutTableForward(BOOL bRedraw);
    void ScrollCallTableBack(BOOL bRedraw);
    void ScrollPutTableBack(BOOL bRedraw);
    // Both tables one column back (left) or on (right); the settings keep
    // the direction as GridAlign and the call table's first column, stepped
    // or not.
    void ScrollGridsLeft(BOOL bRepaint);
    void ScrollGridsRight(BOOL bRepaint);
    // The spot line, then the futures line; the rectangle is not used.
    virtual void DrawQuoteLines(CDC* pDC, const CRect* pRect);
    // The futures' line, or with the arbitrage columns the month futures';
    // a futures quoted under a read ID shows that ID's values.
    virtual void DrawFuturesLine(CDC* pDC, const CRect* pRect);
    // Name and ID from pKey, the values from pValueKey when given; the held
    // marks "*" and "#" only with bStateMarks.
    void DrawQuoteLine(CDC* pDC, CRect rc, CStockKey* pKey, CStockKey* pValueKey, BOOL bStateMarks);
    // The text at x in rc when it fits or bAlways, cut at rc's right;
    // x + its width in every case.
    static int DrawTextAt(CDC* pDC, CRect rc, int x, int nUnused, CString* pText, BOOL bAlways);
    // The spot line as wide as its content, then the futures line centred
    // right of it; a NULL key is the line's own symbol's.
    void LayoutSpotLine(CStockKey* pKey);
    void LayoutFuturesLine(CStockKey* pKey);
    int MeasureQuoteLine(CStockKey* pKey);
    // The hot line under the point and its name area in *pOut.
    void HitTestQuoteName(CRect* pOut, int x, int y);
    int GetHotQuoteLine() const { return m_nHotQuoteLine; }
    int GetMenuItemID() const { return m_nMenuItemID; }
    CRect GetSpotLineRect() const { return m_rcSpotLine; }
    CRect GetFuturesLineRect() const { return m_rcFuturesLine; }
    CRect GetTopLineRect() const { return m_rcTopLine; }
    const std::vector<HITRECT>& GetHitRecords(BOOL bCall) const { return bCall ? m_arrCallHits : m_arrPutHits; }

    // The quote band: with ShowQuote, under the splitter, the call pane, the
    // contract strip and the put pane (show type 1), or the side's pane and
    // the strip (2 and 3). pArea, the tables' and the band's, is left to
    // the tables; TRUE.
    virtual BOOL LayoutQuoteBand(CRect* pArea);
    int LayoutQuoteBandSideBySide(CRect* pArea);
    int LayoutQuoteBandSingle(CRect* pArea);
    // Each replaces the window of its kind; FALSE when it cannot be made.
    BOOL CreateCallQuotePane();
    BOOL CreatePutQuotePane();
    BOOL CreateContractStrip();
    void DestroyCallQuotePane();
    void DestroyPutQuotePane();
    void DestroyContractStrip();
    // The band's windows for the show type, or none without ShowQuote.
    void BuildQuoteBand();
    void SetStripShowType();
    // The kept products where they belong to the chain, else the defaults:
    // the first real call and put of the rows shown.
    void ApplyModeProducts();
    void SetDefaultProducts(BOOL bCall, BOOL bPut);
    void ResetDefaultProducts();
    // The user's products, kept and shown (an empty one is sent too).
    void SetProducts(CString strCall, CString strPut);
    // A series of the chain; before a chain, a symbol of the product's prefix.
    BOOL IsValidProduct(CString strSymbol);
    void ForwardRefresh();
    void ForwardDataNotify(WPARAM wParam, LPARAM lParam, int n);
    BOOL PushBandFonts();
    BOOL OnBandFontChanged();
    BOOL UpdateBandFonts();
    CCallQuotePaneWnd* GetCallQuotePane() const { return m_pCallQuotePane.get(); }
    CPutQuotePaneWnd* GetPutQuotePane() const { return m_pPutQuotePane.get(); }
    COptCallPutContractWnd* GetContractStrip() const { return m_pContractStrip.get(); }
    const CRect* GetQuoteBandRects() const { return m_rcQuoteBand; }
    double GetSplitRatio() const { return m_dSplitRatio; }
    BOOL IsShowQuote() const { return m_bShowQuote; }

    // The splitter: the kept "Separator", else mid-pane; dragged between
    // the month selector and the band's bottom, less a line.
    void InitSplitter();
    void SetDefaultSplitter();
    void SetSplitterCursor(int x, int y);
    void DragSplitter(int x, int y);
    // Inverts the splitter's bar; a second call takes it away.
    void DrawSplitterTrack(CDC* pDC);
    CRect GetSplitterRect() const { return m_rcSplitter; }
    void SetSplitterRect(const CRect& rc) { m_rcSplitter = rc; }

    // The spread view (show type 4): one grid of the vertical spreads of the
    // shown month, two series of one side the chosen distance apart.
    BOOL CreateSpreadGrid();
    void DestroySpreadGrid();
    void DefineSpreadColumns();
    void SetSpreadColumns();
    // Columns widened to their texts, never narrowed.
    void FitSpreadColumns();
    void BuildSpreadRows();
    void SubscribeSpreadQuotes(BOOL bVisibleOnly);
    void UpdateSpreadRows(BOOL bVisibleOnly);
    // The twelve cells from the legs' quotes; with bUpdate a changed text is
    // marked for a second.
    void ComputeSpreadRow(SPREADROW* pRow, BOOL bUpdate);
    // The quotes one leg's side gives the formulas: bid, ask, their sizes, strike.
    struct SPREADLEG {
        CString strBid;
        CString strAsk;
        CString strBidSize;
        CString strAskSize;
        CString strStrike;
    };
    // The texts and colours of the twelve cells of kind nKind for legs A and B.
    static void FillSpreadCells(int nKind, const SPREADLEG& a, const SPREADLEG& b, std::vector<GRIDCELL>* pCells);
    void OnSpreadLegQuote(CString strSymbol);
    void ExpireSpreadMarks();
    void ResetSpreadCells();
    void ForceSpreadSettings();
    void ShowSpreadKind();
    void ReadSpreadKind();
    void FillStrikeGapCombo();
    void LayoutSpreadControls();
    void HideSpreadControls();
    void SetSpreadRadioFonts();
    void PlaceSpreadArrowButtons();
    void ReserveScrollRoom(BOOL bApply, BOOL bVertical, CRect* pRect);
    int MeasureCharWidth(CDC* pDC);
    void DrawSpreadLabel(CDC* pDC);
    // Rows anew, subscribed, computed and handed to the grid.
    void RefreshSpreadView();
    CSpreadQuoteGridWnd* GetSpreadGrid() const { return m_pSpreadGrid.get(); }
    CMUCustomizeComboBox* GetSpreadMonthCombo() const { return m_pSpreadMonthCombo.get(); }
    CMUCustomizeComboBox* GetStrikeGapCombo() { return &m_cboStrikeGap; }
    CButton* GetSpreadKindButton(UINT nID) { return &m_btnSpreadKind[nID - OPTION_SPREAD_KIND_FIRST_ID]; }
    const std::vector<SPREADROW>& GetSpreadRows() const { return m_arrSpreadRows; }
    int GetSpreadQuoteType() const { return m_nSpreadQuoteType; }
    CRect GetSpreadLabelRect() const { return m_rcSpreadLabel; }
    void SetCharWidth(int n) { m_nCharWidth = n; }

protected:
    CArbValueMap m_mapArbValues;
    // The tables paint themselves; the pane leaves their area alone.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    // Scroll Lock pages by the timer; the arrows step columns and lines,
    // Page Up and Page Down pages.
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    // Page button 1101: paging by the timer on or off.
    afx_msg void OnPageButton();
    // The call table steps one column on (1102) or back (1104), the put
    // table on (1103) or back (1105).
    afx_msg void OnColumnArrow(UINT nID);
    BOOL PreTranslateMessage(MSG* pMsg) override;
    afx_msg void OnMonthSelected();
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    // On a row button: its link; on the hot quote-line name: the symbol's.
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    // A quote line's name underlines under the mouse.
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    // A row button's series to the page and its side's quote band product;
    // a placeholder leaves its side's product empty.
    afx_msg void OnRowCommand(UINT nID);
    // The row's symbol menu at the pane point in lParam; the id is kept as
    // m_nMenuItemID whatever follows.
    afx_msg LRESULT OnRowMenu(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRowLink(WPARAM wParam, LPARAM lParam);
    afx_msg void OnPaneSettings();
    afx_msg void OnSelectType(UINT nID);
    afx_msg void OnUpdateSelectType(CCmdUI* pCmdUI);
    afx_msg void OnSelectShowType(UINT nID);
    afx_msg void OnUpdateSelectShowType(CCmdUI* pCmdUI);
    afx_msg void OnResetColumnWidths();
    afx_msg void OnSpreadKind(UINT nID);
    afx_msg void OnStrikeGapSelected();
    afx_msg void OnSpreadMonthSelected();
    afx_msg void OnShowQuote();
    afx_msg void OnUpdateShowQuote(CCmdUI* pCmdUI);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnAddToSymbolList();
    afx_msg void OnPageCommand();
    afx_msg void OnFontSize(UINT nID);
    afx_msg void OnDdeExport(UINT nID);
    afx_msg void OnCallChoiceSelected();
    afx_msg void OnPutChoiceSelected();
    // Combo 1245's selection change, handed to OnUnderlyingSelected.
    afx_msg void OnUnderlyingSelChange();
    afx_msg void OnFuturesSelected();
    afx_msg LRESULT OnZNDataNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    // A symbol the page chose: the chain of the product that answers to it.
    afx_msg LRESULT OnSymbolChange(WPARAM wParam, LPARAM lParam);
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    DECLARE_MESSAGE_MAP()

private:
    // The key of the quote line whose name is at the point; NULL elsewhere.
    CStockKey* GetHotQuoteKey(CPoint point);
    void PostQuoteLineLink(CStockKey* pKey);
    // The series of a row button id; NULL outside the lists.
    SERIESREC* GetRowSeries(UINT nID) const;
    // Settings.
    void ReadViewSettings();
    // The layout of the type and field type given, the tables told; the sort
    // ends while transposed. TRUE when the layout changed.
    BOOL SetTransposedLayout(BOOL bTransposed);
    // The series of a row button's id: a visible row, or while transposed a
    // column; -1 outside the ids.
    int SeriesOfRowID(UINT nID) const;
    // Each field's cells of one series drawn again at once.
    void RedrawSeries(BOOL bCall, int nSeries);
    void RedrawSeriesCell(BOOL bCall, int nSeries, int nFieldPos);
    // The settings' widths fit the column set: one per call and per put column.
    BOOL KeptWidthsFit();
    BOOL GetSideRows(CWnd* pTable, CPtrArray& rows, CPtrArray& otherRows) const;

    // The chain.
    BOOL LoadChainSymbols(CStringArray& arrSeries, BOOL bUnderlying, BOOL bSeries);
    // A catalogued product the market does not list as a symbol of its own:
    // its series are the symbols of its code and a month, its spot and
    // future those of its first series.
    BOOL LoadUnlistedProduct(CStringArray& arrSeries, BOOL bUnderlying);
    // The future the market names for a series (its month's, else the nearest).
    static CString SeriesFutureOf(const CString& strSeries);
    void BuildSeriesRecords(const CStringArray& arrSeries);

    void FreeChainRecords();
    // Placeholders of call flag nCall for the other side's series the side lacks.
    BOOL AddMissingRows(std::vector<SERIESREC*>& side, const std::vector<SERIESREC*>& other, int nCall);
    void FillSelectorCombo();
    MONTHREC* FindSelectedMonth(int* pIndex);
    STRIKEREC* FindSelectedStrike(int* pIndex);
    // Pairs, sorts and numbers the rows of the selected month or strike.
    void SortSelectedRecord();
    void SortMonthRecord(MONTHREC* pMonth);
    void SortStrikeRecord(STRIKEREC* pStrike);
    // The month shown by default and the saved active item as the months
    // read them: every month the market lists is a regular one, so both
    // stand as given.
    int AdjustMonthIndex(const int* pIndex) const;
    CString NormaliseActiveItem(COptionModeData* pData) const;

    void ApplySelection(BOOL bReselect);
    // The selected month again, sorted by the strike order now set; FALSE,
    // nothing done, while the strikes are selected.
    BOOL ReselectMonth();
    // The top row the page kept for the selected item ("item,row").
    void RestoreScrollPosition();
    BOOL RebuildCurrentGroup();
    void RefreshSeriesQuoteList();
    // The spots of the group's series held in m_poolSpots while a computed
    // column is shown; each series record keeps its spot's symbol.
    void SubscribeSeriesSpots();
    // The field services' rows are built again: the visible rows of each
    // side, once something reads them.
    void RegisterComputedFields();
    void BuildComputedFields();
    // A tip over each row button: its series, with its name when the symbol
    // table knows one.
    void UpdateRowToolTips();
    CStockKey* GetUnderlyingKey() const;
    // The symbol the series' formula fields are priced on: its month's
    // future when the market lists one, else the spot.
    CString UnderlyingSymbolOf(const SERIESREC* pSeries);
    // Puts the symbol's key into m_poolUnderlying, or keeps the one held.
    BOOL HoldUnderlying(const CString& strSymbol);
    // Lets go of the keys a reload did not ask for again.
    void ReleaseStaleUnderlyings();
    // The series' intrinsic and time values against its underlying, whose
    // price in points it returns (the no-value double without one).
    // The first column of a field; FALSE without one.
    BOOL FindColumnField(int nField, int* pIndex) const;
    // The computed fields shown and their columns, in the order the
    // formulas are tried; FALSE when none is shown.
    BOOL CollectComputedFields(CUIntArray* pFields, CUIntArray* pColumns, BOOL bSkipValueFields) const;
    // A tick of an underlying: the visible series priced on it form their
    // computed fields again.
    void RefreshSeriesOfUnderlying(const CString& strSymbol);
    // Nothing while neither value is a column.
    double GetValueTexts(const SERIESREC* pSeries, CInnerTimeValues* pValues);
    void GetInnerValueText(const SERIESREC* pSeries, double dUnderlying, long* pnValue, CString* pText);
    void GetTimeValueText(const SERIESREC* pSeries, long nInner, long* pnValue, CString* pText);

    // The band's rectangles emptied.
    void ClearQuoteBandRects();
    // The header of the table the band's split is held under.
    int GetBandHeaderHeight() const;
    // The split under the tables, held below their header and above a line
    // of band; the band's top and bottom. FALSE, the band empty, without
    // ShowQuote.
    BOOL CutQuoteBand(CRect* pArea, int* pTop, int* pBottom);
    // The band's parts: three side by side, or the side's pane and the strip.
    int LayoutBandParts(CRect* pArea, BOOL bSideBySide);
    template <class TPane>
    BOOL CreateQuotePane(std::unique_ptr<TPane>& pPane, UINT nID);
    // The side's series to its pane (0x601) and to the strip (0x65C, 0x65D).
    void ShowProduct(BOOL bCall, const CString& strSymbol);
    // The band windows of the show type that have windows.
    std::vector<CWnd*> GetShownBandWindows() const;

    // Layout and painting.
    void RecalcLayout();
    void DrawPaneParts(CDC* pDC);
    void PrintChildren(CDC* pDC);
    // The side choice combos: filled with both sides, the one over the side
    // shown alone placed and shown, item 0 selected again.
    void FillSideCombos();
    void PlaceSideCombos();
    void ShowSideCombosForType();
    void ResetSideCombo();
    // Combo 1243 (nIndex 0) offers the puts, 1244 (1) the calls: the
    // chosen side is shown alone.
    void OnSideChoiceSelected(int nIndex);
    // Whether the new settings change what the page shows, so that it is
    // marked changed.
    BOOL SettingsChangePage(COptionModeData* pCur, COptionModeData* pNew);
    void ApplyComboColours();
    void ApplyComboFonts();
    void InitSelectorLooks();
    // The tables and the middle column anew for the show type.
    void RebuildView();
    // The selector lists the months or the strikes of the type, reselected.
    void ApplyTypeChange();
    // The context menu holds the paging and the redraws while it is open.
    void BeginPopup();
    void EndPopup();
    // "1,2," and each column field: what the DDE export links.
    CString GetExportFieldsText() const;
    CString GetChainSymbolsText() const;
    // The header controls over the tables: their arrows.
    virtual void LayoutGrids();
    // The arrows at the ends of the side title parts, shown while a table
    // has columns out of view on that side.
    void LayoutArrowsSingle();
    // Show type 1: each table's own arrows in its title part, the back
    // arrow gone while its first column shows whole.
    void LayoutArrowsSideBySide();
    void PlaceArrow(UINT nID, const CRect& rc);
    static BOOL StepTableColumn(COptionQuoteTableWnd* pTable, BOOL bForward);
    void ScrollTableColumn(BOOL bCall, BOOL bForward, BOOL bRedraw);
    void ScrollGrids(BOOL bForward, BOOL bRepaint);
    // The side's table is shown and its title part holds two arrows.
    BOOL IsArrowRoom(BOOL bCallSide);
    // The widest of the combo's items in the digit font, at least 160.
    int MeasureComboWidth(CComboBox* pCombo);
    // The middle, call and put parts of the title strip: the side shown
    // alone stands right of the middle column.
    void SplitHeaderStrip(const CRect& rcStrip, int xMin);
    // Each table's column start and scroll mode for the show type.
    virtual void ApplyGridShowType();
    // Moves the tables to rc[0] and rc[1]; an empty one hides its table.
    BOOL PlaceTables(const CRect rc[2]);
    int GetRowsThatFit() const;
    BOOL NeedsVerticalScroll() const;
    // The scroll bar right of the body, the page button under it.
    void PlaceScrollBar();
    void SetScrollPosition(int nLines, int nPos);
    int GetMiddleColumnWidth(CDC* pDC);
    CRect GetPaneRowRect(int nRow, BOOL bCallSide, BOOL bMiddle);
    // The parts of rcClip the shown tables leave to the pane.
    std::vector<CRect> GetOwnAreas(const CRect& rcClip);
    // The notice that the market holds the at-the-money series' quotes.
    void DrawAtTheMoneyNotice(CDC* pDC);
    void DrawTitleStrips(CDC* pDC);
    void DrawMiddleColumn(CDC* pDC);
    // Transposed: the field titles of the lines shown.
    void DrawFieldTitles(CDC* pDC, CFont* pFont);
    void DrawRowButtons(CDC* pDC);
    void RedrawAll();

    // Refresh.
    // The shown series of a symbol on one side (its index in the side's
    // list); -1 when not shown.
    int FindShownSeries(const CString& strSymbol, BOOL* pCall) const;
    // bTick: the record changed the last trade; bHeldByDrag: a column
    // border drag holds its redraw.
    void UpdateOptionRow(BOOL bCall, int nSeries, BOOL bTick, BOOL bHeldByDrag);
    // After every notice: the centring, and the at-the-money notice shown or gone.
    void FinishNotice();
    void RecalcVisibleRows();
    // A series' quote moved: its arbitrage cells, redrawn where changed;
    // TRUE when one changed.
    BOOL UpdateArbitrageCells(int nSeries);
    // The arbitrage cells of every visible row with a series, after a quote
    // of the futures they are taken against; TRUE when one changed.
    BOOL UpdateVisibleSeriesKeys();
    // The heartbeat's end of the arbitrage flashes.
    void CountDownArbitrageFlashes();
    // A dropped column width of one table, kept in the settings.
    void SaveColumnWidth(BOOL bCall, int nCol, int nWidth);
    // Reorders the group's rows by the sort column from their natural order.
    virtual void SortRows();

    CString m_strSymbolID;
    CString m_strRefSymbolID;
    CString m_strFuturesID;
    CString m_strMonthFuturesID;
    // The combo's futures, in its order.
    CStringArray m_arrArbFutures;
    // The month futures to itself, a read ID to the chosen futures.
    std::map<CString, CString> m_mapFuturesIDs;
    // An option product to the symbols it answers to, comma-separated.
    std::map<CString, CString> m_mapGroupSymbols;
    // The chain's series symbols, each to itself.
    std::map<CString, CString> m_mapSeriesIDs;
    BOOL m_bShowArbitrage = FALSE;
    int m_nType = 1;
    int m_bCycle = 1;
    int m_nCycleSec = 10;
    int m_nShowType = 1;
    CStockkeyPoolMgr m_poolUnderlying {0};
    CStockkeyPoolMgr m_poolSeries {0};
    // The spots of the shown series, for their computed fields.
    CStockkeyPoolMgr m_poolSpots {0};
    DWORD m_nSeriesListID = 0;
    int m_nMonthSel = -1;
    int m_nStrikeSel = -1;
    std::unique_ptr<CHAINGROUP> m_pCurGroup;
    int m_nVisibleRows = 0;
    CRect m_rcTopLine;
    CRect m_rcNotice;
    CRect m_rcSpotLine;
    CRect m_rcFuturesLine;
    CRect m_rcTitleStrip;
    // Middle, call and put parts of the title strip.
    CRect m_rcTitleParts[3];
    CMUCustomizeComboBox m_cboMonth;
    CMUCustomizeComboBox m_cboUnderlying;
    CMUCustomizeComboBox m_cboFutures;
    std::vector<MONTHREC*> m_arrMonths;
    std::vector<STRIKEREC*> m_arrStrikes;
    // Every series record, placeholders too; the month and strike records
    // and the group only point to them.
    std::vector<std::unique_ptr<SERIESREC>> m_series;
    std::vector<HITRECT> m_arrCallHits;
    std::vector<HITRECT> m_arrPutHits;
    std::vector<CRect> m_arrMiddleCells;
    BYTE m_bStrikeAscending = 1;
    CStringArray m_arrUnderlyings;
    COptionQuoteTableWnd m_tblCall;
    COptionQuoteTableWnd m_tblPut;
    CRect m_rcStrikeCol;
    CRect m_rcBody;
    int m_nSortTable = 1;
    int m_nSortOrder = 0;
    int m_nSortColumn = -1;
    CUIntArray m_arrTitleIDs;
    CUIntArray m_arrColumnFields;
    CStringArray m_arrFieldTitles;
    BYTE m_bTransposed = 0;
    BOOL m_bUseDefaultWidths = TRUE;
    int m_nFirstVisCol = 0;
    CColorSet* m_pColorSet = NULL;
    BYTE m_bCentred = 0;
    std::unique_ptr<CCalcFieldService> m_pCallFieldService;
    std::unique_ptr<CCalcFieldService> m_pPutFieldService;
    BOOL m_bFieldRowsStale = FALSE;
    // The month futures put into m_poolUnderlying.
    std::set<CString> m_monthFutures;
    // The keys held in m_poolUnderlying, and those of the last load that a
    // reload has not yet asked for again.
    std::set<CString> m_underlyingHeld;
    std::set<CString> m_underlyingStale;
    BOOL m_bSinkAdded = FALSE;
    int m_nComboWidth = 160;
    static constexpr UINT_PTR kPagingTimer = 9160;
    static constexpr int kScrollBarWidth = 16;
    CFlatScrollbar m_scrollV;
    CMUTwoStateBtn m_btnPage;
    COptionArrowButton m_btnArrows[4];
    CToolTipCtrl m_tips;
    // While a column border is dragged the heartbeat leaves the marks alone.
    BOOL m_bHoldRefresh = FALSE;
    CMUCustomizeComboBox m_cboSideChoice[2];
    BYTE m_bShowQuote = 0;
    BOOL m_bPagingPaused = FALSE;
    BOOL m_bBusy = FALSE;
    BOOL m_bRedrawPending = FALSE;
    int m_nMenuItemID = -1;
    int m_nHitMiddleCell = 0;
    CRect m_rcDownMiddle;
    BYTE m_bDownMiddle = 0;
    // The quote line the last menu was opened over: 1 the spot's, 2 the futures'.
    int m_nMenuQuoteLine = 0;
    // The name areas of the quote lines while the mouse is over them, and
    // the line it is over: 1 the spot's, 2 the futures'.
    CRect m_rcSpotName;
    CRect m_rcFuturesName;
    int m_nHotQuoteLine = 0;
    // The row button the left button went down on, and whether it is held.
    HITRECT m_hitDown;
    BYTE m_bHitPressed = 0;
    std::unique_ptr<CCallQuotePaneWnd> m_pCallQuotePane;
    std::unique_ptr<CPutQuotePaneWnd> m_pPutQuotePane;
    std::unique_ptr<COptCallPutContractWnd> m_pContractStrip;
    // The call pane, the strip and the put pane (or the side's pane and the strip).
    CRect m_rcQuoteBand[3];
    CRect m_rcSplitter;
    double m_dSplitRatio = 0.0;
    BYTE m_bSplitterDown = 0;
    BYTE m_bSplitterDrag = 0;
    // The pane was resized since the last split.
    BYTE m_bSplitResized = 0;
    std::unique_ptr<CSpreadQuoteGridWnd> m_pSpreadGrid;
    std::unique_ptr<CMUCustomizeComboBox> m_pSpreadMonthCombo;
    std::vector<SPREADROW> m_arrSpreadRows;
    std::vector<GRIDCOLDEF> m_arrSpreadColumns;
    int m_nSpreadQuoteType = 1;
    CMUCustomizeComboBox m_cboStrikeGap;
    CButton m_btnSpreadKind[4];
    int m_nCharWidth = 12;
    CRect m_rcSpreadLabel;
};
