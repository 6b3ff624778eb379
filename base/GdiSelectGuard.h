// The base of the scope guards that select a GDI object into a DC for one
// block and the previous one back after it.
#pragma once

#include "platform/mfc.h"

class CGdiSelectGuard {
public:
    explicit CGdiSelectGuard(CDC* pDC) : m_pDC(pDC), m_bHasDC(pDC != NULL) {}
    virtual ~CGdiSelectGuard() = default;
    CGdiSelectGuard(const CGdiSelectGuard&) = delete;
    CGdiSelectGuard& operator=(const CGdiSelectGuard&) = delete;

protected:
    // The DC, still holding a handle, to put the previous object back into.
    CDC* GetLiveDC() const { return m_bHasDC && m_pDC->GetSafeHdc() != NULL ? m_pDC : NULL; }

    CDC* m_pDC;
    BOOL m_bHasDC;
};
