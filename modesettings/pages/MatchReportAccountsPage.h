// The match report's last wizard page: the accounts whose fills the pane
// follows. The settings sheet's account editor does the work: an account
// joins the list only once the query server has verified it.
#pragma once

#include "modesettings/wizard/WizardSettingsPage.h"
#include "panes/reports/MatchReportAccountEditor.h"

namespace wizpages {

class CMatchReportAccountsPage : public CWizardSettingsPage {
public:
    CMatchReportAccountsPage();

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL SaveData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;

    CMatchReportAccountEditor& GetAccountEditor() { return m_accounts; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnAddAccount();
    afx_msg void OnDeleteAccount();
    afx_msg void OnListChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnVerifyReply(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CMatchReportAccountEditor m_accounts;
    CStringArray m_arAccounts;
};

} // namespace wizpages
