// One of a pane's two column-scroll buttons (the signal pane's ids 1101 left,
// 1102 right): a glyph from bitmap 90 in the colour set's style, raised or
// pressed, greyed while there is nothing to scroll to.
#pragma once

#include "platform/mfc/Bitmap.h"
#include "platform/mfc/Button.h"

#define SIGNAL_ARROW_LEFT 1101
#define SIGNAL_ARROW_RIGHT 1102

class CSignalArrowButton : public CButton {
public:
    static constexpr int GLYPH_WIDTH = 16;
    static constexpr int GLYPH_HEIGHT = 9;

    // nRightID: the id of the button that scrolls right.
    explicit CSignalArrowButton(UINT nRightID = SIGNAL_ARROW_RIGHT) : m_nRightID(nRightID) {}

    BOOL Create(const RECT& rect, CWnd* pParent, UINT nID);
    // The glyph cell of a control id in a colour-set style, enabled or not.
    static CPoint GlyphCell(UINT nID, int nStyle, BOOL bEnabled, UINT nRightID = SIGNAL_ARROW_RIGHT);
    // Also used to print the button at its place in a printer DC.
    void Draw(CDC* pDC, const CRect& rc, BOOL bEnabled, BOOL bPressed);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void DrawFrame(BOOL bPressed);

    CBitmap m_glyphs;
    UINT m_nRightID;
};
