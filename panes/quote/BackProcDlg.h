// A modal progress of the server's back-processing that drives itself: it
// starts the request, follows the request's progress records from the quote
// hub and aborts the request on Cancel. The table print waits on it.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/ProgressCtrl.h"

class CBackProcDlg : public CDialog {
public:
    explicit CBackProcDlg(CWnd* pParent);

    // The server processes the comma-separated items; FALSE when it took no request.
    BOOL StartBackProc(LPCSTR pszItems);
    void SetTotal(int nTotal) { m_nTotal = nTotal; }
    void UpdateProgress(int nDone);
    void CloseFinished(BOOL bClose);
    int GetRequestID() const { return m_nRequestID; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnZNDataNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CProgressCtrl m_wndProgress;
    int m_nTotal = 0;
    int m_nRequestID = 0;
};
