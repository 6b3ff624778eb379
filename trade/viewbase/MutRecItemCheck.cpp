/*
 * Draws a check box with an optional text and toggles it when a click lands on the glyph itself.
 * Drawing stores the glyph's rectangle and OnClick tests against it, so the cell must have been
 * painted before it reacts.
 */
#include "trade/viewbase/MutRecItemCheck.h"

#include "trade/viewbase/MutReportCtrl.h"

CMutRecItemCheck::CMutRecItemCheck(BOOL bChecked, CString strText) : CMutBaseRecItemText(strText)
{
    HasCheckbox(TRUE);
    SetChecked(bChecked);
}

void DrawCellCheckGlyph(
    XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, CRect& rcItem, BOOL bEnabled, BOOL bChecked, BOOL bHasText, CRect& rcGlyph)
{
    CXTPReportPaintManager* pPaintManager = pDrawArgs->pControl->GetPaintManager();
    // Enabled boxes use glyph 2 unchecked and 3 checked, disabled ones 4 and 5.
    int nGlyph = 2 + (bChecked ? 1 : 0) + (bEnabled ? 0 : 2);
    rcGlyph = rcItem;
    // Without a device context this call only measures, as the width is needed before the glyph
    // can be centred.
    CSize size = pPaintManager->DrawGlyph(NULL, rcGlyph, nGlyph);
    if (!bHasText) {
        rcGlyph.left = rcItem.CenterPoint().x - size.cx / 2 - 1;
        CSize drawn = pPaintManager->DrawGlyph(pDrawArgs->pDC, rcGlyph, nGlyph);
        rcGlyph.right = rcGlyph.left + drawn.cx;
        return;
    }
    rcGlyph.left += 2;
    CSize drawn = pPaintManager->DrawGlyph(pDrawArgs->pDC, rcGlyph, nGlyph);
    // This narrows the caller's rectangle, so the text starts after the box: with left 100 and a
    // glyph 13 wide, the glyph is at 102, the text at 115 and the hit area ends at 114.
    rcItem.left = rcItem.left + drawn.cx + 2;
    rcGlyph.right = rcItem.left - 1;
}

void CMutRecItemCheck::DrawCheckBox(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, CRect& rcItem)
{
    if (pDrawArgs == NULL || pDrawArgs->pControl == NULL)
        return;
    BOOL bEnabled = IsEditable() && (pDrawArgs->pColumn == NULL || pDrawArgs->pColumn->IsEditable());
    DrawCellCheckGlyph(pDrawArgs, rcItem, bEnabled, IsChecked(), !GetValue().IsEmpty(), m_rcGlyph);
}

BOOL CMutRecItemCheck::OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs)
{
    if (pClickArgs == NULL || pClickArgs->pControl == NULL)
        return FALSE;
    // OnRequestEdit comes last, so it is asked only when the cell and column already allow the
    // edit.
    if (!IsEditable() || !GetHasCheckbox() || (pClickArgs->pColumn != NULL && !pClickArgs->pColumn->IsEditable())
        || !OnRequestEdit(pClickArgs))
        return FALSE;
    // In virtual mode one item serves many rows, so the stored top and bottom may be those of
    // another row and are taken from the clicked one.
    if (pClickArgs->pControl->IsVirtualMode()) {
        m_rcGlyph.top = pClickArgs->rcItem.top;
        m_rcGlyph.bottom = pClickArgs->rcItem.bottom;
    }
    CPoint pt = pClickArgs->ptClient;
    if (!m_rcGlyph.PtInRect(pt))
        return FALSE;
    // With automatic checking off the state stays as it is, but the parent is still notified.
    if (pClickArgs->pControl->IsAutoCheckItems())
        SetChecked(!IsChecked());
    pClickArgs->pControl->RedrawControl();
    UINT nCode = GetValue().IsEmpty() ? static_cast<UINT>(XTP_NM_REPORT_CHECKED) : static_cast<UINT>(NM_ITEMCHOICECLICK);
    pClickArgs->pControl->SendMessageToParent(pClickArgs->pRow, this, pClickArgs->pColumn, nCode, &pt);
    return TRUE;
}
