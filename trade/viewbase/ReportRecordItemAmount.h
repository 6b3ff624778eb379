// CReportRecordItemAmount: a cell of the totals row, which sorts after
// every other row in both directions.
#pragma once

#include "trade/viewbase/MutBaseRecItem.h"

class CReportRecordItemAmount : public CMutBaseRecItem {
    DECLARE_DYNCREATE(CReportRecordItemAmount)
public:
    CReportRecordItemAmount() = default;

    int Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem) override;
};
