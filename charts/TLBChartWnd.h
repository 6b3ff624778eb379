// The least of the three-line-break chart (chart type 6): a chart window of the K-line pane that paints its
// background until its drawing comes.
#pragma once

#include "charts/TABaseWnd.h"

class CTLBChartWnd : public CTABaseWnd {
    DECLARE_DYNCREATE(CTLBChartWnd)
public:
    CTLBChartWnd() = default;

    void Print(CDC* pDC, int nScale) override;

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC) { return TRUE; }
    DECLARE_MESSAGE_MAP()
};
