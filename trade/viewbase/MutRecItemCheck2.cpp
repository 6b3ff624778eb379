/*
 * Draws a check box through the shared glyph routine but never changes its own state. A click
 * anywhere in the cell goes to the parent, without a test of the glyph or of editability.
 */
#include "trade/viewbase/MutRecItemCheck2.h"

#include "trade/viewbase/MutRecItemCheck.h"
#include "trade/viewbase/MutReportCtrl.h"

CMutRecItemCheck2::CMutRecItemCheck2(BOOL bChecked, CString strText) : CMutBaseRecItemText(strText)
{
    HasCheckbox(TRUE);
    SetChecked(bChecked);
}

void CMutRecItemCheck2::DrawCheckBox(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, CRect& rcItem)
{
    if (pDrawArgs == NULL || pDrawArgs->pControl == NULL)
        return;
    CPoint pt(0, 0);
    // Must precede IsChecked and GetValue below, so that a state the parent sets in its handler is
    // the one painted.
    pDrawArgs->pControl->SendMessageToParent(pDrawArgs->pRow, this, pDrawArgs->pColumn, NM_ITEMPREDRAW, &pt);
    BOOL bEnabled = IsEditable() && (pDrawArgs->pColumn == NULL || pDrawArgs->pColumn->IsEditable());
    DrawCellCheckGlyph(pDrawArgs, rcItem, bEnabled, IsChecked(), !GetValue().IsEmpty(), m_rcGlyph);
}

BOOL CMutRecItemCheck2::OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs)
{
    if (pClickArgs == NULL || pClickArgs->pControl == NULL)
        return FALSE;
    CPoint pt = pClickArgs->ptClient;
    pClickArgs->pControl->SendMessageToParent(pClickArgs->pRow, this, pClickArgs->pColumn, NM_ITEMBUTTONCLICK, &pt);
    return TRUE;
}
