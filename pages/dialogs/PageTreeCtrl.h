// The page tree of the rotation list page: a double click on it asks the
// parent to add the page.
#pragma once

#include "platform/mfc.h"

#define WM_PAGETREE_DBLCLK 0x5F5

class CPageTreeCtrl : public CTreeCtrl {
protected:
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
