// The member table of a sector index information window: a row per member
// with up to eight quote columns, a header whose clicks cycle each column
// through descending, ascending and member order, and the two ratio columns
// (159 and -1034) whose texts the grid keeps itself so that painting only
// looks them up. The display order lives in the quote grid's row map.
#pragma once

#include "panes/quote/QuoteGridWnd.h"

#include <array>
#include <map>
#include <vector>

class CSectorModeData;
class CSectorPaneWnd;
class CStockkeyPoolMgr;

#define SECTOR_IDXGRID_ID 8889
#define SECTOR_IDXGRID_COLUMNS 8
#define SECTOR_RATIO_FIELD (-1034)

// A row's values by column, so that sorting never touches the keys.
struct CSectorIdxSortRow {
    int nMember = 0;
    std::array<int, SECTOR_IDXGRID_COLUMNS> fields{};
    std::array<double, SECTOR_IDXGRID_COLUMNS> values{};
    std::array<CString, SECTOR_IDXGRID_COLUMNS> texts;
};

class CSectorIdxInfoGrid : public CQuoteGridWnd, private CQuoteGridSource {
public:
    CSectorIdxInfoGrid() = default;
    ~CSectorIdxInfoGrid() override = default;

    int Create(CWnd* pParent, const RECT& rect, UINT nID, int nColumns);
    void SetOwnerPane(CWnd* pPane) { m_pOwnerPane = pPane; }
    CWnd* GetOwnerPane() const { return m_pOwnerPane; }
    CSectorModeData* GetModeData() const;
    void SetShowUpDown(BOOL bShow) { m_bShowUpDown = bShow; }
    BOOL GetShowUpDown() const { return m_bShowUpDown; }

    // Members, their keys and the computed cells of their rows.
    void SetMembers(const std::vector<CString>& members);
    const std::vector<CString>& GetMembers() const { return m_symbols; }
    void SetPool(CStockkeyPoolMgr* pPool) { m_pPool = pPool; }
    CStockkeyPoolMgr* GetPool() const { return m_pPool; }
    void SetCalcService(CCalcFieldService* pService);
    CCalcFieldService* GetCalcService() const { return m_pCalc; }

    // Columns: FALSE when the counts differ.
    BOOL SetColumns(const std::vector<UINT>& widths, const CStringArray& titles);
    void SetColumnFieldIds(const std::vector<int>& fields) { m_fields = fields; }
    void ClearColumnFieldIds() { std::fill(m_fields.begin(), m_fields.end(), 0); }
    int GetColumnFieldId(int nCol) const;
    int FindColumnOfField(int nField) const;
    void SetColumnWidthValue(int nCol, int nWidth);

    // Display positions and members.
    int MemberOfRow(int nPos) const;
    int RowOfMember(int nMember) const;
    CStockKey* GetKeyOfSymbol(const CString& strSymbol) const;
    CStockKey* GetMemberKey(int nMember) const;
    // The display position of the highlighted visible row.
    int GetSelectedPosition() const { return GetTopRow() + std::max(GetSelectedRow(), 0); }
    BOOL SetSelectedRow(int nVisibleRow);
    BOOL ScrollTo(int nTop);

    // Sorting: state 0 member order, 1 descending, 2 ascending.
    void SetSort(int nCol, int nState);
    int GetSortColumn() const { return m_nSortColumn; }
    int GetSortState() const { return m_nSortState; }
    int GetSortFieldId() const;
    void ResetSortStates();
    void BuildSortRows();
    void SortByHeaderClick(int nCol);
    void Resort();
    const std::vector<CSectorIdxSortRow>& GetSortRows() const { return m_sortRows; }

    // The ratio columns' texts.
    static long GetRatioFieldText(CStockKey* pKey, int nField, CString& strText);
    CString GetCachedRatioText(int nField, CStockKey* pKey) const;
    BOOL UpdateRatioCache(CStockKey* pKey, int nField);
    void ResetRatioCaches(BOOL bFill);
    void UpdateChangedRatioCells();

