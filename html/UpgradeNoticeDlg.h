// The upgrade notice window (template 375), a modeless dialog created on
// first use.
#pragma once

#include "platform/mfc.h"

class CUpgradeNoticeDlg : public CDialog {
public:
    enum { IDD = 375 };
    explicit CUpgradeNoticeDlg(CWnd* pParent);

    // The option of its next display.
    void SetOption(int nOpt) { m_nOption = nOpt; }
    int GetOption() const { return m_nOption; }

private:
    int m_nOption;
};
