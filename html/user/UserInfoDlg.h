// The user information window: the user's entitlements, the installed
// applications and the offered versions with their download, on three
// tabs. Modeless, made by the frame manager on first use.
#pragma once

#include "platform/kit.h"

class CUserVerDlg;

class CUserInfoDlg : public CDialog {
public:
    enum { IDD = 375 };
    enum { kAuthPage = 0, kAppsPage = 1, kVersionsPage = 2, kPageCount = 3 };
    explicit CUserInfoDlg(CWnd* pParent);
    ~CUserInfoDlg() override;

    // Kept and, when the versions tab can be shown, applied at once: 1
    // downloads or installs, another value but 0 checks for versions.
    void SetPendingOption(int nOpt);
    int GetPendingOption() const { return m_nPendingOption; }
    // FALSE outside 0 to 2 or before the tabs exist.
    BOOL SelectPage(int nPage);
    int GetActivePage() const { return m_nActivePage; }
    CDialog* GetPage(int nPage) const;
    CUserVerDlg* GetVersionsPage() const;
    void SetLoginName(const CString& strName);

protected:
    BOOL OnInitDialog() override;
    // Makes the pages; FALSE when one cannot be made (none is kept then).
    virtual BOOL CreatePages();
    void DestroyPages();
    void ApplyPendingOption();

    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnDestroy();
    afx_msg void OnTabChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnVersionInfo(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    CXTPTabControl m_tabs;
    CXTButton m_btnOK;
    CPtrArray m_pages;

private:
    HICON m_hIcon;
    int m_nActivePage;
    int m_nPendingOption;
    CString m_strLoginName;
};
