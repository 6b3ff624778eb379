// An HTML control for windows that write their pages into it themselves: it
// paints its background in the colour set's colour, hands the focus to its
// parent and, on a click, first makes the parent's tick pane the active pane.
#pragma once

#include "outside/muUI/MUHtmlCtrl.h"

class CHtmlTextCtrl : public CMUHtmlCtrl {
public:
    CHtmlTextCtrl() = default;
    ~CHtmlTextCtrl() override = default;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    static BOOL HasText(CString str) { return !str.IsEmpty(); }
    void FillBackground(CDC* pDC, CRect rect);

protected:
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};
