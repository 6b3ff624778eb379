// A font and text colours on a DC while one cell's text is drawn, restored
// after: the quote board and the best bid/ask ladder draw every cell so.
#pragma once

#include "base/FontSelectGuard.h"

class CCellTextScope {
public:
    CCellTextScope(CDC* pDC, CFont* pFont, COLORREF crText, COLORREF crBack)
        : m_font(pDC, pFont), m_pDC(pDC), m_crOldText(pDC->SetTextColor(crText)),
          m_crOldBack(pDC->SetBkColor(crBack)), m_nOldMode(pDC->SetBkMode(TRANSPARENT))
    {
    }
    ~CCellTextScope()
    {
        m_pDC->SetBkMode(m_nOldMode);
        m_pDC->SetBkColor(m_crOldBack);
        m_pDC->SetTextColor(m_crOldText);
    }
    CCellTextScope(const CCellTextScope&) = delete;
    CCellTextScope& operator=(const CCellTextScope&) = delete;

private:
    CFontSelectGuard m_font;
    CDC* m_pDC;
    COLORREF m_crOldText;
    COLORREF m_crOldBack;
    int m_nOldMode;
};
