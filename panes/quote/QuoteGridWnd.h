// One tile of a quote pane: a table of the pane's rows from its top row on,
// a column per field of the title and a trailing signal column. The pane
// keeps the data; the grid reads it through CQuoteGridSource while it draws,
// redraws a changed cell at once (a steady tick stream would starve
// WM_PAINT) and once a second clears the change marks that have aged.
#pragma once

#include "frame/TimerSink.h"
#include "outside/muKWSymbolAlertMgr/AlertExamineSink.h"
#include "outside/muKWSymbolAlertMgr/SymbolAlertMark.h"
#include "panes/quote/QuoteRow.h"
#include "quotedata/QuoteCellTexts.h"
#include "quotedata/TableWndBase.h"

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class CCalcFieldService;
class CColorSet;
class CFontRef;
class CStockKey;
class CTitleColumnSet;

#define QUOTE_SIGNAL_FIELD 1000
#define QUOTE_KBAR_FIELD 253
#define QUOTE_SPOT_FIELD 208
#define QUOTE_GRID_LINE_COLOR RGB(119, 120, 123)

// What a grid reads of its pane.
class CQuoteGridSource {
public:
    virtual COLORREF GetGridColor(int nIndex) = 0;
    virtual const CTitleColumnSet* GetGridTitle() = 0;
    // The text font, or with bDigits the digit font.
    virtual CFont* GetGridFont(BOOL bDigits) = 0;
    virtual int GetSortField() = 0;
    virtual CStockKey* GetRowKey(const CString& strSymbol) = 0;
    virtual CStockKey* GetSpotKey(const CString& strSymbol) = 0;
    // The colour index of a cue on the cell; FALSE for none (colour 20).
    virtual BOOL GetCellCue(int nItem, int nField, int* pColor) = 0;
    // Open, high, low and last of the item's K-bar.
    virtual BOOL GetKBar(int nItem, long* pValues) = 0;
    virtual CCalcFieldService* GetCellMarks() = 0;
    // ">>" while the pane shows no cursor of its own; empty otherwise.
    virtual CString GetMarkerText() = 0;
    virtual BOOL GetSignalCueText(const CString& strSymbol, CString& strText, int* pColor) = 0;
    // The symbol table's kind-110 integer; 0 marks a symbol that is no link.
    virtual int GetSymbolKind(const CString& strSymbol) = 0;
    virtual BOOL IsSplitterTracking() = 0;
    virtual BOOL IsFullScreen() = 0;
    virtual CColorSet* GetGridColorSet() = 0;
    // A click on a link cell: the row's symbol goes to the page, with the
    // spot's identifier as text for the spot column.
    virtual void OnLinkClick(const CString& strSymbol, const CString& strText) = 0;
    // A double click on a link cell opens the symbol's link.
    virtual void OpenSymbolLink(const CString& strSymbol) = 0;
    // The symbol menu of a link cell's row at the cell's lower-left corner,
    // in screen pixels; the field is the clicked column's.
    virtual void TrackSymbolMenu(int nRowIndex, CPoint ptMenu, int nField) = 0;
    // The field's value for the trade pane's bar of nBarType; with bQuery
    // only whether it takes it, setting its trade cursor then. TRUE when taken.
    virtual BOOL OfferFieldToTrade(CStockKey* pKey, int nField, BOOL bQuery, int nBarType) = 0;
    // The main window's alert inspector the alert manager reports to; NULL
    // outside a main window.
    virtual IAlertInspectSink* GetAlertInspector() = 0;
    // The page's cursor while it assigns panes to sync groups; FALSE otherwise.
    virtual BOOL GetSyncAssignCursor(HCURSOR* pCursor) = 0;

protected:
    ~CQuoteGridSource() = default;
};

class CQuoteGridWnd : public CTableWndBase, public ITimerSink {
public:
    CQuoteGridWnd() = default;
    ~CQuoteGridWnd() override;

    BOOL Create(CWnd* pParent, const RECT& rect, UINT nID, CQuoteGridSource* pSource);

