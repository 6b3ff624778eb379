// The HTTP option of the real-time connection: pulling or streaming.
#pragma once

#include "platform/mfc.h"

class CHttpOptionDlg : public CDialog {
public:
    explicit CHttpOptionDlg(CWnd* pParent = NULL);

    // 0 pulling, 1 streaming.
    int m_nOption;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
