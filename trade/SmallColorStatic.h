// CSmallColorStatic: a small bold label drawn transparently in a text colour
// of its own; SetWindowTextRepaint shows a new text at once.
#pragma once

#include "trade/FontStyleStatic.h"

class CSmallColorStatic : public CFontStyleStatic {
public:
    CSmallColorStatic();

    void SetColors(COLORREF clrText, COLORREF clrBack);
    COLORREF GetTextColor() const { return m_clrText; }

protected:
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    COLORREF m_clrText;
    COLORREF m_clrBack;
};

// The parent's area under the window is painted anew with the text, so a
// transparent label leaves nothing of its earlier text.
void SetWindowTextRepaint(CWnd* pWnd, LPCTSTR lpszText);
