// The viewer of the program's log files, created on first use from its
// template.
#pragma once

#include "platform/mfc.h"

class CLogViewerDlg : public CDialog {
public:
    CLogViewerDlg(UINT nIDTemplate, CWnd* pParent);
};
