// The mini frame the alert inspection pane floats in; closing it hides the
// pane through its main window, never destroying anything. Its shown flag
// is set while the alert manager has the pane up for a mark.
#pragma once

#include "platform/mfc.h"

class CAlertInspectFrame : public CMiniDockFrameWnd {
    DECLARE_DYNCREATE(CAlertInspectFrame)
public:
    CAlertInspectFrame() = default;

    BOOL IsShown() const { return m_bShown; }
    void SetShown(BOOL bShown) { m_bShown = bShown; }

protected:
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bShown = FALSE;
};
