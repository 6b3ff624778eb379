// The mini frame the chart inspector's pane floats in. Its side borders move
// it rather than size it; closing it ends the inspector tool and hides the
// pane, never destroying anything.
#pragma once

#include "platform/mfc.h"

class CInspectFrame : public CMiniDockFrameWnd {
    DECLARE_DYNCREATE(CInspectFrame)
public:
    CInspectFrame() = default;

protected:
    afx_msg void OnClose();
    afx_msg LRESULT OnNcHitTest(CPoint point);
    DECLARE_MESSAGE_MAP()
};
