/*
 * Ties image list handles to CImageList objects and forwards the drawing and editing calls to the
 * ImageList_ functions. Two maps per thread link handles back to objects: Attach enters the object
 * in the permanent one, and FromHandle fills the temporary one for handles found in neither. An
 * attached object owns its handle, so its destructor goes through DeleteImageList and Detach to
 * destroy the list. Temporary objects only borrow theirs and are gone after DeleteTempMap.
 */
#include "platform/mfc/ImageList.h"

#include "platform/gdi/Bitmaps.h"
#include "platform/mfc/Bitmap.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/ModuleState.h"
#include "platform/res/Resources.h"

#include <unordered_map>
#include <utility>

IMPLEMENT_DYNCREATE(CImageList, CObject)

namespace {

// The permanent map points at objects that belong to others; the temporary map owns the objects
// FromHandle made and must delete them.
struct CImageListMaps {
    std::unordered_map<HIMAGELIST, CImageList*> permanent;
    std::unordered_map<HIMAGELIST, CImageList*> temporary;
    void DropTemporary()
    {
        // The entries move to a local map first, so the member is already empty while the objects
        // are being deleted. A moved-from map has no promised content, hence the clear.
        auto temporaryObjects = std::move(temporary);
        temporary.clear();
        for (auto& [handle, object] : temporaryObjects) {
            // With the handle set to null the destructor's DeleteImageList returns at once.
            // Otherwise it would destroy a list that the temporary object merely borrowed, and
            // look up Maps() again, even while the thread's maps are being torn down.
            object->m_hImageList = nullptr;
            delete object;
        }
    }
    ~CImageListMaps() { DropTemporary(); }
};

CImageListMaps& Maps()
{
    // Each thread has its own maps: an object attached on one thread is not found by FromHandle on
    // another, which makes a temporary there instead.
    thread_local CImageListMaps maps;
    return maps;
}

HBITMAP BitmapOf(CBitmap* pBitmap)
{
    // A null object becomes a null handle, so a caller can leave out the mask.
    return pBitmap != nullptr ? static_cast<HBITMAP>(pBitmap->m_hObject) : nullptr;
}

} // namespace

CImageList::CImageList() : m_hImageList(nullptr) {}

CImageList::~CImageList()
{
    DeleteImageList();
}

CImageList* PASCAL CImageList::FromHandle(HIMAGELIST hImageList)
{
    if (hImageList == nullptr)
        return nullptr;
    CImageListMaps& maps = Maps();
    if (auto it = maps.permanent.find(hImageList); it != maps.permanent.end())
        return it->second;
    // This is a reference into the map: a new handle gets a null slot, filled below, and later
    // calls return the same object until the temporaries are dropped.
    CImageList*& temp = maps.temporary[hImageList];
    if (temp == nullptr) {
        temp = new CImageList;
        temp->m_hImageList = hImageList;
    }
    return temp;
}

CImageList* PASCAL CImageList::FromHandlePermanent(HIMAGELIST hImageList)
{
    auto& permanent = Maps().permanent;
    auto it = permanent.find(hImageList);
    return it != permanent.end() ? it->second : nullptr;
}

void PASCAL CImageList::DeleteTempMap()
{
    Maps().DropTemporary();
}

BOOL CImageList::Attach(HIMAGELIST hImageList)
{
    if (hImageList == nullptr || m_hImageList != nullptr)
        return FALSE;
    m_hImageList = hImageList;
    // If another object already holds this handle, its entry is replaced, and FromHandle then
    // answers with the object attached last.
    Maps().permanent[hImageList] = this;
    return TRUE;
}

HIMAGELIST CImageList::Detach()
{
    HIMAGELIST hImageList = m_hImageList;
    if (hImageList != nullptr) {
        auto& permanent = Maps().permanent;
        auto it = permanent.find(hImageList);
        // The entry is erased only if it still names this object; a later Attach of the same
        // handle elsewhere may have taken it over.
        if (it != permanent.end() && it->second == this)
            permanent.erase(it);
    }
    m_hImageList = nullptr;
    return hImageList;
}

BOOL CImageList::DeleteImageList()
{
    if (m_hImageList == nullptr)
        return FALSE;
    // Detach runs first, so the map entry and the member are cleared before the handle dies.
    return ImageList_Destroy(Detach());
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    return Attach(ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask)
{
    return Create(MAKEINTRESOURCE(nBitmapID), cx, nGrow, crMask);
}

BOOL CImageList::Create(LPCTSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask)
{
    // A width of zero would divide by zero in the image count below.
    if (m_hImageList != nullptr || cx <= 0)
        return FALSE;
    CBitmap bitmap;
    if (!bitmap.Attach(::LoadBitmap(AfxGetResourceHandle(), lpszBitmapID)))
        return FALSE;
    BITMAP info = {};
    if (bitmap.GetBitmap(&info) == 0)
        return FALSE;
    UINT flags = ILC_COLOR24 | (crMask != CLR_NONE ? ILC_MASK : 0);
    // The bitmap's width gives the starting room: 64 wide with cx 16 makes 4 images, and 70 wide
    // also makes 4, as the division rounds down.
    HIMAGELIST hImageList = ImageList_Create(cx, info.bmHeight, flags, info.bmWidth / cx, nGrow);
    if (hImageList == nullptr)
        return FALSE;
    int first = crMask != CLR_NONE ? ImageList_AddMasked(hImageList, bitmap, crMask)
                                   : ImageList_Add(hImageList, bitmap, nullptr);
    // The new list is not attached to the object yet, so it has to be destroyed here by hand.
    if (first < 0) {
        ImageList_Destroy(hImageList);
        return FALSE;
    }
    return Attach(hImageList);
}

int CImageList::GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
BOOL CImageList::SetImageCount(UINT uNewCount) { return ImageList_SetImageCount(m_hImageList, uNewCount); }

int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask)
{
    return ImageList_Add(m_hImageList, BitmapOf(pbmImage), BitmapOf(pbmMask));
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    return ImageList_AddMasked(m_hImageList, BitmapOf(pbmImage), crMask);
}

int CImageList::Add(HICON hIcon) { return ImageList_AddIcon(m_hImageList, hIcon); }

BOOL CImageList::Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask)
{
    return ImageList_Replace(m_hImageList, nImage, BitmapOf(pbmImage), BitmapOf(pbmMask));
}

int CImageList::Replace(int nImage, HICON hIcon) { return ImageList_ReplaceIcon(m_hImageList, nImage, hIcon); }
BOOL CImageList::Remove(int nImage) { return ImageList_Remove(m_hImageList, nImage); }
HICON CImageList::ExtractIcon(int nImage) { return ImageList_GetIcon(m_hImageList, nImage, ILD_NORMAL); }

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle)
{
    if (pDC == nullptr)
        return FALSE;
    return ImageList_Draw(m_hImageList, nImage, pDC->m_hDC, pt.x, pt.y, nStyle);
}

BOOL CImageList::GetIconSize(int* cx, int* cy) const { return ImageList_GetIconSize(m_hImageList, cx, cy); }

BOOL CImageList::GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const
{
    return ImageList_GetImageInfo(m_hImageList, nImage, pImageInfo);
}
COLORREF CImageList::SetBkColor(COLORREF cr) { return ImageList_SetBkColor(m_hImageList, cr); }
COLORREF CImageList::GetBkColor() const { return ImageList_GetBkColor(m_hImageList); }
