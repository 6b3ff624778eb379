/*
 * Prepares one owner-drawn combo entry for its caller. The background is filled before the index
 * is checked, so a call that returns FALSE has still painted the row and set pDC and rect.
 */
#include "outside/muUI/LineItemDraw.h"

#include "platform/gdi/SysColors.h"
#include "platform/mfc/DC.h"

BOOL BeginLineItem(CComboBox& combo, LPDRAWITEMSTRUCT lpDrawItemStruct, CLineItem* pItem)
{
    pItem->pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    pItem->rect = lpDrawItemStruct->rcItem;
    const BOOL bSelected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    pItem->pDC->FillSolidRect(pItem->rect, ::GetSysColor(bSelected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const int nItem = static_cast<int>(lpDrawItemStruct->itemID);
    // An itemID of 0xFFFFFFFF becomes -1 here and stops before GetLBText.
    if (nItem < 0 || nItem >= combo.GetCount())
        return FALSE;
    combo.GetLBText(nItem, pItem->strText);
    pItem->crLine = ::GetSysColor(bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    return TRUE;
}
