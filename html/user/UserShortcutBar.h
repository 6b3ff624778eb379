// The user pane's shortcut bar: the page's notices go on to the window that
// holds it, and it prints itself with its selected item's window.
#pragma once

#include "platform/kit/XTPShortcutBar.h"

class CUserShortcutBar : public CXTPShortcutBar {
public:
    // The bar at the DC's viewport origin, NSCALE times its size.
    void Printing(CDC* pDC, int nScale);

protected:
    afx_msg LRESULT OnUserAction(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