    // With bSignalColumn the trailing signal column follows the title's.
    BOOL SetColumns(const std::vector<UINT>* pWidths, BOOL bSignalColumn);
    void RefreshTitleNames(int nTitleRow);
    void SetTitleRow(int nRow) { m_nTitleRow = nRow; }
    void SetRowMap(const std::vector<CQuoteRow>& rows, int nCount);
    void ClearRowMap();
    int GetItemOfRow(int nRow) const;
    void SetRowCount(int nCount);
    int GetRowCount() const { return m_nRowCount; }
    void SetTopRow(int nRow);
    int GetTopRow() const { return m_nTopRow; }
    void SetFixedColumns(int n);
    void SetSortState(int nState) { m_nSortState = nState; }
    void ShowSelection(int nShown) { m_nSelectionShown = nShown; }
    int GetSelectedRow() const { return m_nSelectedRow; }
    BOOL SelectRow(int nRow);
    BOOL MoveSelectionDown();
    BOOL MoveSelectionUp();
    int GetHoverColumn() const { return m_nHoverColumn; }
    int GetHoverRow() const { return m_nHoverRow; }
    int GetHotHeaderColumn() const { return m_nHotHeader; }
    // The header column of the last right click, and whether it was in the header.
    BOOL GetContextHeaderColumn(int* pCol) const
    {
        *pCol = m_nContextHeader;
        return m_bContextInHeader;
    }
    void ShowGroupRows(BOOL bShow) { m_bShowGroupRows = static_cast<BYTE>(bShow ? 1 : 0); }
    BOOL HasListItemInView() const;
    // The field column nCol shows: the title's, 1000 for the trailing one.
    int GetColumnField(int nCol) const;
    BOOL RedrawChangedCell(int nRowIndex);
    void RedrawCell(int nRow, int nCol);
    // The cells of one row through one device context.
    void RedrawCells(int nRow, const std::vector<int>& columns);
    // The same, leaving alone each cell that would draw the picture it shows.
    void RefreshCells(int nRow, const std::vector<int>& columns);
    void DrawKBarCell(int nItem, CRect* pCell, CDC* pDC, BOOL bNoFallColour);
    void EnableTimerSink(BOOL bEnable);
    void OnTimerTick() override;
    // The visible rows' change marks dropped, as after a scroll.
    void ClearMarksInView();
    // The alert icons: every one hidden until drawn again, or all dropped.
    void HideAllAlertMarks();
    void ClearAlertMarks();
    const std::vector<CSymbolAlertMark>& GetAlertMarks() const { return m_alertMarks; }
    CToolTipCtrl* GetGridTip() const { return m_pGridTip.get(); }
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The ten-line quote summary of the row's tip.
    static CString BuildQuoteTip(CStockKey* pKey, const CString& strName);
    // The summary's line for a trading state; FALSE for a state it leaves out.
    static BOOL GetTipStateText(int nState, CString* pText);
    // A state badge's tip by fields 5 and 12; FALSE for none.
    static BOOL GetBadgeText(int nState, int nFlag, CString* pText);
    // The spot's own values, which its cells read from the spot's key.
    static BOOL IsSpotValueField(int nField);
    // pCells while they hold the item's computed cell, else NULL: the cell
    // reads its key, as every cell of the table does.
    static CCalcFieldService* CellTextsOf(CCalcFieldService* pCells, int nItem, int nField);

protected:
    int RecalcColumns() override;
    void DrawHeaderCell(int nCol, CRect* pRect, CDC* pDC) override;
    void DrawBackground(CDC* pDC, const RECT* pRect) override;
    int GetTextHeight() override;
    void DrawRowCells(int nRow, CRect* pRowRect, CDC* pDC) override;
    void DrawCell(int nRow, int nCol, CRect* pRect, CDC* pDC) override;
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

    afx_msg void OnDestroy();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    // Everything a plain cell's picture is drawn from: the cell as last drawn,
    // so that a tick that changes none of it draws nothing.
    struct CCellLook {
        BOOL bKnown = FALSE;
        CRect rect;
        int nLines = 0;
        COLORREF crBack = 0;
        COLORREF crCue = 0;
        HGDIOBJ hFont = NULL;
        const CColorSet* pColors = NULL;
        CString strText;
        COLORREF crText = 0;
        int nValue = 0;
        // The key's state and flag (badges), limits (their backgrounds) and
        // kind (names spread apart).
        int nState = 0;
        int nFlag = 0;
        int nLimitUp = 0;
        int nLimitDown = 0;
        int nSymbolType = 0;
        // The name cell's alert icon: alerted, and registered with the manager.
        int nAlert = 0;
        bool operator==(const CCellLook&) const = default;
    };

