/*
 * Draws a row of radio boxes across one cell and turns a click into a new selection. The choices
 * come from the column's edit constraints at each use, so the item itself stores just the selected
 * index. Draw and OnClick divide the cell into equal slots by the same arithmetic, which has to
 * stay the same in both for a click to land on the box the user sees.
 */
#include "trade/viewbase/MutRecItemRadio.h"

#include "outside/muTrade/TradeColor.h"
#include "trade/viewbase/CellFrames.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <algorithm>

namespace {

// Returns NULL for an empty list as well as for a missing column or options, so callers can divide
// by the count once the pointer is known to be non-null.
CXTPReportRecordItemConstraints* ChoicesOf(CXTPReportColumn* pColumn)
{
    if (pColumn == NULL || pColumn->GetEditOptions() == NULL)
        return NULL;
    CXTPReportRecordItemConstraints* pChoices = pColumn->GetEditOptions()->GetConstraints();
    return pChoices->GetCount() > 0 ? pChoices : NULL;
}

const int kRadioBox = 14;

}

CMutRecItemRadio::CMutRecItemRadio(int nSelected, int nColorStyle) : m_nSelected(nSelected), m_nColorStyle(nColorStyle)
{
}

int CMutRecItemRadio::Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs)
{
    if (pDrawArgs == NULL || pDrawArgs->pDC == NULL || pDrawArgs->pControl == NULL)
        return 0;
    CDC* pDC = pDrawArgs->pDC;
    CRect rcItem = pDrawArgs->rcItem;
    CCellClip clip(pDC, rcItem);
    COLORREF clrBack = ::GetSysColor(COLOR_BTNFACE);
    // A read-only cell keeps the button-face colour. Otherwise style 0 lets the background follow
    // the selection, while the other styles ignore it.
    if (!m_bReadOnly) {
        if (m_nColorStyle == 0)
            clrBack = GetColor(m_nSelected == 0 ? 2 : m_nSelected == 1 ? 3 : 6);
        else if (m_nColorStyle == 1)
            clrBack = static_cast<COLORREF>(0xD5FCFF);
        else
            clrBack = GetColor(6);
    }
    pDC->FillSolidRect(&rcItem, clrBack);
    CFont* pOldFont = pDC->SelectObject(pDrawArgs->pControl->GetPaintManager()->GetTextFont());
    pDC->SetBkMode(TRANSPARENT);
    CXTPReportRecordItemConstraints* pChoices = ChoicesOf(pDrawArgs->pColumn);
    // These are the same conditions under which OnClick refuses a change, so a greyed choice is
    // one that cannot be clicked.
    BOOL bGrey = m_bReadOnly || pDrawArgs->pColumn == NULL || !pDrawArgs->pColumn->IsEditable();
    for (int i = 0; pChoices != NULL && i < pChoices->GetCount(); ++i) {
        // The integer division leaves any remainder unused at the right: a 100-pixel cell with
        // three choices has 33-pixel slots and one spare pixel.
        int nSlot = rcItem.Width() / pChoices->GetCount();
        CRect rcSlot(rcItem.left + nSlot * i, rcItem.top, rcItem.left + nSlot * (i + 1), rcItem.bottom);
        CRect rcBox(rcSlot.left, rcSlot.CenterPoint().y - kRadioBox / 2, rcSlot.left + kRadioBox,
            rcSlot.CenterPoint().y + kRadioBox / 2);
        DrawCellRadioBox(pDC, rcBox, i == m_nSelected, !bGrey);
        COLORREF clrText = ::GetSysColor(COLOR_BTNTEXT);
        if (bGrey)
            clrText = ::GetSysColor(COLOR_GRAYTEXT);
        else if (m_nColorStyle == 1 && pChoices->GetCount() == 2)
            clrText = GetColor(i == 0 ? 0 : 17);
        pDC->SetTextColor(clrText);
        // A slot narrower than the box gives a text rectangle of zero width, not a negative one;
        // DT_NOCLIP still lets the text run past it.
        CRect rcText(rcBox.right, rcSlot.top, rcBox.right + std::max(nSlot - kRadioBox, 0), rcSlot.bottom);
        pDC->DrawText(pChoices->GetAt(i)->m_strConstraint, &rcText, DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
    }
    pDC->SelectObject(pOldFont);
    return 0;
}

BOOL CMutRecItemRadio::OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs)
{
    if (pClickArgs == NULL || pClickArgs->pControl == NULL || m_bReadOnly || pClickArgs->pColumn == NULL
        || !pClickArgs->pColumn->IsEditable())
        return TRUE;
    CXTPReportRecordItemConstraints* pChoices = ChoicesOf(pClickArgs->pColumn);
    if (pChoices == NULL)
        return TRUE;
    CRect rcItem = pClickArgs->rcItem;
    int nSlot = rcItem.Width() / pChoices->GetCount();
    // With 33-pixel slots a click 70 pixels in gives 70 / 33 = 2, the third choice. A click at 99
    // gives 3, which the range check below rejects for three choices. A cell too narrow for a slot
    // yields -1 and avoids dividing by zero.
    int nHit = nSlot > 0 ? (pClickArgs->ptClient.x - rcItem.left) / nSlot : -1;
    if (nHit < 0 || nHit >= pChoices->GetCount() || nHit == m_nSelected)
        return TRUE;
    // The selection is stored before the parent is told, so a handler calling GetSelected gets the
    // new choice. Clicking the current choice sends nothing.
    m_nSelected = nHit;
    pClickArgs->pControl->RedrawControl();
    CPoint pt = pClickArgs->ptClient;
    pClickArgs->pControl->SendMessageToParent(pClickArgs->pRow, this, pClickArgs->pColumn, NM_ITEMCHOICECLICK, &pt);
    return TRUE;
}

int CMutRecItemRadio::Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem)
{
    BOOL bDecided = FALSE;
    int nResult = CompareWithTotalRow(pColumn, pItem, bDecided);
    if (bDecided)
        return nResult;
    auto* pRadio = dynamic_cast<CMutRecItemRadio*>(pItem);
    // An item of another kind, or none, compares as if choice 0 were selected.
    int nOther = pRadio != NULL ? pRadio->m_nSelected : 0;
    return m_nSelected > nOther ? 1 : m_nSelected < nOther ? -1 : 0;
}
