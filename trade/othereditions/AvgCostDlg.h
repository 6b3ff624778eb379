// CAvgCostDlg: a new cost for one trade of the other editions' gains lists
// (form 25261), sent by a named query and waited for. The price typed is
// checked in exact cents, 0 to 999999.99; a failure is told. IsChanged
// tells whether the service took the change, whatever the dialog's end.
// It keeps a copy of the trade's fields.
#pragma once

#include "outside/ZKProxy2/ZKPAccountQueryRecords.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "platform/mfc.h"
#include "trade/othereditions/NamedQueryRow.h"

#include <optional>

#define AVGCOST_TEMPLATE_ID 25261
#define AVGCOST_PROMPT_ID 668
#define AVGCOST_PRICE_ID 1121
#define AVGCOST_OK_ID 1101
#define AVGCOST_CANCEL_ID 1102

class CAvgCostDlg : public CDialog {
public:
    ~CAvgCostDlg() override;

    // The price typed in cents, 0 to 999999.99 exactly; none for any other
    // text.
    static std::optional<long long> ParsePrice(const CString& strText);
    BOOL IsChanged() const { return m_bChanged; }

protected:
    // nFields: how many fields the trade's row has.
    CAvgCostDlg(CWnd* pParent, const NamedQueryRow& fields, size_t nFields, const ZKP_ACCOUNT_INFO& account,
        const char* pszLayout, UINT nPrompt);

    // The request's cells for the trade's fields and the price typed.
    virtual BOOL FillParams(ITSParam* pParam, const NamedQueryRow& fields, const CString& strPrice) const = 0;
    // How the dialog ends after a change it could not make.
    virtual INT_PTR EndAfterFailure() const = 0;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // What went wrong; empty when the service took the change.
    CString SendChange(const CString& strPrice);
    void DropRequest();

    NamedQueryRow m_fields;
    ZKP_ACCOUNT_INFO m_account;
    const char* m_pszLayout;
    UINT m_nPrompt;
    CTSPtr<ITSRequest> m_request;
    BOOL m_bChanged = FALSE;
};