    void DrawCells(int nRow, const std::vector<int>& columns, BOOL bLeaveSame);
    // FALSE for a cell whose picture reads more than a look holds: the first
    // column's marker, the hovered row, bars, signals and the marks of the
    // last price and of states.
    BOOL GetCellLook(const CQuoteRow& row, int nRow, int nCol, const CRect& rcCell, CCellLook* pLook);
    // The look the cell shows; NULL outside the visible rows.
    CCellLook* ShownLook(int nRow, int nCol);
    void ForgetLooks();
    // The grid font a cell draws in, and its record, which the cell selects:
    // the same font under the handle the cell's text then draws in.
    CFont* CellGridFont(int nCol, int nField);
    CFontRef* CellFont(int nCol, int nField);
    CQuoteCellArgs CellArgs(const CQuoteRow& row, int nRow, int nCol, int nField, const CRect& rcText,
        const CRect& rcFill, CDC* pDC);
    // The row conditions of drawing; the row entry, or NULL.
    const CQuoteRow* DrawableRow(int nRow) const;
    void LookUpKeys(const CQuoteRow& row);
    // The row's spot key, looked up when a column first asks for it.
    CStockKey* SpotKey(const CQuoteRow& row);
    // The pane's computed cells while they hold the row; the spot's own
    // values stay with the spot's key.
    CCalcFieldService* CellTexts(int nItem, int nField) const;
    void DrawGridLines(int nRow, const CRect& rcRow, CDC* pDC);
    void DrawGroupTitle(int nRow, const CQuoteRow& row, CRect rcText, CDC* pDC);
    void DrawSignalCell(const CQuoteRow& row, CRect rcText, CDC* pDC);
    BOOL DrawStateBadge(const CString& strSymbol, int nCol, CStockKey* pKey, CRect* pText, CDC* pDC);
    void DrawHoverUnderline(int nRow, int nCol, const CQuoteRow& row, int nField, const CRect& rcText, const CString& strDrawn, CDC* pDC);
    int MarkerWidth(CDC* pDC);
    BOOL IsLinkCell(int nCol) const;
    // The rectangle of the text a link cell shows, for the hover test.
    BOOL GetLinkTextRect(int nRow, int nCol, const CRect& rcCell, CRect* pText);
    void InvalidateHover();
    int RowsThatFit() const { return RowFromY(0); }
    // From the selection, in the direction, the first row of a list item.
    int NearestSelectable(int nFrom, BOOL bDown) const;
    void SkipGroupRows(BOOL bDown);
    // FALSE, with the current row redrawn, when nTarget is the selection.
    BOOL MoveSelectionTo(int nTarget);
    BOOL IsSymbolRowAt(int nRow) const;
    // The name cell's alert icon in the square; TRUE when one was drawn.
    BOOL DrawAlertMark(const CString& strSymbol, const CRect& rcSquare, BOOL bFits, CDC* pDC);
    CSymbolAlertMark* FindAlertMark(const CString& strSymbol);
    // The alert icon right in the name cell, the text ending before it.
    void PlaceAlertMark(const CString& strSymbol, const CRect& rcFill, CRect* pText, CDC* pDC);
    BOOL IsOverAlertMark(const CString& strSymbol, CPoint point) const;
    // The tip of the badge under the cursor in column nCol.
    BOOL GetBadgeTip(int nCol, CString* pText);
    // The key and field of a list row's cell at the point; FALSE elsewhere.
    BOOL GetTradeCell(CPoint point, CStockKey** ppKey, int* pField, int* pRow, int* pCol);

    CQuoteGridSource* m_pSource = NULL;
    int m_nRowCount = 0;
    int m_nTopRow = -1;
    std::vector<CQuoteRow> m_rowMap;
    int m_nRowMapCount = 0;
    CStockKey* m_pRowKey = NULL;
    CStockKey* m_pSpotKey = NULL;
    BOOL m_bSpotKeyKnown = FALSE;
    std::unique_ptr<char[]> m_pTipText;
    std::unique_ptr<WCHAR[]> m_pTipTextW;
    int m_nSelectedRow = -1;
    int m_nPrevSelectedRow = -1;
    int m_nSelectionShown = 0;
    int m_nTitleRow = 0;
    int m_nSortState = 0;
    int m_nHoverRow = -1;
    int m_nHoverColumn = -1;
    int m_nHotHeader = -1;
    int m_nContextHeader = -1;
    BYTE m_bContextInHeader = 0;
    BYTE m_bShowGroupRows = 0;
    BOOL m_bSinkAdded = FALSE;
    HGDIOBJ m_hMeasuredFont = NULL;
    // Kept so that one cell's redraw allocates nothing.
    std::vector<int> m_redrawColumns;
    // By visible row, then column; every paint forgets them.
    std::vector<CCellLook> m_looks;
    // The records of the grid fonts, by handle.
    std::vector<std::pair<HGDIOBJ, CFontRef*>> m_fontRefs;
    int m_nTextHeight = 0;
    // Where each symbol's badge was drawn, by column; empty when it did not fit.
    std::map<CString, std::map<int, CRect>> m_badgeRects;
    std::unique_ptr<CToolTipCtrl> m_pGridTip;
    std::vector<CSymbolAlertMark> m_alertMarks;
    std::set<CString> m_markedSymbols;
    // One mark handed to the alert manager, kept so that a draw allocates nothing.
    std::vector<CSymbolAlertMark> m_oneMark;
};
