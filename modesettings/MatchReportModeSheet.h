// The match report pane's settings sheet: its display page (list or
// marquee, speed, fonts, title row, report kinds) and its account page
// (the followed accounts, each verified by the query server before it is
// listed). It edits a copy; OK hands the copy back.
#pragma once

#include "modesettings/ModePropertyPage.h"
#include "modesettings/ModePropertySheet.h"
#include "platform/mfc/ComboBox.h"
#include "panes/reports/MatchReportAccountEditor.h"
#include "panes/reports/MatchReportModeData.h"

#define MATCHREPORT_DISPLAY_PAGE 326
#define MATCHREPORT_ACCOUNT_PAGE 327

class CMatchReportModeSheet;

class CMatchReportDisplayPage : public CModePropertyPage {
public:
    CMatchReportDisplayPage();

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL SaveData() override;
    BOOL OnApply() override { return SaveData(); }
    void OnOK() override {}

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CMatchReportModeData* GetMatchReportModeData() const;

    CComboBox m_comboSpeed;
    CComboBox m_comboSize;
    CComboBox m_comboText;
    CComboBox m_comboDigit;
};

class CMatchReportAccountPage : public CModePropertyPage {
public:
    CMatchReportAccountPage();

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL SaveData() override;
    BOOL OnApply() override { return SaveData(); }
    void OnOK() override {}
    BOOL PreTranslateMessage(MSG* pMsg) override;
    CMatchReportAccountEditor& GetAccountEditor() { return m_accounts; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnAdd();
    afx_msg void OnRemove();
    afx_msg void OnListChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnVerifyReply(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CMatchReportModeData* GetMatchReportModeData() const;

    CMatchReportAccountEditor m_accounts;
};

class CMatchReportModeSheet : public CModePropertySheet {
    DECLARE_DYNAMIC(CMatchReportModeSheet)
public:
    explicit CMatchReportModeSheet(CWnd* pParent);

    // COPY takes the edited settings only when the sheet ends with OK.
    static BOOL EditSettings(CWnd* pParent, CMatchReportModeData& copy);

    CModeData* GetModeData() override { return &m_data; }
    CMatchReportModeData* GetMatchReportModeData() { return &m_data; }
    // Enter in the account page's edits adds the account rather than closing the sheet.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void OnRestoreDefaults() override;
    BOOL OnSaveAsDefault() override;

protected:
    // Alt+G and Alt+I choose the first and second page.
    afx_msg void OnPageMnemonic(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    static CMatchReportModeData* GetDefaultSettings();

    CMatchReportModeData m_data;
    CMatchReportDisplayPage m_display;
    CMatchReportAccountPage m_account;
    CButton m_btnDisplayPage;
    CButton m_btnAccountPage;
};
