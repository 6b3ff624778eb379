// CColorStatic: a bold label drawing its text in a colour of its own over a
// transparent background.
#pragma once

#include "trade/BoldStatic.h"

class CColorStatic : public CBoldStatic {
public:
    CColorStatic();
    void SetColors(COLORREF crText, COLORREF crBack);
    COLORREF GetTextColor() const { return m_crText; }

protected:
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    COLORREF m_crText;
    COLORREF m_crBack;
};
