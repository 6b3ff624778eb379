// The base of the windows a pane's split window holds: paints nothing of its
// own and deletes itself once its window is gone.
#pragma once

#include "platform/mfc.h"

class CChildPaneSplitWnd : public CWnd {
    DECLARE_DYNCREATE(CChildPaneSplitWnd)
public:
    CChildPaneSplitWnd() = default;

protected:
    afx_msg void OnPaint();
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()
};
