// CUnGainsAvgCostDlg: the new cost of one buy behind a DUV position, sent as
// "eIavgUnGains". It ends with IDOK after any attempt past the price check,
// a failure told first, so that the detail asks again; IsChanged tells the
// detail whether the change was made.
#pragma once

#include "trade/othereditions/AvgCostDlg.h"
#include "trade/othereditions/DUVStockUnGainsDetailReportRec.h"

class CUnGainsAvgCostDlg : public CAvgCostDlg {
public:
    CUnGainsAvgCostDlg(CWnd* pParent, const NamedQueryRow& fields, const ZKP_ACCOUNT_INFO& account);

    // The request's six cells for the trade's fields and the price typed.
    static BOOL FillUnGainsParams(ITSParam* pParam, const NamedQueryRow& fields, const CString& strPrice);

protected:
    BOOL FillParams(ITSParam* pParam, const NamedQueryRow& fields, const CString& strPrice) const override;
    INT_PTR EndAfterFailure() const override { return IDOK; }
};
