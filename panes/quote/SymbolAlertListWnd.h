// CSymbolAlertListWnd: the time-and-sales pane's list of symbol alerts. The
// alert data service tells it of alerts on its own thread; the view stores
// them under its locks there and leaves every window step to the main thread.
// It shows them newest first (arrival order) or one row per symbol, in three
// tabs: every alert, the rising and the falling ones.
#pragma once

#include "base/FindBar.h"
#include "outside/KWSymbolAlertData/ISymbolAlertSink.h"
#include "outside/muKWSymbolAlertMgr/AlertExamineSink.h"
#include "outside/muKWSymbolAlertMgr/SymbolAlertMark.h"
#include "outside/muUI/MUTwoStateTextBtn.h"
#include "panes/quote/IAlertCellSource.h"
#include "panes/quote/ITSPaneView.h"
#include "panes/tick/RUVModeData.h"
#include "quotedata/TableWndBase.h"
#include "tools/PaneTabCtrl.h"

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class CColorSet;
class IKWSymbolAlertData;
class IKWSymbolAlertMgr;
class RUVPaneWnd;
struct ZNSpreadRule;

// The view's own messages.
#define WM_ALERTLIST_RESET 0x67A
#define WM_ALERTLIST_RESORT 0x67B
#define WM_ALERTLIST_RESORT_NOTIFY 0x67C
// To the pane: the trigger sources or the alert settings changed.
#define WM_ALERTLIST_SETTINGS 0x67D

#define ALERTLIST_TABLE_ID 9037
#define ALERTLIST_TIME_ORDER_ID 9292
#define ALERTLIST_BY_SYMBOL_ID 9293
#define ALERTLIST_FIND_BAR_ID 336
#define ALERTLIST_TAB_ID 8426
#define ALERTLIST_TIMER 1004
#define ALERTLIST_NO_VALUE static_cast<int>(0x80000000)
// The width of the pane's two column buttons, which stand over the right end
// of the header while the columns overflow.
#define ALERTLIST_COLUMN_BUTTON_WIDTH 16

// The stores take each alert at the front; a deque does that in constant time.
using SymbolAlertRecordDeque = std::deque<SymbolAlertRecordPtr>;

// An index pair of the arrival-order index: its entry is the count of
// records counted so far plus base less stamp.
struct CAlertDirIndex {
    int nBase;
    int nStamp;
};

// Orders records by one field; records without a value come last both ways.
class CAlertCompare {
public:
    CAlertCompare(int nField, BOOL bDescending, IAlertCellSource* pSource)
        : m_nField(nField == RUVModeData::NO_SORT_COLUMN ? 2 : nField), m_bDescending(bDescending),
          m_pSource(pSource)
    {
    }
    bool operator()(const SymbolAlertRecordPtr& a, const SymbolAlertRecordPtr& b) const;

    // What the order reads of a record, taken once so that a sort does not
    // format the field at every comparison.
    struct Key {
        BOOL bRecord = FALSE;
        BOOL bHasValue = FALSE;
        double dValue = 0;
        CString strText;
    };
    Key MakeKey(const SymbolAlertRecordPtr& pRecord) const;
    bool Less(const Key& a, const Key& b) const;
    // A stable sort of rows by their keys.
    void Sort(SymbolAlertRecordList& rows) const;

private:
    int m_nField;
    BYTE m_bDescending;
    IAlertCellSource* m_pSource;
};

