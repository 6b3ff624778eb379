// A picture of the Office 2007 theme: a column of equal states, each drawn
// stretched with fixed margins. The theme paints its pictures itself, so
// only the names it knows load.
#pragma once

#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "platform/mfc/Bitmap.h"

class CDC;

class CXTPOffice2007Image {
public:
    // "CONTEXTTAB" and a colour name (BLUE, YELLOW, GREEN, RED, PURPLE, CYAN,
    // ORANGE): a context tab in five states; "CONTEXTTABSEPARATOR": the line
    // between context tabs. NULL for any other name; the caller deletes it.
    static CXTPOffice2007Image* Load(LPCTSTR lpszName);

    CSize GetExtent() const { return m_size; }
    // State nState of nCount equal states, from the top.
    CRect GetSource(int nState, int nCount) const;
    // rcSrc into rcDest: the margins kept as they are, the middle stretched.
    void DrawImage(CDC* pDC, const CRect& rcDest, const CRect& rcSrc, const CRect& rcSizingMargins) const;

private:
    CXTPOffice2007Image() = default;

    CBitmap m_bitmap;
    CSize m_size;
};
