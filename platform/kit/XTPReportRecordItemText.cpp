/*
 * Shows and edits a cell by a string. Typing or picking a choice replaces the value and clears the
 * caption set apart, so that the new value shows. Compare is not overridden, so the base class
 * orders these cells.
 */
#include "platform/kit/XTPReportRecordItemText.h"

#include "platform/kit/XTPReportControl.h"
#include "platform/kit/XTPReportRecordItemConstraint.h"

IMPLEMENT_DYNAMIC(CXTPReportRecordItemText, CXTPReportRecordItem)

CXTPReportRecordItemText::CXTPReportRecordItemText(LPCTSTR lpszValue) : m_strText(lpszValue != nullptr ? lpszValue : "")
{
}

CString CXTPReportRecordItemText::GetCaption(CXTPReportColumn*)
{
    if (!m_strCaption.IsEmpty())
        return m_strCaption;
    if (m_strFormatString.IsEmpty() || m_strFormatString == "%s")
        return m_strText;
    CString caption;
    // The cast passes a plain character pointer, which is what "%s" reads from a variable argument
    // list.
    caption.Format(m_strFormatString, static_cast<LPCTSTR>(m_strText));
    return caption;
}

void CXTPReportRecordItemText::OnValidateEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs)
{
    if (pItemArgs != nullptr && pItemArgs->pControl != nullptr) {
        SetValue(pItemArgs->pControl->GetInplaceEditText());
        m_strCaption.Empty();
    }
}

void CXTPReportRecordItemText::OnConstraintChanged(XTP_REPORTRECORDITEM_ARGS*, CXTPReportRecordItemConstraint* pConstraint)
{
    if (pConstraint != nullptr) {
        // The choice's text becomes the value; its data is not kept.
        SetValue(pConstraint->m_strConstraint);
        m_strCaption.Empty();
    }
}
