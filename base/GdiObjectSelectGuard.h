// Selects any GDI object (a bitmap into a memory DC, most often) for one
// scope and the one selected before back after it.
#pragma once

#include "base/GdiSelectGuard.h"

class CGdiObjectSelectGuard : public CGdiSelectGuard {
public:
    // Nothing is selected unless both are given.
    CGdiObjectSelectGuard(CDC* pDC, CGdiObject* pObject)
        : CGdiSelectGuard(pDC), m_bHasObject(pObject != NULL),
          m_hOld(pDC != NULL && pObject != NULL ? pDC->SelectObject(pObject->GetSafeHandle()) : NULL)
    {
    }
    // A DC that lost its handle meanwhile is left alone.
    ~CGdiObjectSelectGuard() override
    {
        CDC* pDC = GetLiveDC();
        if (m_bHasObject && m_hOld != NULL && pDC != NULL)
            pDC->SelectObject(m_hOld);
    }

private:
    BOOL m_bHasObject;
    HGDIOBJ m_hOld;
};
