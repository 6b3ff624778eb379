// The quote table pane (mode 4): the symbols of one list as rows and the
// fields of the title as columns, over Row x Column tiles, with live quotes.
// Only three screens of rows are subscribed, and a tick repaints only the
// cells whose text it changed.
#pragma once

#include "base/TitleColumnSet.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muTitle/muTitleConstants.h"
#include "outside/muSymbol/ListID.h"
#include "outside/muUI/FlatScrollbar.h"
#include "outside/muUI/MUCustomizeComboBox.h"
#include "outside/muUI/MUTwoStateBtn.h"
#include "panes/PaneWnd.h"
#include "panes/option/calc/CalcFieldService.h"
#include "panes/quote/QuoteColumnButton.h"
#include "panes/quote/QuoteGridWnd.h"
#include "panes/quote/QuoteRow.h"
#include "quotedata/ReadWriteLock.h"
#include "quotedata/StockTable.h"

#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class CBackProcProgressDlg;
class CColorSet;
class CFontRef;
class CMUTitleMgr;
class CQuoteModeData;
class CQuotePaneSignalDataMgr;
class CQuotePaneSignalEventAdapter;
class CStockList;

#define QUOTE_GRID_ID_BASE 8050
#define QUOTE_SCROLLBAR_ID 8058
#define QUOTE_GROUP_COMBO_ID 1242
#define QUOTE_LIST_COMBO_ID 1243
#define QUOTE_BACKPROC_IDLE 888
#define QUOTE_BACKPROC_SHOWN 666
// The login server hands this command back to every window: titles changed.
#define QUOTE_TITLES_CHANGED_CODE 5
// The cell service's message that it computed rows.
#define WM_ZUL_CALCFIELDSREADY 0x9DC
// Every three seconds the cues of each kind that have aged are cleared.
#define QUOTE_TIMER_BKCUE 5
#define QUOTE_TIMER_SIGNALCUE 6
#define QUOTE_CUE_CHECK_MS 3000
// The signal messages are refreshed while the message column shows.
#define QUOTE_TIMER_MESSAGE 7
#define QUOTE_MESSAGE_PERIOD_MS 15000
#define QUOTE_TIMER_CYCLE 8060
#define QUOTE_TIMER_TITLE 8061
#define QUOTE_CYCLE_BUTTON_ID 8057
#define QUOTE_COLUMNS_LEFT_ID 8068
#define QUOTE_COLUMNS_RIGHT_ID 8069
#define QUOTE_PARTIAL_SORT_BUTTON_ID 105000
// A control's id reaches its parent's WM_COMMAND in 16 bits.
#define QUOTE_PARTIAL_SORT_BUTTON_CMD (QUOTE_PARTIAL_SORT_BUTTON_ID & 0xFFFF)
#define QUOTE_DELETE_COLUMN_ID 8155
#define QUOTE_RESET_SYSTEM_FILES_ID 6121
#define QUOTE_SHOW_SUBTITLE_ID 8031
#define QUOTE_PARTIAL_SORT_OFF_ID 8032
#define QUOTE_PARTIAL_SORT_ON_ID 8033
#define QUOTE_SHOW_TITLE_ID 7502
#define QUOTE_SHOW_HEADER_ID 7503
#define QUOTE_SHOW_UPDOWN_ID 7505
#define QUOTE_SHOW_SUTTLE_ID 7506
#define QUOTE_GRID_COLUMNS_FIRST_ID 8002
#define QUOTE_GRID_COLUMNS_LAST_ID 8006
#define QUOTE_FONT_LARGER_ID 6105
#define QUOTE_FONT_SMALLER_ID 6106
#define QUOTE_FONT_DEFAULT_ID 6107
#define QUOTE_KEY_UP_ID 6204
#define QUOTE_KEY_DOWN_ID 6205
#define QUOTE_ADD_SYMBOLS_ID 6118
#define QUOTE_ADD_TYPED_SYMBOL_ID 6123
#define QUOTE_EDIT_LIST_ID 8008
#define QUOTE_SETTINGS_ID 6115
#define QUOTE_EXPORT_ALL_ID 8034
#define QUOTE_EXPORT_CURSOR_ID 8035
#define QUOTE_FIT_COLUMNS_ID 8007
// While the pane sizes its own columns, every third tick measures them.
#define QUOTE_TIMER_WIDTHS 1
#define QUOTE_WIDTH_CHECK_MS 3000
// A list identifier as text, for the panes of a sync group.
#define WM_PANE_LISTID_TEXT 0x608

// A short flash of a cell's background after an update.
struct CQuoteCue {
    int nColor = 20;
    // Seconds since 1970: the time of the cue plus one second.
    LONGLONG tExpiry = 0;
    BYTE bActive = 0;
};

using CQuoteCueMap = std::map<std::pair<int, int>, CQuoteCue>;
using CQuoteKBarMap = std::map<int, std::array<long, 4>>;

class CQuotePaneWnd : public CPaneWnd, public CQuoteGridSource {
    DECLARE_DYNCREATE(CQuotePaneWnd)
public:
    CQuotePaneWnd();
    ~CQuotePaneWnd() override;

