// The pane of mode 9: the sector indices of one money-flow group and
// subgroup in a sortable, self-cycling grid, a bar chart of the chosen
// measure below it, the strip of measure tabs and a title. The pane keeps
// the group tables, the sector list and its quotes, the market's base
// indices and the sorted rows the children read.
#pragma once

#include "outside/muStock/StockkeyPoolMgr.h"
#include "panes/PaneWnd.h"
#include "panes/sector/SectorDynamic.h"
#include "panes/sector/SectorGroupTables.h"
#include "panes/sector/SectorIdxInfo.h"
#include "panes/sector/SectorIdxInfoFI.h"
#include "panes/sector/SectorStockGrid.h"
#include "panes/sector/SectorSummaryWnd.h"
#include "panes/sector/SectorTabCtrl.h"

#include <vector>

class CSectorModeData;
class CStockList;

#define SECTOR_GRID_ID 8421
#define SECTOR_SUMMARY_ID 8420
#define SECTOR_TAB_ID 8426
#define SECTOR_PANE_MENU 8422
// Adds the symbol of the last symbol menu to a user list.
#define SECTOR_CMD_ADDTOLIST 6120
#define SECTOR_ROTATE_TIMER 4
#define SECTOR_TAB_HEIGHT 18

// One row of the sorted row table.
struct CSectorRow {
    int nListIndex = 0;
    double dKey = 0;
    CString strName;
};

class CSectorPaneWnd : public CPaneWnd {
    DECLARE_DYNCREATE(CSectorPaneWnd)
public:
    CSectorPaneWnd();
    ~CSectorPaneWnd() override;

    // NULL without a pane item; every handler then does nothing.
    virtual CSectorModeData* GetSectorModeData();

    void InitialUpdate() override;
    void DrawPane(CDC* pDC) override;
    void PrintAt(CDC* pDC, int nScale, int nArg, CRect rcPage, int dx, int dy) override;
    int Print(CDC* pDC, int nScale) override;
    BOOL WantKeyMessage(MSG* pMsg) override;
    void RedrawIfDirty(BOOL bDefer) override;
    CString GetPaneTitle(BOOL bFull) override;
    void SetPaneActive(BOOL bActive) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void SetPageModified(int nLevel);
    int GetTitleHeight();
    void RecalcLayout(int cx, int cy);
    BOOL ApplySettings(CSectorModeData* pCur, CSectorModeData* pNew);
    BOOL IsRedrawDeferred();
    BOOL IsSplitterDragging() const { return FALSE; }
    // The active page view of the window's main frame shows its print preview.
    static BOOL IsInPrintPreview(CWnd* pWnd);

    // What the children read (groups and market data).
    int GetSectorCount() const;
    int GetRowListIndex(int nRow) const;
    int FindRowOfListIndex(int nListIndex) const;
    CStockKey* GetRowStockKey(int nRow) const;
    CStockKey* GetBaseIndexKey(int i) const;
    CStockKey* GetInfoStockKey(int nType) const;
    CStockList* GetSectorList() const { return m_pSectorList; }
    BOOL GetRowSymbol(int nRow, CString& strSymbol) const;
    void GetRowDisplayName(int nRow, CString& strName) const;
    void SelectSectorRow(int nRow);
    void SetActiveSector(const CString& strSymbol);
    void RefreshIndexInfo() { m_idxInfo.Reload(); }
    void SetMenuSymbol(const CString& strSymbol) { m_strMenuSymbol = strSymbol; }
    const CString& GetMenuSymbol() const { return m_strMenuSymbol; }
    // The symbol a child picked, to the page and the synchronised panes;
    // nActivation 1 for a double click.
    virtual void BroadcastSectorSymbol(const CString& strSymbol, int nActivation);
    void ShowGridContextMenu(CWnd* pWnd, CPoint ptScreen, int nRow, int nCol, const CRect& rcCell);
    void ShowSummaryContextMenu(CWnd* pWnd, CPoint ptScreen, int nRow, const CRect& rcLabel);
    // The main window's symbol menu for the key, with the add-to-list item;
    // FALSE when no menu could be built.
    BOOL TrackKeyMenu(CStockKey* pKey, CPoint ptScreen, CObject* pList, UINT nFlags);

