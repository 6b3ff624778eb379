// The question a main window asks when others stay open: close this window
// only (choice 0) or every main window (1); IDCANCEL keeps it open.
#pragma once

#include "platform/mfc.h"

#define IDD_CLOSE_CHOICE 228
#define IDC_CLOSE_THIS_ONLY 1161
#define IDC_CLOSE_ALL 1162

class CCloseChoiceDlg : public CDialog {
public:
    explicit CCloseChoiceDlg(CWnd* pParent) : CDialog(IDD_CLOSE_CHOICE, pParent) {}

    // Read once the dialog has ended.
    int GetChoice() const { return m_nChoice; }

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnChoice(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    int m_nChoice = 0;
};
