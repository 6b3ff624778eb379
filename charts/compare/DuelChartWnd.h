// The least of the compare chart (chart type 4): the pane's symbol against a second one on one date axis: a chart window of the K-line pane that paints its
// background until its drawing comes.
#pragma once

#include "charts/TABaseWnd.h"

class CDuelChartWnd : public CTABaseWnd {
    DECLARE_DYNCREATE(CDuelChartWnd)
public:
    CDuelChartWnd() = default;

    void Print(CDC* pDC, int nScale) override;

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC) { return TRUE; }
    DECLARE_MESSAGE_MAP()
};
