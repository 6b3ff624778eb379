// One row of the floating data window: a caption, a value text and the
// value's colour.
#pragma once

#include "platform/afx.h"

class CInfoRow {
public:
    CString m_strCaption;
    CString m_strValue;
    COLORREF m_crValue = 0;
    DWORD m_dwSpare = 0;
};
