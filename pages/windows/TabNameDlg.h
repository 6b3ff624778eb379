// The name of a page tab or a pane's mode tab, as the user types it. The
// page view that holds the tab refuses an empty name or one in use, and the
// dialog then stays open on an empty edit.
#pragma once

#include "platform/mfc.h"

#define IDD_TAB_NAME 221
#define IDC_TAB_NAME 1121

class CTabNameDlg : public CDialog {
public:
    // pOwner is the page view for a page tab, a pane frame for a mode tab.
    CTabNameDlg(const CString& strName, CWnd* pOwner, CWnd* pParent);

    // The trimmed name after OK.
    CString GetName() const { return m_strName; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CString m_strName;
    CWnd* m_pOwner;
};
