// CZulReportPaintManager: the look of the account report grids: fixed
// header colours, rows in two alternating colours, and header captions
// aligned like their columns.
#pragma once

#include "trade/viewbase/MutRepPaintMgr.h"

#include <utility>

class CZulReportPaintManager : public CMutRepPaintMgr {
    DECLARE_DYNCREATE(CZulReportPaintManager)
public:
    CZulReportPaintManager();

    void FillRow(CDC* pDC, CXTPReportRow* pRow, CRect rcRow) override;
    void DrawColumn(CDC* pDC, CXTPReportColumn* pColumn, CXTPReportHeader* pHeader, CRect rcColumn,
        BOOL bDrawExternal = FALSE) override;

    // The previous pair (even, odd).
    std::pair<COLORREF, COLORREF> SetRowColors(COLORREF clrEven, COLORREF clrOdd);
    std::pair<COLORREF, COLORREF> GetRowColors() const { return { m_clrEvenRow, m_clrOddRow }; }

private:
    COLORREF m_clrEvenRow = 0;
    COLORREF m_clrOddRow = 0;
};
