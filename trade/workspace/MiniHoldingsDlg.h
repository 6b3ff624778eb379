// CMiniHoldingsDlg (template 391): the small securities holdings dialog of
// one account: the account's name over its holdings (symbol, name, shares),
// queried when the account is given.
#pragma once

#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/muTrade/AccInfo.h"
#include "platform/kit/XTResizeDialog.h"
#include "platform/mfc/ListCtrl.h"

#define MINIHOLD_TEMPLATE_ID 391
#define MINIHOLD_ACCOUNT_ID 671
#define MINIHOLD_LIST_ID 6948
#define MINIHOLD_WM_REQUEST_DONE 0x539

class CMiniHoldingsDlg : public CXTResizeDialog {
public:
    CMiniHoldingsDlg();
    ~CMiniHoldingsDlg() override;

    BOOL Create(CWnd* pParent, BOOL bColorSet);
    // The dialog's one account, its holdings asked for at once; FALSE when the
    // active service has no such securities account or the query cannot start.
    BOOL SetAccount(const AccInfo& account);
    CListCtrl& GetList() { return m_list; }
    BOOL IsQuerying() const { return m_pending ? TRUE : FALSE; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnRequestDone(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void FitList();
    void CancelQuery();

    CListCtrl m_list;
    CTSPtr<ITSRequest> m_pending;
    CString m_strAccount;
};