    void InitialUpdate() override;
    void DrawPane(CDC* pDC) override;
    // The pane as shown, its tiles at their places times nScale.
    int Print(CDC* pDC, int nScale) override;
    // The same straight into pDC without the top bar's labels: the list's
    // caption alone heads the table.
    virtual void PrintDirect(CDC* pDC, int nScale);
    // What both pictures draw of the pane below its top bar: the tiles and
    // the side strip.
    void PrintTable(CDC* pDC, int nScale);
    // The side strip's controls at their places.
    void PrintControls(CDC* pDC, int nScale);
    void SetPaneActive(BOOL bActive) override;
    CObject* GetActiveSymbolList() override;
    CString GetPaneTitle(BOOL bFull) override;
    // The cursor row's symbol; FALSE on a sub-title row or without rows.
    BOOL GetActiveSymbolID(CString* pID) override;
    // Never: a drawing tool left current on another pane must not take the
    // table's arrow keys.
    BOOL WantKeyMessage(MSG* pMsg) override;
    // A symbol the hub knows and does not refuse.
    BOOL AcceptSymbol(CString* pSymbol) override;
    BOOL GetPrintScale(int* pScale) override;
    // The table print: the whole table at the largest font, its rows over
    // pages and its columns over groups that fit the page width; the pages
    // run down the rows of one group before the next group.
    int CalcPrintPages(int nScale, int x, int y, int cx, int cy, int nPage, LPCSTR pszFace) override;
    void PrintAt(CDC* pDC, int nScale, int nPage, CRect rcPage, int dx, int dy) override;
    int GetPrintRowPages() const { return m_nRowPages; }
    int GetPrintColPages() const { return m_nColPages; }
    int GetPrintRowsPerPage() const { return m_nRowsPerPage; }
    const std::vector<int>& GetPrintColBreaks() const { return m_arColBreak; }
    const std::vector<int>& GetPrintWidths() const { return m_arPrintWidth; }
    // The table print's line: the print font's text height and a gap; 0 without the font.
    int PrintLineHeight();
    // The default face at the largest size; NULL without the font manager.
    CFont* GetPrintFont();
    // The prepared texts of a row of the row order; NULL for a row without them.
    const std::vector<CString>* GetPrintTexts(int nRow) const;
    const std::vector<int>* GetPrintValues(int nRow) const;
    void SetPrintColors();
    // The text a change cell prints for its value, and its mark: 1 up, -1 down, 0 none.
    static CString ChangeCellText(const CString& strText, int nValue, int* pMark);
    COLORREF GetPrintColor(int nWhich) const { return nWhich == 1 ? m_crPrint1 : m_crPrint2; }
    void OnPaneEvent() override;
    // The tiles take the frame manager's ticks only while the page shows.
    void OnShowView(BOOL bShow) override;
    using CPaneWnd::GetModeData;
    virtual CQuoteModeData* GetModeData();
    CQuoteModeData* GetQuoteModeData() { return GetModeData(); }
    // The settings' list nWhich, or their list 0 when that is of type 6,
    // which stands for every list of the pane; NULL without settings.
    virtual CListID* GetEffectiveListID(CQuoteModeData* pData, int nWhich);

    int GetGridCount();
    CQuoteGridWnd* GetGrid(int nIndex) const;
    int GetTopBarHeight();
    int GetRowsPerTile();
    // The rows one tile shows of a table nHeight high.
    int RowsFitting(int nHeight);
    int GetRowsPerScreen();
    int GetLastRowIndex() const;
    BOOL NeedsScrolling();
    int ClampScreenStart(int nStart);
    // The tile of the cursor row for a table nHeight high; -1 when the row is off the page.
    int GetFocusGridForRow(int nHeight);
    int GetPageOfRow(int nRow);
    void RecalcLayout(int cx, int cy, BOOL bRefresh);
    void UpdateGrid(int nGrid, BOOL bRedraw);
    void EnsureCursorPage();
    const std::vector<CQuoteRow>& GetRows() const { return m_rows; }
    BOOL HasTitleField(int nField, BOOL bResetSort);
    BOOL CollectUnderlyingSymbols(CString& strSymbols);
    void RebuildUnderlyingList();
    // m_mapUnderlyingSymbols from the underlying list; unless bNoRefresh the
    // list takes up its entries' quotes, so that their notices reach it.
    void RebuildUnderlyingIndex(int nUnused, BOOL bNoRefresh);
    // The rows whose calculation group holds the symbol, computed again.
    void RecalcUnderlyingRows(const CString& strSymbol);
    // The fields computed over a group of symbols.
    static BOOL IsGroupCalcField(int nField);
    // A tick record (kind 5) that names the field among its changes.
    static BOOL IsFieldInTick(int nKind, const void* pRecord, int nField);
    // Every value of the table's first level.
    static void CollectTableValues(const CStockTable& table, CArray<int>& values);
    // Any thread: whether the shown list holds the symbol.
    BOOL IsSymbolInList(const CString& strSymbol);
    // The list the pane shows now; the old one is deleted under the write lock.
    void ReplaceStockList(CStockList* pList);

    // The start the scroll code gives for start nStart with nPage rows per
    // screen and nLast the last row.
    static int ScrollTarget(UINT nCode, int nStart, int nPage, int nLast, BOOL bCycle, int nPos);
    static int GetBackProcState() { return s_nBackProcState; }
    // The server's back-processing job a sort waits for; 0 for none.
    int GetBackProcJob() const { return m_nBackProcJob; }
    BOOL IsColumnDragging() const { return m_bColumnDrag != 0; }
    CBackProcProgressDlg* GetProgressDlg() const { return m_pProgressDlg.get(); }

    // What the grids read.
    COLORREF GetGridColor(int nIndex) override;
    const CTitleColumnSet* GetGridTitle() override { return m_pTitle.get(); }
    CFont* GetGridFont(BOOL bDigits) override;
    int GetSortField() override { return m_nSortField; }
    CStockKey* GetRowKey(const CString& strSymbol) override;
    CStockKey* GetSpotKey(const CString& strSymbol) override;
    BOOL GetCellCue(int nItem, int nField, int* pColor) override;
    BOOL GetKBar(int nItem, long* pValues) override;
    CCalcFieldService* GetCellMarks() override { return m_pCalcService.get(); }
    CString GetMarkerText() override;
    BOOL GetSignalCueText(const CString& strSymbol, CString& strText, int* pColor) override;
    int GetSymbolKind(const CString& strSymbol) override;
    BOOL IsSplitterTracking() override { return IsPageSplitterTracking(); }
    BOOL IsFullScreen() override;
    CColorSet* GetGridColorSet() override { return m_pColorSet; }
    void OnLinkClick(const CString& strSymbol, const CString& strText) override;

