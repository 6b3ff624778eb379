/*
 * Confirms, signs and sends either a withdrawal or a cancellation; the constructor used sets
 * m_bCancel, which picks the texts, the request and the reader of the answer. OnOK calls
 * MakeRequest and then Send, and judges the outcome by Send's text together with bSent. The
 * object, account and identity come from m_signing, the dialog's own copy.
 */
#include "trade/editions/WithdrawConfirmDlg.h"

#include "base/AppContext.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muUtil/StrUtil.h"
#include "outside/muUtil/SecretWipe.h"

namespace {

const UINT kWithdrawAsk = 37467;
const UINT kCancelAsk = 37470;
const UINT kWithdrawFailed = 37468;
const UINT kCancelFailed = 37471;
const UINT kCodeLabel = 37438;
const UINT kMessageLabel = 37439;
const UINT kNotSent = 60080;
const char kSource = '5';

}

CWithdrawConfirmDlg::CWithdrawConfirmDlg(const CWithdrawSigning& signing, const CString& strBank,
    const CString& strAccount, const CString& strCurrency, double dAmount, CWnd* pParent)
    : CDialog(IDD_WITHDRAW_CONFIRM, pParent), m_bCancel(FALSE), m_signing(signing), m_strBank(strBank),
      m_strAccount(strAccount), m_strCurrency(strCurrency), m_dAmount(dAmount)
{
}

// Leaves the currency empty and the amount at 0; MakeRequest returns from its cancellation branch
// before it would look at them.
CWithdrawConfirmDlg::CWithdrawConfirmDlg(const CWithdrawSigning& signing, const CString& strBank,
    const CString& strAccount, int nTime, const CString& strNumber, CWnd* pParent)
    : CDialog(IDD_WITHDRAW_CONFIRM, pParent), m_bCancel(TRUE), m_signing(signing), m_strBank(strBank),
      m_strAccount(strAccount), m_nTime(nTime), m_strNumber(strNumber)
{
}

CWithdrawConfirmDlg::~CWithdrawConfirmDlg()
{
    // Clears the dialog's own copy of the account; the CWithdrawSigning the caller passed in is
    // not touched.
    SecretWipe(&m_signing.account, sizeof m_signing.account);
}

CString CWithdrawConfirmDlg::RefusalText(ITSResult* pResult)
{
    CString strText;
    const CString strCode = pResult->GetErrorCode();
    const CString strMessage = pResult->GetErrorText();
    // The service's own code and message are used only when XferErrorCode does not know the code.
    // Code E1 with message Closed then gives two lines, each with its label before the colon.
    // Callers must be ready for an empty text.
    if (!DealMgr()->XferErrorCode(strCode, strText) && (!strCode.IsEmpty() || !strMessage.IsEmpty()))
        strText.Format("%s:%s\n%s:%s", CStrUtil::LoadResourceString(kCodeLabel).GetString(), strCode.GetString(),
            CStrUtil::LoadResourceString(kMessageLabel).GetString(), strMessage.GetString());
    return strText;
}

int CWithdrawConfirmDlg::SigningKind(int nTypeWord)
{
    // Types 0 and 5 give kind 1, type 4 gives 3 and all others give 2, so 8 gives 2.
    // CAskBuyConfirmDlg uses the same mapping, so a change here alters its signing too.
    return nTypeWord == 0 || nTypeWord == 5 ? 1 : nTypeWord == 4 ? 3 : 2;
}

BOOL CWithdrawConfirmDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(WITHDRAWCONFIRM_TEXT_ID, CStrUtil::LoadResourceString(m_bCancel ? kCancelAsk : kWithdrawAsk));
    return TRUE;
}

void CWithdrawConfirmDlg::OnCancel()
{
    // Not IDCANCEL, which in this dialog reports a cancellation the service refused.
    EndDialog(WITHDRAWCONFIRM_CANCELLED);
}

