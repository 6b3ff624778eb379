// CQTLadderPaintMgr: what the paint managers of the two price ladders
// share: the look of the report grids in an object of its own, so that a
// ladder may set its footer height. Its solid grid lines are one-pixel
// fills: a ladder repaints them at every quote.
#pragma once

#include "trade/viewbase/MutRepPaintMgr.h"

class CQTLadderPaintMgr : public CMutRepPaintMgr {
    DECLARE_DYNAMIC(CQTLadderPaintMgr)
protected:
    CQTLadderPaintMgr() = default;

public:
    // Nothing: every cell of a ladder row fills its own background.
    void FillRow(CDC* pDC, CXTPReportRow* pRow, CRect rcRow) override;
    void DrawVerticalGrid(CDC* pDC, int x, int nTop, int nBottom) override;
    void DrawHorizontalGrid(CDC* pDC, int nLeft, int y, int nRight) override;
};