    // Drawing (SectorIdxInfoGridDraw.cpp).
    int MeasureColumn(int nField, const CString& strText);
    void DrawRatioCell(CDC* pDC, CFont* pFont, CStockKey* pKey, CRect rcText, int nField, CString* pDrawn);
    COLORREF GetRatioColor(int nField, const CString& strText, CString* pShown) const;
    // Whether the window's main frame is in borderless full screen.
    static BOOL IsFullScreenOf(CWnd* pWnd);
    // The display position whose name is underlined; -1 for none.
    int GetHoverPos() const { return m_nHoverPos; }

protected:
    void DrawHeaderCell(int nCol, CRect* pRect, CDC* pDC) override;
    void DrawBackground(CDC* pDC, const RECT* pRect) override;
    int GetTextHeight() override;
    void DrawRowCells(int nRow, CRect* pRowRect, CDC* pDC) override;
    void DrawCell(int nRow, int nCol, CRect* pRect, CDC* pDC) override;
    int RecalcColumns() override;
    // Name and code cells: one tool per visible row; the tip itself stays empty.
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    // What the quote grid asks of its source; the sector grid draws itself.
    COLORREF GetGridColor(int nIndex) override;
    const CTitleColumnSet* GetGridTitle() override { return NULL; }
    CFont* GetGridFont(BOOL bDigits) override;
    int GetSortField() override { return GetSortFieldId(); }
    CStockKey* GetRowKey(const CString& strSymbol) override { return GetKeyOfSymbol(strSymbol); }
    CStockKey* GetSpotKey(const CString&) override { return NULL; }
    BOOL GetCellCue(int, int, int*) override { return FALSE; }
    BOOL GetKBar(int, long*) override { return FALSE; }
    CCalcFieldService* GetCellMarks() override { return m_pCalc; }
    CString GetMarkerText() override;
    BOOL GetSignalCueText(const CString&, CString&, int*) override { return FALSE; }
    int GetSymbolKind(const CString&) override { return 0; }
    BOOL IsSplitterTracking() override;
    BOOL IsFullScreen() override { return IsFullScreenOf(this); }
    CColorSet* GetGridColorSet() override;
    void OnLinkClick(const CString&, const CString&) override {}
    void OpenSymbolLink(const CString&) override {}
    void TrackSymbolMenu(int, CPoint, int) override {}
    BOOL OfferFieldToTrade(CStockKey*, int, BOOL, int) override { return FALSE; }
    IAlertInspectSink* GetAlertInspector() override { return NULL; }
    BOOL GetSyncAssignCursor(HCURSOR*) override { return FALSE; }

    void ToggleSortState();
    void SortRows();
    // The display order into the quote grid's row map.
    void PublishOrder();
    BOOL HitTestSymbolText(CPoint point, const CRect& rcCell, int nRow);
    void SetHoverPos(int nPos);
    // The member's value of the column for the order pane; with bQuery only
    // whether the pane takes it. TRUE when taken.
    BOOL SendCellToTradePane(int nMember, int nCol, BOOL bQuery);
    CSectorPaneWnd* SectorPane() const;

    CWnd* m_pOwnerPane = NULL;
    BOOL m_bShowUpDown = TRUE;
    int m_nLastSortColumn = -1;
    int m_nSortColumn = -1;
    int m_nSortState = 0;
    std::array<int, SECTOR_IDXGRID_COLUMNS> m_columnStates{};
    std::vector<CString> m_symbols;
    std::vector<int> m_fields;
    std::vector<CSectorIdxSortRow> m_sortRows;
    CStockkeyPoolMgr* m_pPool = NULL;
    CCalcFieldService* m_pCalc = NULL;
    std::map<CString, CString> m_texts159;
    std::map<CString, CString> m_texts1034;
    int m_nHoverPos = -1;
    int m_nPressedHeader = -1;
};
