// The least of the O/X chart (chart type 3): boxes of rising and falling prices: a chart window of the K-line pane that paints its
// background until its drawing comes.
#pragma once

#include "charts/TABaseWnd.h"

class COXChartWnd : public CTABaseWnd {
    DECLARE_DYNCREATE(COXChartWnd)
public:
    COXChartWnd() = default;

    void Print(CDC* pDC, int nScale) override;

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC) { return TRUE; }
    DECLARE_MESSAGE_MAP()
};
