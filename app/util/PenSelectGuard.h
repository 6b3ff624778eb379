// Selects a pen into a DC for one scope and the previous one back after it.
#pragma once

#include "app/util/GdiSelectGuard.h"

class CPenSelectGuard : public CGdiSelectGuard {
public:
    CPenSelectGuard(CDC* pDC, CPen* pPen)
        : CGdiSelectGuard(pDC), m_pOld(pDC != NULL && pPen != NULL ? pDC->SelectObject(pPen) : NULL)
    {
    }
    // A DC that lost its handle meanwhile is left alone.
    ~CPenSelectGuard() override
    {
        CDC* pDC = GetLiveDC();
        if (m_pOld != NULL && pDC != NULL)
            pDC->SelectObject(m_pOld);
    }

private:
    CPen* m_pOld;
};
