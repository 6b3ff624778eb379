// The two sub-windows of a report page's tick windows: the tick chart and
// the quote board, with the arrow cursor, and every click passed on to the
// tick window that holds them. The chart draws only its axes, areas and
// series: no notices, tools, indicators or marks in a window this small.
#pragma once

#include "panes/tick/TickChartWnd.h"
#include "panes/tick/TickQuoteWnd.h"

class CReportTickChartWnd : public CTickChartWnd {
    DECLARE_DYNCREATE(CReportTickChartWnd)
public:
    void DrawContent(CDC* pDC) override;

protected:
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};

class CReportTickQuoteWnd : public CTickQuoteWnd {
    DECLARE_DYNCREATE(CReportTickQuoteWnd)
protected:
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
