// Asks for a trade identity that must be typed: the prompt above an edit;
// OK closes only once something was typed.
#pragma once

#include "platform/mfc.h"

class CUidInputDlg : public CDialog {
public:
    enum { IDD = 233 };
    explicit CUidInputDlg(CWnd* pParent = NULL);

    CString m_strPrompt;
    CString m_strInput;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
