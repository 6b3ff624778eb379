// The O/X chart (chart type 3): the K-line pane's symbol as columns of X and
// O in a grid of square cells, one column of cells a column of the model and
// one row a box value, with the price axis at the right and the quote's title
// line on top. It scrolls through history by columns, zooms its cells, folds
// live data into the last column and hosts the drawing tools on one
// sub-chart, named "3", whose points are a column and a value.
#pragma once

#include "charts/TABaseWnd.h"
#include "charts/compare/OXChartData.h"
#include "charts/tools/ToolYValueWnd.h"
#include "outside/muKWSymbolAlertMgr/SymbolAlertMark.h"

#include <memory>
#include <vector>

class CTAObj;
struct CInspectItem;

class COXChartWnd : public CTABaseWnd {
    DECLARE_DYNCREATE(COXChartWnd)
public:
    static constexpr int WND_TYPE = 0x1006;
    static constexpr UINT HOVER_TIMER = 8996;
    static constexpr UINT HOVER_PERIOD = 600;
    static constexpr int ZOOM_LEVELS = 5;
    static constexpr int DEFAULT_ZOOM = 3;
    // Scroll positions kept on a side that can still load more history.
    static constexpr int SPARE_SCROLL = 50;
    static constexpr int MIN_CELLS = 3;

    COXChartWnd();
    ~COXChartWnd() override;

    static int CellSizeOf(int nZoom);

