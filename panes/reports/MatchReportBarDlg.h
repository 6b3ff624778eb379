// The match report bar's settings: font, rows, market types and the
// accounts whose fills the bar shows, each verified by the query server
// before it is listed. OK writes the edited copy back.
#pragma once

#include "panes/reports/MatchReportAccountEditor.h"
#include "panes/reports/MatchReportBarData.h"
#include "platform/mfc.h"
#include "platform/mfc/ComboBox.h"

#define MATCHREPORT_BAR_DIALOG 339

class CMatchReportBarDlg : public CDialog {
public:
    explicit CMatchReportBarDlg(CWnd* pParent);

    CMatchReportBarData& GetSettings() { return m_settings; }
    CMatchReportAccountEditor& GetAccountEditor() { return m_accounts; }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void OnOK() override;
    afx_msg void OnAdd();
    afx_msg void OnRemove();
    afx_msg void OnListChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnVerifyReply(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CMatchReportBarData m_settings;
    CMatchReportAccountEditor m_accounts;
    CComboBox m_comboRows;
    CComboBox m_comboSize;
    CComboBox m_comboText;
    CComboBox m_comboDigit;
};
