// How the real-time quotes arrive: automatically, or over HTTP with its
// option. The caller hands in a copy of the user's connection settings and
// takes the edited copy back on OK; the proxy values pass through untouched.
#pragma once

#include "html/ConnectionSettings.h"
#include "platform/kit.h"
#include "platform/mfc.h"

class CConnectionSettingsDlg : public CDialog {
public:
    explicit CConnectionSettingsDlg(CWnd* pParent = NULL);

    void SetSettings(const CConnectionSettings& settings);
    // The test target of the connection test: the first login server.
    void SetTestServer(CString strAddress, int nPort);
    // Also sets the settings store's HTTP data mode.
    void GetSettings(CConnectionSettings& settings) const;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnRTMode(UINT nID);
    afx_msg void OnHttpOption();
    DECLARE_MESSAGE_MAP()

private:
    CButton m_btnAutoRT;
    CButton m_btnHttpRT;
    int m_nProxyMode;
    CString m_strProxyIP;
    int m_nProxyPort;
    BOOL m_bAuthProxy;
    CString m_strAuthID;
    CString m_strAuthPwd;
    int m_nRTMode;
    int m_nHttpOption;
    CString m_strTestServer;
    int m_nTestPort;
};
