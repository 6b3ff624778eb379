/*
 * Answers by sort direction alone, 1 ascending and -1 descending, and 0 against another totals
 * cell or without a column.
 */
#include "trade/viewbase/ReportRecordItemAmount.h"

IMPLEMENT_DYNCREATE(CReportRecordItemAmount, CMutBaseRecItem)

int CReportRecordItemAmount::Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem)
{
    if (pColumn == NULL || (pItem != NULL && pItem->IsKindOf(RUNTIME_CLASS(CReportRecordItemAmount))))
        return 0;
    return pColumn->IsSortedIncreasing() ? 1 : -1;
}