class CSymbolAlertListWnd : public CTableWndBase,
                            public ITSPaneView,
                            public ISymbolAlertSink,
                            public IFindBarSink,
                            public IAlertCellSource {
public:
    CSymbolAlertListWnd();
    ~CSymbolAlertListWnd() override;

    // ITSPaneView
    BOOL Create(CWnd* pParent, const CRect& rcClient, const CRect& rcTitle, int nColumns) override;
    BOOL Destroy() override;
    BOOL SetData(CListID* pListID, RUVModeData* pData) override;
    void OnFontChange() override;
    void Reapply() override { OnFontChange(); }
    void OnColorSetChange() override;
    void Refresh(const CRect& rcClient, const CRect& rcTitle) override;
    void Print(CDC* pDC, int nScale) override;
    void Layout(const CRect& rcClient, const CRect& rcTitle, int nMode) override;
    void DrawTitle(CDC* pDC, const CRect& rect, CFont* pFont) override;
    void SetMarqueeSpeed(int) override {}
    BOOL Freeze(BOOL bFreeze) override;
    BOOL Reserved12(int) override { return TRUE; }
    BOOL Reserved13(int) override { return TRUE; }
    int GetSymbolText(CString* pText) override;
    LRESULT OnZNDataNotify(WPARAM wParam, LPARAM lParam) override;
    void OnMUSNotify(WPARAM wParam, LPARAM lParam) override;

    // ISymbolAlertSink, from the library's thread.
    int OnAlert(SymbolAlertRecordPtr pRecord) override;
    int OnServiceState(int nState) override;
    int OnServiceReset() override;
    int OnSymbolHistory(int, CString, const SymbolAlertRecordList&) override { return 0; }
    int OnHistory(int nHandle, const SymbolAlertRecordList& records) override;
    int OnSettingsChanged(int nArg) override;

    // IFindBarSink
    void OnFind(BOOL bSecondMode, CString strText) override;
    // IAlertCellSource
    int GetFieldText(const SymbolAlertRecordPtr& pRecord, int nField, CString* pText, int nSign) override;

    // Drawn by the pane at the right end of its title: the trigger-source link.
    void DrawTitleText(CDC* pDC, CFont* pFont, CRect rect);
    void SetTitleLinkHot(BOOL bHot) { m_bTitleLinkHot = bHot; }
    int GetTitleTextWidth();
    // The trigger-source dialog: 1 after OK, 2 otherwise.
    int ChooseTriggerSources();
    BOOL CollectTriggerSources(std::vector<std::pair<CString, int>>& items, std::map<CString, int>& indexes);

    // The mode the buttons show: 0 arrival order, 1 by symbol.
    void SetSortField(int nMode);
    void FitColumnWidths();
    void SetTopItem(int nItem);
    int GetTopItem() const { return m_nTopItem; }
    // The scroll bar's range, page and position from the rows and the top item.
    void UpdateScrollBar();
    // Whether the rows do not fit a height, the columns a width (0: the client's).
    BOOL RowsOverflow(int nHeight);
    BOOL ColumnsOverflow(int nWidth);
    int GetPageRows();
    void OnTabChanged();
    void SetActive();
    void ClearActive();
    void AutoSizeColumns(BOOL bForce);
    void AutoSizeColumn(int nPos, BOOL bForce);
    // The marks of the visible by-symbol rows, told to the manager again.
    void RefreshVisibleMarks();

    // Alert marks: the name column's square beside each by-symbol row.
    BOOL GetAlertMarkColumn(int* pCol);
    BOOL ShowsAlertMarks(int* pCol);
    BOOL AddAlertMark(CDC* pDC, const CString& strSymbol, CRect* pRow, int nCol, int nTab);
    BOOL UpdateAlertMark(CDC* pDC, const CString& strSymbol, CRect* pRow, int nCol, int nTab);
    BOOL DrawAlertMark(CDC* pDC, const CString& strSymbol, CRect* pRow, int nCol);
    const std::vector<CSymbolAlertMark>& GetAlertMarks() const { return m_alertMarks; }
    BOOL PreTranslateMessage(MSG* pMsg) override;
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    // The view's own tool tip: the alert marks' and the find bar's tips.
    CToolTipCtrl* GetToolTip() const { return m_pToolTip.get(); }

    // The rows: the arrival-order mode maps rows through the selected tab's index.
    int GetItemCount();
    int GetListSize();
    BOOL IsCurrentListEmpty();
    int ItemFromRow(int nRow);
    BOOL GetItemSymbol(int nRow, CString& strSymbol);
    // The record shown in row nRow (without the top item), empty for none.
    SymbolAlertRecordPtr GetRowRecord(int nRow);
    int GetCurrentTab() const { return m_nCurTab; }
    int GetSortState() const { return m_nSortState; }
    int GetSortFieldOfView() const { return m_nSortField; }
    // Copies under the locks, for callers that check the stores.
    SymbolAlertRecordList GetFlatItems();
    SymbolAlertRecordList GetTabItems(int nTab);
    SymbolAlertRecordList GetMasterItems();
    std::vector<CAlertDirIndex> GetDirIndexes(int nTab);
    int GetDirItemCount();
    BOOL IsHistoryRequest(int nHandle) const;
    // The day's alerts asked for again; earlier answers are not awaited.
    void RequestDayAlerts();

    // Price texts by the quote server's tick rules.
    void LoadSpreadRules();
    // The tick in units of the price's scale; *pPrecision the decimals to show.
    int GetTickSize(int* p, int* pSymbolType, int* pMarket, int* pDecimals, int* pRuleNo, int* pPrecision);
    static void FormatPrice(int* p, int nDecimals, int nPrecision, CString& strText);
    void GetPriceText(CString& strText, int* p, int* pSymbolType, int* pMarket, int* pDecimals, int* pRuleNo);
    // Replaces the rules; the view keeps its copy.
    void SetSpreadRules(const ZNSpreadRule* pRules, int nCount);

    static CString GetNumberFormat(int nField, int nSymbolType, int nMarket, int nDecimals, double dValue);
    static void FormatVolume(int nField, int nTradeUnit, int nSymbolType, int nMarket, double dValue,
        CString* pText, const SymbolAlertRecord* pRecord);

    // The list test of the pane's symbol list ("FilterProd").
    static BOOL IsSymbolInList(const CString& strSymbol, RUVModeData* pData, const std::vector<CString>* pList);

protected:
    // CTableWndBase
    void InvalidateRow(int nRow, BOOL bRowOnly) override;
    void DrawHeaderCell(int nCol, CRect* pRect, CDC* pDC) override;
    void DrawBackground(CDC* pDC, const RECT* pRect) override;
    int GetTextHeight() override;
    void DrawRowCells(int nRow, CRect* pRowRect, CDC* pDC) override;
    void DrawCell(int nRow, int nCol, CRect* pRect, CDC* pDC) override;

    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnReset(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnResort(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnResortNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSinkWork(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    friend class CSymbolAlertListProbe;

    // Work the library's thread leaves for the main thread, in its order.
    struct CSinkWork {
        int nState = 0;
        int nHandle = 0;
        SymbolAlertRecordList records;
        BOOL bHistory = FALSE;
    };
    struct CSymbolAttrs {
        int nDecimals = 0;
        int nType = 0;
        int nMarket = 0;
        int nExchange = 0;
        int nPriceKind = 0;
        int nTradeUnit = 1;
    };

    RUVPaneWnd* GetPane() const;
    RUVModeData* GetPaneData() const;
    CColorSet* GetColors() const;
    CFont* GetViewFont(int nType) const;
    void UpdateFonts();
    void QueueSinkWork(CSinkWork work);
    // The symbols of the pane's list; FALSE when the list cannot be read.
    static BOOL ResolveFilterList(CListID* pListID, std::vector<CString>& symbols);
    void FinishBatch();
    // Keeps the rows in view where they were after a batch pushed rows in,
    // unless the list is at its top; nOldCount and strTopSymbol from before.
    void KeepRowsInView(int nOldCount, const CString& strTopSymbol);
    // In arrival order the library's thread puts rows in above the top row at
    // any time; the top row keeps its distance from the oldest row.
    void SyncTopItem();
    void FinishHistory(int nHandle, const SymbolAlertRecordList& records);
    BOOL SortItems(int nKind, BOOL bProgress);
    void ClearAllLists();
    void ClearNameCaches();

    // Store and filters.
    BOOL PassesSourceFilter(const SymbolAlertRecordPtr& pRecord);
    BOOL IsFromSelectedSource(const SymbolAlertRecordPtr& pRecord, RUVModeData* pData);
    void StoreRecord(const SymbolAlertRecordPtr& pRecord);
    BOOL AddStageRow(const SymbolAlertRecordPtr& pRecord, BOOL bAppend, int nTab);
    BOOL UpdateStageRow(const SymbolAlertRecordPtr& pRecord, int nTab);
    BOOL HasStageSymbol(const CString& strSymbol, int nTab);
    void AddAlertName(const SymbolAlertRecordPtr& pRecord, int nTab);
    void ClearAlertNames();
    void RebuildStage();
    BOOL MatchesSearch(const SymbolAlertRecordPtr& pRecord);
    BOOL MatchesPaneSearch(const SymbolAlertRecordPtr& pRecord);
    BOOL MatchesSearchText(const SymbolAlertRecordPtr& pRecord, CString strText, int nKind, int nMode, int nNameField);
    void ApplySearch(BOOL bForce);
    void RebuildFlatItems();
    void RebuildTabItems();
    void AddToDirIndex(const SymbolAlertRecordPtr& pRecord);
    BOOL RebuildDirIndex(int nWhich);
    void ClearDirIndexes(int nFirst, int nLast);
    void DistributeNewItem(int nArrival, BYTE* pbChanged);
    void AddToTab(const SymbolAlertRecordPtr& pRecord, int nTab, BOOL bAppend);
    void UpdateTabRow(const SymbolAlertRecordPtr& pRecord, int nTab);
    void ResortTab(BOOL bProgress);
    // Caller holds m_itemLock: the rows of the mode shown, by their place in it.
    size_t CurrentSizeLocked();
    SymbolAlertRecordPtr CurrentRowLocked(int nItem);
    int MapItemLocked(int nItem);
    // Caller holds m_stageLock.
    static std::string StageKey(const CString& strSymbol);
    void IndexStageFrom(int nTab, size_t nFirst);

    // Fields.
    const CSymbolAttrs* GetSymbolAttrs(const CString& strSymbol);
    CString GetSymbolName(int nField, const CString& strSymbol);
    int GetExchangeName(const CString& strSymbol, CString* pName);
    COLORREF GetSymbolColor(CDC* pDC, CColorSet* pColors, const CString& strSymbol);
    int ScaleValue(double dValue, int nDecimals) const;

    // Drawing and layout.
    void DrawCellText(int nItem, int nRow, int nCol, CRect rect, CDC* pDC);
    void SetPriceColors(CDC* pDC, CColorSet* pColors, int nValue, int nDecimals, const SymbolAlertRecord& record);
    void LayoutButtons(const CRect& rcTitle);
    CRect GetTabStripRect(const CRect& rcClient, const CRect& rcTitle);
    void SetupTabs();
    void SetupTabColors();
    void SetButtonColors(BOOL bRedraw);

    // Alert marks.
    IAlertInspectSink* GetAlertInspector();
    CSymbolAlertMark MakeAlertMark(const CString& strSymbol, const CRect* pRow, int nCol);
    CSymbolAlertMark* FindAlertMark(const CString& strSymbol);
    void RemoveAllAlertMarks();
    // Every entry of the selected tab at its row, after a sort or a tab change.
    void RegisterTabMarks();
    // Before the rows scroll: the marks of the rows in view get empty squares.
    void HideVisibleMarks();
    // The symbols of the selected tab's first nRows rows from the top row.
    void ForTopTabRows(int nRows, const std::function<void(int, const CString&)>& visit);
    CString GetHeaderTip(int nCol);

    // Columns.
    void BuildColumns(std::vector<UINT>& widths);
    int GetTitleIndex(int nPos);
    BOOL MeasureFieldTitles();
    int GetFieldTextWidth(int nField, const CString& strText, BOOL bDefaultFont);
    int GetTitleMinWidth(int nPos);
    int GetContentWidth(CDC* pDC, int nPos);
    BOOL MeasureItemWidths(CDC* pDC, int nItem, std::vector<int>& widths);
    BOOL GrowColumnsForItem(int nItem);
    void SetColumnWidthIfExists(int nCol, int nWidth);
    void RestoreColumnWidths();
    // The columns' built widths again, the pane's layout and a repaint.
    void RestoreLayout();
    void PlaceTable(const CRect& rcClient, const CRect& rcTop, const CRect& rcBottom);
    int TextWidth(CFont* pFont, const CString& strText);

    // Mouse.
    BOOL HitTestLink(int x, int y, int* pRow, int* pCol, CRect* pCell, int* pField, CString* pSymbol);
    BOOL HitTestLinkText(int x, int y, int* pField, CString* pText);
    int HeaderColumnFromPoint(const POINT& point);
    static BOOL IsLinkField(int nField);
    void InvalidateCell(int nRow, int nCol);

    IKWSymbolAlertData* m_pAlertData = nullptr;
    IKWSymbolAlertMgr* m_pAlertMgr = nullptr;
    std::recursive_mutex m_itemLock;
    SymbolAlertRecordDeque m_flatItems;
    std::array<SymbolAlertRecordList, 3> m_tabItems;
    std::vector<int> m_newItemIndexes;
    int m_nTopItem = 0;
    int m_nTopFromEnd = 0;
    std::vector<int> m_historyRequests;
    CMUTwoStateTextBtn m_btnTimeOrder;
    CMUTwoStateTextBtn m_btnSorted;
    CFindBar m_findBar;
    int m_nDigitEllipsisWidth = 0;
    int m_nTextEllipsisWidth = 0;
    int m_nCharWidth = 0;
    int m_nDigitWidth = 0;
    int m_fieldWidths[25] = {};
    BOOL m_bRebuilding = FALSE;
    BOOL m_bTitleLinkHot = FALSE;
    int m_nHotHeaderCol = -1;
    int m_nHotRow = -1;
    int m_nHotCol = -1;
    BYTE m_bNeedRedraw = 1;
    BYTE m_bNeedLayout = 1;
    std::vector<ZNSpreadRule> m_spreadRules;
    CPaneTabCtrl m_tabCtrl;
    int m_nCurTab = 0;
    std::recursive_mutex m_dirLock;
    std::array<std::deque<CAlertDirIndex>, 3> m_dirIndexes;
    int m_nItemCount = 0;
    std::vector<int> m_columnWidths;
    std::recursive_mutex m_stageLock;
    std::array<SymbolAlertRecordList, 3> m_stageItems;
    // Each stage row's place by its symbol without case, so that an alert
    // finds its symbol's row without a walk through every row.
    std::array<std::unordered_map<std::string, size_t>, 3> m_stagePlaces;
    std::recursive_mutex m_masterLock;
    SymbolAlertRecordDeque m_masterItems;
    std::map<int, std::pair<CString, int>> m_lastSearch;
    std::recursive_mutex m_alertNameLock;
    // Each tab's alert names of a symbol, by its code as it came.
    std::array<std::unordered_map<std::string, std::set<CString>>, 3> m_alertNames;
    int m_nPrevSortField = RUVModeData::NO_SORT_COLUMN;
    int m_nSortField = RUVModeData::NO_SORT_COLUMN;
    int m_nSortState = 0;
    std::map<CString, CSymbolAttrs> m_attrCache;
    std::map<CString, COLORREF> m_colorCache;
    std::array<std::map<CString, CString>, 5> m_nameCaches;
    std::recursive_mutex m_settingsLock;
    // The pane's symbol list while "FilterProd" is on.
    std::vector<CString> m_filterList;
    BOOL m_bHasFilterList = FALSE;
    RUVModeData m_settings;
    // The trigger sources' titles by source, as far as read.
    std::array<CString, 2> m_sourceTitles;
    std::mutex m_activeLock;
    BYTE m_bActive = 1;
    // Handed from the library's thread to the main thread.
    std::mutex m_workLock;
    std::deque<CSinkWork> m_work;
    BOOL m_bWorkPosted = FALSE;
    BOOL m_bSinkAdded = FALSE;
    // Main thread only.
    std::vector<CSymbolAlertMark> m_alertMarks;
    std::unique_ptr<CToolTipCtrl> m_pToolTip;
    std::unique_ptr<char[]> m_pTipText;
    std::unique_ptr<WCHAR[]> m_pTipTextW;
};
