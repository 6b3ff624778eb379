// CAskBuyConfirmDlg: the confirmation of an application for a subscription,
// or of its withdrawal (form 889): the strip of what is sent (CDetail) and,
// on OK, the request signed with the service's trading identity and sent
// at once. Done, it ends with IDOK; a failure stays in the dialog's
// message line with OK disabled, for the user to close it.
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "platform/mfc.h"
#include "trade/othereditions/Detail.h"

class COrder;

#define ASKBUYCONFIRM_TEMPLATE_ID 889
#define ASKBUYCONFIRM_PLACE_ID 651
#define ASKBUYCONFIRM_MESSAGE_ID 652
#define ASKBUYCONFIRM_DETAIL_ID 655

// The dialog's states.
enum { ASKBUY_READY = 0, ASKBUY_SENDING, ASKBUY_FAILED };

class CAskBuyConfirmDlg : public CDialog {
public:
    // nCommand: the row's action (apply or cancel); the order is the row's.
    CAskBuyConfirmDlg(UINT nCommand, COrder* pOrder, const ZKP_ACCOUNT_INFO& account, CWnd* pParent);
    ~CAskBuyConfirmDlg() override;

    // The text cut to at most 31 bytes where a character starts, into a
    // zero-terminated 32-byte field.
    static void PutKey(char (&szField)[32], const CString& strText);
    // The request of the action: the symbol, the date (yyyymmdd) and, to
    // withdraw, the application's key.
    static BOOL MakeRequest(ITSObject* pObject, BOOL bCancel, const COrder& order, int nDate,
        CTSPtr<ITSRequest>& request);
    // The date sent: the record's own to withdraw, the service's trade date
    // to apply.
    static int DateToSend(BOOL bCancel, const COrder& order);

    int GetState() const { return m_nState; }
    const CString& GetMessage() const { return m_strMessage; }
    CDetail& GetDetail() { return m_detail; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void EnterState(int nState);
    // What went wrong; empty when the service took the request.
    CString Send();
    void ShowFailure(const CString& strMessage);

    UINT m_nCommand;
    COrder* m_pOrder;
    ZKP_ACCOUNT_INFO m_account;
    BOOL m_bCancel;
    CTSPtr<ITSRequest> m_request;
    int m_nState = ASKBUY_READY;
    CDetail m_detail;
    CString m_strMessage;
};
