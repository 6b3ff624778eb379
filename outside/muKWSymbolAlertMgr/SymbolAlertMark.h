// One alert mark a window hands to the symbol alert manager: the symbol, the
// mark's rectangle in the window's client pixels (empty: hidden) and two
// words the caller leaves NULL.
#pragma once

#include "platform/core/Rect.h"
#include "platform/core/String.h"

struct CSymbolAlertMark {
    CString m_strID;
    CRect m_rect;
    void* m_pData1 = nullptr;
    void* m_pData2 = nullptr;
};
