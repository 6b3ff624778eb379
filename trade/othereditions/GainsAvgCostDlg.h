// CGainsAvgCostDlg: the new average price of one realised trade of the KOR
// service's 已實現損益, sent as "eIavgGains". It ends with IDOK only when the
// service took the change; any failure ends it with IDCANCEL, so the view
// asks again only after a change.
#pragma once

#include "trade/othereditions/AvgCostDlg.h"
#include "trade/othereditions/KORStockRealizedGainsReportRec.h"

class CGainsAvgCostDlg : public CAvgCostDlg {
public:
    CGainsAvgCostDlg(CWnd* pParent, const NamedQueryRow& fields, const ZKP_ACCOUNT_INFO& account);

    // The request's five cells for the trade's fields and the price typed.
    static BOOL FillGainsParams(ITSParam* pParam, const NamedQueryRow& fields, const CString& strPrice);

protected:
    BOOL FillParams(ITSParam* pParam, const NamedQueryRow& fields, const CString& strPrice) const override;
    INT_PTR EndAfterFailure() const override { return IDCANCEL; }
};
