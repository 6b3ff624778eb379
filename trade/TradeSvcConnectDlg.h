// The start-up pass over the brokerage trade services: while it obtains
// each service's trading-system object an animation runs; when every
// service answers the dialog ends with IDYES by itself, else it lists the
// services that failed and why, with Retry and Continue. Start-up goes on
// only on IDYES.
#pragma once

#include "platform/mfc.h"
#include "trade/ColorStatic.h"

#define IDD_TRADE_SVC_CONNECT 231

class CProgressCtrlEx;

class CTradeSvcConnectDlg : public CDialog {
public:
    explicit CTradeSvcConnectDlg(CWnd* pParent = NULL);
    ~CTradeSvcConnectDlg() override;

    BOOL DestroyWindow() override;
    const CString& GetFailureText() const { return m_strFailures; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnRetry();
    DECLARE_MESSAGE_MAP()

private:
    void RunPass();

    HICON m_hIcon;
    CProgressCtrlEx* m_pAnimation;
    CColorStatic m_stcMessage;
    int m_nAvailable;
    CString m_strFailures;
};
