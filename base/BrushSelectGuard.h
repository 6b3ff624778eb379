// Selects a brush into a DC for one scope and the previous one back after it.
#pragma once

#include "base/GdiSelectGuard.h"

class CBrushSelectGuard : public CGdiSelectGuard {
public:
    // Nothing is selected unless both are given.
    CBrushSelectGuard(CDC* pDC, CBrush* pBrush)
        : CGdiSelectGuard(pDC), m_bHasBrush(pBrush != NULL),
          m_pOld(pDC != NULL && pBrush != NULL ? pDC->SelectObject(pBrush) : NULL)
    {
    }
    // A DC that lost its handle meanwhile is left alone, and a selection
    // that failed has nothing to put back.
    ~CBrushSelectGuard() override
    {
        CDC* pDC = GetLiveDC();
        if (m_bHasBrush && m_pOld != NULL && pDC != NULL)
            pDC->SelectObject(m_pOld);
    }

private:
    BOOL m_bHasBrush;
    CBrush* m_pOld;
};
