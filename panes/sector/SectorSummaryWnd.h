// The bar chart under the sector grid: one bar per sector of the pane's
// list in its sort order, for the measure of the pane's Type (change ratio,
// volume share, or the share's change), with the names under the bars, a
// hover underline, tool tips and clickable bars. Everything it shows comes
// from the pane; it keeps only the values and the rectangles of its last
// paint, for at most 100 sectors.
#pragma once

#include "platform/mfc.h"

#include <array>

class CSectorModeData;
class CSectorPaneWnd;

#define SECTOR_SUMMARY_BARS 100
#define SECTOR_SUMMARY_HOVER_TIMER 3

class CSectorSummaryWnd : public CWnd {
public:
    CSectorSummaryWnd();
    ~CSectorSummaryWnd() override;

    // TRUE when the range grew.
    BOOL Recalc();
    void Reset();
    void DrawToDC(CDC* pDC);
    void GetBarRect(int nPos, CRect& rect) const;
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

    double GetMax() const { return m_dMax; }
    double GetMin() const { return m_dMin; }
    double GetValue(int nPos) const;
    const CRect& GetLabelRect(int nPos) const { return m_arcLabel[static_cast<size_t>(nPos)]; }
    BOOL IsHovering() const { return m_bHover; }
    // The tick count for a client height, 0 when no plot fits; rounds the
    // range as the paint does.
    int CalcScale(const CRect& rcClient);
    // The two-line tip of a position for the current Type.
    CString GetToolTipText(int nPos);
    int BarHitTest(CPoint point) const;
    int LabelHitTest(CPoint point) const;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    CSectorPaneWnd* GetPane() const;
    CSectorModeData* GetModeData() const;
    int GetCount() const;
    BOOL BaseKeysReady() const;
    void Paint(CDC* pDC, const CRect& rcClient);
    int ValueToY(double dValue, const CRect& rcPlot) const;
    void DrawTitle(CDC* pDC, const CRect& rcClient, const CRect& rcPlot);
    void DrawAxis(CDC* pDC, const CRect& rcPlot, double dMin, double dMax, int nTicks);
    void DrawBars(CDC* pDC, const CRect& rcPlot, BOOL bTwoRows, int nLevel);
    CRect LabelRect(CDC* pDC, const CRect& rcColumn, const CString& strText, int nPos, BOOL bTwoRows,
        int nBottom) const;
    BOOL NeedTwoLabelRows(CDC* pDC, const CRect& rcPlot);
    // The truncation level that fits (3 whole names, 2 or 1 characters), 0 for none.
    int FitLabels(CDC* pDC, const CRect& rcPlot, BOOL bTwoRows);
    CString LabelText(int nPos, int nLevel) const;
    CRect ColumnRect(const CRect& rcPlot, int nPos, int nCount) const;
    void UpdateHover(CPoint point);
    void StopHover();

    double m_dMax = 0;
    double m_dMin = 0;
    std::array<double, SECTOR_SUMMARY_BARS> m_adValue;
    std::array<CRect, SECTOR_SUMMARY_BARS> m_arcLabel;
    std::array<CRect, SECTOR_SUMMARY_BARS> m_arcBar;
    CRect m_rcHover;
    BOOL m_bHover = FALSE;
};
