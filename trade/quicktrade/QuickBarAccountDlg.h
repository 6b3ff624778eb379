// CQuickBarAccountDlg (template 25189): the stock quick bar's account
// dialog: the chosen futures or options account's open positions in the
// small positions dialog, filling the dialog. Enter does not close it.
#pragma once

#include "outside/muTrade/AccInfo.h"
#include "platform/kit/XTResizeDialog.h"

#include <memory>

class CMiniFutOptPositionDlg;

#define QT_IDD_QUICKBAR_ACCOUNT 25189

class CQuickBarAccountDlg : public CXTResizeDialog {
public:
    explicit CQuickBarAccountDlg(CWnd* pParent);
    ~CQuickBarAccountDlg() override;

    // nKind 0 securities, 1 futures, 2 options.
    void SetAccount(const AccInfo& account, int nKind);
    CMiniFutOptPositionDlg* GetPositionsDlg() const { return m_pPositions.get(); }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void FitChild();

    std::unique_ptr<CMiniFutOptPositionDlg> m_pPositions;
    AccInfo m_account;
    int m_nKind = 0;
};
