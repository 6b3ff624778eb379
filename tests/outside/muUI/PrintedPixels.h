// What a control's print call draws, held against what its window shows.
#pragma once

#include "platform/mfc.h"
#include "platform/user/WindowTable.h"

#include <functional>

namespace muuitest {

// PRINT draws into a bitmap with the viewport origin at ORIGIN; the number
// of pixels that differ from the window's, or -1 without a bitmap. OUTSIDE
// gets the pixel just before the origin, which printing must leave magenta.
inline int PrintedDifferences(CWnd& wnd, const std::function<void(CDC*)>& print, CPoint origin, COLORREF& outside)
{
    CRect client;
    wnd.GetClientRect(&client);
    CClientDC screen(&wnd);
    CDC dc;
    CBitmap bitmap;
    int cx = client.Width() + origin.x;
    int cy = client.Height() + origin.y;
    if (!dc.CreateCompatibleDC(&screen) || !bitmap.CreateCompatibleBitmap(&screen, cx, cy))
        return -1;
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, cx, cy, RGB(255, 0, 255));
    dc.SetViewportOrg(origin.x, origin.y);
    print(&dc);
    dc.SetViewportOrg(0, 0);
    int nDiffer = 0;
    for (int y = 0; y < client.Height(); ++y) {
        for (int x = 0; x < client.Width(); ++x)
            nDiffer += dc.GetPixel(x + origin.x, y + origin.y) != ZulWindowPixel(wnd.m_hWnd, x, y) ? 1 : 0;
    }
    outside = dc.GetPixel(origin.x - 1, origin.y - 1);
    dc.SelectObject(pOld);
    return nDiffer;
}

} // namespace muuitest
