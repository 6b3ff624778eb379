/*
 * Shows a double as trimmed decimal text and lets it be changed in place. GetCaption builds that
 * text from m_dValue and m_nDecimals, and both sorting and the opening editor start from it.
 * OnBeginEdit opens the editor and applies the limits, OnValidateEdit passes the sign rule to the
 * shared number check, and OnEditChanged parses the text back into m_dValue.
 */
#include "trade/viewbase/MutRecItemEdit.h"

#include "trade/viewbase/MutInplaceEdit.h"
#include "trade/viewbase/MutRecItemComboSpin.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CMutRecItemEdit, CMutBaseRecItem)

CMutRecItemEdit::CMutRecItemEdit(double dValue) : m_dValue(dValue)
{
    SetFormatString("%f");
}

void CMutRecItemEdit::SetEditable(BOOL bEditable)
{
    CMutBaseRecItem::SetEditable(bEditable);
    // Draw reads this copy rather than the base's flag, so both must change together.
    m_bEditableCopy = bEditable;
}

CString CMutRecItemEdit::GetCaption(CXTPReportColumn*)
{
    if (m_nDecimals < 0)
        SetFormatString("%f");
    else {
        CString format;
        // The doubled percent sign survives as a literal one: with m_nDecimals 2 the format
        // becomes "%.2f", and 1.5 prints as "1.50" before trimming.
        format.Format("%%.%df", m_nDecimals);
        SetFormatString(format);
    }
    CString text;
    text.Format(m_strFormatString, m_dValue);
    return TrimNumberText(text);
}

int CMutRecItemEdit::Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem)
{
    BOOL bDecided = FALSE;
    int nResult = CompareWithTotalRow(pColumn, pItem, bDecided);
    if (bDecided)
        return nResult;
    CString mine = GetCaption(pColumn);
    // A missing item counts as empty text, which sorts before a non-empty caption.
    CString other = pItem != NULL ? pItem->GetCaption(pColumn) : CString();
    int n = mine.Compare(other);
    return n < 0 ? -1 : n > 0 ? 1 : 0;
}

int CMutRecItemEdit::Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs)
{
    if (pDrawArgs == NULL || pDrawArgs->pDC == NULL || pDrawArgs->pControl == NULL)
        return 0;
    CCellClip clip(pDrawArgs->pDC, pDrawArgs->rcItem);
    return DrawCellCaption(
        this, pDrawArgs, m_bEditableCopy && (pDrawArgs->pColumn == NULL || pDrawArgs->pColumn->IsEditable()));
}

void CMutRecItemEdit::OnBeginEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs)
{
    if (pItemArgs == NULL || pItemArgs->pControl == NULL || !IsEditable() || !OnRequestEdit(pItemArgs)
        || pItemArgs->pColumn == NULL)
        return;
    CXTPReportRecordItemEditOptions* pOptions = GetEditOptions(pItemArgs->pColumn);
    if (pOptions == NULL)
        return;
    pOptions->m_bSelectTextOnEdit = TRUE;
    if (!pOptions->m_bAllowEdit)
        return;
    pItemArgs->pControl->OpenInplaceEdit(pItemArgs, pOptions, GetCaption(pItemArgs->pColumn));
    // The limits below need an existing edit window, so they can be applied only after
    // OpenInplaceEdit.
    CXTPReportInplaceEdit* pEdit = pItemArgs->pControl->GetInplaceEdit();
    if (pEdit == NULL || pEdit->GetSafeHwnd() == NULL)
        return;
    if (m_nTextLimit > 0)
        pEdit->SetLimitText(static_cast<UINT>(m_nTextLimit));
    if (auto* pNumberEdit = dynamic_cast<CMutInplaceEdit*>(pEdit))
        pNumberEdit->m_nMaxDecimals = m_nDecimals;
}

void CMutRecItemEdit::OnValidateEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs)
{
    ValidateNumberEdit(this, pItemArgs, m_bAllowNegative, FALSE);
}

void CMutRecItemEdit::OnEditChanged(XTP_REPORTRECORDITEM_ARGS*, LPCTSTR szText)
{
    // strtod stops at the first character that cannot belong to a number: "12.5x" stores 12.5,
    // while empty or null text stores 0.
    m_dValue = strtod(szText != NULL ? szText : "", NULL);
}
