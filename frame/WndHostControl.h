// A command-bar control hosting a child window, which the bar's pointing and
// clicking reach as if they were on the window itself.
#pragma once

#include "platform/kit.h"

class CWndHostControl : public CXTPControlCustom {
    DECLARE_DYNCREATE(CWndHostControl)
public:
    // The hosted window gets WM_LBUTTONDOWN at 0, 0; the bar's own click does
    // not run.
    void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0)) override;
    // Selected: WM_MOUSEHOVER; not selected: WM_MOUSELEAVE.
    void OnSetSelected(int bSelected) override;
};
