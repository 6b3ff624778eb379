// A button, most often a check box on a coloured window, whose caption is
// drawn in its own colours on a transparent background.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/Button.h"

class CColoredButton : public CButton {
public:
    CColoredButton();

    void SetColors(COLORREF crText, COLORREF crBack);
    void SetDisabledColors(COLORREF crText, COLORREF crBack);
    COLORREF GetTextColor() const { return m_crText; }
    COLORREF GetBackColor() const { return m_crBack; }

protected:
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    COLORREF m_crText;
    COLORREF m_crBack;
    COLORREF m_crDisabledText;
    COLORREF m_crDisabledBack;
};
