/*
 * Shows, orders and edits a cell by its date. A caption set apart hides the formatted date until
 * an edit is validated, which clears it.
 */
#include "platform/kit/XTPReportRecordItemDateTime.h"

#include "platform/kit/XTPReportControl.h"

IMPLEMENT_DYNAMIC(CXTPReportRecordItemDateTime, CXTPReportRecordItem)

CXTPReportRecordItemDateTime::CXTPReportRecordItemDateTime(COleDateTime odtValue) : m_odtValue(odtValue)
{
    m_strFormatString = "%Y/%m/%d %H:%M:%S";
}

CString CXTPReportRecordItemDateTime::GetCaption(CXTPReportColumn*)
{
    if (!m_strCaption.IsEmpty())
        return m_strCaption;
    // A date whose status is not valid shows as blank instead of going through the format.
    if (m_odtValue.GetStatus() != COleDateTime::valid)
        return CString();
    return m_odtValue.Format(static_cast<LPCTSTR>(m_strFormatString));
}

int CXTPReportRecordItemDateTime::Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem)
{
    auto* pDate = DYNAMIC_DOWNCAST(CXTPReportRecordItemDateTime, pItem);
    // A cell of another class, or a sort priority on either side, leaves the order to the base
    // class.
    if (pDate == nullptr || m_nSortPriority != -1 || pDate->m_nSortPriority != -1)
        return CXTPReportRecordItem::Compare(pColumn, pItem);
    DATE a = m_odtValue;
    DATE b = pDate->m_odtValue;
    return a < b ? -1 : a > b ? 1 : 0;
}

void CXTPReportRecordItemDateTime::OnValidateEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs)
{
    if (pItemArgs == nullptr || pItemArgs->pControl == nullptr)
        return;
    COleDateTime parsed;
    // Text that does not parse keeps the old date; the caption is cleared either way.
    if (parsed.ParseDateTime(pItemArgs->pControl->GetInplaceEditText()))
        m_odtValue = parsed;
    m_strCaption.Empty();
}
