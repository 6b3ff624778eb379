/*
 * Makes cells on the heap for the caller to add to a row.
 */
#include "trade/records/RecordCells.h"

#include "outside/muTrade/OrderUtil.h"
#include "platform/kit/XTPReportRecordItemDateTime.h"

namespace RecordCells {

CXTPReportRecordItem* DateTimeOrEmpty(time_t tTime, LPCTSTR lpszFormat)
{
    if (tTime <= 0)
        return new CXTPReportRecordItemText("");
    auto* pItem = new CXTPReportRecordItemDateTime(COleDateTime(tTime));
    pItem->SetFormatString(lpszFormat);
    return pItem;
}

CXTPReportRecordItem* Amount(double dValue, LPCTSTR lpszFormat)
{
    CString text;
    // The format rounds before the grouping: 1234.5678 in "%.3f" is passed on as 1234.568.
    text.Format(lpszFormat, dValue);
    return new CXTPReportRecordItemText(COrderUtil::ConvertNumber(text, -1));
}

}
