/*
 * Takes one application or cancellation from ready through sending to done or failed. OnOK enters
 * the sending state and calls Send, which builds the request, adds the account, signs, sends and
 * checks the reply; an empty text means success and any other goes to ShowFailure. The request is
 * a member so that OnCancel can reach it while Send is still running. The order is held by pointer
 * and must outlive the dialog.
 */
#include "trade/othereditions/AskBuyConfirmDlg.h"

#include "base/AppContext.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muUtil/SecretWipe.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/RUVUidList.h"
#include "trade/editions/HoldingQuery.h"
#include "trade/editions/WithdrawConfirmDlg.h"
#include "trade/othereditions/KORStockAskBuyRec.h"

#include <cstring>

namespace {

const UINT kTitleFormat = 62001;
const UINT kNotMade = 62002;
const UINT kAccountRefused = 62003;
const UINT kNotSigned = 62004;
const UINT kNoReply = 62005;
const UINT kNotSent = 62006;
const UINT kNotHandled = 60080;
const UINT kOKText = 61143;
const UINT kCancelText = 61139;
// The service's trade date of any trade type.
const int kAnyDateKind = -1;

// The local calendar day as one number: 5 March 2024 gives 20240000 + 300 + 5 = 20240305. A time
// of zero or less gives 0.
int DateNumber(time_t tDate)
{
    if (tDate <= 0)
        return 0;
    const CTime day(tDate);
    return day.GetYear() * 10000 + day.GetMonth() * 100 + day.GetDay();
}

}

// Only KORAB_CANCEL_ID makes a cancellation; any other command is treated as an application.
CAskBuyConfirmDlg::CAskBuyConfirmDlg(UINT nCommand, COrder* pOrder, const ZKP_ACCOUNT_INFO& account, CWnd* pParent)
    : CDialog(ASKBUYCONFIRM_TEMPLATE_ID, pParent), m_nCommand(nCommand), m_pOrder(pOrder), m_account(account),
      m_bCancel(nCommand == KORAB_CANCEL_ID)
{
}

CAskBuyConfirmDlg::~CAskBuyConfirmDlg()
{
    SecretWipe(&m_account, sizeof m_account);
}

void CAskBuyConfirmDlg::PutKey(char (&szField)[32], const CString& strText)
{
    memset(szField, 0, sizeof szField);
    const int nMost = static_cast<int>(sizeof szField) - 1;
    // The loop below steps back while the first byte left out is a UTF-8 continuation byte. With
    // 30 ASCII bytes and one three-byte character the cut starts at 31, inside the character, and
    // moves to 30. Text that fits is not shortened, since nLength then equals its length and the
    // loop does not start.
    int nLength = strText.GetLength() < nMost ? strText.GetLength() : nMost;
    // A cut inside a character leaves that character out.
    while (nLength > 0 && nLength < strText.GetLength() && (static_cast<unsigned char>(strText[nLength]) & 0xC0) == 0x80)
        --nLength;
    memcpy(szField, strText.GetString(), static_cast<size_t>(nLength));
}

int CAskBuyConfirmDlg::DateToSend(BOOL bCancel, const COrder& order)
{
    // A cancelled record without a trade date sends 0, by DateNumber's rule.
    return bCancel ? DateNumber(order.m_tTradeDate) : GetActiveTradeDate(kAnyDateKind);
}

BOOL CAskBuyConfirmDlg::MakeRequest(ITSObject* pObject, BOOL bCancel, const COrder& order, int nDate,
    CTSPtr<ITSRequest>& request)
{
    if (bCancel) {
        ZKP_PURCHASECANCEL_PARAM param;
        PutKey(param.szSymbol, order.GetSymbol());
        param.nDate = nDate;
        // The order's client ID is the key that names the application to withdraw; an application
        // itself sends no key.
        PutKey(param.szKey, order.GetClientID());
        return ZKPRequest_PurchaseCancel(pObject, &request, &param) != 0 && request;
    }
    ZKP_PURCHASEORDER_PARAM param;
    PutKey(param.szSymbol, order.GetSymbol());
    param.nDate = nDate;
    return ZKPRequest_PurchaseOrder(pObject, &request, &param) != 0 && request;
}

BOOL CAskBuyConfirmDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CString strAction = CStrUtil::LoadResourceString(m_bCancel ? kCancelText : KORAB_APPLY_TEXT);
    CString strTitle;
    strTitle.Format(CStrUtil::LoadResourceString(kTitleFormat), strAction.GetString());
    SetWindowText(strTitle);
    CWnd* pPlace = GetDlgItem(ASKBUYCONFIRM_PLACE_ID);
    if (pPlace == nullptr || m_pOrder == nullptr)
        return TRUE;
    // The placeholder control only marks where the strip goes. Its rectangle comes in screen
    // coordinates and must be turned into the dialog's before the child window is made there.
    CRect rc;
    pPlace->GetWindowRect(&rc);
    ScreenToClient(&rc);
    if (!m_detail.Create(NULL, "", WS_CHILD | WS_VISIBLE, rc, this, ASKBUYCONFIRM_DETAIL_ID))
        return TRUE;
    // Hidden only once the strip exists, so a failed creation leaves the placeholder in view.
    pPlace->ShowWindow(SW_HIDE);
    m_detail.SetDetail(*m_pOrder, m_bCancel ? kCancelText : KORAB_APPLY_TEXT);
    EnterState(ASKBUY_READY);
    return TRUE;
}

