// CColorLabel: the title and clock label of the edition's views: its text
// in a colour pair of its own, another pair while disabled, drawn through
// onto the label's background colour.
#pragma once

#include "trade/FontStyleStatic.h"

#include <utility>

class CColorLabel : public CFontStyleStatic {
public:
    CColorLabel();

    void SetNormalColors(COLORREF clrText, COLORREF clrBack);
    void SetDisabledColors(COLORREF clrText, COLORREF clrBack);
    // The pair (text, background) the label paints in its present state.
    std::pair<COLORREF, COLORREF> GetStateColors() const;
    // The text on the label's background anew, so that a shorter text
    // leaves nothing of the longer one behind; nothing without a window.
    void SetLabelText(LPCTSTR lpszText);

protected:
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

private:
    std::pair<COLORREF, COLORREF> m_normal;
    std::pair<COLORREF, COLORREF> m_disabled;
};
