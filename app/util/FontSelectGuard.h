// Selects a font into a DC for one scope and the previous one back after it.
#pragma once

#include "platform/mfc.h"

class CFontSelectGuard {
public:
    // Nothing is selected unless both are given.
    CFontSelectGuard(CDC* pDC, CFont* pFont)
        : m_pDC(pDC), m_pOld(pDC != NULL && pFont != NULL ? pDC->SelectObject(pFont) : NULL)
    {
    }
    ~CFontSelectGuard()
    {
        if (m_pOld != NULL)
            m_pDC->SelectObject(m_pOld);
    }
    CFontSelectGuard(const CFontSelectGuard&) = delete;
    CFontSelectGuard& operator=(const CFontSelectGuard&) = delete;

private:
    CDC* m_pDC;
    CFont* m_pOld;
};