    // Row refresh: cues, K-bars, the cells of fields, spots and related contracts.
    void UpdateCellCues(int nItem, CStockKey* pKey, CQuoteModeData* pData, BOOL bUpdated);
    void SetBkCue(int nItem, CStockKey* pKey);
    void SetSignalCue(int nItem, int nField, CStockKey* pKey);
    int GetCueColor(int nItem, int nField, CStockKey* pKey, BYTE* pActive);
    void ExpireBkCues(BOOL bRedraw);
    void ExpireSignalCues(BOOL bRedraw);
    const CQuoteCueMap& GetBkCueMap() const { return m_mapBkCue; }
    const CQuoteCueMap& GetSignalCueMap() const { return m_mapSignalCues; }
    const CQuoteKBarMap& GetKBarMap() const { return m_mapLastValues; }
    // The last values of the rows (on screen only with bVisibleOnly).
    void RefreshLastValues(BOOL bVisibleOnly);
    BOOL UpdateKBar(int nItem, CStockKey* pKey);
    void GetFieldColumns(int nField, std::vector<int>& columns);
    // The columns of every one of the fields, in one pass over the title.
    void GetFieldsColumns(const int* pFields, int nCount, std::vector<int>& columns);
    void RedrawFieldCells(int nGrid, int nRow, int nField);
    void RedrawFieldsCells(int nGrid, int nRow, const int* pFields, int nCount);
    void RedrawVisibleRows();
    // Group and spread-table changes: the spread fields of the visible rows.
    void RefreshSpreadFields();
    // New option figures or volatilities: every computed field of the visible rows.
    void RecalcVisibleRows();
    void RefreshVisibleFields(const std::vector<int>& fields);
    // The title holds a field that needs the spot keys.
    BOOL ShowsSpotColumns() const;
    void SubscribeSpots(BOOL bVisibleOnly);
    void LoadSpotValues();
    void UpdateSpotValue(const CString& strSpot);
    BOOL IsSpotSymbol(const CString& strSpot) const;
    void RefreshSpotCells(CStockKey* pSpotKey);
    const CString& GetSpotListText() const { return m_strUnderlyingSymbols; }
    CStockList* GetUnderlyingList() const { return m_pUnderlyingList; }
    const CStockTable& GetUnderlyingIndex() const { return m_mapUnderlyingSymbols; }
    void SubscribeRelated(BOOL bVisibleOnly);
    CString GetRelatedSymbol(const CString& strSymbol);
    BOOL IsRelatedSymbol(const CString& strSymbol) const;
    void RefreshRelatedCells(CStockKey* pRelatedKey);
    const std::map<CString, CString>& GetRelatedMap() const { return m_mapRelated; }
    void ApplySortText(const CString& strText);
    BOOL IsWarrantPage();
    BOOL FindNextGridWithRows(BOOL bForward, int* pGrid);
    void MoveToNextGrid(BOOL bForward);
    int GetNextGridPosition(BOOL bForward, int* pRow, int* pCol);
    int GetSymbolRowCount() const { return m_nRowCount - m_nSubTitleRows; }
    int GetCurRow() const { return m_nCurRow; }
    int GetFocusGrid() const { return m_nFocusGrid; }
    void SetFocusGrid(int nGrid) { m_nFocusGrid = nGrid; }