    // The pane's protocol.
    void InitChart() override;
    void OnZNSDataNotify(WPARAM nKind, LPARAM lParam, LRESULT nKeyResult) override;
    void ReloadChart() override;
    void OnRefresh() override;
    void OnChangeFontSize() override;
    void OnShowTitleChange() override;
    void OnFrequencyChange() override;
    void ApplyModeData(CKChartModeData* pOld, CKChartModeData* pNew, BOOL bChanged) override;
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pBar) override;
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pBar) override;
    void OnZoomCommand(UINT nID) override;
    // Numpad plus and minus zoom the cells.
    BOOL OnHotKey(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL WantKeyMessage(MSG* pMsg) override;
    void Print(CDC* pDC, int nScale) override;
    void DoUpdateTick() override { OnRealtimeUpdate(); }
    void TrackTitleHover(int x, int y) override { OnHover(x, y); }
    int GetChartType() override { return 3; }

    // Layout and data flow.
    void RecalcRects(CRect rcClient);
    BOOL IsTooSmall() const { return m_nRows < MIN_CELLS || m_nColumns < MIN_CELLS; }
    BOOL Reload();
    void ResetChart();
    BOOL ScrollBack(int nCols, BOOL bSmooth);
    BOOL ScrollForward(int nCols);
    void UpdateScrollRanges(int nTopHint, int nBottomHint);
    void UpdateScrollRangesNoColumns();
    void ResetScrollBars();
    void ApplyLiveAndFit();
    void RefreshLive();
    void OnRealtimeUpdate();
    void OnFontSizeChange();
    void OnHover(int x, int y);
    CRect GetTitleHitRect() const;
    void DrawAll(CDC* pDC);
    static CString FormatPrice(int nValue, int nDecimals);
    // The price axis's decimals for a box (in ten-thousandths of a price unit)
    // of a symbol whose prices carry nPriceDecimals.
    static int GetLabelDecimals(int nBox, int nPriceDecimals);
    // The rows whose top edge the price axis labels, for labels nHeight high.
    std::vector<int> GetAxisLabelRows(int nHeight) const;

    // The drawing tools' host.
    int GetWndType() override { return WND_TYPE; }
    BOOL GetChartRect(CRect* pRect, int nIndex) override;
    int GetSubChartCount() override { return 1; }
    BOOL GetSubChartName(int nSubChart, CString* pName) override;
    int FindSubChart(LPCSTR pszName, BOOL bFlag) override { return 0; }
    int GetDefaultSubChart() override { return 0; }
    using CToolPaneBase::HitTestSubChart;
    int HitTestSubChart(const POINT* pPt, CToolArea* pArea, BOOL bYOnly) override;
    BOOL GetSubChartScale(int nSubChart, CToolArea* pArea) override;
    BOOL PixelToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pTool) override;
    BOOL FormatValue(int nSubChart, double dValue, CString* pText) override;
    BOOL ToolPointToPixelEx(int nSubChart, CPoint* pOut, CToolPoint* pPt, BOOL bTracking, int* pInRange) override;
    BOOL ToolPointToPixel(int nSubChart, const CToolPoint* pTool, POINT* pPoint) override;
    // A stored point's column, by its date and sequence (nIndex), among all
    // loaded columns; *pExact when that column is shown. A date of -10 finds
    // the first shown column that holds the value.
    BOOL FindToolPoint(int nSubChart, int nDate, int nIndex, double dValue, CToolPoint* pTool, BOOL* pExact) override;
    // The inspector steps a column (dx) or dy boxes.
    BOOL MoveToolPoint(int nSubChart, CToolPoint* pIn, CToolPoint* pOut, int dx, int dy, int* pNewSubChart,
        BOOL* pAtTop, BOOL* pAtBottom) override;
    BOOL MapOffscreenPoint(int nSubChart, CToolRecord* pRec, CToolAnchor* pAnchor, CPoint* pOut, int* pInRange,
        BOOL bFlag) override;
    BOOL SetAnchorBarIndex(int nSubChart, CToolPoint* pPt, CToolAnchor* pAnchor, int nUnused, BOOL bFlag) override;
    BOOL ShiftAnchor(int nSubChart, CToolAnchor* pIn, CToolAnchor* pOut, CPoint* pFrom, CPoint* pTo,
        int* pState) override;
    void FormatTimeLabel(int nSubChart, CToolPoint* pPt, CString* pText) override;
    void InvalidateTools(int nSubChart, LPCSTR pszName) override { Invalidate(FALSE); }
    CFont* GetToolFont() override;
    void ShowValueMark(double dValue, int nSubChart, CToolPoint pt, COLORREF clr, BOOL bShow) override;
    void SetInspectorPoint(int nSubChart, int nFrequency, int nDate, int nIndex, double dValue) override;
    int GetBarPitch() override;
    BOOL AcceptsCrossLine() override { return TRUE; }
    int GetInspectorRows(int nSubChart, CToolPoint* pPt, CInspectItem* pRows) override;
    // One field's inspector rows of a column; how many it added.
    virtual int AddInspectorRow(const COXColumn& column, int nDecimals, CInspectItem* pRows, int nField);
    BOOL IsToolPointValid(const CToolPoint* pPt, int nFrequency);
    BOOL CanDrawTools();

    // The names the chart's own operations go by.
    BOOL PointToValue(int nSubChart, const POINT* pPoint, CToolPoint* pTool)
    {
        return PixelToToolPoint(nSubChart, pPoint, pTool);
    }
    BOOL ValueToPointEx(int nSubChart, CPoint* pOut, CToolPoint* pPt, BOOL bClamp, int* pOk)
    {
        return ToolPointToPixelEx(nSubChart, pOut, pPt, bClamp, pOk);
    }
    BOOL ValueToPoint(int nSubChart, const CToolPoint* pTool, POINT* pPoint)
    {
        return ToolPointToPixel(nSubChart, pTool, pPoint);
    }
    BOOL MakeToolPoint(int nSubChart, int nDate, int nSequence, double dValue, CToolPoint* pTool, BOOL* pFound)
    {
        return FindToolPoint(nSubChart, nDate, nSequence, dValue, pTool, pFound);
    }
    BOOL DragToolPoint(int nSubChart, CToolAnchor* pIn, CToolAnchor* pOut, CPoint* pFrom, CPoint* pTo, int* pState)
    {
        return ShiftAnchor(nSubChart, pIn, pOut, pFrom, pTo, pState);
    }
    void ShowCursorLabels(double dValue, int nSubChart, CToolPoint pt, COLORREF clr, BOOL bShow)
    {
        ShowValueMark(dValue, nSubChart, pt, clr, bShow);
    }
    int GetInspectLines(int nSubChart, CToolPoint* pPt, CInspectItem* pRows)
    {
        return GetInspectorRows(nSubChart, pPt, pRows);
    }
    int GetToolBarWidth() { return GetBarPitch(); }
    BOOL AcceptsTools() { return AcceptsCrossLine(); }
    void AnchorTool(int nSubChart, int nFrequency, int nDate, int nSequence)
    {
        SetInspectorPoint(nSubChart, nFrequency, nDate, nSequence, 0.0);
    }

    // State for its readers.
    const COXChartData& GetModel() const { return m_model; }
    int GetZoomLevel() const { return m_nZoom; }
    int GetCellSize() const { return CellSizeOf(m_nZoom); }
    int GetRows() const { return m_nRows; }
    int GetColumns() const { return m_nColumns; }
    int GetFirstRow() const { return m_nFirstRow; }
    int GetLastRow() const { return m_nLastRow; }
    int GetTopValue() const { return m_nTopValue; }
    int GetLabelHeight() const { return m_nLabelHeight; }
    const CToolYValueWnd& GetValueLabel() const { return m_wndValue; }
    int GetScrollPos() const { return m_nScrollPos; }
    int GetScrollLast() const { return m_nScrollLast; }
    const CRect& GetPlotRect() const { return m_rcPlot; }
    const CRect& GetAxisRect() const { return m_rcAxis; }
    BOOL IsTitleHover() const { return m_bTitleHover; }
    // The value of the plot's top row, and of its row nRow.
    int GetViewTop() const;
    double RowValue(int nRow) const { return GetViewTop() - static_cast<double>(nRow) * m_model.GetBoxSize(); }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    afx_msg void OnZoom(UINT nID) { OnZoomCommand(nID); }
    // The badge's tip: one tool, the badge rectangle.
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    afx_msg BOOL OnToolTipNeedText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnIgnoredCommand() {}
    DECLARE_MESSAGE_MAP()

