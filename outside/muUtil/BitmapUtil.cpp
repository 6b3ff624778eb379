#include "outside/muUtil/BitmapUtil.h"

#include <vector>

HICON CBitmapUtil::LoadAndResizeIcon(UINT nID, int cx, int cy)
{
    if (cx <= 0 || cy <= 0)
        return NULL;
    return static_cast<HICON>(::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(nID), IMAGE_ICON, cx, cy, 0));
}

BOOL CBitmapUtil::IconToBitmap(HICON hIcon, CBitmap& bitmap, COLORREF clrBack)
{
    ICONINFO info = {};
    if (hIcon == NULL || !::GetIconInfo(hIcon, &info))
        return FALSE;
    BITMAP bm = {};
    HBITMAP hSize = info.hbmColor != NULL ? info.hbmColor : info.hbmMask;
    const BOOL bSized = ::GetObject(hSize, sizeof(bm), &bm) != 0;
    if (info.hbmColor != NULL)
        ::DeleteObject(info.hbmColor);
    if (info.hbmMask != NULL)
        ::DeleteObject(info.hbmMask);
    if (!bSized || bm.bmWidth <= 0 || bm.bmHeight <= 0)
        return FALSE;
    CWindowDC screen(NULL);
    CDC dc;
    if (!dc.CreateCompatibleDC(&screen))
        return FALSE;
    bitmap.DeleteObject();
    if (!bitmap.CreateCompatibleBitmap(&screen, bm.bmWidth, bm.bmHeight))
        return FALSE;
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, bm.bmWidth, bm.bmHeight, clrBack);
    ::DrawIconEx(dc.GetSafeHdc(), 0, 0, hIcon, bm.bmWidth, bm.bmHeight, 0, NULL, DI_NORMAL);
    dc.SelectObject(pOld);
    return TRUE;
}

HICON CBitmapUtil::HICONFromCBitmap(CBitmap& bitmap, COLORREF clrTransparent)
{
    BITMAP bm = {};
    if (bitmap.GetSafeHandle() == NULL || !bitmap.GetBitmap(&bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0)
        return NULL;
    CWindowDC screen(NULL);
    CDC dcColor;
    CDC dcMask;
    CBitmap mask;
    if (!dcColor.CreateCompatibleDC(&screen) || !dcMask.CreateCompatibleDC(&screen)
        || !mask.CreateBitmap(bm.bmWidth, bm.bmHeight, 1, 1, NULL))
        return NULL;
    CBitmap* pOldColor = dcColor.SelectObject(&bitmap);
    CBitmap* pOldMask = dcMask.SelectObject(&mask);
    for (int y = 0; y < bm.bmHeight; ++y)
        for (int x = 0; x < bm.bmWidth; ++x)
            dcMask.SetPixel(x, y, dcColor.GetPixel(x, y) == clrTransparent ? RGB(255, 255, 255) : RGB(0, 0, 0));
    dcMask.SelectObject(pOldMask);
    dcColor.SelectObject(pOldColor);
    ICONINFO info = {};
    info.fIcon = TRUE;
    info.hbmColor = static_cast<HBITMAP>(bitmap.GetSafeHandle());
    info.hbmMask = static_cast<HBITMAP>(mask.GetSafeHandle());
    return ::CreateIconIndirect(&info);
}
