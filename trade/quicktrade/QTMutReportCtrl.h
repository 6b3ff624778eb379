// CQTMutReportCtrl: the price-ladder grid of the futures and options
// quick-trade window. It paints through the off-screen DC all its kind
// share, draws hover frames straight onto the window and keeps multi-level
// hovers within the rows drawn whole.
#pragma once

#include "trade/quicktrade/QTLadderGrid.h"

class CQTMutReportCtrl : public CQTLadderGrid {
    DECLARE_DYNCREATE(CQTMutReportCtrl)
public:
    CQTMutReportCtrl() = default;

    // The host's answer (a ladder host); FALSE without one.
    BOOL IsSummaryRow(int nRow) override;
    int GetLastFullRow() const { return m_nLastFullRow; }

protected:
    CXTPReportPaintManager* NewPaintManager() const override;
    void PaintBuffered(CDC* pPaintDC, const CRect& rcClient, int nHeight) override;
    void OnRowsFitted(int nTop, int k) override;
    BOOL MayHoverRow(int nRow) override;
    BOOL DrawsHoverAtOnce() const override { return TRUE; }

    int m_nLastFullRow = 0;
};