BOOL CWithdrawConfirmDlg::MakeRequest(CTSPtr<ITSRequest>& request) const
{
    if (m_bCancel) {
        ZKP_TFX_WithdrawCancelParam param;
        ZKPPutText(param.data, ZKP_TFXW_BANK_OFFSET, ZKP_TFXW_BANK_SIZE, m_strBank);
        ZKPPutText(param.data, ZKP_TFXW_ACCOUNT_OFFSET, ZKP_TFXW_ACCOUNT_SIZE, m_strAccount);
        ZKPPutInt(param.data, ZKP_TFXC_TIME_OFFSET, m_nTime);
        ZKPPutText(param.data, ZKP_TFXC_OID_OFFSET, ZKP_TFXC_OID_SIZE, m_strNumber);
        param.data[ZKP_TFXC_SOURCE_OFFSET] = kSource;
        return ZKPRequest_TFXWithdrawCancel(m_signing.object.Get(), &request, &param) != 0 && request;
    }
    // A withdrawal without a currency is not built; OnOK then shows the general failure text.
    if (m_strCurrency.IsEmpty())
        return FALSE;
    ZKP_TFX_WithdrawParam param;
    ZKPPutText(param.data, ZKP_TFXW_BANK_OFFSET, ZKP_TFXW_BANK_SIZE, m_strBank);
    ZKPPutText(param.data, ZKP_TFXW_ACCOUNT_OFFSET, ZKP_TFXW_ACCOUNT_SIZE, m_strAccount);
    ZKPPutDouble(param.data, ZKP_TFXW_AMOUNT_OFFSET, m_dAmount);
    ZKPPutText(param.data, ZKP_TFXW_CURRENCY_OFFSET, ZKP_TFXW_CURRENCY_SIZE, m_strCurrency);
    param.data[ZKP_TFXW_SOURCE_OFFSET] = kSource;
    return ZKPRequest_TFXWithdraw(m_signing.object.Get(), &request, &param) != 0 && request;
}

// An empty return with bSent TRUE means done; empty with bSent FALSE means not signed or not
// answered. A single space stands for a failure without a text, because an empty one would read as
// success.
CString CWithdrawConfirmDlg::Send(ITSRequest* pRequest, BOOL& bSent)
{
    bSent = FALSE;
    ZKP_ACCOUNT_INFO account = m_signing.account;
    const int nSet = pRequest->SetAccountInfo(&account);
    // The local copy is wiped before the result of SetAccountInfo is tested, so that no return
    // leaves it on the stack.
    SecretWipe(&account, sizeof account);
    if (nSet < 0 || !DealMgr()->RequestDoSign(m_signing.strTSID, m_signing.strUID, pRequest, m_signing.nAccKind, this, -1, 0))
        return CString();
    CTSPtr<ITSResult> result;
    if (!DealMgr()->HandleRequest(pRequest, &result, 0, 1) || !result)
        return CString();
    // From here on there is an answer, so an empty text can only mean success.
    bSent = TRUE;
    if (result->GetResultCode() != 0) {
        const CString strText = RefusalText(result.Get());
        return strText.IsEmpty() ? CString(" ") : strText;
    }
    CTSPtr<ITSResultTyped<ZKP_TFX_WITHDRAW_REC>> outcome;
    const int nRead = m_bCancel ? ZKPResult_TFXWithdrawCancel(result.Get(), &outcome)
                                : ZKPResult_TFXWithdraw(result.Get(), &outcome);
    const ZKP_TFX_WITHDRAW_REC* pRecord = nRead != 0 && outcome ? outcome->GetRecord(0) : nullptr;
    if (pRecord == nullptr)
        return CString(" ");
    // Result code 0 alone does not mean done: the first record's status must be 0 as well, else
    // its message is the reason.
    if (ZKPGetInt(pRecord->data, ZKP_TFXR_STATUS_OFFSET) == 0)
        return CString();
    const CString strMessage = ZKPGetText(pRecord->data, ZKP_TFXR_MSG_OFFSET, ZKP_TFXR_MSG_SIZE);
    return strMessage.IsEmpty() ? CString(" ") : strMessage;
}

void CWithdrawConfirmDlg::OnOK()
{
    // Disabled before anything is sent, so that a second click cannot send the request twice.
    // Nothing here enables it again: another try needs a new dialog.
    if (CWnd* pOK = GetDlgItem(IDOK))
        pOK->EnableWindow(FALSE);
    CTSPtr<ITSRequest> request;
    BOOL bSent = FALSE;
    CString strFailure = MakeRequest(request) ? Send(request.Get(), bSent) : CString(" ");
    if (request && !bSent && strFailure.IsEmpty()) {
        // Not signed or not answered: nothing is known to have happened.
        ShowMessageID(this, kNotSent, 0);
        EndDialog(WITHDRAWCONFIRM_CANCELLED);
        return;
    }
    if (strFailure.IsEmpty()) {
        EndDialog(IDOK);
        return;
    }
    // Trimming turns the single space into an empty text, which the general failure text then
    // replaces; a reason from the service is kept.
    strFailure.Trim();
    m_strFailure = strFailure.IsEmpty() ? CStrUtil::LoadResourceString(m_bCancel ? kCancelFailed : kWithdrawFailed)
                                        : strFailure;
    SetDlgItemText(WITHDRAWCONFIRM_TEXT_ID, m_strFailure);
    if (m_bCancel)
        EndDialog(IDCANCEL);
}
