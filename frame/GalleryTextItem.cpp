#include "frame/GalleryTextItem.h"

#include "platform/kit.h"
#include "platform/kit/XTPControlGallery.h"

CGalleryTextItem::CGalleryTextItem(int nId, LPCTSTR lpszCaption)
{
    SetID(nId);
    SetCaption(lpszCaption);
    SetToolTip(lpszCaption);
}

void CGalleryTextItem::Draw(CDC* pDC, CXTPControlGallery* pGallery, CRect rcItem, BOOL bEnabled, BOOL bSelected,
    BOOL, BOOL bChecked)
{
    if (IsLabel()) {
        pGallery->DrawLabel(pDC, rcItem, GetCaption());
        return;
    }
    CXTPPaintManager* pPaintManager = pGallery->GetPaintManager();
    rcItem.DeflateRect(2, 2);
    pPaintManager->DrawRectangle(pDC, rcItem, TRUE, bSelected, bEnabled, bChecked, FALSE, xtpBarTypeRibbon,
        xtpBarPopup);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(
        pPaintManager->GetRectangleTextColor(bSelected, FALSE, bEnabled, FALSE, FALSE, xtpBarTypePopup, xtpBarPopup));
    CFont* pOld = pDC->SelectObject(pPaintManager->GetRegularFont());
    pDC->DrawText(GetCaption(), &rcItem, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    pDC->SelectObject(pOld);
}
