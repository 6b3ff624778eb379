// Kind 39 of the tick pane's sub-windows: one of four tick series the feed
// keeps for the pane's symbol, as a table of one row a record under a title
// row; the table type (the pane's "HTType") picks the series and columns.
// New records are appended and followed at the end; types 2 and 4 have a
// button turning the order, shared by the pane's windows.
#pragma once

#include "outside/muUI/FlatScrollbar.h"
#include "outside/muUI/MUTwoStateBtn.h"
#include "panes/tick/TickChildWnd.h"

#include <map>
#include <memory>
#include <vector>

#define TICK_KIND_TICKHTCTABLEWND 39
#define HTC_ORDER_ID 1103
#define HTC_SCROLLBAR_ID 7609
#define HTC_COLUMNS 6

// One row: its record in the series, and for the grouped series whether it
// belongs to the alternate group.
struct TickTableRow {
    int nTick = 0;
    bool bGroup = false;
};

class CTickHTCTableWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickHTCTableWnd)
public:
    CTickHTCTableWnd();
    ~CTickHTCTableWnd() override;

    void DrawContent(CDC* pDC) override;
    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bRedraw) override;
    void OnChangeFontSize() override;
    void OnColorSetChange() override;
    void OnWindowStatus(BOOL bShown) override;
    void OnRefresh() override;
    void Print(CDC* pDC, int nScale) override;

    // 0 without mode data.
    int GetTableType();
    static int GetSeriesCode(int nType);
    static int GetColumnCount(int nType);
    // 1 for a column outside the type's.
    static int GetColumnId(int nType, int nColumn);
    CString GetColumnTitle(int nColumnId);

    // Asks the key for the series, then reads it.
    void LoadTicks(int nCode, BOOL bReset);
    // The rows of what the key holds: appended, or from the start after a
    // reset or a series that restarted shorter.
    void ReadRows(int nCode, BOOL bReset);
    void ResetColumns();
    BOOL CalcColumnWidths();
    void OnSeriesUpdate(int nCount, const int* pnCodes);
    void Layout(int cx, int cy);
    // 1 symbol, 2 font or refresh, 3 data, 4 size, 5 as 1, 6 order.
    void UpdateScroll(int nReason);
    void GetVisibleRange(int& nFirst, int& nLast);
    BOOL IsDescending();
    BOOL NeedsScroll();
    int GetPageRows();
    void SyncOrderToggle(BOOL bFlip);

    // A cell's text and its colour slot, as the cell painters draw it.
    CString GetCellText(int nRow, int nColumnId, int* pnColor);

    const std::vector<TickTableRow>& GetRows() const { return m_rows; }
    const int* GetColumnWidths() const { return m_anWidth; }
    BOOL HasMarkerRows() const { return m_bMarkerRows; }
    CFlatScrollbar* GetScrollBar() { return &m_scrollBar; }
    CMUTwoStateBtn* GetOrderButton() { return &m_btnOrder; }
    CRect GetAreaRect() const { return m_rcArea; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnOrderToggle();
    DECLARE_MESSAGE_MAP()

    BOOL ShowsNotice();
    // The notice in place of the table when it is due; TRUE when drawn.
    BOOL DrawTypeNotice(CDC* pDC);
    void DrawTable(CDC* pDC, CRect rcPaint);
    void DrawDateHeader(CDC* pDC, CRect rc);
    void DrawGrid(CDC* pDC, CRect rcArea);
    void DrawHeaderRow(CDC* pDC, CRect rcTitle);
    void DrawRows(CDC* pDC, CRect rcRows, int nFirst, int nLast);
    void DrawGroupBands(CDC* pDC, CRect rcRows, int nFirst, int nLast);
    void CheckMarkerRows(int nFirst, int nLast);
    // Column geometry of the current widths: the gap, and the title and rows
    // rectangles narrowed to the centred table.
    int GetColumnGap();
    void CentreTable(CRect& rcTitle, CRect& rcRows);
    CRect GetCellRect(const CRect& rcRows, int nColumn, int nSlot);
    void GetRowColors(const TickTableRow& row, int* pnBack, int* pnBorder);
    BOOL FitTextToCell(CDC* pDC, CString& strText, const CRect& rc, BOOL bDigits);
    // The symbol of a record's field 1 is in the symbol table; its decimals.
    BOOL FindRowSymbol(int nTick, CString* pCode, int* pnDecimals);
    void ShowAppendedRows(int nOldLast);
    void Reload();
    void RelayoutToClient();
    void PaintNow(const CRect& rc);
    void DirtyOrInvalidate();
    void PrepareBuffer();

    CMUTwoStateBtn m_btnOrder;
    std::unique_ptr<CToolTipCtrl> m_pToolTip;
    CFlatScrollbar m_scrollBar;
    std::vector<TickTableRow> m_rows;
    int m_anWidth[HTC_COLUMNS] = {};
    CBrush m_brBack;
    CRect m_rcArea;
    CRect m_rcTitle;
    CRect m_rcRows;
    int m_nTitleHeight = 0;
    int m_nRowHeight = 0;
    BOOL m_bDescending = FALSE;
    int m_nLastRow = -1;
    int m_bMarkerRows = 0;
    // code -> decimals, -1 for a code the symbol table does not hold.
    std::map<CString, int> m_symbolDecimals;
};
