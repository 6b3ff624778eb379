// The upgrade notice: the login server's upgrade message in red, run
// modally; IDOK means the user accepts the upgrade.
#pragma once

#include "platform/mfc.h"
#include "trade/ColorStatic.h"

class CUpgradeNoticeDlg : public CDialog {
public:
    enum { IDD = 385 };
    explicit CUpgradeNoticeDlg(CWnd* pParent);

    CString m_strNotice;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CColorStatic m_text;
};
