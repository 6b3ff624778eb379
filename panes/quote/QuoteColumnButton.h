// One of the quote pane's two column-scroll buttons: a glyph of bitmap 90
// chosen by the pane's colour-set style, the button's direction and whether
// it is enabled, stretched over the button, in a 3D frame while enabled.
#pragma once

#include "platform/mfc/Bitmap.h"
#include "platform/mfc/Button.h"

class CColorSet;
class CDC;

class CQuoteColumnButton : public CButton {
public:
    BOOL Create(CWnd* pParent, UINT nID);
    // The face of button nID over rc; nothing without the pane's colour set.
    void DrawButton(CDC* pDC, CRect rc, UINT nID);
    // The glyph's left edge in the strip: three styles of 32 pixels, the
    // right button's glyph 16 pixels after the left one's.
    static int GlyphLeft(int nStyle, UINT nID);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    CColorSet* GetOwnerColorSet();
    // Raised: light top-left, dark bottom-right; sunken the other way round.
    void DrawFrame(BOOL bSunken);

    CBitmap m_glyphs;
};
