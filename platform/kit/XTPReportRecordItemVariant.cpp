/*
 * Shows, orders and edits a cell whose value carries its own type tag, and the tag picks the path
 * in each step. A caption set apart hides the value until a validated edit or a picked choice
 * clears it.
 */
#include "platform/kit/XTPReportRecordItemVariant.h"

#include "platform/kit/XTPReportControl.h"
#include "platform/kit/XTPReportRecordItemConstraint.h"

IMPLEMENT_DYNAMIC(CXTPReportRecordItemVariant, CXTPReportRecordItem)

CXTPReportRecordItemVariant::CXTPReportRecordItemVariant(const COleVariant& varValue) : m_oleValue(varValue)
{
}

CString CXTPReportRecordItemVariant::GetCaption(CXTPReportColumn*)
{
    if (!m_strCaption.IsEmpty())
        return m_strCaption;
    if (!m_strFormatString.IsEmpty() && (m_oleValue.vt == VT_R8 || m_oleValue.vt == VT_I4)) {
        CString caption;
        // A VT_I4 value is passed as a double too, so the format needs a floating conversion such
        // as "%.0f" for both kinds.
        caption.Format(m_strFormatString, m_oleValue.ToDouble());
        return caption;
    }
    return m_oleValue.ToString();
}

int CXTPReportRecordItemVariant::Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem)
{
    auto* pVariant = DYNAMIC_DOWNCAST(CXTPReportRecordItemVariant, pItem);
    if (pVariant == nullptr || m_nSortPriority != -1 || pVariant->m_nSortPriority != -1)
        return CXTPReportRecordItem::Compare(pColumn, pItem);
    // Two texts take the same order as text cells; other pairs, mixed kinds included, are left to
    // the variant's own comparison.
    if (m_oleValue.vt == VT_BSTR && pVariant->m_oleValue.vt == VT_BSTR)
        return CXTPReportRecordItem::Compare(pColumn, pItem);
    return m_oleValue.Compare(pVariant->m_oleValue);
}

void CXTPReportRecordItemVariant::OnValidateEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs)
{
    if (pItemArgs == nullptr || pItemArgs->pControl == nullptr)
        return;
    COleVariant value(pItemArgs->pControl->GetInplaceEditText());
    // An empty or text value has no other kind to keep, so the typed text is stored as it is. Over
    // a VT_R8 value, a typed 2.5 is turned into a number first.
    if (m_oleValue.vt != VT_EMPTY && m_oleValue.vt != VT_BSTR)
        value.ChangeType(m_oleValue.vt);
    m_oleValue = value;
    m_strCaption.Empty();
}

void CXTPReportRecordItemVariant::OnConstraintChanged(XTP_REPORTRECORDITEM_ARGS*, CXTPReportRecordItemConstraint* pConstraint)
{
    if (pConstraint != nullptr) {
        m_oleValue = COleVariant(pConstraint->m_strConstraint);
        m_strCaption.Empty();
    }
}
