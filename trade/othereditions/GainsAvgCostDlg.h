// CGainsAvgCostDlg: the new average price of one realised trade (form
// 25261), sent to the KOR service by the named query "eIavgGains" and
// waited for. It ends with IDOK only when the service took the change; any
// failure is told and ends it with IDCANCEL, so the view asks again only
// after a change. It keeps a copy of the trade's fields.
#pragma once

#include "outside/ZKProxy2/ZKPAccountQueryRecords.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "platform/mfc.h"
#include "trade/othereditions/KORStockRealizedGainsReportRec.h"

#include <optional>

#define GAINSAVGCOST_TEMPLATE_ID 25261
#define GAINSAVGCOST_PROMPT_ID 668
#define GAINSAVGCOST_PRICE_ID 1121
#define GAINSAVGCOST_OK_ID 1101
#define GAINSAVGCOST_CANCEL_ID 1102

class CGainsAvgCostDlg : public CDialog {
public:
    CGainsAvgCostDlg(CWnd* pParent, const NamedQueryRow& fields, const ZKP_ACCOUNT_INFO& account);
    ~CGainsAvgCostDlg() override;

    // The price typed in cents, 0 to 999999.99 exactly; none for any other
    // text.
    static std::optional<long long> ParsePrice(const CString& strText);
    // The request's five cells for the trade's fields and the price typed.
    static BOOL FillParams(ITSParam* pParam, const NamedQueryRow& fields, const CString& strPrice);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // What went wrong, told; empty when the service took the change.
    CString SendChange(const CString& strPrice);
    void DropRequest();

    NamedQueryRow m_fields;
    ZKP_ACCOUNT_INFO m_account;
    CTSPtr<ITSRequest> m_request;
};
