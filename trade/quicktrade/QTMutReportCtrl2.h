// CQTMutReportCtrl2: the price-ladder grid of the stock quick-trade window.
// It keeps its own image of the report, repaints at every mouse move, and
// while its host is locked pins the limit rows: the top place shows the
// first row and the place before the summary the last price row.
#pragma once

#include "trade/quicktrade/QTLadderGrid.h"

class CQTLadderWnd2;

class CQTMutReportCtrl2 : public CQTLadderGrid {
    DECLARE_DYNCREATE(CQTMutReportCtrl2)
public:
    CQTMutReportCtrl2() = default;

    // The host's answer (a CQTLadderWnd2); FALSE without one.
    BOOL IsSummaryRow(int nRow) override;

protected:
    CXTPReportPaintManager* NewPaintManager() const override;
    void PaintBuffered(CDC* pPaintDC, const CRect& rcClient, int nHeight) override;
    int RowAtPlace(int nPlace, int nTop, int k) override;
    BOOL DrawsHoverAtOnce() const override { return FALSE; }

private:
    CQTLadderWnd2* GetHost();

    CBitmap m_bmpCache;
};
