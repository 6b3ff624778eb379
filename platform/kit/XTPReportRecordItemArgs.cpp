/*
 * Looks up the item through the row's record and the column; without a row, or with a row that has
 * no record, it stays null.
 */
#include "platform/kit/XTPReportRecordItemArgs.h"

#include "platform/kit/XTPReportRecord.h"
#include "platform/kit/XTPReportRow.h"

XTP_REPORTRECORDITEM_ARGS::XTP_REPORTRECORDITEM_ARGS(
    CXTPReportControl* pControlIn, CXTPReportRow* pRowIn, CXTPReportColumn* pColumnIn)
    : pControl(pControlIn), pRow(pRowIn), pColumn(pColumnIn)
{
    if (pRow != nullptr && pRow->GetRecord() != nullptr)
        pItem = pRow->GetRecord()->GetItem(pColumn);
}
