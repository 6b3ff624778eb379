// The quote table pane (mode 4): the symbols of one list as rows and the
// fields of the title as columns, over Row x Column tiles, with live quotes.
// Only three screens of rows are subscribed, and a tick repaints only the
// cells whose text it changed.
#pragma once

#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muUI/FlatScrollbar.h"
#include "panes/PaneWnd.h"
#include "panes/quote/QuoteGridWnd.h"
#include "panes/quote/QuoteRow.h"
#include "quotedata/ReadWriteLock.h"
#include "quotedata/StockTable.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

class CColorSet;
class CQuoteModeData;
class CStockList;

#define QUOTE_GRID_ID_BASE 8050
#define QUOTE_SCROLLBAR_ID 8058
#define QUOTE_BACKPROC_IDLE 888
#define QUOTE_BACKPROC_SHOWN 666

class CQuotePaneWnd : public CPaneWnd, public CQuoteCellSource {
    DECLARE_DYNCREATE(CQuotePaneWnd)
public:
    CQuotePaneWnd();
    ~CQuotePaneWnd() override;

    void InitialUpdate() override;
    void DrawPane(CDC* pDC) override;
    void SetPaneActive(BOOL bActive) override;
    CObject* GetActiveSymbolList() override;
    CString GetPaneTitle(BOOL bFull) override;
    virtual CQuoteModeData* GetQuoteModeData();

    int GetGridCount();
    CQuoteGridWnd* GetGrid(int nIndex) const;
    int GetTopBarHeight();
    int GetRowsPerTile();
    int GetRowsPerScreen();
    int GetLastRowIndex() const;
    BOOL NeedsScrolling();
    int ClampScreenStart(int nStart);
    int GetFocusGridForRow();
    int GetPageOfRow(int nRow);
    void RecalcLayout(int cx, int cy, BOOL bRefresh);
    void UpdateGrid(int nGrid, BOOL bRedraw);
    void EnsureCursorPage();
    const std::vector<CQuoteRow>& GetRows() const { return m_rows; }
    BOOL HasTitleField(int nField, BOOL bResetSort);
    BOOL CollectUnderlyingSymbols(CString& strSymbols);
    void RebuildUnderlyingList();
    // Any thread: whether the shown list holds the symbol.
    BOOL IsSymbolListed(const CString& strSymbol);
    // The list the pane shows now; the old one is deleted under the write lock.
    void ReplaceStockList(CStockList* pList);

    // The start the scroll code gives for start nStart with nPage rows per
    // screen and nLast the last row.
    static int ScrollTarget(UINT nCode, int nStart, int nPage, int nLast, BOOL bCycle, int nPos);
    static int GetBackProcState() { return s_nBackProcState; }

    int GetGridRowCount() override { return m_nRowCount; }
    BOOL GetCellText(int nRow, int nField, CString* pText, COLORREF* pColor) override;
    COLORREF GetGridColor(int nIndex) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    // Paging keys page as the scroll bar does.
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg LRESULT OnZNDataNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void CreateGrids();
    void DestroyGrids();
    void PlaceGrids(const CRect& rcTable);
    void DrawTileSeparators(CDC* pDC);
    void ApplyGridSettings();
    void ReloadList();
    void ReloadRows();
    void SetScrollState(int nMin, int nMax, int nPos, int nPage);
    int GetTableHeight();

    void SubscribeRows(int nTopRow, BOOL bNoStartup);
    CString BuildSymbolText(int nFirst, int nCount, CStockTable* pTable);
    void StopFeed();
    void ResumeFeed();
    void RelayoutAll();
    void InvalidateRows(BOOL bUpdate);
    void RefreshRow(int nIndex);
    void RefreshRows(const CArray<int>& indices);
    void OnBackProcStatus(const void* pRecord);
    void MarkOrRelayout();
    // The cell's text now, and whether it differs from the one last drawn.
    BOOL UpdateCellText(int nIndex, int nField, CStockKey* pKey);

    CStockList* m_pStockList = NULL;
    CStockList* m_pUnderlyingList = NULL;
    std::vector<CQuoteRow> m_rows;
    int m_nRowCount = 0;
    CStockTable m_mapShownSymbols;
    CStockTable m_mapUnderlyingSymbols;
    int m_nSortField = -1;
    int m_nSortOrder = 0;
    int m_nBackProcJob = 0;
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
    BYTE m_bDayStartSeen = 0;
    // The text each subscribed cell was last drawn with, by list index and field.
    std::map<std::pair<int, int>, CString> m_cellTexts;
    // Kept between ticks so that a tick allocates nothing for it.
    std::vector<int> m_changedColumns;
    CReadWriteLock m_listLock;

    static int s_nBackProcState;
    static BOOL s_bBackProcComplete;
};
