// The bid/ask pane's table: a header of column titles, one line per record of
// the pane's statistics series with the newest at the bottom, and a bottom
// line that repeats the newest record. It holds no data of its own.
#pragma once

#include "outside/muUI/FlatScrollbar.h"
#include "pages/views/ChildPaneSplitWnd.h"
#include "platform/core/UIntArray.h"

#include <map>
#include <string>
#include <unordered_map>

class CBidAskModeData;
class CBidAskPaneWnd;
class CBidAskSplitWnd;
class CColorSet;
class CStockKey;

#define BIDASK_TABLE_COLUMNS 13

class CBidAskQuoteTable : public CChildPaneSplitWnd {
    DECLARE_DYNCREATE(CBidAskQuoteTable)
public:
    CBidAskQuoteTable() = default;
    ~CBidAskQuoteTable() override;

    void Reload();
    void Relayout();
    void OnColorSetChange();
    void OnFontChange();
    // After new data of kind 4 or 5: the view at the bottom follows it.
    BOOL GetChangedRowsRect(CRect* pRect);
    // The table as it stands into a printer's DC; the scroll bar, when the
    // rows need it, at its place scaled by nScale.
    void PrintTable(CDC* pDC, int nScale);
    // The data kinds of the settings' data type (kind 0 alone for 0).
    void SetDataTypes();
    CBidAskModeData* GetModeData() const;
    CStockKey* GetStockKey() const;

    // The string id of the order of three values.
    static UINT GetRelationText(int x, int y, int z);
    int GetRowHeight();
    int GetVisibleCount(int nHeight);
    int GetAnchor() const { return m_nAnchor; }
    BOOL IsScrollShown() const;
    const SCROLLINFO& GetScrollState() const { return m_si; }
    const CUIntArray& GetKinds() const { return m_arrKinds; }
    // The text of row nRow's cell in column nCol, and its value for the
    // relation columns' comparisons.
    CString GetCellText(int nRow, int nCol, int* pValue = nullptr);
    // 2 or 3: the pane's kinds decide.
    int GetDecimals() const;
    const CRect& GetHeaderRect(int nCol) const { return m_rcHeader[nCol]; }
    // The rectangle of visible line j.
    CRect GetLineRect(int j) const;
    // What line j shows; -1 past the rows.
    int GetLineRow(int j, int nLines);

protected:
    // What every cell of one paint reads alike.
    struct CCellContext {
        CBidAskPaneWnd* pPane = nullptr;
        CBidAskModeData* pData = nullptr;
        int nDecimals = 2;
        BOOL bWhole = FALSE;
        // The session's close in seconds; -1 when unknown.
        int nClose = -1;
    };
    CCellContext MakeCellContext() const;
    // A cell's value for comparisons (relation cells have none).
    int CellValue(const CCellContext& ctx, int nRow, int nCol) const;
    double CellRatio(const CCellContext& ctx, int nRow, int nCol) const;
    CString CellText(const CCellContext& ctx, int nRow, int nCol);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    CBidAskSplitWnd* GetSplitWnd() const;
    CBidAskPaneWnd* GetPane() const;
    int GetRowCount() const;
    static int PositionOf(int nRow) { return nRow == 0 ? 1 : nRow; }
    int RowAtPosition(int nPos) const;
    BOOL NeedsScroll(int nHeight);
    void UpdateScrollBar(int nHeight);
    void SetAnchor(int nRow);
    // The three fonts' heights, measured again after a font change.
    void MeasureFonts();
    // A string of the language pack, loaded once.
    const CString& Text(UINT nID);
    int TextHeight(CDC* pDC, CFont* pFont, LPCTSTR lpszText);
    int TextWidth(CDC* pDC, CFont* pFont, const CString& strText);
    void CalcColumnWidths(CDC* pDC, int nLines);
    void DrawTable(CDC* pDC, const CRect& rcUpdate);
    void OnDrawHaeder(CDC* pDC);
    void OnDrawRow(CDC* pDC, const CCellContext& ctx, int j, int nRow, const CRect& rcLine, const CRect& rcUpdate);
    void OnDrawTail(CDC* pDC, const CCellContext& ctx, const CRect& rcUpdate);
    void OnDrawTotalValue(CDC* pDC, const CCellContext& ctx);
    void DrawCells(CDC* pDC, const CCellContext& ctx, int nRow, const CRect& rcLine, BOOL bTotal);
    void DrawRelation(CDC* pDC, const CString& strText, const CRect& rect, CFont* pFont);
    COLORREF Color(int nIndex) const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

    CFlatScrollbar m_wndScroll;
    CRect m_rcHeader[BIDASK_TABLE_COLUMNS];
    int m_nAnchor = 0;
    int m_nLastDrawnRow = -1;
    int m_nLastHeight = 0;
    SCROLLINFO m_si = {sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS, 0, 0, 0, 0, 0};
    BOOL m_bShowCol[BIDASK_TABLE_COLUMNS] = {};
    int m_nColWidth[BIDASK_TABLE_COLUMNS] = {};
    CUIntArray m_arrKinds;
    int m_nFontHeight[3] = {};
    std::map<UINT, CString> m_texts;
    // Text widths by font and text: a repaint measures the rows it measured
    // before.
    std::unordered_map<std::string, int> m_widths;
    CColorSet* m_pColors = nullptr;
};
