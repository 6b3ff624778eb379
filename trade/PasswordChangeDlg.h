// The password change dialog: the current password, the new one and its
// confirmation, checked and sent to the login server (service -1) or to a
// brokerage service.
#pragma once

#include "platform/kit.h"
#include "platform/mfc.h"

class CPasswordChangeDlg : public CDialog {
public:
    explicit CPasswordChangeDlg(CWnd* pParent = NULL);
    // The typed and the given passwords are cleared.
    ~CPasswordChangeDlg() override;

    // -1 the login server's password.
    void SetServiceIndex(int nIndex) { m_nServiceIndex = nIndex; }
    void SetForcedChange(BOOL bForced) { m_bForced = bForced; }
    // What the typed current password must equal.
    void SetCurrentPassword(LPCTSTR lpszPassword) { m_strCurrent = lpszPassword; }
    // The accepted new password, after IDOK.
    CString GetNewPassword() const { return m_strNew; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    // The message of a refused entry; the dialog stays open.
    void Refuse(UINT nID, int nFocusID);
    // The first failed rule's message, 0 when the entries pass.
    UINT CheckEntries(int* pnFocusID);
    BOOL SendChange(CString& strError);

    CXTButton m_btnOK;
    CXTButton m_btnCancel;
    CString m_strCurrent;
    BOOL m_bForced;
    int m_nServiceIndex;
    CString m_strTypedCurrent;
    CString m_strNew;
    CString m_strConfirm;
};
