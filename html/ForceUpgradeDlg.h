// The prompt of a login refused because the program is too old: the server's
// text, and whether to upgrade now.
#pragma once

#include "platform/mfc.h"

class CForceUpgradeDlg : public CDialog {
public:
    explicit CForceUpgradeDlg(CWnd* pParent = NULL);

    // 1 when the user chose to upgrade now.
    INT_PTR DoModal() override;

    CString m_strMessage;
};
