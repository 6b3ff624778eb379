#include "platform/kit/XTPTransparentBitmap.h"

#include "platform/gdi/Bitmaps.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/ImageList.h"

HICON CXTPTransparentBitmap::ConvertToIcon() const
{
    BITMAP bm = {};
    if (m_hBitmap == nullptr || ::GetObject(m_hBitmap, sizeof(bm), &bm) == 0 || bm.bmWidth <= 0 || bm.bmHeight <= 0)
        return nullptr;
    HDC hDC = ::CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(hDC, m_hBitmap);
    COLORREF clrTransparent = ::GetPixel(hDC, 0, 0);
    ::SelectObject(hDC, hOld);
    ::DeleteDC(hDC);

    HIMAGELIST himl = ::ImageList_Create(bm.bmWidth, bm.bmHeight, ILC_COLOR32 | ILC_MASK, 1, 0);
    HICON hIcon = nullptr;
    if (himl != nullptr && ::ImageList_AddMasked(himl, m_hBitmap, clrTransparent) == 0)
        hIcon = ::ImageList_GetIcon(himl, 0, ILD_NORMAL);
    if (himl != nullptr)
        ::ImageList_Destroy(himl);
    return hIcon;
}
