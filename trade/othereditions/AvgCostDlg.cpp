/*
 * Asks for a price and sends it, with the fields handed to the constructor, as a change for one
 * account. OnOK checks the range and calls SendChange, whose empty text means success; m_bChanged
 * and the dialog's result carry the outcome. DropRequest clears m_request after sending, on Cancel
 * and on destruction.
 */
#include "trade/othereditions/AvgCostDlg.h"

#include "base/AppContext.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/editions/ViewRAVFutOptPanApply.h"

namespace {

const UINT kOutOfRange = 61264;
const UINT kNotSent = 60080;
const UINT kRefused = 60551;
// In hundredths: 99999999 is 999999.99, the upper limit the range message in OnOK names. The two
// must change together.
const long long kMostCents = 99999999;

}

CAvgCostDlg::CAvgCostDlg(CWnd* pParent, const NamedQueryRow& fields, size_t nFields, const ZKP_ACCOUNT_INFO& account,
    const char* pszLayout, UINT nPrompt)
    : CDialog(AVGCOST_TEMPLATE_ID, pParent), m_fields(fields), m_account(account), m_pszLayout(pszLayout), m_nPrompt(nPrompt)
{
    // Keeps only the first nFields of the row passed in.
    m_fields.resize(nFields);
}

CAvgCostDlg::~CAvgCostDlg()
{
    DropRequest();
}

BOOL CAvgCostDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(AVGCOST_PROMPT_ID, CStrUtil::LoadResourceString(m_nPrompt));
    SetDlgItemText(AVGCOST_PRICE_ID, "0");
    return TRUE;
}

std::optional<long long> CAvgCostDlg::ParsePrice(const CString& strText)
{
    CString strTrimmed = strText;
    strTrimmed.Trim();
    // Read with two decimals, so 1000000.00 becomes 100000000 hundredths and is refused, while
    // 999999.99 just passes.
    const std::optional<long long> cents = CViewRAVFutOptPanApply::ParseCents(strTrimmed, 2);
    if (!cents || *cents > kMostCents)
        return std::nullopt;
    return cents;
}

CString CAvgCostDlg::SendChange(const CString& strPrice)
{
    const CString strNotSent = CStrUtil::LoadResourceString(kNotSent);
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    CTSPtr<ITSParam> param;
    if (!object || ZKPCreateTSParam(&param) == 0 || !param || !FillParams(param.Get(), m_fields, strPrice))
        return strNotSent;
    // An earlier request is cancelled and let go before m_request is filled again.
    DropRequest();
    if (ZKPRequest_MIXQueryData(object.Get(), &m_request, m_pszLayout, param.Get()) == 0 || !m_request
        || m_request->AddAccount(&m_account) < 0)
        return strNotSent;
    CTSPtr<ITSResult> result;
    // No answer gives the same text as a request that could not be built.
    if (!DealMgr()->HandleRequest(m_request.Get(), &result, 0, 1) || !result)
        return strNotSent;
    if (result->GetResultCode() != 0) {
        CString strCode = result->GetErrorCode();
        // The result code stands in for a missing error code, so the refusal still shows a number.
        if (strCode.IsEmpty())
            strCode.Format("%d", result->GetResultCode());
        CString strRefused;
        strRefused.Format(CStrUtil::LoadResourceString(kRefused), strCode.GetString());
        return strRefused;
    }
    return CString();
}

void CAvgCostDlg::OnOK()
{
    CString strPrice;
    GetDlgItemText(AVGCOST_PRICE_ID, strPrice);
    strPrice.Trim();
    // The parsed value serves only as a check: the trimmed text itself is sent. A bad price leaves
    // the dialog open for another try.
    if (!ParsePrice(strPrice)) {
        CString strRange;
        strRange.Format(CStrUtil::LoadResourceString(kOutOfRange), 0.0, 999999.99);
        ShowMessageStr(this, strRange, MB_OK | MB_ICONSTOP);
        return;
    }
    const CString strFailure = SendChange(strPrice);
    DropRequest();
    m_bChanged = strFailure.IsEmpty();
    if (!m_bChanged) {
        ShowMessageStr(this, strFailure, MB_OK | MB_ICONSTOP);
        // Unlike a bad price, a failed change closes the dialog, with the code EndAfterFailure
        // gives.
        EndDialog(static_cast<int>(EndAfterFailure()));
        return;
    }
    EndDialog(IDOK);
}

void CAvgCostDlg::OnCancel()
{
    DropRequest();
    EndDialog(IDCANCEL);
}

BOOL CAvgCostDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word is the control's ID; this dialog's own button IDs are led to the usual
    // handlers.
    switch (LOWORD(wParam)) {
    case AVGCOST_OK_ID: OnOK(); return TRUE;
    case AVGCOST_CANCEL_ID: OnCancel(); return TRUE;
    default: return CDialog::OnCommand(wParam, lParam);
    }
}

void CAvgCostDlg::DropRequest()
{
    // Only a request still pending is cancelled. Calling this again does nothing, as the pointer
    // is then empty.
    if (m_request && m_request->IsPending())
        m_request->Cancel();
    m_request = CTSPtr<ITSRequest>();
}
