// CCustomReportHeader: the grids' header: a column whose first click sorts
// increasing goes increasing, decreasing, unsorted (or the other way when it
// starts decreasing).
#pragma once

#include "platform/kit.h"

class CCustomReportHeader : public CXTPReportHeader {
    DECLARE_DYNCREATE(CCustomReportHeader)
public:
    CCustomReportHeader();
    CCustomReportHeader(CXTPReportControl* pControl, CXTPReportColumns* pColumns);
    CCustomReportHeader(CXTPReportControl* pControl, CXTPReportColumns* pColumns, int nRowHeight);

    void OnLButtonUp(UINT nFlags, CPoint ptClick) override;
    // Empties the order in use and repopulates.
    void ResetSortOrder();
    // 1 increasing, -1 decreasing, 0 unsorted.
    int GetSortDirection() const;
    void SetCycleFromIncreasing(BOOL bCycle) { m_bCycleFromIncreasing = bCycle; }

    CXTPReportColumn* m_pRememberedSortColumn = nullptr;
    BYTE m_bRememberedIncreasing = FALSE;
    BYTE m_bCycleFromIncreasing = TRUE;

private:
    CXTPReportColumnOrder* OrderInUse() const;
};
