// Selects a font into a DC for one scope and the previous one back after it.
#pragma once

#include "base/GdiSelectGuard.h"

class CFontSelectGuard : public CGdiSelectGuard {
public:
    // Nothing is selected unless both are given.
    CFontSelectGuard(CDC* pDC, CFont* pFont)
        : CGdiSelectGuard(pDC), m_bHasFont(pFont != NULL),
          m_pOld(pDC != NULL && pFont != NULL ? pDC->SelectObject(pFont) : NULL)
    {
    }
    // A DC that lost its handle meanwhile is left alone.
    ~CFontSelectGuard() override
    {
        CDC* pDC = GetLiveDC();
        if (m_bHasFont && m_pOld != NULL && pDC != NULL)
            pDC->SelectObject(m_pOld);
    }

private:
    BOOL m_bHasFont;
    CFont* m_pOld;
};
