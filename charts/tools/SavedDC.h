// The state of a DC saved around one figure and given back after it: clip
// region, raster mode, pens and brushes.
#pragma once

#include "platform/mfc.h"

class CSavedDC {
public:
    explicit CSavedDC(CDC* pDC) : m_pDC(pDC), m_nSaved(pDC->SaveDC()) {}
    ~CSavedDC() { m_pDC->RestoreDC(m_nSaved); }
    CSavedDC(const CSavedDC&) = delete;
    CSavedDC& operator=(const CSavedDC&) = delete;

private:
    CDC* m_pDC;
    int m_nSaved;
};
