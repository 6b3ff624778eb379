// The versions page: the update packages the login server offers for the
// product family's applications, the selected one's details and download
// progress, the download into the program's Download folder (checked
// against the offer's SHA-256), the offer to install it and the user's
// version check.
#pragma once

#include "base/HttpDownloadThread.h"
#include "base/UpgradeInfo.h"
#include "html/user/SizedListCtrl.h"
#include "html/user/UserForm.h"

#include <map>

class CUpdateEntry;

class CUserVerDlg : public CUserForm {
    DECLARE_DYNCREATE(CUserVerDlg)
public:
    enum { IDD = 377 };
    CUserVerDlg();
    explicit CUserVerDlg(CWnd* pParent);

    void FillList();
    // The answer to the version check the user asked for.
    void OnCheckResult(BOOL bFound);
    BOOL InstallPackage(UpgradeInfo* pHeader, BOOL bAsk);

    CSizedListCtrl& GetList() { return m_list; }
    CHttpDownloadThread& GetDownloader() { return m_download; }
    const CString& GetDestPath() const { return m_strDestPath; }
    // The header a row shows, kept for each update entry by its name.
    UpgradeInfo* FindHeader(const CString& strName);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void EnableDetails(BOOL bEnable);
    void EnableVersionControls(BOOL bEnable);
    void ShowDetails(const UpgradeInfo& header);
    UpgradeInfo* SelectedHeader() const;
    CUpdateEntry* EntryOf(const UpgradeInfo* pHeader) const;
    void ShowProgress(DWORD dwReceived, DWORD dwTotal);
    void StopDownload();

    afx_msg void OnCheckVersion();
    afx_msg void OnDownload();
    afx_msg void OnStop();
    afx_msg void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnDownloadNotify(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CProgressCtrl m_progress;
    CXTButton m_btnDownload;
    CXTButton m_btnCheck;
    CXTButton m_btnStop;
    CSizedListCtrl m_list;
    CHttpDownloadThread m_download;
    CString m_strDestPath;
    int m_nTotal;
    std::map<CString, UpgradeInfo> m_headers;
};

// "%.2f%" of received over total, a total of 0 counting as 1.
CString FormatPercent(DWORD dwReceived, DWORD dwTotal);
