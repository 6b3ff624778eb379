/*
 * Builds a gallery of number items whose width follows its caption, so that the label fits on one
 * row.
 */
#include "frame/NumberGallery.h"

#include "frame/GalleryTextItem.h"
#include "platform/kit/XTPControlGallery.h"

#include <algorithm>

namespace {

const int kLeastWidth = 111;
const int kHeight = 125;
const int kItemHeight = 24;
const int kLastNumber = 10;
const UINT IDS_NUMBER_GALLERY_ONE = 7003;

int GalleryWidth(const XTP_COMMANDBARS_CREATECONTROL* pCreate)
{
    CXTPCommandBar* pBar = pCreate->pCommandBar;
    CXTPPaintManager* pPaintManager = pBar != NULL ? pBar->GetPaintManager() : XTPPaintManager();
    CDC dc;
    if (pPaintManager == NULL || !dc.CreateCompatibleDC(NULL))
        return kLeastWidth;
    CFont* pOld = dc.SelectObject(pPaintManager->GetRegularBoldFont());
    const int cxText = dc.GetTextExtent(pCreate->strCaption).cx;
    dc.SelectObject(pOld);
    const CRect rcBorders = pBar != NULL ? pPaintManager->GetCommandBarBorders(pBar) : CRect(0, 0, 0, 0);
    // A caption of 120 pixels with borders of 3 on each side gives 120 + 6 + 24 = 150, so the
    // number items are 50 wide; a short caption stays at 111, with items of 37.
    return std::max(kLeastWidth, static_cast<int>(cxText + rcBorders.left + rcBorders.right + 24));
}

} // namespace

CXTPControl* CreateNumberGallery(const XTP_COMMANDBARS_CREATECONTROL* pCreate)
{
    const int w = GalleryWidth(pCreate);
    auto* pGallery = new CXTPControlGallery;
    // The system metric comes on top of w, so the rows keep the whole of w for their three
    // columns.
    pGallery->SetControlSize(CSize(w + ::GetSystemMetrics(SM_CXHTHUMB), kHeight));
    pGallery->ShowLabels(TRUE);
    auto* pItems = new CXTPControlGalleryItems(ID_NUMBER_GALLERY_ITEMS);
    pItems->SetItemSize(CSize(w / 3, kItemHeight));
    CString strOne;
    strOne.LoadString(IDS_NUMBER_GALLERY_ONE);
    pItems->AddItem(new CGalleryTextItem(1, strOne))->SetSize(CSize(w, kItemHeight));
    // The label carries id 0, which no number uses.
    pItems->AddItem(new CGalleryTextItem(0, pCreate->strCaption))->SetLabel(TRUE);
    for (int n = 2; n <= kLastNumber; ++n) {
        CString strNumber;
        strNumber.Format("%d", n);
        pItems->AddItem(new CGalleryTextItem(n, strNumber));
    }
    pGallery->SetItems(pItems);
    // Gives up the reference that came with new; the gallery holds the items from here on.
    pItems->InternalRelease();
    return pGallery;
}
