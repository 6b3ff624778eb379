// The content window of module 15: the navigation view with centred
// captions, recoloured only by the trade module's colour message, and ESC
// back to the page window that was active before.
#pragma once

#include "pages/views/NavigationViewWnd.h"

class CNavigationWnd : public CNavigationViewWnd {
    DECLARE_DYNCREATE(CNavigationWnd)
public:
    CNavigationWnd() = default;

    void RefreshList() override;
    // Every typed symbol is taken, and consumed without effect.
    static BOOL AcceptsSymbol(const CString&) { return TRUE; }

protected:
    afx_msg void OnEscape();
    DECLARE_MESSAGE_MAP()
};
