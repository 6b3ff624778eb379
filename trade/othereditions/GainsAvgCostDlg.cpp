#include "trade/othereditions/GainsAvgCostDlg.h"

#include "app/muApp.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/editions/ViewRAVFutOptPanApply.h"

namespace {

const char kLayout[] = "eIavgGains";
const UINT kPrompt = 61256;
const UINT kOutOfRange = 61264;
const UINT kNotSent = 60080;
const UINT kRefused = 60551;
const long long kMostCents = 99999999;

}

CGainsAvgCostDlg::CGainsAvgCostDlg(CWnd* pParent, const NamedQueryRow& fields, const ZKP_ACCOUNT_INFO& account)
    : CDialog(GAINSAVGCOST_TEMPLATE_ID, pParent), m_fields(fields), m_account(account)
{
    m_fields.resize(KORGF_FIELDS);
}

CGainsAvgCostDlg::~CGainsAvgCostDlg()
{
    DropRequest();
}

BOOL CGainsAvgCostDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(GAINSAVGCOST_PROMPT_ID, CStrUtil::LoadResourceString(kPrompt));
    SetDlgItemText(GAINSAVGCOST_PRICE_ID, "0");
    return TRUE;
}

std::optional<long long> CGainsAvgCostDlg::ParsePrice(const CString& strText)
{
    CString strTrimmed = strText;
    strTrimmed.Trim();
    const std::optional<long long> cents = CViewRAVFutOptPanApply::ParseCents(strTrimmed, 2);
    if (!cents || *cents > kMostCents)
        return std::nullopt;
    return cents;
}

BOOL CGainsAvgCostDlg::FillParams(ITSParam* pParam, const NamedQueryRow& fields, const CString& strPrice)
{
    if (pParam == nullptr || fields.size() < KORGF_FIELDS || !pParam->SetCount(5))
        return FALSE;
    const CString& strDate = fields[KORGF_TDATE];
    const int nCode = CKORStockRealizedGainsReportRec::CodeNumber(fields[KORGF_OT]);
    const int t = CKORStockRealizedGainsReportRec::RequestTradeType(fields[KORGF_OT]);
    CString strKind;
    if (t == 0)
        strKind = "1";
    else if (t == 1 || t == 3 || t == 5 || t == 7)
        strKind = "2";
    else if (t == 2 || t == 4 || t == 6 || t == 8)
        strKind = "3";
    else if (nCode == 9)
        strKind = "4";
    return pParam->SetString(0, fields[KORGF_STOCKID]) && pParam->SetString(1, strDate.IsEmpty() ? CString("00000000") : strDate)
        && (strKind.IsEmpty() || pParam->SetString(2, strKind)) && pParam->SetString(3, fields[KORGF_COST])
        && pParam->SetString(4, strPrice);
}

CString CGainsAvgCostDlg::SendChange(const CString& strPrice)
{
    const CString strNotSent = CStrUtil::LoadResourceString(kNotSent);
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    CTSPtr<ITSParam> param;
    if (!object || ZKPCreateTSParam(&param) == 0 || !param || !FillParams(param.Get(), m_fields, strPrice))
        return strNotSent;
    DropRequest();
    if (ZKPRequest_MIXQueryData(object.Get(), &m_request, kLayout, param.Get()) == 0 || !m_request
        || m_request->AddAccount(&m_account) < 0)
        return strNotSent;
    CTSPtr<ITSResult> result;
    if (!DealMgr()->HandleRequest(m_request.Get(), &result, 0, 0) || !result)
        return strNotSent;
    if (result->GetResultCode() != 0) {
        CString strCode = result->GetErrorCode();
        if (strCode.IsEmpty())
            strCode.Format("%d", result->GetResultCode());
        CString strRefused;
        strRefused.Format(CStrUtil::LoadResourceString(kRefused), strCode.GetString());
        return strRefused;
    }
    return CString();
}

void CGainsAvgCostDlg::OnOK()
{
    CString strPrice;
    GetDlgItemText(GAINSAVGCOST_PRICE_ID, strPrice);
    strPrice.Trim();
    if (!ParsePrice(strPrice)) {
        CString strRange;
        strRange.Format(CStrUtil::LoadResourceString(kOutOfRange), 0.0, 999999.99);
        ShowMessageStr(this, strRange, MB_OK | MB_ICONSTOP);
        return;
    }
    const CString strFailure = SendChange(strPrice);
    DropRequest();
    if (!strFailure.IsEmpty()) {
        ShowMessageStr(this, strFailure, MB_OK | MB_ICONSTOP);
        EndDialog(IDCANCEL);
        return;
    }
    EndDialog(IDOK);
}

void CGainsAvgCostDlg::OnCancel()
{
    DropRequest();
    EndDialog(IDCANCEL);
}

BOOL CGainsAvgCostDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case GAINSAVGCOST_OK_ID: OnOK(); return TRUE;
    case GAINSAVGCOST_CANCEL_ID: OnCancel(); return TRUE;
    default: return CDialog::OnCommand(wParam, lParam);
    }
}

void CGainsAvgCostDlg::DropRequest()
{
    if (m_request && m_request->IsPending())
        m_request->Cancel();
    m_request = CTSPtr<ITSRequest>();
}
