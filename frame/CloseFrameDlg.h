// The question a main window asks when others stay open: close this window
// only (result 0), close every window (1) or keep it (IDCANCEL).
#pragma once

#include "platform/mfc.h"

#define IDD_CLOSE_FRAME 228
#define IDC_CLOSE_THIS_ONLY 2280

class CCloseFrameDlg : public CDialog {
public:
    enum { kCloseThis = 0, kCloseAll = 1 };

    explicit CCloseFrameDlg(CWnd* pParent) : CDialog(IDD_CLOSE_FRAME, pParent) {}

protected:
    afx_msg void OnCloseThisOnly();
    DECLARE_MESSAGE_MAP()
};
