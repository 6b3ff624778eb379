// The title line of a titled account view: its text drawn over the part of
// the view's gradient it covers, which it draws itself, so neither an
// earlier text nor what was on screen before the view shows through.
#pragma once

#include "platform/mfc.h"

class CViewTitleLabel : public CStatic {
public:
    CViewTitleLabel();

    void SetColors(COLORREF clrText, COLORREF clrBack);
    void SetDisabledColors(COLORREF clrText, COLORREF clrBack);
    // Nothing without a window.
    void SetLabelText(LPCTSTR lpszText);

    COLORREF GetTextColor() const { return m_clrText; }
    COLORREF GetBackColor() const { return m_clrBack; }
    COLORREF GetDisabledTextColor() const { return m_clrTextDisabled; }
    COLORREF GetDisabledBackColor() const { return m_clrBackDisabled; }

protected:
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

    COLORREF m_clrText;
    COLORREF m_clrBack;
    COLORREF m_clrTextDisabled;
    COLORREF m_clrBackDisabled;
};
