// A button of the query-server login panel, drawn flat, sunken while
// pressed and raised while it has the focus, in the panel's colours.
#pragma once

#include "base/FontSetting.h"
#include "platform/mfc.h"
#include "platform/mfc/Button.h"

class CQueryLoginButton : public CButton {
public:
    enum DrawState { Flat = 0, Pressed = 1, Focused = 2 };

    int GetDrawState() const { return m_nDrawState; }
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bPressed = FALSE;
    BOOL m_bFocus = FALSE;
    int m_nDrawState = Flat;
    CFontSetting m_font;
};