    // Sorting: a header click steps unsorted, descending, ascending; each
    // section between sub-title rows sorts on its own.
    void SortByField(int nField, BOOL bToggle);
    void BuildSortKeys(int nField, CQuoteModeData* pData);
    void RestoreListOrder();
    void StoreSortOrder(CQuoteModeData* pData);
    // FALSE, unchanged, for a saved order that is not one of these rows.
    BOOL ApplySavedOrder(CQuoteModeData* pData);
    static BOOL IsTextSortField(int nField);
    int GetSortOrder() const { return m_nSortOrder; }
    // The field of a header column; the message field for the one past the title.
    int HeaderField(int nCol);
    // The column under the last right click; -1 when that was no header.
    int GetHitColumn() const { return m_nHitCol; }
    void SetHitColumn(int nCol) { m_nHitCol = nCol; }
    // The list item and row of the last symbol menu.
    int GetMenuIndex() const { return m_nMenuIndex; }
    int GetMenuRow() const { return m_nMenuRow; }
    // Column edits of the title: the code column never goes; a field goes in
    // after the column, or last after the last one.
    static BOOL RemoveTitleColumn(std::vector<MUTitleField>& columns, int nCol);
    static BOOL InsertTitleColumn(std::vector<MUTitleField>& columns, int nField, int nAfterCol);
    // Inserts the field (above 0) after the hit column, else deletes the hit
    // column, in the title every pane of it shows.
    BOOL EditTitleColumns(int nField);
    void RestartCycleTimer();
    void OnCycleTimer();
    // A title of two rows or more shows them in turn, every cycle time.
    void RestartTitleTimer();
    void ShowNextTitleGroup();
    int GetTitleGroup() const { return m_nTitleGroup; }
    // The menus a right click opens: on a header the column menu, elsewhere
    // the pane's; NULL when the menu resource is missing.
    CMenu* BuildHeaderMenu(CMenu& menu, int nCol);
    CMenu* BuildPaneMenu(CMenu& menu);
    // The insert-field items: the code, the name fields, and a popup per field group.
    BOOL AppendFieldMenus(CMenu* pMenu);
    // A fixed field list's items; only list 2, the name fields, exists.
    BOOL AppendFieldListMenu(CMenu* pMenu, int nList);
    // One item per field: the field id as command, its name as text.
    static BOOL AppendFieldItems(CMenu* pMenu, const int* pFields, int nCount);
    // The tile under a screen point becomes the hit tile; FALSE over none.
    BOOL HitTestGrid(CPoint ptScreen);
    int GetHitGrid() const { return m_nHitGrid; }
    // The column menu's delete and insert items by the hit column: past the
    // fixed columns both, on them as the column's title field allows.
    BOOL EnableColumnMenuItems(CMenu* pMenu, CQuoteModeData* pData);
    BOOL EnableColumnMenuByField(CMenu* pMenu, CQuoteModeData* pData);
    // The pane menu's group items, by the type of the pane's list.
    void EnableListMenuItems(CMenu* pMenu);
    CFont* GetTextFont();
    CFont* GetDigitFont();
    // A symbol's key from the rows' pool, else from the spots'.
    CStockKey* GetKeyFromPools(const CString& strSymbol);
    // ">>" at the cursor row while the pane shows no cursor of its own.
    CString GetCursorMark();
    // The main window opens the symbol's link, with the list it stands in.
    void PostSymbolLink(CStockKey* pKey, CObject* pList);
    // Sorting within each group or over the whole list; the sort is kept.
    void TogglePartialSort();
    // Order 1 descending, 2 ascending, each section between sub-title rows apart.
    void SortSegments(int nOrder, BOOL bText);
    void GetSortSegments(std::vector<std::pair<int, int>>& segments) const;
    // The rows of the group sub-titles; FALSE without one.
    BOOL GetDividerRows(std::vector<int>& rows) const;
    // The distinct spot symbols of the rows (on screen only with bScreenOnly), joined with ",".
    CString GetUnderlyingSymbolsText(BOOL bScreenOnly);
    // Row edits: a copy of the cursor row goes in after it (at it with
    // bAtCursor); a removed row's followers move up and are renumbered.
    void InsertRowAfterCursor(BOOL bAtCursor);
    void RemoveRow(int nRow, int nListIndex);
    // The next symbol row from the cursor in the direction; the cursor itself without one.
    int FindNextSymbolRow(BOOL bDown) const;
    // Whether no symbol row lies before, and after, the cursor.
    void GetCursorLimits(BOOL* pAtFirst, BOOL* pAtLast) const;
    // The cursor on the row of the settings' active symbol, when it is listed.
    void SelectActiveSymbolRow();

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    // The cursor keys move the cursor row, a page or a tile at a time; the
    // screen follows it, and the page the symbol under it.
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnZNDataNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCalcFieldsReady(WPARAM wParam, LPARAM lParam);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnDeleteColumn();
    afx_msg void OnInsertField(UINT nID);
    afx_msg void OnUpdateInsertField(CCmdUI* pCmdUI);
    afx_msg void OnResetSystemFiles();
    afx_msg void OnToggleCycle();
    afx_msg void OnScrollColumnsLeft();
    afx_msg void OnScrollColumnsRight();
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnToggleSubTitle();
    afx_msg void OnUpdateToggleSubTitle(CCmdUI* pCmdUI);
    // 8032 switches sorting within groups off, 8033 on.
    afx_msg void OnPartialSort(UINT nID);
    afx_msg void OnUpdatePartialSort(CCmdUI* pCmdUI);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnToggleTitle();
    afx_msg void OnUpdateToggleTitle(CCmdUI* pCmdUI);
    afx_msg void OnToggleHeader();
    afx_msg void OnUpdateToggleHeader(CCmdUI* pCmdUI);
    afx_msg void OnToggleUpDownSymbol();
    afx_msg void OnUpdateToggleUpDownSymbol(CCmdUI* pCmdUI);
    afx_msg void OnToggleSuttle();
    afx_msg void OnUpdateToggleSuttle(CCmdUI* pCmdUI);
    // 8002 to 8006: the tiles across become id - 8001.
    afx_msg void OnGridColumns(UINT nID);
    afx_msg void OnUpdateGridColumns(CCmdUI* pCmdUI);
    // 6105 larger, 6106 smaller, 6107 the default size.
    afx_msg void OnFontSize(UINT nID);
    afx_msg LRESULT OnMuColorSetChange(WPARAM wParam, LPARAM lParam);
    // 6204 and 6205 act as the Up and Down keys, and the page follows.
    afx_msg void OnKeyCommand(UINT nID);
    afx_msg void OnUpdateKeyCommand(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    void ResetPrintState();
    int CalcColumnPages(int nPageWidth, int nScale);
    void PrepareRowsForPrint();
    void FormatRowForPrint(CDC* pDC, CStockKey* pKey, int nItem);
    void DrawPrintHeader(CDC* pDC, int c0, int c1, int nLine);
    // A header cell without pValue; a row's cell draws its field's marks
    // and bars from the value its text was built with.
    void DrawPrintCell(CDC* pDC, CRect rc, const CString& strText, int nCol, int nRow);
    // The change's triangle left of its text; "--" for no value, "0.00" for none.
    void DrawChangeCell(CDC* pDC, CRect rc, const CString& strText, int nValue);
    CFontRef* GetPrintFontRef();
    void DrawGroupRow(CDC* pDC, int nRow, int y, int nLine);
    CString PrintHeaderText(int nCol);

    int m_nPrintRows = 0;
    int m_nRowsPerPage = 0;
    int m_nRowPages = 1;
    int m_nColPages = 1;
    std::vector<std::vector<CString>> m_PrintTexts;
    // The values the texts were built with, one per column.
    std::vector<std::vector<int>> m_PrintValues;
    // A price cell's state mark or tick arrow, as the quote stood when prepared.
    struct CPrintMark {
        int nPrice = 0;
        int nCompare = 0;
        int nState = 0;
        int nFlag = 0;
        int nExchID = 0;
        int nAuth = 0;
        BOOL bValid = FALSE;
    };
    std::vector<std::vector<CPrintMark>> m_PrintMarks;
    CPrintMark PrintMarkOf(int nField, CStockKey* pKey, const CString& strSymbol);
    const std::vector<CPrintMark>* GetPrintMarks(int nRow) const;
    // The bars' colours: the colour set's on screens and in preview, fixed
    // ones on printers of few colours.
    COLORREF m_crPrint1 = 0;
    COLORREF m_crPrint2 = 0;
    COLORREF m_crPrint3 = 0;
    COLORREF m_crPrint4 = 0;
    // Each row of the row order keeps the index of its own prepared texts,
    // so that a sub-title or keyless row before it shifts no texts.
    std::vector<int> m_arPrintEntry;
    std::vector<int> m_arPrintWidth;
    std::vector<int> m_arColBreak;
    std::vector<int> m_arPrintField;
    void ScrollColumnsBy(BOOL bLeft);
    // Invalidates every tile with erase.
    void InvalidateGrids();
    // The new value of a settings switch marks the page and redraws the tiles.
    void ToggleSetting(int& nValue, BOOL bRelayout);
    void SetPartialSort(bool bOn);
    void CreateGrids();
    void DestroyGrids();
    void PlaceGrids(const CRect& rcTable);
    void DrawTileSeparators(CDC* pDC);
    // The title's columns, title row, fixed columns, alignment and first
    // scrolled column to every tile, with the rows; widths not of the
    // title's count start again from 0.
    void ApplyTitleColumns();
    // The settings' list bound, the list and the title loaded, the timers started.
    void LoadListAndTitle();
    void ReloadList();
    // A new list object for the settings' list; the changed flag is always set.
    BOOL CreateStockList(BOOL* pChanged, int nOption);
    void ReloadRows();
    // The rows from the list: its entries, a sub-title row before each group.
    void BuildRows();
    void SetScrollState(int nMin, int nMax, int nPos, int nPage);
    int GetTableHeight();

    void SubscribeRows(int nTopRow, BOOL bNoStartup);
    // The computed cells of nCount rows from row nFirst.
    void RebuildCalcService(int nCount, int nFirst);
    // Those of the rows a subscription from nTopRow takes.
    void RebuildCalcServiceAround(int nTopRow);
    // One field's cell of a row formed again; TRUE when it changed.
    BOOL RefreshCell(const CQuoteRow& row, CStockKey* pKey, CStockKey* pSpotKey, int nField, BOOL bTick);
    // The rows' symbols as a list text; with pTable, that table holds them.
    CString BuildSymbolText(int nFirst, int nCount, CStockTable* pTable);
    void StopFeed();
    void ResumeFeed();
    void RelayoutAll();
    void InvalidateRows(BOOL bUpdate);
    void RefreshRow(int nIndex, CStockKey* pKey, BOOL bField58);
    void LoadTitle();
    // The rows a spot or related subscription walks.
    std::pair<int, int> SubscriptionRange(BOOL bVisibleOnly);
    // Reorders the rows by list items; FALSE, unchanged, for a list that is
    // not a permutation of the rows.
    BOOL ReorderRows(const std::vector<UINT>& items);
    void ExpireCues(CQuoteCueMap& map, int nField, BOOL bRedraw);
    // Every tile takes the rows and how many it scrolls over; the row count.
    int UpdateGridRows(CQuoteModeData* pData);
    // bField58: the record changed field 58, the group fields' trade.
    void RefreshRows(const CArray<int>& indices, BOOL bField58);
    // A notice for the underlying list: its changed entries recompute the
    // rows of their groups.
    void NotifyUnderlyingList(int nKind, void* pRecord);
    void OnBackProcStatus(const void* pRecord);
    afx_msg LRESULT OnBackProcReply(WPARAM wParam, LPARAM lParam);
    void MarkOrRelayout();
    void RebuildSpecialRows();
    // The row's key for the field: FALSE leaves it without a value and "--".
    BOOL GetSortKey(const CQuoteRow& row, CStockKey* pKey, int nField, double* pValue, CString* pText);
    void OnCellClick(int nGrid, int nRow);
    void OnColumnResized(int nCol, int nWidth);
    CQuoteGridWnd* GridOfWindow(CWnd* pWnd) const;
    void FillBackground(CDC* pDC);
    CFont* GetSettingsFont(int nType);

    CStockList* m_pStockList = NULL;
    CStockList* m_pUnderlyingList = NULL;
    std::vector<CQuoteRow> m_rows;
    int m_nRowCount = 0;
    CStockTable m_mapShownSymbols;
    CStockTable m_mapUnderlyingSymbols;
    int m_nSortField = -1;
    int m_nSortOrder = 0;
    int m_nBackProcJob = 0;
    // A tile's column border is being dragged (its notification 8064).
    BYTE m_bColumnDrag = 0;
    // The field the rows were last sorted by, for a cancelled job.
    int m_nLastSortField = -1;
    std::unique_ptr<CBackProcProgressDlg> m_pProgressDlg;
    CFlatScrollbar m_scrollBar;
    std::vector<std::unique_ptr<CQuoteGridWnd>> m_grids;
    CColorSet* m_pColorSet = NULL;
    int m_nCurRow = 0;
    int m_nPrevRow = 0;
    int m_nFocusGrid = 0;
    int m_bKeyScroll = 0;
    CStockkeyPoolMgr m_keyPool;
    DWORD m_dwQuoteList = 0;
    BYTE m_bShowSubTitle = 1;
    int m_nSubTitleRows = 0;
    CStockkeyPoolMgr m_underlyingPool;
    CString m_strUnderlyingSymbols;
    std::map<CString, double> m_mapUnderlyingValues;
    CStockkeyPoolMgr m_relatedPool;
    CString m_strRelatedSymbols;
    std::map<CString, CString> m_mapRelated;
    BYTE m_bDayStartSeen = 0;
    // A list the login server's change notice brings goes on to the main
    // window; set while the pane shares its list with a sync group.
    BYTE m_bLinkListToFrame = 0;
    // Never null: without the hub it holds the built-in columns.
    std::unique_ptr<CTitleColumnSet> m_pTitle;
    std::unique_ptr<CCalcFieldService> m_pCalcService = std::make_unique<CCalcFieldService>();
    CFieldTextCache m_textCache;
    CQuoteCueMap m_mapBkCue;
    CQuoteCueMap m_mapSignalCues;
    CQuoteKBarMap m_mapLastValues;
    // Kept between ticks so that a tick allocates nothing for it.
    std::vector<int> m_changedColumns;
    std::vector<int> m_changedFields;
    // A tick's row fields, those the group's trade marks apart.
    std::vector<int> m_tickFields;
    std::vector<int> m_groupFields;
    // The changed fields and those the cues and the K-bar add.
    std::vector<int> m_redrawFields;
    CReadWriteLock m_listLock;
    int m_nHitCol = -1;
    int m_nHitGrid = -1;
    int m_nMenuIndex = -1;
    int m_nMenuRow = -1;
    int m_nTitleGroup = 0;

    static int s_nBackProcState;
    static BOOL s_bBackProcComplete;

    // What the grids hand on to the page and the main window, the sort text
    // of the page's other panes and the signal messages.
public:
    void OpenSymbolLink(const CString& strSymbol) override;
    void TrackSymbolMenu(int nRowIndex, CPoint ptMenu, int nField) override;
    BOOL OfferFieldToTrade(CStockKey* pKey, int nField, BOOL bQuery, int nBarType) override;
    BOOL GetSyncAssignCursor(HCURSOR* pCursor) override;
    IAlertInspectSink* GetAlertInspector() override;
    CQuotePaneSignalDataMgr* GetSignalData() const { return m_spSignalData.get(); }
    const CString& GetRelatedListText() const { return m_strRelatedSymbols; }

protected:
    // Message 0x602: a list for the pane, or with a text the sort order of
    // another pane of the page.
    afx_msg LRESULT OnListChange(WPARAM wParam, LPARAM lParam);
    // Message 0x608: a list identifier as text; one that does not parse changes nothing.
    afx_msg LRESULT OnListIDText(WPARAM wParam, LPARAM lParam);
    // Message 0x65A: the signal messages changed; the message column is drawn again.
    afx_msg LRESULT OnMessageFieldChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    // The login server's notices: command codes, and trade logins that change lists.
    afx_msg LRESULT OnMUSNotify(WPARAM wParam, LPARAM lParam);
    void OnLoginCommand(int nCode, const char* pszText);
    // The list again from the manager; its id kept in the page when it changed.
    void ReloadChangedList(BOOL bRefillCombos);
    // A title saved elsewhere: the columns again when this pane's changed.
    void OnTitlesChanged();
    // Message 0x601: a symbol the page chose; the cursor goes to its row.
    afx_msg LRESULT OnSymbolChange(WPARAM wParam, LPARAM lParam);
    BOOL FindSymbolRow(const CString& strSymbol, int* pRow) const;
public:
    // Two fixed columns for a title that starts with the code and a name,
    // else one; a first scrolled column they would hide gives way to the default.
    void UpdateFixedColumns();
    BOOL IsTwoLineNameTitle();
    int GetFixedColumns() const { return m_nFixedCols; }
    // The page document that holds the pane, marked modified at the level.
    void SetDocModified(int nLevel);
protected:
    // The title again from the manager, and the rows and tiles laid out for it.
    void ReloadTitle();
    void RelayoutTitle();

private:
    int m_nFixedCols = 2;
    void CreateSignalData();
    BOOL ShowsMessageField();
    // Timer 7 and the signal data run while the message column shows.
    void StartMessages();
    void StopMessages();

    std::shared_ptr<CQuotePaneSignalDataMgr> m_spSignalData;
    std::shared_ptr<CQuotePaneSignalEventAdapter> m_spSignalSink;

    // Column widths that follow the texts, and settings handed in from outside.
public:
    void ApplyModeData(CModeData* pData) override;
    // Copies pNew into pCur and applies what changed; FALSE when a new list
    // finds the pane without its pane item.
    BOOL ApplySettings(CQuoteModeData* pCur, CQuoteModeData* pNew);
    void ApplyTitleGroup();
    // Title row 0 on every tile, and the tiles' settings; no layout.
    void ResetTitleRows();
    // The same widths in the same order.
    static BOOL ArraysEqual(const std::vector<UINT>& a, const std::vector<UINT>& b);
    // Sets "GridAlign" to 1 and fits the columns on screen; with bForce a
    // column may also narrow. TRUE when a width changed.
    BOOL AutoFitColumns(BOOL bForce);
    // The one place column widths are measured: each column's widest cell
    // over its three title rows and three screens of rows, in the pane's
    // fonts or, with bPrint, in pFont. Only the screen's widths reach the
    // tiles. TRUE when a width changed.
    BOOL FitColumns(CFont* pFont, BOOL bPrint, BOOL bForce);
    // A column's header and cells of one title row; 0 without a font.
    int CalcCellWidth(int nTitleRow, int nColumn, CFont* pFont, BOOL bPrint);
    // The room a cell needs for the text and the marks the field draws beside it.
    int FieldTextWidth(int nField, const CString& strText, BOOL bPrint);
    // The message column's room for a text.
    int ExtraTextWidth(int nField, const CString& strText, BOOL bPrint);
    // Widens the columns to the longest loaded texts of pTexts' fields, never
    // narrowing one; once the columns have been fitted. TRUE when a width grew.
    BOOL GrowColumnsFromCache(CFieldTextCache* pTexts);
    void AutoFitColumn(int nCol);
    // The pixels a field's text needs, in the text or the digit font.
    int MeasureFieldText(int nField, const CString& strText);
    // A title column's header and loaded texts over the last title row.
    int GrownColumnWidth(const CFieldTextCache& texts, int nCol);
    // The lay-out of the tiles alone: no subscription, width check or timer.
    void RecalcGridLayout(int cx, int cy);
    BOOL IsWidthCheckDue() const { return m_bWidthCheck != 0; }
    // While set, every new window of subscribed rows widens the columns to
    // its texts; a border dragged by hand ends it.
    BOOL IsAutoFitColumns() const { return m_bAutoFitColumns != 0; }
    void FitColumnsToRows();
    int GetWidthTicks() const { return m_nWidthTicks; }

protected:
    // Fits every column to the rows' texts, narrower too, and keeps them fitted.
    afx_msg void OnAutoFitColumns();

private:
    // Whether the timers may run now: settings, a title, no column drag, the
    // pane shown in the active page.
    BOOL CanRunTimers();
    void OnWidthTimer();
    // No usable widths start the width timer; missing ones are measured.
    void CheckColumnWidths();
    void SetGridColumnWidths(BOOL bRedraw);
    void LayoutTiles(int cx, int cy, BOOL bRefresh, BOOL bCheckWidths);
    CFont* WidthFont(BOOL bDigits, BOOL bPrint);
    int FitColumnWidth(int nCol, CFont* pFont, BOOL bPrint);
public:
    // The room a column's caption needs in the title group, the sort arrow's
    // too on the sort column; the message column ten characters.
    int MeasureColumnWidth(int nGroup, int nCol);
private:
    int FieldTextWidth(CDC* pDC, int nField, const CString& strText, BOOL bPrint);
    int MeasureMessageColumn(BOOL bPrint);
    // The rows of the page from the first shown one; all of them while they fit one page.
    std::pair<int, int> MeasuredRows();
    void OnMessageData(const void* pRecord);
    // A changed type-6 list the pane frame matched reloads the pane's list.
    void OnListDataChange(const void* pRecord);
    void OnQuoteSystemStatus(const void* pRecord);

    // Editing the pane's own list in place, on the cursor row: each step
    // hands back the cursor row's symbol and whether it is the first or the
    // last. Only a user list of the pane changes.
public:
    int GetListEditCount();
    void SelectPrevSymbol(CString& strCurrent, BYTE& bAtTop, BYTE& bAtBottom);
    void SelectNextSymbol(CString& strCurrent, BYTE& bAtTop, BYTE& bAtBottom);
    void DeleteCursorSymbol(CString& strCurrent, BYTE& bAtTop, BYTE& bAtBottom);
    void MoveSymbolUp(CString& strCurrent, BYTE& bAtTop, BYTE& bAtBottom);
    void MoveSymbolDown(CString& strCurrent, BYTE& bAtTop, BYTE& bAtBottom);
    // A symbol already listed only moves the cursor to it, with a message.
    void InsertSymbolBefore(CString& strEntered, CString& strCurrent, BYTE& bAtTop, BYTE& bAtBottom);
    void InsertSymbolAfter(CString& strEntered, CString& strCurrent, BYTE& bAtTop, BYTE& bAtBottom);
    void ReplaceCursorSymbol(CString& strEntered, CString& strCurrent, BYTE& bAtTop, BYTE& bAtBottom);
    void ReportListEditCursor(CString& strCurrent, BYTE& bAtTop, BYTE& bAtBottom);
    BOOL IsOwnListEditable();
    // Before the list's edit dialog: a cycling pane asks whether to stop
    // cycling; FALSE, cycling on again, when the user keeps it.
    BOOL StopCyclingForEdit();

    // A title's field list without the fields a link cannot carry.
    static CString RemoveNonDDEFields(const CString& strFields);
    // Every row's symbol, or the cursor row's, each followed by ",".
    CString GetExportSymbols(BOOL bAll);

    // Adds the symbol typed in the main window's symbol box (bTyped) before
    // the cursor row, else opens the list manager's add dialog on the cursor
    // row's symbol; the list is saved either way.
    void AddSymbols(BOOL bTyped);

protected:
    afx_msg void OnEditSymbols();
    afx_msg void OnUpdateEditSymbols(CCmdUI* pCmdUI);
    afx_msg void OnAddTypedSymbol();
    afx_msg void OnAddSymbols();
    afx_msg void OnUpdateAddSymbols(CCmdUI* pCmdUI);
    // The settings sheet on a copy of the pane's settings; OK applies it.
    afx_msg void OnPaneSettings();
    // The title's fields for the rows' symbols, or the cursor row's, go to
    // the quote server as a table the spreadsheet takes.
    afx_msg void OnExportToDDE(UINT nID);

private:
    enum { kListEditInsert, kListEditAdd, kListEditReplace };
    void SetListEditCursor(int nRow);
    int CursorListIndex() const;
    CString EditedListText();
    // After an edit of the rows: the page, the cursor on nCursorRow and the
    // tiles follow them, nothing is reloaded.
    void KeepEditedRows(int nCursorRow);
    // After a delete: the page kept, lowered to end at the last row, the
    // cursor limited to the last row and shown in its tile.
    void KeepRowsAfterDelete();
    // After an insert: the page moves on by the rows the cursor passed its
    // end, and the cursor shows in its tile.
    void KeepRowsAfterInsert();
    // The tiles get the rows, and the cursor row's tile its selection.
    void ShowCursorTile();
    // The replaced symbol's row shows the new symbol: its computed cells
    // formed again, the changed ones redrawn, no other row rebuilt.
    void RefreshReplacedRow();
    // Before or after the cursor row's symbol, or as the first of an empty
    // list; FALSE when the cursor row holds no symbol or the list refused.
    BOOL InsertEditedSymbol(const CString& strSymbol, BOOL bBefore);
    // The add dialog's starting symbol by the column under the mouse and the
    // row of the last symbol menu; FALSE when the dialog is not to open.
    BOOL ChooseAddStart(CString& strStart);
    void MoveListEditSymbol(int nStep, CString& strCurrent, BYTE& bAtTop, BYTE& bAtBottom);
    BOOL ShowExistingSymbol(const CString& strEntered);
    CString GetTypedSymbolText();
    BOOL AddTypedSymbol(const CString& strSymbol);
    void PutListEditSymbol(int nHow, CString& strEntered, CString& strCurrent, BYTE& bAtTop, BYTE& bAtBottom);

    int m_bWidthCheck = 1;
    int m_nWidthTicks = 2;
    // A cell text outgrew its field's longest since the last width check.
    BYTE m_bTextGrew = 0;
    BYTE m_bAutoFitColumns = 0;

    // The top bar: the group and list combos, the list's caption and the two
    // labels that open the list's group editor and the column-set editor.
public:
    // The selected groups that have something to show, the shown list's own
    // selected; with none of them matching, the pane switches to the first.
    // FALSE when there is nothing to show.
    BOOL FillGroupCombo();
    // The first selected group of the type (and, but for list types, the
    // identifier in any case) into *pIndex, -1 when none.
    BOOL FindGroupEntry(int nType, const CString& strGroup, int* pIndex);
    // The names of the directory's shown top groups of kinds 1 and 3.
    void LoadGroupNames();
    static BOOL IsGroupSetChanged(CQuoteModeData* pOld, CQuoteModeData* pNew);
    // A list text split at its first ",".
    static void SplitListText(const CString& strText, CString* pFirst, CString* pSecond);
    BOOL HasNoGroupLists() const { return m_bNoGroupLists != 0; }
    const std::map<CString, CString>& GetGroupNames() const { return m_mapGroupNames; }
    void FillListCombo();
    // Both combos take choices only while the pane's symbols are not locked
    // (the group combo, too, while its group is not).
    void EnableListCombos();
    // The list combo's items: the groups under a parent group, or the lists of a type.
    BOOL FillComboWithGroups(int nListType, const CString& strParent);
    BOOL FillComboWithLists(int nListType);
    void ApplyComboFonts();
    // The list the group combo's item stands for: the type and group of the
    // selected group, its first list or sub-group; FALSE when it has none.
    BOOL GetGroupItemList(int nItem, CListID* pID);
    BOOL GetListItemList(int nItem, CListID* pID);
    // Shows the list, broadcasts it to the pane's sync group and fills the combos.
    void ChooseList(const CListID& id);
    // The list shown from its first row; the combos and the layout follow in RefreshTopBar.
    void ShowChosenList(const CListID& id);
    void RefreshTopBar();
    CMUCustomizeComboBox& GetGroupCombo() { return m_cboGroup; }
    CMUCustomizeComboBox& GetListCombo() { return m_cboList; }
    const CRect& GetListLabelRect() const { return m_rcListLabel; }
    const CRect& GetTitleLabelRect() const { return m_rcTitleLabel; }
    BOOL IsHotList() const { return m_bHotList != 0; }
    BOOL IsHotTitle() const { return m_bHotTitle != 0; }
    // The list's name by its type, as the printed top band shows it.
    CString GetListCaption();
    // The special list's caption beside the list combo.
    CString GetSpecialCaption();

    // The cursor: the nearest symbol row from nRow on in the direction nStep.
    int SkipSubTitleRow(int nRow, int nStep) const;
    // The cursor's page on screen, and the tile holding the cursor takes it.
    void ScrollToCursor();
    // The screen starts at a cursor moved by a page; the tiles follow.
    void PageCursor();
    // The screen moves by the rows the cursor lies past its end (bDown) or
    // above its start; FALSE when the cursor is on screen.
    BOOL ScrollCursorIntoPage(BOOL bDown);
    // The focus to the next or previous tile with rows, the cursor to its
    // first or last row; FALSE without one.
    BOOL MoveFocusGrid(BOOL bNext);
    // The focus tile from the cursor row; every tile shows the cursor.
    void UpdateCursorTiles();
    // After a cursor move: the cursor row's symbol becomes the active one;
    // the page is marked with bNotifyDocument, and gets it with bPublish.
    void SyncSelection(BOOL bNotifyDocument, BOOL bPublish);
    void SelectRowSymbol(int nRow);
    // The main window opens the cursor row's symbol; FALSE on a sub-title
    // row or a symbol the hub does not know.
    BOOL OpenCursorSymbol(BOOL bNewWindow);
    void RemoveCursorSymbol();
    // The cursor to the same row of the tile beside; FALSE when that row
    // does not exist.
    BOOL MoveCursorToGrid(BOOL bNext);
    // The cursor to row nRow of the tile with control id nTileID; nothing
    // for a cell below the rows.
    void SelectCell(int nRow, UINT nTileID);
    // Up or Down one row, across a tile's edge by the tile order.
    void MoveCursorByLine(BOOL bDown);
    // The cursor on the settings' active symbol, else on the first symbol
    // row, which the settings then take; the screen start it leaves.
    int RestoreActiveRow();
    // The caption's font: a size larger than the text font.
    CFont* GetLargeFont();

protected:
    afx_msg void OnSelectGroup();
    afx_msg void OnSelectList();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);

private:
    BOOL GetSelectedGroup(size_t nSelected, int* pType, CString* pGroup);
    // The list a group stands for: a list type's first list, else the
    // group's first sub-group; empty when it has none.
    CString GroupListText(int nType, const CString& strGroup);
    // The list loaded again when the settings no longer name it.
    void ReloadSwitchedList();
    int WidestItemText(CMUCustomizeComboBox& combo);
    BOOL CreateCombos();
    BOOL UsesGroupCombo();
    void PlaceTopBar(const CRect& rcClient, int nTop);
    void DrawListLabel(CDC* pDC);
    void DrawTitleLabel(CDC* pDC);
    void DrawListCaption(CDC* pDC);
    void DrawLabel(CDC* pDC, const CRect& rect, UINT nText, BOOL bHot);
    void SetHotLabels(BOOL bHotList, BOOL bHotTitle);
    void OnListLabelClick();
    void OnTitleLabelClick();

