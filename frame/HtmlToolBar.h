// The tool bar of the HTML pages; it offers no context menu.
#pragma once

#include "frame/MUToolBar.h"

class CHtmlToolBar : public CMUToolBar {
    DECLARE_SERIAL(CHtmlToolBar)

protected:
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