    const CString& GetTitleText() const { return m_strTitle; }
    const CString& GetFirstSubExchange() const { return m_strFirstSubExchange; }
    BOOL IsNationalGroup() const { return m_bNational; }
    const CSectorGroupTables& GetGroupTables() const { return m_groups; }
    int GetCurrentSortColumn() const { return m_nSortColumn; }
    // The direction every sector pane sorts with: 0 none, 1 descending, 2 ascending.
    static int GetSortDirection() { return s_nSortDirection; }
    static void SetSortDirection(int nDirection) { s_nSortDirection = nDirection; }

    CSectorStockGrid& GetGrid() { return m_grid; }
    CSectorSummaryWnd& GetSummary() { return m_summary; }
    CSectorTabCtrl& GetTabCtrl() { return m_tab; }

    // Group and market data.
    void InitInfoGroupData();
    void MigrateLegacyGroupID();
    BOOL BuildSectorList();
    void DropUnknownSymbols(CString& strCodes);
    void BuildDisplayNames();
    void SetupBaseIndices();
    void StartAndBuild();
    void BuildRows();
    void SortRows(int nColumn);
    void OnHeaderClick(int nColumn);
    void SetupGrid();
    void RefreshSummary();
    void ApplyActiveSymbol();
    void ApplyActiveSymbolIfChanged();
    void ConfigureIndexInfo();

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnSettings();
    afx_msg void OnToggleTitle();
    afx_msg void OnUpdateToggleTitle(CCmdUI* pCmdUI);
    afx_msg void OnToggleHeader();
    afx_msg void OnUpdateToggleHeader(CCmdUI* pCmdUI);
    afx_msg void OnToggleUpDown();
    afx_msg void OnUpdateToggleUpDown(CCmdUI* pCmdUI);
    afx_msg void OnToggleSuttle();
    afx_msg void OnUpdateToggleSuttle(CCmdUI* pCmdUI);
    afx_msg void OnFontSize(UINT nID);
    afx_msg void OnMainFrameCommand();
    afx_msg void OnAddToSymbolList();
    afx_msg LRESULT OnZNDataNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLoginNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorSetChange(WPARAM wParam, LPARAM lParam);

    afx_msg void OnTabSelChange();
    afx_msg void OnTabRotateClick();
    DECLARE_MESSAGE_MAP()

private:
    // After the measure changed.
    void RefreshMeasure();
    void RestartRotationTimer();
    void RecalcLayoutToClient();
    void RebuildGridColumns();
    // Invalidates, or marks the pane dirty while redraws wait.
    void RedrawChildren();
    void UpdateMemberRow(int nListIndex);
    void OnBaseNotice(int nKind);
    BOOL IsNoticeForSymbol(int nKind, const void* pRecord, CStockKey* pKey) const;
    void FreeRows() { m_rows.clear(); }
    void BuildListKeys();
    void TrackSymbolMenu(CWnd* pWnd, CPoint ptScreen, int nRow, CObject* pList, UINT nFlags);

    CSectorStockGrid m_grid;
    CSectorSummaryWnd m_summary;
    CSectorTabCtrl m_tab;
    CSectorIdxInfoFI m_idxInfoFI;
    CSectorIdxInfo m_idxInfo;
    CSectorDynamic m_dynamic;
    std::vector<CSectorRow> m_rows;
    CStockList* m_pSectorList = NULL;
    CStockKey* m_pBaseKeys[2] = {NULL, NULL};
    CStockkeyPoolMgr m_basePool;
    CStockkeyPoolMgr m_memberPool;
    DWORD m_dwQuoteList = 0;
    CSectorGroupTables m_groups;
    CStringArray m_arrSymbols;
    CStringArray m_arrDisplayNames;
    // The member pool's key of each list entry, while the pool holds them.
    std::vector<CStockKey*> m_listKeys;
    int m_nSortColumn = -1;
    int m_nColumnResize = 0;
    CString m_strTitle;
    CString m_strFirstSubExchange;
    BOOL m_bNational = FALSE;
    BOOL m_bMenuOpen = FALSE;
    BOOL m_bRebuildPending = FALSE;
    CString m_strMenuSymbol;

    static int s_nSortDirection;
};
