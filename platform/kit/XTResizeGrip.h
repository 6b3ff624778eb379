// The size grip in a resizable window's lower right corner. The mouse goes
// through it to the window, which answers the corner for it.
#pragma once

#include "platform/mfc/Wnd.h"

class CXTResizeGrip : public CWnd {
    DECLARE_DYNAMIC(CXTResizeGrip)
public:
    CXTResizeGrip() = default;

    // Hidden until the window places it.
    BOOL Create(CWnd* pParentWnd);

protected:
    afx_msg void OnPaint();
    afx_msg LRESULT OnNcHitTest(CPoint point);

    DECLARE_MESSAGE_MAP()
};
