// The connection status dialog (template 374), made by the frame manager on
// first use: the quote connection's state and time, the servers in use, the
// server group, this machine's addresses and the feed's counters twice a
// second while shown; a test of the route to a server on a thread of its
// own, and the move to another server group.
#pragma once

#include "base/IServerGroupChangeSvc.h"
#include "platform/kit.h"
#include "platform/mfc.h"
#include "servers/RouteTest.h"

#include <memory>

class CServerGroupWaitDlg;

class CCommStatusDlg : public CXTResizeDialog {
public:
    enum { IDD = 374 };
    explicit CCommStatusDlg(CWnd* pParent);
    ~CCommStatusDlg() override;

    // The frame manager's login connection state (0 to 5) and its tip; the
    // states 3 to 5 are shown.
    void SetConnState(int nState, LPCTSTR pszTip);
    int GetConnState() const { return m_nState; }
    const CString& GetTip() const { return m_strTip; }
    // 3 connected (with "(HTTP)" while the feed pulls, and the time), 4
    // connecting, 5 disconnected; other types change nothing.
    void SetStatus(int nType, LPCTSTR pszText);
    const CString& GetStatusText() const { return m_strStatus; }
    const CString& GetConnTime() const { return m_strConnTime; }
    // The groups to move among; the dialog makes its own otherwise.
    void SetGroupService(std::shared_ptr<IServerGroupChangeSvc> pService) { m_pService = std::move(pService); }
    BOOL IsTestRunning() const { return m_test.IsRunning() || m_bTestShown; }
    CServerGroupWaitDlg* GetWaitDlg() const { return m_pWaitDlg; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg void OnTest();
    afx_msg void OnServerGroup();
    afx_msg LRESULT OnTestDone(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLoginNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void RefreshServerInfo();
    void ShowStatus();
    void FillTestHosts();
    void FinishTest();
    void AppendOutput(const CString& strText);
    void GetCurrentServer(CString& strServer, CString& strPath);
    void CloseWaitDlg();

    int m_nState;
    CString m_strTip;
    CString m_strStatus;
    CString m_strConnTime;
    CEdit m_wndOutput;
    CComboBox m_wndHosts;
    CXTButton m_btnOK;
    CXTButton m_btnTest;
    CXTButton m_btnGroup;
    CString m_strTestHost;
    CString m_strTestCaption;
    CRouteTest m_test;
    BOOL m_bTestShown;
    LONGLONG m_tLastFrame;
    std::shared_ptr<IServerGroupChangeSvc> m_pService;
    CServerGroupWaitDlg* m_pWaitDlg;
    HICON m_hIcon;
};
