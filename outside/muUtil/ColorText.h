// Sets a device context's text colour for its own lifetime and restores
// the previous one when destroyed; nothing without a device context.
#pragma once

#include "platform/core/Types.h"

class CDC;

class CColorText {
public:
    CColorText(CDC* pDC, COLORREF crColor);
    ~CColorText();
    CColorText(const CColorText&) = delete;
    CColorText& operator=(const CColorText&) = delete;

private:
    CDC* m_pDC;
    COLORREF m_crOld;
};
