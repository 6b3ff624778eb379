// A memory DC kept between paints, its bitmap grown as the windows ask for
// larger areas.
#pragma once

#include "platform/mfc.h"

class CMemDCCache {
public:
    CMemDCCache() = default;
    ~CMemDCCache();
    CMemDCCache(const CMemDCCache&) = delete;
    CMemDCCache& operator=(const CMemDCCache&) = delete;

    // A DC compatible with the screen whose bitmap is at least cx by cy;
    // bRecreate grows it to the larger of the old and new sizes even when it
    // is large enough. NULL when the DC or the bitmap cannot be made.
    CDC* GetMemDC(int cx, int cy, BOOL bRecreate);

private:
    void Free();

    CDC* m_pDC = nullptr;
    CBitmap* m_pBitmap = nullptr;
    // A handle: the object SelectObject hands back is temporary.
    HGDIOBJ m_hOldBitmap = nullptr;
    CSize m_size;
};
