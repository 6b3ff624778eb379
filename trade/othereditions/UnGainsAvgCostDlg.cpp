/*
 * Supplies the layout, the prompt and the request cells for correcting one buy's cost, leaving the
 * rest to CAvgCostDlg. The cells are built in a static method, so they can be made without a
 * dialog.
 */
#include "trade/othereditions/UnGainsAvgCostDlg.h"

#include "trade/othereditions/KORStockRealizedGainsReportRec.h"

namespace {

const char kLayout[] = "eIavgUnGains";
const UINT kPrompt = 61255;

}

CUnGainsAvgCostDlg::CUnGainsAvgCostDlg(CWnd* pParent, const NamedQueryRow& fields, const ZKP_ACCOUNT_INFO& account)
    : CAvgCostDlg(pParent, fields, DUVDF_FIELDS, account, kLayout, kPrompt)
{
}

BOOL CUnGainsAvgCostDlg::FillParams(ITSParam* pParam, const NamedQueryRow& fields, const CString& strPrice) const
{
    return FillUnGainsParams(pParam, fields, strPrice);
}

BOOL CUnGainsAvgCostDlg::FillUnGainsParams(ITSParam* pParam, const NamedQueryRow& fields, const CString& strPrice)
{
    // The size test guards the field indexes used below.
    if (pParam == nullptr || fields.size() < DUVDF_FIELDS || !pParam->SetCount(6))
        return FALSE;
    const CString& strDate = fields[DUVDF_TDATE];
    const CString strKind = CKORStockRealizedGainsReportRec::CreditCell(fields[DUVDF_OT], FALSE);
    // An empty date is sent as eight zeros. A kind without a credit cell leaves cell 2 unset; code
    // 9 is one, since CreditCell is called with bLending FALSE.
    return pParam->SetString(0, fields[DUVDF_STOCKID]) && pParam->SetString(1, strDate.IsEmpty() ? CString("00000000") : strDate)
        && (strKind.IsEmpty() || pParam->SetString(2, strKind)) && pParam->SetString(3, fields[DUVDF_ORDERNO])
        && pParam->SetString(4, fields[DUVDF_PRICE]) && pParam->SetString(5, strPrice);
}
