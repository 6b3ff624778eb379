/*
 * Turns a bitmap resource into an icon the popup owns, then sizes and paints the control from it.
 * Until SetIconFromBitmap has succeeded, GetSize uses the base class and Draw paints the control
 * without an icon. A failed load keeps any earlier icon, because m_pIcon is replaced only after
 * the conversion has worked.
 */
#include "frame/IconPopup.h"

#include "platform/kit/XTPImageManager.h"
#include "platform/mfc/Bitmap.h"
#include "platform/kit/XTPImageManagerIcon.h"
#include "platform/kit/XTPPaintManager.h"
#include "platform/kit/XTPTransparentBitmap.h"

IMPLEMENT_DYNCREATE(CIconPopup, CXTPControlPopup)

namespace {
// Around the icon on every side.
const int kIconMargin = 2;
}

CIconPopup::CIconPopup() = default;

CIconPopup::~CIconPopup() = default;

// An alpha bitmap is drawn at the size it is stored in.
BOOL CIconPopup::SetIconFromBitmap(int cx, int cy, UINT nIDBitmap)
{
    CBitmap bitmap;
    if (CXTPImageManager::IsAlphaBitmapResource(nIDBitmap)) {
        // Attach fails on a NULL handle, so this also catches a failed load. From here the CBitmap
        // frees the handle on every return.
        if (!bitmap.Attach(CXTPImageManagerIcon::LoadAlphaBitmap(nIDBitmap)))
            return FALSE;
        BITMAP info = {};
        bitmap.GetBitmap(&info);
        cx = info.bmWidth;
        cy = info.bmHeight;
    } else if (!bitmap.LoadBitmap(nIDBitmap)) {
        return FALSE;
    }
    HICON hIcon = CXTPTransparentBitmap(static_cast<HBITMAP>(bitmap)).ConvertToIcon();
    if (hIcon == NULL)
        return FALSE;
    m_pIcon = std::make_unique<CXTPImageManagerIcon>(0, cx, cy);
    m_pIcon->SetIcon(hIcon);
    ::DestroyIcon(hIcon);
    return TRUE;
}

CSize CIconPopup::GetSize(CDC* pDC)
{
    if (m_pIcon == nullptr)
        return CXTPControlPopup::GetSize(pDC);
    // A 16 by 16 icon asks for 20 by 20.
    return CSize(m_pIcon->GetWidth() + 2 * kIconMargin, m_pIcon->GetHeight() + 2 * kIconMargin);
}

void CIconPopup::Draw(CDC* pDC)
{
    CXTPPaintManager* pPaint = GetPaintManager();
    pPaint->DrawControl(pDC, this, TRUE);
    if (m_pIcon == nullptr)
        return;
    const CRect rc = GetRect();
    // The left margin is fixed but the height is centred: in a control from 0 to 22, a 16 pixel
    // icon starts at 11 - 8 = 3.
    const CPoint pt(rc.left + kIconMargin, rc.CenterPoint().y - m_pIcon->GetHeight() / 2);
    pPaint->DrawImage(pDC, pt, m_pIcon->GetExtent(), m_pIcon.get(), FALSE, GetPressed(), GetEnabled(), GetChecked(),
        GetPopuped(), TRUE);
}
