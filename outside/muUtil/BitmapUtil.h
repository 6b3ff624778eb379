// Icons of the resource module at another size, and icons passed through a
// bitmap so that one colour becomes transparent.
#pragma once

#include "platform/mfc.h"

class CBitmapUtil {
public:
    // The icon resource nID at cx x cy; NULL when there is none. The caller
    // destroys it.
    static HICON LoadAndResizeIcon(UINT nID, int cx, int cy);
    // The icon drawn at its size over clrBack into bitmap, which it replaces.
    static BOOL IconToBitmap(HICON hIcon, CBitmap& bitmap, COLORREF clrBack);
    // An icon of the bitmap whose pixels of clrTransparent are transparent;
    // the caller destroys it.
    static HICON HICONFromCBitmap(CBitmap& bitmap, COLORREF clrTransparent);
};