    CMUCustomizeComboBox m_cboGroup;
    CMUCustomizeComboBox m_cboList;
    // The selected group of each group combo item: groups without an entry
    // leave no gap between the items and their groups.
    std::vector<int> m_groupItems;
    std::map<CString, CString> m_mapGroupNames;
    BYTE m_bNoGroupLists = 0;
    std::vector<CListID> m_listItems;
    CRect m_rcComboLast;
    CRect m_rcListLabel;
    CRect m_rcTitleLabel;
    BYTE m_bHotList = 0;
    BYTE m_bHotTitle = 0;
    BYTE m_bTrackingMouse = 0;

    // The side strip: the scroll bar, the partial-sort and cycle buttons
    // below it, and the two column-scroll buttons above it.
public:
    // Places the strip right of the table rT and narrows *pcx by it.
    void PlaceSideControls(CQuoteModeData* pData, BOOL bScroll, BOOL bColButtons, const CRect& rT, int* pcx);
    // TRUE when the stored widths do not fit a tile of a pane cx wide.
    BOOL NeedsColumnButtons(int cx);
    void UpdateColumnButtons();
    // The first scrolled column a title starts at: after the code and a name.
    int GetDefaultFirstCol();
    // The printed top band: the list's caption, as the combos are not printed.
    void DrawTopBar(CDC* pDC);
    CMUTwoStateBtn& GetCycleButton() { return m_btnCycle; }
    CMUTwoStateBtn& GetPartialSortButton() { return m_btnPartialSort; }
    CQuoteColumnButton& GetColumnButton(BOOL bRight) { return bRight ? m_btnColRight : m_btnColLeft; }
    CFlatScrollbar& GetScrollBar() { return m_scrollBar; }
    // The button pressed while the whole table sorts, its tip saying which sort is on.
    void ShowPartialSortState();
    CToolTipCtrl& GetToolTip() { return m_toolTip; }
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg void OnTogglePartialSort();

private:
    BOOL CreateSideControls();
    void PlaceColumnButtons(BOOL bColButtons, const CRect& rT);
    BOOL HasSections();
    int GetTileHeaderHeight();

    CMUTwoStateBtn m_btnCycle;
    CMUTwoStateBtn m_btnPartialSort;
    CQuoteColumnButton m_btnColLeft;
    CQuoteColumnButton m_btnColRight;
    CToolTipCtrl m_toolTip;
};
