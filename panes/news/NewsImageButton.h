// A small owner-drawn button of the news article view: one 16 by 16 cell of
// its bitmap, picked by the colour style, the enabled state, the view's pin
// and the header's and the frame's activity.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/Button.h"

class CNewsImageButton : public CButton {
public:
    BOOL LoadImage(UINT nBitmapID);
    // The cell at the button's origin in pDC.
    void Draw(CDC* pDC, const CRect& rect);
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // The cell's top-left in the bitmap.
    CPoint GetCell();

private:
    CBitmap m_bitmap;
};
