// The dialog that downloads one file with a progress bar and, once the user
// agrees, starts it as a program. Its result: IDOK when the file came and its
// start was tried, IDCANCEL when the download failed, the user cancelled or
// refused to run it.
#pragma once

#include "base/HttpDownloadThread.h"
#include "platform/mfc.h"
#include "platform/mfc/ProgressCtrl.h"

class CDownloadRunDlg : public CDialog {
public:
    enum { IDD = 361 };

    explicit CDownloadRunDlg(CWnd* pParent);
    CDownloadRunDlg(int nTotal, CWnd* pParent);
    ~CDownloadRunDlg() override;

    void SetSource(const CString& strAddress, const CString& strPath);
    CString GetAddress() const { return m_strAddress; }
    CString GetPath() const { return m_strPath; }
    int GetTotal() const { return m_nTotal; }
    BOOL IsDownloading() { return m_worker.IsRunning(); }
    // The last download failed (its file did not come or did not match its digest).
    BOOL HasFailed() const { return m_bFailed; }

    // FALSE for an empty path or address, or while the worker runs.
    BOOL StartDownload(const CString& strPath, const CString& strAddress);
    // The bar and "<status>: <n>%" for the bytes received; 0 % while the
    // size is not known.
    void ShowPercent(int nBytes);
    // Asks the user, then starts the file and waits for it; FALSE when the
    // user refused.
    BOOL RunDownloadedFile();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg LRESULT OnDownloadNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CProgressCtrl m_progress;
    CHttpDownloadThread m_worker;
    CString m_strAddress;
    CString m_strPath;
    int m_nTotal = 0;
    BOOL m_bFailed = FALSE;
    CWnd* m_pParentWnd;
};
