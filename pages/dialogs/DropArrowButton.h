// An icon button that shows, by a small arrow at its right edge, that a
// menu drops from it; the dialog that owns it loads and tracks the menu.
#pragma once

#include "outside/muUI/MUIconButton.h"
#include "platform/mfc.h"

class CDropArrowButton : public CMUIconButton {
    DECLARE_DYNAMIC(CDropArrowButton)
public:
    CDropArrowButton();
    ~CDropArrowButton() override;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // The arrow's tip: the centre of the right-most 12 pixels of rect.
    static CPoint ArrowTip(const CRect& rect);

protected:
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnSysColorChange();
    DECLARE_MESSAGE_MAP()
};
