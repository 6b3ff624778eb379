// CWithdrawConfirmDlg: the confirmation of a withdrawal to a bank account,
// or of the cancellation of one (form 486). OK signs the request with the
// user's trading identity and sends it at once; a withdrawal done ends the
// dialog with IDOK, one the service refuses leaves its reason in the
// dialog with OK disabled; a cancellation refused ends it with IDCANCEL.
// Cancel ends it with 8, and nothing is sent.
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "platform/mfc.h"

#define IDD_WITHDRAW_CONFIRM 486
#define WITHDRAWCONFIRM_TEXT_ID 651
#define WITHDRAWCONFIRM_CANCELLED 8

// What signs and sends the request: the service's object, the account the
// request is for, the service, the identity and the account kind it signs as.
struct CWithdrawSigning {
    CTSPtr<ITSObject> object;
    ZKP_ACCOUNT_INFO account {};
    CString strTSID;
    CString strUID;
    int nAccKind = 0;
};

class CWithdrawConfirmDlg : public CDialog {
public:
    // A withdrawal of dAmount in the currency to the bank account.
    CWithdrawConfirmDlg(const CWithdrawSigning& signing, const CString& strBank, const CString& strAccount,
        const CString& strCurrency, double dAmount, CWnd* pParent);
    // The cancellation of application strNumber applied for at nTime (hhmmss).
    CWithdrawConfirmDlg(const CWithdrawSigning& signing, const CString& strBank, const CString& strAccount, int nTime,
        const CString& strNumber, CWnd* pParent);
    ~CWithdrawConfirmDlg() override;

    // The account kind a row's type word signs as.
    static int SigningKind(int nTypeWord);
    // A refusal's text: the trade manager's for its code, else the code and
    // the service's message; empty when it gives neither.
    static CString RefusalText(ITSResult* pResult);
    BOOL IsCancellation() const { return m_bCancel; }
    const CString& GetFailure() const { return m_strFailure; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    // The request of the dialog's mode; FALSE when none can be made.
    BOOL MakeRequest(CTSPtr<ITSRequest>& request) const;
    // The service's outcome: empty when done, else the reason.
    CString Send(ITSRequest* pRequest, BOOL& bSent);

    BOOL m_bCancel;
    CWithdrawSigning m_signing;
    CString m_strBank;
    CString m_strAccount;
    CString m_strCurrency;
    double m_dAmount = 0;
    int m_nTime = 0;
    CString m_strNumber;
    CString m_strFailure;
};
