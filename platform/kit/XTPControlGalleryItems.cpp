/*
 * Holds the items that galleries show and draws each one as a label band, an icon or a caption.
 * The collection owns its items and is itself reference counted: it starts with one reference for
 * its creator, each gallery showing it adds one, and the last release deletes it together with its
 * items. An item points back to its collection for the default size and the image manager.
 */
#include "platform/kit/XTPControlGalleryItems.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/kit/XTPCommandBars.h"
#include "platform/kit/XTPControlGallery.h"
#include "platform/kit/XTPImageManager.h"
#include "platform/kit/XTPPaintManager.h"
#include "platform/mfc/DC.h"

IMPLEMENT_DYNAMIC(CXTPControlGalleryItem, CCmdTarget)
IMPLEMENT_DYNAMIC(CXTPControlGalleryItems, CCmdTarget)

CXTPControlGalleryItem::CXTPControlGalleryItem()
    : m_nId(0), m_bLabel(FALSE), m_szItem(0, 0), m_nImage(-1), m_pItems(nullptr)
{
}

CSize CXTPControlGalleryItem::GetSize()
{
    // Only a size of zero both ways falls back to the collection's; an item with just one of them
    // set keeps its size as it is.
    if ((m_szItem.cx == 0 && m_szItem.cy == 0) && m_pItems != nullptr)
        return m_pItems->GetItemSize();
    return m_szItem;
}

void CXTPControlGalleryItem::Draw(CDC* pDC, CXTPControlGallery* pGallery, CRect rcItem, BOOL bEnabled,
    BOOL bSelected, BOOL bPressed, BOOL bChecked)
{
    if (m_bLabel) {
        pGallery->DrawLabel(pDC, rcItem, m_strCaption);
        return;
    }
    CXTPPaintManager* pPaintManager = pGallery->GetPaintManager();
    pPaintManager->DrawRectangle(pDC, rcItem, bSelected, bPressed, bEnabled, bChecked, FALSE, xtpBarTypePopup,
        xtpBarPopup);
    CXTPImageManager* pImages = m_pItems != nullptr ? m_pItems->GetImageManager() : nullptr;
    // With no image manager, a negative index or no image found, drawing goes on to the caption
    // below.
    CXTPImageManagerIcon* pImage =
        pImages != nullptr && m_nImage >= 0 ? pImages->GetImage(static_cast<UINT>(m_nImage), rcItem.Width()) : nullptr;
    if (pImage != nullptr) {
        const CSize szImage(pImage->GetWidth(), pImage->GetHeight());
        // Centred at the image's own size, without scaling: a 16 pixel image in a 24 pixel cell
        // gets a margin of 4.
        const CPoint pt(rcItem.left + (rcItem.Width() - szImage.cx) / 2, rcItem.top + (rcItem.Height() - szImage.cy) / 2);
        pImage->Draw(pDC, pt, szImage, bEnabled ? xtpImageNormal : xtpImageDisabled);
        return;
    }
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(pPaintManager->GetRectangleTextColor(bSelected, bPressed, bEnabled, bChecked, FALSE,
        xtpBarTypePopup, xtpBarPopup));
    CFont* pOld = pDC->SelectObject(pPaintManager->GetRegularFont());
    pDC->DrawText(m_strCaption, &rcItem, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    pDC->SelectObject(pOld);
}

CXTPControlGalleryItems::CXTPControlGalleryItems(int nId)
    : m_nRefs(1), m_nId(nId), m_szItem(20, 20), m_pImageManager(nullptr)
{
}

CXTPControlGalleryItems::~CXTPControlGalleryItems()
{
    RemoveAll();
    SetImageManager(nullptr);
}

CXTPControlGalleryItems* CXTPControlGalleryItems::CreateItems(CXTPCommandBars* pCommandBars, int nId)
{
    auto* pItems = new CXTPControlGalleryItems(nId);
    CXTPImageManager* pImages = pCommandBars != nullptr ? pCommandBars->GetImageManager() : XTPImageManager();
    // SetImageManager takes over a reference instead of adding one, so the collection's own is
    // added here.
    if (pImages != nullptr)
        pImages->InternalAddRef();
    pItems->SetImageManager(pImages);
    return pItems;
}

void CXTPControlGalleryItems::SetImageManager(CXTPImageManager* pImageManager)
{
    // Lets go of the reference to the old manager; passing null just drops it, as the destructor
    // does.
    if (m_pImageManager != nullptr)
        m_pImageManager->InternalRelease();
    m_pImageManager = pImageManager;
}

void CXTPControlGalleryItems::InternalRelease()
{
    // The object may be gone after this, so neither this method nor its caller may touch it unless
    // another reference is held.
    if (--m_nRefs == 0)
        delete this;
}

CXTPControlGalleryItem* CXTPControlGalleryItems::AddItem(CXTPControlGalleryItem* pItem)
{
    if (pItem == nullptr)
        return nullptr;
    // From here on the collection deletes the item, so it must come from new and be added once, to
    // one collection only.
    pItem->m_pItems = this;
    m_items.push_back(pItem);
    return pItem;
}

CXTPControlGalleryItem* CXTPControlGalleryItems::AddItem(int nId, LPCTSTR lpszCaption)
{
    auto* pItem = new CXTPControlGalleryItem;
    pItem->SetID(nId);
    pItem->SetCaption(lpszCaption);
    pItem->SetToolTip(lpszCaption);
    return AddItem(pItem);
}

CXTPControlGalleryItem* CXTPControlGalleryItems::AddItem(int nId, int nImage)
{
    auto* pItem = new CXTPControlGalleryItem;
    pItem->SetID(nId);
    pItem->SetImageIndex(nImage);
    return AddItem(pItem);
}

CXTPControlGalleryItem* CXTPControlGalleryItems::AddLabel(LPCTSTR lpszCaption)
{
    // A label is an ordinary item with id 0: it has an index and counts in GetItemCount, even when
    // a gallery hides its labels.
    CXTPControlGalleryItem* pItem = AddItem(0, lpszCaption);
    pItem->SetLabel(TRUE);
    return pItem;
}

CXTPControlGalleryItem* CXTPControlGalleryItems::GetItem(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetItemCount())
        return nullptr;
    return m_items[static_cast<size_t>(nIndex)];
}

void CXTPControlGalleryItems::RemoveAll()
{
    // Pointers that callers kept from AddItem or GetItem are no longer valid after this.
    for (CXTPControlGalleryItem* pItem : m_items)
        delete pItem;
    m_items.clear();
}
