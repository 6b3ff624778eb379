// The mini frame the alert inspection pane floats in; closing it hides the
// pane through its main window, never destroying anything.
#pragma once

#include "platform/mfc.h"

class CAlertInspectFrame : public CMiniDockFrameWnd {
    DECLARE_DYNCREATE(CAlertInspectFrame)
public:
    CAlertInspectFrame() = default;

protected:
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()
};
