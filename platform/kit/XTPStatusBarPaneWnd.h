// A window that lives on a pane of the toolkit's status bar: it fills
// itself with the bar's face colour, so that what it draws sits on the bar.
#pragma once

#include "platform/mfc/Wnd.h"

class CXTPStatusBarPaneWnd : public CWnd {
    DECLARE_DYNAMIC(CXTPStatusBarPaneWnd)
public:
    CXTPStatusBarPaneWnd();

    virtual BOOL Create(LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);

    DECLARE_MESSAGE_MAP()
};
