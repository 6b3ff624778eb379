// One of the quote pane's two column-scroll buttons: a glyph of bitmap 90
// chosen by the colour set's style, the button's direction and whether it
// is enabled, stretched over the button.
#pragma once

#include "platform/mfc/Bitmap.h"
#include "platform/mfc/Button.h"

class CDC;

class CQuoteColumnButton : public CButton {
public:
    BOOL Create(CWnd* pParent, UINT nID);
    void SetStyle(int nStyle);
    // Draws the face into pDC at its origin, as it shows now.
    void DrawButton(CDC* pDC);
    // The glyph's left edge in the strip: three styles of 32 pixels, the
    // right button's glyph 16 pixels after the left one's.
    static int GlyphLeft(int nStyle, UINT nID);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

private:
    void Draw(CDC* pDC, const CRect& rect);

    CBitmap m_glyphs;
    int m_nStyle = 0;
};
