/*
 * Shows, orders and edits a cell by its double. A caption set apart takes the place of the
 * formatted number until an edit is validated and clears it.
 */
#include "platform/kit/XTPReportRecordItemNumber.h"

#include "platform/kit/XTPReportControl.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CXTPReportRecordItemNumber, CXTPReportRecordItem)

CXTPReportRecordItemNumber::CXTPReportRecordItemNumber(double dValue) : m_dValue(dValue)
{
    m_strFormatString = "%g";
}

CXTPReportRecordItemNumber::CXTPReportRecordItemNumber(double dValue, LPCTSTR lpszFormat) : m_dValue(dValue)
{
    // A null format is tested before its first character is read; an empty one gives way to the
    // default too.
    m_strFormatString = lpszFormat != nullptr && *lpszFormat != '\0' ? lpszFormat : "%g";
}

CString CXTPReportRecordItemNumber::GetCaption(CXTPReportColumn*)
{
    if (!m_strCaption.IsEmpty())
        return m_strCaption;
    CString caption;
    // The argument is a double, so the format needs a floating conversion: "%.2f" shows 2.5 as
    // 2.50.
    caption.Format(m_strFormatString, m_dValue);
    return caption;
}

int CXTPReportRecordItemNumber::Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem)
{
    auto* pNumber = DYNAMIC_DOWNCAST(CXTPReportRecordItemNumber, pItem);
    if (pNumber == nullptr || m_nSortPriority != -1 || pNumber->m_nSortPriority != -1)
        return CXTPReportRecordItem::Compare(pColumn, pItem);
    // A NaN on either side fails both tests and counts as equal.
    return m_dValue < pNumber->m_dValue ? -1 : m_dValue > pNumber->m_dValue ? 1 : 0;
}

void CXTPReportRecordItemNumber::OnValidateEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs)
{
    if (pItemArgs != nullptr && pItemArgs->pControl != nullptr) {
        // atof reads the leading number: "12abc" gives 12, and "abc" gives 0.
        m_dValue = std::atof(pItemArgs->pControl->GetInplaceEditText());
        m_strCaption.Empty();
    }
}
