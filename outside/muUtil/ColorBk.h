// Sets a device context's background colour for its own lifetime and restores
// the previous one when destroyed; nothing without a device context.
#pragma once

#include "platform/core/Types.h"

class CDC;

class CColorBk {
public:
    CColorBk(CDC* pDC, COLORREF crColor);
    ~CColorBk();
    CColorBk(const CColorBk&) = delete;
    CColorBk& operator=(const CColorBk&) = delete;

private:
    CDC* m_pDC;
    COLORREF m_crOld;
};
