// The data refresh dialog: three tabs of what to refresh; the refresh runs
// on a worker behind the wait dialog.
#pragma once

#include "platform/kit.h"
#include "platform/mfc.h"

#define IDD_REFRESH 383
#define IDC_REFRESH_START 6677
#define IDC_REFRESH_TABS 6639

class CRefreshPageDlg;
class CRefreshWaitDlg;

// The refresh dialogs' buttons in the kit's themed look.
void ThemeRefreshButton(CXTButton& button, CWnd* pDlg, UINT nID);

class CRefreshDlg : public CDialog {
public:
    explicit CRefreshDlg(CWnd* pParent = NULL);
    ~CRefreshDlg() override;

    // Starts the worker on the current page; the wait dialog calls it.
    BOOL StartWorker();
    // Stops a running worker: the stop flag and the server's abort, then up
    // to 30 s; a worker still running then is logged and waited for.
    void Abort();
    BOOL IsWorkerRunning() const { return m_hThread != NULL; }
    const CString& GetResultText() const { return m_strResult; }
    CRefreshPageDlg* GetPage(int nIndex) const;
    int GetCurrentPage() const { return m_nCurrent; }
    CRefreshWaitDlg* GetWaitDlg() const { return m_pWaitDlg; }
    CXTPTabControl& GetTabs() { return m_tabs; }
    CXTButton& GetRefreshButton() { return m_btnRefresh; }

protected:
    // Builds the page objects; a test puts pages of its own in their place.
    virtual CRefreshPageDlg* CreatePage(int nKind);

    BOOL OnInitDialog() override;
    afx_msg void OnRefresh();
    afx_msg void OnDestroy();
    afx_msg LRESULT OnRefreshDone(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL CreatePages();
    void DestroyPages();
    void JoinWorker();
    static DWORD WINAPI WorkerProc(LPVOID pParam);
    void RunWorker();

    CXTPTabControl m_tabs;
    CXTButton m_btnRefresh;
    CXTButton m_btnClose;
    CRefreshPageDlg* m_pages[3];
    int m_nCurrent;
    HANDLE m_hThread;
    CRefreshWaitDlg* m_pWaitDlg;
    CString m_strResult;
};
