// The navigation variant of the link grid: items lie column by column, the
// captions may be centred, and a lone placeholder caption takes no click or key.
#pragma once

#include "pages/views/LinkGridWnd.h"

class CNavGridWnd : public CLinkGridWnd {
public:
    CNavGridWnd() { m_bColumnOrder = TRUE; }

    void SetCentred(BOOL bCentred) { m_bCentred = bCentred; }
    BOOL IsCentred() const { return m_bCentred; }
    // Clearing the captions ends it.
    void SetPlaceholder() { m_bPlaceholder = TRUE; }
    BOOL IsPlaceholder() const { return m_bPlaceholder; }
};
