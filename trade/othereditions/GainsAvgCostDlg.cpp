#include "trade/othereditions/GainsAvgCostDlg.h"

namespace {

const char kLayout[] = "eIavgGains";
const UINT kPrompt = 61256;

}

CGainsAvgCostDlg::CGainsAvgCostDlg(CWnd* pParent, const NamedQueryRow& fields, const ZKP_ACCOUNT_INFO& account)
    : CAvgCostDlg(pParent, fields, KORGF_FIELDS, account, kLayout, kPrompt)
{
}

BOOL CGainsAvgCostDlg::FillParams(ITSParam* pParam, const NamedQueryRow& fields, const CString& strPrice) const
{
    return FillGainsParams(pParam, fields, strPrice);
}

BOOL CGainsAvgCostDlg::FillGainsParams(ITSParam* pParam, const NamedQueryRow& fields, const CString& strPrice)
{
    if (pParam == nullptr || fields.size() < KORGF_FIELDS || !pParam->SetCount(5))
        return FALSE;
    const CString& strDate = fields[KORGF_TDATE];
    const CString strKind = CKORStockRealizedGainsReportRec::CreditCell(fields[KORGF_OT], TRUE);
    return pParam->SetString(0, fields[KORGF_STOCKID]) && pParam->SetString(1, strDate.IsEmpty() ? CString("00000000") : strDate)
        && (strKind.IsEmpty() || pParam->SetString(2, strKind)) && pParam->SetString(3, fields[KORGF_COST])
        && pParam->SetString(4, strPrice);
}