private:
    int TopValue() const { return m_nTopValue > 0 ? m_nTopValue : m_model.GetMaxTop(); }
    // The visible value range before a scroll or update.
    void GetVisibleRange(int* pTop, int* pBottom) const;
    BOOL MoveColumns(int nCols, BOOL bBack);
    // Clips to the plot, one pixel wider and higher, unless printing; the saved DC.
    int ClipToPlot(CDC* pDC) const;
    void SetVScroll(int nPos, int nPage, int nMax);
    void Relayout();
    // The current tool, when it works here, goes to the newest column and is anchored.
    void ReattachToLastColumn(BOOL bFinish);
    void MoveToolToLastColumn(BOOL bSecond);
    void DrawChart(CDC* pDC);
    void DrawPriceAxis(CDC* pDC);
    void DrawColumns(CDC* pDC);
    void DrawPseudoColumn(CDC* pDC);
    void DrawBox(CDC* pDC, BOOL bRising, int x, int y, int w, int h);
    void DrawSymbolBadge(CDC* pDC, CRect* pTitle);
    void DrawTitle(CDC* pDC);
    void DrawToolsBack(CDC* pDC);
    void DrawToolsFront(CDC* pDC);
    BOOL FillToolPoint(int nIndex, double dValue, CToolPoint* pTool) const;
    int ColumnValueToY(double dValue) const;

    CRect m_rcTitleLine;
    CRect m_rcAxis;
    CRect m_rcFrame;
    CRect m_rcPlot;
    int m_nZoom = DEFAULT_ZOOM;
    // The price axis's label height in the digit font, as laid out.
    int m_nLabelHeight = 0;
    int m_nRows = 0;
    int m_nColumns = 0;
    int m_nScrollPos = 0;
    int m_nScrollLast = 0;
    int m_nFirstRow = 0;
    int m_nLastRow = 0;
    int m_nTopValue = 0;
    int m_nBottomValue = 0;
    BOOL m_bTitleHover = FALSE;
    COXChartData m_model;
    CToolYValueWnd m_wndValue;
    std::unique_ptr<CTAObj> m_pTitleObj;
    CRect m_rcBadge;
    std::unique_ptr<CToolTipCtrl> m_pToolTip;
    CSymbolAlertMark m_alertMark;
};