// OK works only in the ready state, and nothing leads back to it from sending or failed, so each
// dialog sends at most once.
void CAskBuyConfirmDlg::EnterState(int nState)
{
    m_nState = nState;
    if (CWnd* pOK = GetDlgItem(IDOK)) {
        pOK->SetWindowText(CStrUtil::LoadResourceString(kOKText));
        pOK->EnableWindow(nState == ASKBUY_READY);
    }
    if (nState != ASKBUY_READY)
        if (CWnd* pCancel = GetDlgItem(IDCANCEL))
            pCancel->SetWindowText(CStrUtil::LoadResourceString(kCancelText));
}

void CAskBuyConfirmDlg::ShowFailure(const CString& strMessage)
{
    m_strMessage = strMessage;
    SetDlgItemText(ASKBUYCONFIRM_MESSAGE_ID, strMessage);
    EnterState(ASKBUY_FAILED);
}

CString CAskBuyConfirmDlg::Send()
{
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    CString strTSID = DealMgr()->GetActServiceTSID();
    if (strTSID.IsEmpty())
        strTSID = m_pOrder->GetTSID();
    // m_strCurUID is used first and m_strMainUID when that is empty. An unknown service leaves the
    // identity empty, which the next test catches.
    const RUVUidInfo* pIdentity = GetRUVUidList()->Find(strTSID);
    const CString strUID = pIdentity == nullptr ? CString()
        : !pIdentity->m_strCurUID.IsEmpty()     ? pIdentity->m_strCurUID
                                                : pIdentity->m_strMainUID;
    // Nothing to send with: said at once, not only when the user gives up.
    if (!object || strUID.IsEmpty())
        return CStrUtil::LoadResourceString(kNotSent);
    if (!MakeRequest(object.Get(), m_bCancel, *m_pOrder, DateToSend(m_bCancel, *m_pOrder), m_request))
        return CStrUtil::LoadResourceString(kNotMade);
    // The account goes in before the signing, and a negative return means it was not accepted.
    if (m_request->AddAccount(&m_account) < 0)
        return CStrUtil::LoadResourceString(kAccountRefused);
    if (!DealMgr()->RequestDoSign(strTSID, strUID, m_request.Get(),
            CWithdrawConfirmDlg::SigningKind(m_pOrder->GetTradeType()), this, -1, 0))
        return CStrUtil::LoadResourceString(kNotSigned);
    CTSPtr<ITSResult> result;
    // Not handled is not known to be done.
    if (!DealMgr()->HandleRequest(m_request.Get(), &result, 0, 1) || !result)
        return CStrUtil::LoadResourceString(kNotHandled);
    if (result->GetResultCode() != 0) {
        const CString strText = CWithdrawConfirmDlg::RefusalText(result.Get());
        // An empty refusal text must be replaced here, because OnOK takes an empty return for
        // success and would close with IDOK.
        return strText.IsEmpty() ? CStrUtil::LoadResourceString(kNoReply) : strText;
    }
    CTSPtr<ITSResultPurchase> reply;
    const int nRead = m_bCancel ? ZKPResult_PurchaseCancel(result.Get(), &reply, nullptr)
                                : ZKPResult_PurchaseOrder(result.Get(), &reply, nullptr);
    // The reply only has to be readable as a purchase reply; nothing in it is looked at.
    return nRead != 0 && reply ? CString() : CStrUtil::LoadResourceString(kNoReply);
}

void CAskBuyConfirmDlg::OnOK()
{
    // Stops a second sending while the first is running or after it has failed.
    if (m_nState != ASKBUY_READY || m_pOrder == nullptr)
        return;
    // Set before Send, so that an OnCancel arriving during the call finds the sending state and
    // cancels the request.
    EnterState(ASKBUY_SENDING);
    const CString strFailure = Send();
    m_request = CTSPtr<ITSRequest>();
    if (strFailure.IsEmpty()) {
        EndDialog(IDOK);
        return;
    }
    ShowFailure(strFailure);
}

void CAskBuyConfirmDlg::OnCancel()
{
    // The state is sending only while OnOK is inside Send, so this branch runs only when Cancel is
    // handled during that call. The request may not have been made yet, hence the test before its
    // own Cancel.
    if (m_nState == ASKBUY_SENDING) {
        ShowMessageID(this, kNotSent, 0);
        DealMgr()->CancelRequest();
        if (m_request)
            m_request->Cancel();
        m_request = CTSPtr<ITSRequest>();
    }
    EndDialog(IDCANCEL);
}
