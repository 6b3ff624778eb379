// Moves a DC's viewport origin by nScale times a child's position in its
// parent while the child draws itself into it, and back afterwards.
#pragma once

#include "platform/mfc.h"

class CPrintOriginShift {
public:
    CPrintOriginShift(CDC* pDC, CWnd* pParent, CWnd* pChild, int nScale);
    ~CPrintOriginShift();
    CPrintOriginShift(const CPrintOriginShift&) = delete;
    CPrintOriginShift& operator=(const CPrintOriginShift&) = delete;

    // The child's client size.
    CSize GetSize() const { return m_size; }

private:
    CDC* m_pDC;
    CPoint m_ptOld;
    CSize m_size;
};
