// The chart part of the bid/ask pane: for now its background in the colour
// set, with the chart operations the split window calls.
#pragma once

#include "panes/level2/BidAskChildWnd.h"

class CBidAskSplitWnd;
struct CToolPoint;

class CBidAskChart : public CBidAskChildWnd {
    DECLARE_DYNCREATE(CBidAskChart)
public:
    CBidAskChart() = default;

    void Recalc();
    // The rectangle to repaint after new data of the kind: none yet.
    CRect UpdateForNewData(int nKind);
    void ReanchorTool();
    BOOL GetLastToolPoint(CToolPoint* pPoint);
    void AnchorToolAtLastPoint(int n);
    void OnColorSetChange();
    void OnFontChange();

protected:
    CBidAskSplitWnd* GetSplitWnd() const;

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()
};
