// Selects a pen into a DC for one scope and the previous one back after it.
#pragma once

#include "base/GdiSelectGuard.h"

class CPenSelectGuard : public CGdiSelectGuard {
public:
    CPenSelectGuard(CDC* pDC, CPen* pPen)
        : CGdiSelectGuard(pDC), m_bSelected(pDC != NULL && pPen != NULL),
          m_pOld(m_bSelected ? pDC->SelectObject(pPen) : NULL)
    {
    }
    // A DC that lost its handle meanwhile is left alone.
    ~CPenSelectGuard() override
    {
        CDC* pDC = GetLiveDC();
        if (m_bSelected && m_pOld != NULL && pDC != NULL)
            pDC->SelectObject(m_pOld);
    }

    // Another pen for the rest of the scope; NULL puts the replaced pen back
    // and leaves the guard holding none.
    void Select(CPen* pPen)
    {
        if (m_pDC == NULL)
            return;
        if (m_bSelected && m_pOld != NULL)
            m_pDC->SelectObject(m_pOld);
        m_bSelected = pPen != NULL;
        if (m_bSelected)
            m_pOld = m_pDC->SelectObject(pPen);
    }

private:
    BOOL m_bSelected;
    CPen* m_pOld;
};
