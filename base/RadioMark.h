// A radio button's mark drawn where a printer DC takes no control's own
// painting: a ring left in rc, vertically centred, filled when checked.
#pragma once

#include "platform/mfc.h"

#define RADIO_MARK_SIZE 12

// The width the mark and its gap take from the text's left.
inline int DrawRadioMark(CDC* pDC, const CRect& rc, BOOL bChecked, CBrush* pFill)
{
    const int y = rc.top + (rc.Height() - RADIO_MARK_SIZE) / 2;
    CRect rcMark(rc.left, y, rc.left + RADIO_MARK_SIZE, y + RADIO_MARK_SIZE);
    HGDIOBJ hOldBrush = pDC->SelectObject(::GetStockObject(NULL_BRUSH));
    ::Ellipse(pDC->GetSafeHdc(), rcMark.left, rcMark.top, rcMark.right, rcMark.bottom);
    if (bChecked) {
        rcMark.DeflateRect(3, 3);
        pDC->SelectObject(pFill);
        ::Ellipse(pDC->GetSafeHdc(), rcMark.left, rcMark.top, rcMark.right, rcMark.bottom);
    }
    pDC->SelectObject(hOldBrush);
    return RADIO_MARK_SIZE + 4;
}
