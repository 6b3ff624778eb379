/*
 * Shows a check box whose state belongs to the row being drawn, not to the cell, and passes clicks
 * to the grid's parent.
 */
#include "trade/viewbase/RecordItemVirtualCheck.h"

#include "trade/viewbase/MutRecItemCheck.h"
#include "trade/viewbase/MutReportCtrl.h"

IMPLEMENT_DYNAMIC(CRecordItemVirtualCheck, CMutBaseRecItemText)

CRecordItemVirtualCheck::CRecordItemVirtualCheck(BOOL bChecked, CString strText) : CMutBaseRecItemText(strText)
{
    HasCheckbox(TRUE);
    SetChecked(bChecked);
}

void CRecordItemVirtualCheck::DrawCheckBox(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, CRect& rcItem)
{
    if (pDrawArgs == NULL || pDrawArgs->pControl == NULL)
        return;
    CPoint pt(0, 0);
    pDrawArgs->pControl->SendMessageToParent(pDrawArgs->pRow, this, pDrawArgs->pColumn, NM_ITEMPREDRAW, &pt);
    // The state is read only now, after the owner has had its chance to set it in the message
    // above.
    DrawCellCheckGlyph(pDrawArgs, rcItem, IsEditable(), IsChecked(), !GetValue().IsEmpty(), m_rcGlyph);
}

BOOL CRecordItemVirtualCheck::OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs)
{
    if (pClickArgs == NULL || pClickArgs->pControl == NULL)
        return FALSE;
    // The check isn't toggled here, since the cell stands for many rows; changing the row's state
    // is left to the owner.
    CPoint pt = pClickArgs->ptClient;
    pClickArgs->pControl->SendMessageToParent(pClickArgs->pRow, this, pClickArgs->pColumn, NM_ITEMBUTTONCLICK, &pt);
    return TRUE;
}
